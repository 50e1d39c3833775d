/*
 * Keeps the program's object factories in one list and makes objects from them by id. The
 * constructor fills the list with the built-in factories, LoadPluginFolder adds those of plug-in
 * libraries, and Register takes one from the program itself. These routes meet in AddFactory,
 * which refuses an id that is already listed, so whoever registers first wins and lookups by id
 * have one answer. Libraries stay open beside the factories they made, because the code of those
 * factories lives in them; the destructor depends on that order.
 */
#include "VornCore/Devidarezid.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "BuiltinPlugin.h"
#include "images/CoreImageWriters.h"
#include "materials/MaterialFactories.h"
#include "scene/SurfacePosition.h"
#include "textures/TexturePlugins.h"
#include "world/CoreLights.h"
#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/HelperObject.h"
#include "VornCore/MeshObject.h"
#include "VornCore/Primitive.h"
#include "VornCore/Renderer.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "VornCore/SkyObject.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Plugged.h"
#include "VornCore/Plugin.h"
#include "VornOhNo/ErrorReports.h"

namespace
{
std::string Hex(unsigned id)
{
    // With a 32-bit unsigned the longest text is "0x" plus 8 digits plus the terminator, 11
    // characters, so 16 is enough; 255 gives "0xff".
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", id);
    return text;
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
} // namespace

// One open plug-in library; closed when the entry goes.
struct Devidarezid::Library
{
    // Takes over the handle: from here on the entry closes it, so nobody else may.
    explicit Library(void* h) : handle(h) {}
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
    // A copy would close the same handle a second time.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void* handle;
};

Devidarezid::Devidarezid() { AddBuiltins(); }

// The factories go first: the destructors of those that came from plug-ins are code inside the
// libraries, and running them after dlclose would jump into unmapped memory. The libraries are
// then closed in the reverse of the order they were opened.
Devidarezid::~Devidarezid()
{
    factories.clear();
    while (!libraries.empty())
        libraries.pop_back();
}

void Devidarezid::AddBuiltins()
{
    // Collected in a local list first, because the factories are sorted before any of them is
    // registered.
    std::vector<std::unique_ptr<Plugin>> builtins;
    builtins.push_back(std::make_unique<BuiltinPlugin<GradientNoise>>(OT_BASIS, OTF_NONE, "Gradient Noise"));
    builtins.push_back(std::make_unique<BuiltinPlugin<DistantLight>>(OT_LIGHT, OTF_NONE, "Distant Light"));
    builtins.push_back(std::make_unique<BuiltinPlugin<AmbientLight>>(OT_LIGHT, OTF_NONE, "Ambient Light"));
    builtins.push_back(std::make_unique<BuiltinPlugin<PointLight>>(OT_LIGHT, OTF_NONE, "Point Light"));
    builtins.push_back(std::make_unique<BuiltinPlugin<Camera>>(OT_HIDDEN, OTF_NONE, "Camera"));
    builtins.push_back(std::make_unique<BuiltinPlugin<PlanetBody>>(OT_RENDER_OBJECT, OTF_NONE, "Planet"));
    builtins.push_back(std::make_unique<BuiltinPlugin<POcean>>(OT_RENDER_OBJECT, OTF_NONE, "Ocean"));
    builtins.push_back(std::make_unique<BuiltinPlugin<Sun>>(OT_SATELLITE, OTF_NONE, "Sun"));
    builtins.push_back(std::make_unique<BuiltinPlugin<SkyObject>>(OT_HIDDEN, OTF_NONE, "Sky"));
    builtins.push_back(std::make_unique<BuiltinPlugin<Moon>>(OT_SATELLITE, OTF_NONE, "Moon"));
    builtins.push_back(std::make_unique<BuiltinPlugin<PRing>>(OT_SATELLITE, OTF_NONE, "Ring"));
    builtins.push_back(std::make_unique<BuiltinPlugin<SpotLight>>(OT_LIGHT, OTF_NONE, "Spot Light"));
    builtins.push_back(std::make_unique<BuiltinPlugin<SpherePrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Sphere"));
    builtins.push_back(std::make_unique<BuiltinPlugin<MeshObject>>(OT_RENDER_OBJECT, OTF_NONE, "Mesh"));
    builtins.push_back(std::make_unique<BuiltinPlugin<BoxPrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Box"));
    builtins.push_back(std::make_unique<BuiltinPlugin<CylinderPrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Cylinder"));
    builtins.push_back(std::make_unique<BuiltinPlugin<ConePrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Cone"));
    builtins.push_back(std::make_unique<BuiltinPlugin<TorusPrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Torus"));
    builtins.push_back(std::make_unique<BuiltinPlugin<RectanglePrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Rectangle"));
    builtins.push_back(std::make_unique<BuiltinPlugin<PyramidPrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Pyramid"));
    builtins.push_back(std::make_unique<BuiltinPlugin<CirclePrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Circle"));
    builtins.push_back(std::make_unique<BuiltinPlugin<MarkerPrimitive>>(OT_MARKER, OTF_NONE, "Marker"));
    builtins.push_back(std::make_unique<BuiltinPlugin<HeightMapPrimitive>>(OT_RENDER_OBJECT, OTF_NONE, "Height Map"));
    builtins.push_back(std::make_unique<BuiltinPlugin<SquareScatterfall>>(OT_HELPER, OTF_NONE, "Square Scatterfall"));
    builtins.push_back(std::make_unique<BuiltinPlugin<CircleScatterfall>>(OT_HELPER, OTF_NONE, "Circle Scatterfall"));
    builtins.push_back(std::make_unique<BuiltinPlugin<RiverScatterfall>>(OT_HELPER, OTF_NONE, "River Scatterfall"));
    builtins.push_back(std::make_unique<BuiltinPlugin<Atmosphere>>(OT_ATMOSPHERE, OTF_NONE, "Atmosphere"));
    builtins.push_back(std::make_unique<BuiltinPlugin<Backdrop>>(OT_BACKDROP, OTF_NONE, "Stars"));
    builtins.push_back(std::make_unique<BuiltinPlugin<CloudLayer>>(OT_CLOUD_LAYER, OTF_NONE, "Cloud Layer"));
    builtins.push_back(std::make_unique<BuiltinPlugin<SurfacePosition>>(OT_FUNCTION, OTF_NONE, "Surface Position"));
    builtins.push_back(std::make_unique<BuiltinPlugin<StillImageWriter>>(OT_IMAGE_HANDLER, OTF_NONE, "Image Writer"));
    builtins.push_back(std::make_unique<BuiltinPlugin<PanoramaWriter>>(OT_IMAGE_HANDLER, OTF_NONE, "Panorama Writer"));
    builtins.push_back(std::make_unique<BuiltinPlugin<MovieFrameWriter>>(OT_IMAGE_HANDLER, OTF_NONE, "Movie Writer"));
    builtins.push_back(std::make_unique<BuiltinPlugin<Renderer>>(OT_HIDDEN, OTF_NONE, "Renderer"));
    AddMaterialFactories(builtins);
    AddTextureFactories(builtins);
    // GetByIndex therefore lists the built-ins by rising id, whatever order they are written in
    // above. The sort is stable so that, of two with the same id, the one pushed first reaches
    // AddFactory first and is the one kept.
    std::stable_sort(builtins.begin(), builtins.end(),
                     [](const auto& a, const auto& b) { return a->ObjectID() < b->ObjectID(); });
    for (auto& f : builtins)
        AddFactory(std::move(f), "the core");
}

// The folder beside the running executable, so it does not depend on the working directory: a
// program at /opt/app/bin/run gives /opt/app/bin/plugins. When the link cannot be read, the
// relative name is returned and does depend on it.
std::string Devidarezid::DefaultPluginFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "plugins";
    return (exe.parent_path() / "plugins").string();
}

// Returns how many libraries were taken, not how many factories: a library whose factories all
// clash with listed ids still counts. A folder that is absent or cannot be read gives 0 without a
// warning.
int Devidarezid::LoadPluginFolder(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // The error-code forms do not throw on a file system error. If stepping fails halfway, the
    // loop ends and the files found so far are still loaded.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::filesystem::path& p = it->path();
        // Kept apart from the loop's own error, so a file whose type cannot be read is skipped
        // without ending the listing.
        std::error_code typeError;
        if (p.extension() == ".so" && it->is_regular_file(typeError))
            files.push_back(p.string());
    }
    // Directory order is unspecified. Sorting by name fixes which library comes first, and so
    // which one keeps an id that two of them offer.
    std::sort(files.begin(), files.end(),
              [](const std::string& a, const std::string& b) { return FileName(a) < FileName(b); });
    int taken = 0;
    for (const std::string& file : files)
        if (LoadLibrary(file))
            ++taken;
    return taken;
}

// Checks a library completely before taking anything from it: it must open, export the three entry
// points, answer the right interface version and offer an acceptable number of factories.
bool Devidarezid::LoadLibrary(const std::string& path)
{
    // Returns false so that each failing check can end with a single return.
    auto refuse = [&](const std::string& reason) {
        refusedPaths.push_back(path);
        WarningMessage("Plug-in not loaded", "The plug-in " + FileName(path) + " was not loaded: " + reason);
        return false;
    };

    // RTLD_NOW makes an unresolved function fail here, with a message, and not at its first call.
    // RTLD_LOCAL keeps the library's symbols from being used to resolve those of libraries opened
    // later.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        // Read straight after the failure, since another dl call could replace the message.
        const char* why = dlerror();
        return refuse(why ? why : "it could not be opened.");
    }
    // Owned from here, so each refusal below also closes the library on return.
    auto library = std::make_unique<Library>(handle);
    auto version = reinterpret_cast<VornPluginVersionFn>(dlsym(handle, "Version"));
    auto numPlugs = reinterpret_cast<VornPluginNumPlugsFn>(dlsym(handle, "NumPlugs"));
    auto factory = reinterpret_cast<VornPluginFactoryFn>(dlsym(handle, "Plugin"));
    if (!version || !numPlugs || !factory)
        return refuse("it does not export Version, NumPlugs and Plugin.");
    // Asked before NumPlugs and Plugin are called, so a library built for another interface runs
    // no more than Version. The match must be exact; older and newer are refused alike.
    const float answered = version();
    if (answered != VornPluginInterfaceVersion)
        return refuse("it answers interface version " + std::to_string(answered) + " where 2.0 is needed.");
    // Zero is accepted: the library then stays open and counts as loaded without adding a factory.
    const int count = numPlugs();
    if (count < 0 || count > MaxFactoriesPerLibrary)
        return refuse("it offers " + std::to_string(count) + " factories.");

    // Stored before its factories are made, so the library is already kept open when the first of
    // them enters the list.
    libraries.push_back(std::move(library));
    loadedPaths.push_back(path);
    // A null answer skips that index alone. The list takes ownership of what the library made; a
    // factory with a clashing id is destroyed at once, while the library is still open.
    for (int i = 0; i < count; ++i)
        if (Plugin* made = factory(i))
            AddFactory(std::unique_ptr<Plugin>(made), FileName(path));
    return true;
}

// A null factory is refused without a warning; a taken id is refused with one.
bool Devidarezid::Register(std::unique_ptr<Plugin> factory)
{
    return factory && AddFactory(std::move(factory), "the program");
}

// Needs a non-null factory. It owns the factory either way: on refusal the object is destroyed on
// return, so callers must not keep a pointer to it.
bool Devidarezid::AddFactory(std::unique_ptr<Plugin> factory, const std::string& source)
{
    const unsigned id = factory->ObjectID();
    if (GetByID(id))
    {
        WarningMessage("Plug-in conflict", "The id " + Hex(id) + " (" + factory->Name() + ") from " + source +
                                               " is already registered; the first one is kept.");
        return false;
    }
    factories.push_back(std::move(factory));
    return true;
}

// Built-ins come first, then later additions in the order they were accepted. An index outside the
// list gives null.
Plugin* Devidarezid::GetByIndex(int i) const
{
    return i >= 0 && i < NumPlugins() ? factories[static_cast<std::size_t>(i)].get() : nullptr;
}

Plugin* Devidarezid::GetByID(unsigned id) const
{
    for (const auto& f : factories)
        if (f->ObjectID() == id)
            return f.get();
    return nullptr;
}

// An unknown id gives null, so callers must test the result.
Plugged* Devidarezid::Create(unsigned id) const
{
    Plugin* f = GetByID(id);
    return f ? f->Create() : nullptr;
}
