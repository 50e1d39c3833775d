// Writes planet and library files from the default world: the program's
// default planet, sample library items of every type, more items for the
// planet wizard's choices, and a corpus of damaged planet files.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/filefn.h>
#include <wx/image.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/GoOnRenderCallback.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/Placed.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Renderer.h"
#include "VornCore/Satellite.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/Color.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/Vec4d.h"
#include "VornUtil/ReplacingFile.h"
#include "VornUtil/UserFileFolder.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/editors/VornMUILandEdit.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"
#include "libraryfiles/ZlibInflater.h"
#include "materialeditors/MaterialPreviewPass.h"
#include "materialeditors/MaterialPreviewTable.h"
#include "materialeditors/PreviewLights.h"
#include "materialeditors/PreviewPicture.h"
#include "materialeditors/PreviewSample.h"
#include "browse/VornLogEntry.h"
#include "browse/VornStateEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/DamagedPlanetFiles.h"
#include "shell/PlanetFileContent.h"

namespace
{
const char* const usage =
    "Usage: planet-files default-planet FILE\n"
    "       planet-files library-samples HOME\n"
    "       planet-files wizard-samples HOME\n"
    "       planet-files damaged FOLDER\n"
    "       planet-files crowded-planet FILE\n"
    "\n"
    "default-planet   writes the default world as a planet file (the program\n"
    "                 reads vorndata/default.pkx at start-up)\n"
    "library-samples  writes one sample library item of every library type\n"
    "                 code 1 to 17 into its folder under HOME/Libraries/\n"
    "                 (the folders are made as needed), each with the\n"
    "                 preview picture the library importer shows\n"
    "wizard-samples   writes more items of the kinds the planet wizard offers\n"
    "                 (suns, star fields, skies, oceans, land materials, land\n"
    "                 textures, moons and rings) into HOME/Libraries/\n"
    "damaged          writes planet files damaged on purpose: cut short in\n"
    "                 every section, wrong tags and magics, huge counts\n"
    "crowded-planet   writes the default world with as many saved scene-state\n"
    "                 settings and log entries as the reader takes (100000\n"
    "                 each) and as many render jobs, each with the world's\n"
    "                 snapshot, as a planet file holds, for trying the lists\n"
    "                 that show them and the queue\n"
    "  --help         this text\n";

// The description every file made here carries.
const std::string kDescription = "default";

bool Write(const std::string& path, const std::string& bytes)
{
    std::string error;
    if (WriteFileReplacing(path, bytes, error) == FileWriteStatus::Written)
        return true;
    std::fprintf(stderr, "planet-files: %s\n", error.c_str());
    return false;
}

// The world's parts with the data's lists (none without data).
bool DefaultPlanetParts(PlanetFileParts& parts, const std::string& tag, const std::string& description = kDescription,
                        const wxImage* preview = nullptr, const ApplicationData* data = nullptr)
{
    std::string error;
    const ApplicationData none;
    if (!CurrentPlanetParts(*globalCore, data != nullptr ? *data : none, description, nullptr, parts, error))
    {
        std::fprintf(stderr, "planet-files: %s\n", error.c_str());
        return false;
    }
    std::ostringstream header(std::ios::binary);
    VornOutputStream out(header);
    WriteLibraryHeader(out, tag, description, "", preview);
    parts.header = header.str();
    return true;
}

template <class T>
void SetNamed(Plugged* object, const char* name, const T& value)
{
    auto* holder = dynamic_cast<ParamObj*>(object);
    if (holder == nullptr)
        return;
    FunContext* ctx = globalCore->BaseFunContext();
    for (int i = 0; i < holder->NumParams(); ++i)
        if (Param* p = holder->GetParam(i); p != nullptr && p->GetName() == name)
            p->Set(value, ctx);
    holder->Update(-1, ctx);
}

// A texture of one fractal leaf, so the sample shows a pattern where it is
// put; a colour texture paints it through an earthy gradient.
Plugged* SampleTexture(bool colour)
{
    auto* tree = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
    if (tree == nullptr)
        return nullptr;
    tree->SetIsColor(colour);
    tree->AddFirstTexture();
    auto* leaf = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
    if (leaf == nullptr)
        return tree;
    constexpr unsigned Monofractal = 0x180001;
    leaf->SetFractal(Monofractal);
    SetNamed(leaf->GetFractal(), "Largest Feature", Vec4d(20000.0));
    ParamObj* control = leaf->GetOutputControl();
    Gradient* gradient = control != nullptr ? control->GetGradient(0) : nullptr;
    if (colour && gradient != nullptr)
    {
        const std::vector<Gradient::CONTROL_POINT*> ends = gradient->GetSortedPoints();
        if (ends.size() == 2)
        {
            ends.front()->colour = Color(0.36, 0.24, 0.14);
            ends.back()->colour = Color(0.86, 0.78, 0.58);
        }
        Gradient::CONTROL_POINT middle{};
        middle.position = 0.55;
        middle.colour = Color(0.35, 0.50, 0.22);
        middle.inRed = middle.inGreen = middle.inBlue = true;
        gradient->AddPoint(middle);
    }
    tree->RebuildTree();
    tree->Update(-1, globalCore->BaseFunContext());
    return tree;
}

// A material of one terracotta leaf.
Plugged* SampleMaterial()
{
    auto* material = dynamic_cast<MUIMaterial*>(globalCore->Create(0x40006));
    if (material == nullptr)
        return nullptr;
    material->AddFirstMaterial();
    if (Material* leaf = material->GetMaterial(0))
    {
        leaf->GetParam(StandardMaterial::ColourIndex)->Set(Color(0.72, 0.36, 0.22), globalCore->BaseFunContext());
        leaf->Update(-1, globalCore->BaseFunContext());
    }
    return material;
}

// What the editors' preview shows of an item of a library code: a texture's
// values or colours, a material shaded; nothing for other kinds.
std::optional<PreviewKind> PreviewKindOf(int code)
{
    switch (code)
    {
    case 1:
    case 3: return PreviewKind::ValueTexture;
    case 4: return PreviewKind::ColourTexture;
    case 2:
    case 5: return PreviewKind::Material;
    default: return std::nullopt;
    }
}

// The patch the program takes from its start-up planet, taken once while the
// world is still the default one: later items change its terrain.
const PreviewSample& ShippedPreviewSample()
{
    static const PreviewSample sample = [] {
        MaterialPreviewTable table;
        return PreviewSample::From(table.Resample(*globalCore, MaterialPreviewTable::ShippedSide) ? &table
                                                                                                   : nullptr);
    }();
    return sample;
}

Vec3d Unit(const Vec3d& v) { return v / v.Length(); }

// Any unit vector square to d.
Vec3d Square(const Vec3d& d)
{
    const Vec3d other = std::fabs(d[2]) < 0.9 ? Vec3d(0.0, 0.0, 1.0) : Vec3d(1.0, 0.0, 0.0);
    return Unit(d ^ other);
}

// The world as the ray tracer shows it from a camera at eye looking at
// target, in a preview's square: the picture of the kinds the editors draw
// none of. The current camera is lent and given back as it was.
std::unique_ptr<wxImage> RenderedPreview(const Vec3d& eye, const Vec3d& target,
                                         double fieldOfView = Camera::DefaultFieldOfView)
{
    constexpr int Side = PreviewPicture::Side;
    Camera* camera = globalCore->GetCurrentCamera();
    if (camera == nullptr)
        return nullptr;
    FunContext* ctx = globalCore->BaseFunContext();
    const Vec3d savedEye = camera->Position();
    const Quaternion savedRotation = camera->GetRotation();
    const int savedWidth = camera->imageWidth;
    const int savedHeight = camera->imageHeight;
    const double savedFieldOfView = camera->GetFieldOfView(ctx);
    const Vec3d forward = Unit(target - eye);
    camera->SetPosition(eye, ctx);
    camera->SetOrientation(forward, Square(forward), ctx);
    camera->imageWidth = camera->imageHeight = Side;
    camera->SetAspect(1.0, ctx);
    camera->SetFieldOfView(fieldOfView, ctx);
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
    std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(globalCore->Registry().Create(Renderer::ID)));
    Bitmap buffer(Side, Side, 3, 0);
    GoOnRenderCallback toTheEnd;
    bool rendered = false;
    if (renderer)
    {
        renderer->antialiasing = 2;
        rendered = renderer->Prepare(&globalCore->SceneObjects(), camera, 0, 0) != 0 &&
                   renderer->Render(&buffer, &toTheEnd) != 0;
        renderer->End();
    }
    camera->SetFieldOfView(savedFieldOfView, ctx);
    camera->SetPosition(savedEye, ctx);
    camera->SetRotation(savedRotation);
    camera->imageWidth = savedWidth;
    camera->imageHeight = savedHeight;
    if (savedHeight > 0)
        camera->SetAspect(static_cast<double>(savedWidth) / savedHeight, ctx);
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
    if (!rendered)
        return nullptr;
    auto image = std::make_unique<wxImage>(Side, Side, false);
    // The buffer's first row is the picture's bottom.
    for (int row = 0; row < Side; ++row)
        std::copy_n(buffer.GetData() + static_cast<std::size_t>(row) * Side * 3, Side * 3,
                    image->GetData() + static_cast<std::size_t>(Side - 1 - row) * Side * 3);
    return image;
}

Satellite* WorldSun()
{
    for (Satellite* satellite : globalCore->Satellites())
        if (satellite->ObjectID() == Sun::ID)
            return satellite;
    return nullptr;
}

Vec3d SunDirection()
{
    const Satellite* sun = WorldSun();
    return sun != nullptr ? sun->PlaceDirection() : Vec3d(1.0, 0.0, 0.0);
}

// The planet whole from space, lit from beside the sun: its land, sea, sky,
// clouds and rings, the sun's light and the stars behind.
std::unique_ptr<wxImage> PlanetPreview()
{
    const double radius = globalCore->PlanetRadius();
    const Vec3d sun = SunDirection();
    const Vec3d side = Square(sun);
    return RenderedPreview(Unit(sun * 0.8 + side * 0.6) * (3.2 * radius), Vec3d(0.0, 0.0, 0.0));
}

// The parameter of that name, or null.
const Param* Named(Plugged* object, const char* name)
{
    auto* holder = dynamic_cast<ParamObj*>(object);
    for (int i = 0; holder != nullptr && i < holder->NumParams(); ++i)
        if (const Param* p = holder->GetParam(i); p != nullptr && p->GetName() == name)
            return p;
    return nullptr;
}

double NamedValue(Plugged* object, const char* name, double otherwise)
{
    const Param* p = Named(object, name);
    return p != nullptr ? p->GetDouble(globalCore->BaseFunContext()) : otherwise;
}

Color NamedColour(Plugged* object, const char* name, const Color& otherwise)
{
    const Param* p = Named(object, name);
    return p != nullptr ? p->GetColor(globalCore->BaseFunContext()) : otherwise;
}

// The sun's disc at its angular size, in its colour, and a glow as strong
// as its brightness, in a field of 0.12 radians. Drawn, not rendered: the
// ray tracer shows every sun's disc far brighter than white.
std::unique_ptr<wxImage> SunPreview(Plugged* sun)
{
    constexpr int Side = PreviewPicture::Side;
    constexpr double PixelsPerRadian = Side / 0.12;
    const double radius = std::max(1.0, std::atan(NamedValue(sun, "Angular Size", 0.0093)) * PixelsPerRadian);
    const double brightness = std::max(0.0, NamedValue(sun, "Brightness", 1.0));
    const Color colour = NamedColour(sun, "Colour", Color(1.0));
    const auto channel = [](double v) { return static_cast<unsigned char>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    auto image = std::make_unique<wxImage>(Side, Side, true);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
        {
            const double d = std::hypot(x + 0.5 - Side / 2.0, y + 0.5 - Side / 2.0);
            // Inside the disc the colour at most at full strength; outside a
            // glow that fades over a few disc radii.
            const double strength = d <= radius ? std::min(1.0, brightness)
                                                : 0.6 * brightness * std::exp(-(d - radius) / (0.6 * radius + 4.0));
            image->SetRGB(x, y, channel(colour.r * strength), channel(colour.g * strength),
                          channel(colour.b * strength));
        }
    return image;
}

// The world shows the item's atmosphere or backdrop in place of its own
// while its preview is made.
template <class T>
class LentToTheWorld
{
public:
    LentToTheWorld(T* (Core::*get)() const, void (Core::*set)(T*), T* item)
        : set(set), kept((globalCore->*get)())
    {
        (globalCore->*set)(item);
    }
    ~LentToTheWorld() { (globalCore->*set)(kept); }
    LentToTheWorld(const LentToTheWorld&) = delete;
    LentToTheWorld& operator=(const LentToTheWorld&) = delete;

private:
    void (Core::*set)(T*);
    T* kept;
};

// Open space square to the sun, away from the planet: the stars and the
// background of a star field, in a field narrow enough that each star
// covers a few pixels and a faint field's stars still show.
std::unique_ptr<wxImage> StarfieldPreview(Backdrop* backdrop)
{
    constexpr double FieldOfView = 0.15;
    const LentToTheWorld<Backdrop> lent(&Core::GetBackdrop, &Core::SetBackdrop, backdrop);
    const Vec3d out = Square(SunDirection());
    const Vec3d eye = out * (3.2 * globalCore->PlanetRadius());
    return RenderedPreview(eye, eye + out, FieldOfView);
}

// Where the program starts, looking along the view a little above the
// horizon: the sky's colour and haze, and its cloud layers.
std::unique_ptr<wxImage> SkyPreview(Atmosphere* atmosphere)
{
    const LentToTheWorld<Atmosphere> lent(&Core::GetAtmosphere, &Core::SetAtmosphere, atmosphere);
    Camera* camera = globalCore->GetCurrentCamera();
    if (camera == nullptr)
        return nullptr;
    const Vec3d eye = camera->Position();
    const Vec3d ahead = camera->ImagePointToWorld(0.5, 0.5, 1000.0, globalCore->BaseFunContext()) - eye;
    return RenderedPreview(eye, eye + ahead + Unit(eye) * 250.0);
}

// The coast below where the program starts, seen from high above: how much
// of the land the sea covers.
std::unique_ptr<wxImage> OceanPreview()
{
    Camera* camera = globalCore->GetCurrentCamera();
    if (camera == nullptr)
        return nullptr;
    constexpr double Height = 40000.0;
    const Vec3d ground = camera->Position();
    const Vec3d ahead = camera->ImagePointToWorld(0.5, 0.5, 1000.0, globalCore->BaseFunContext()) - ground;
    return RenderedPreview(ground + Unit(ground) * Height - Unit(ahead) * Height, ground);
}

// An object in front of the camera where the program starts, the size of
// a house: a primitive seen as it would stand in the world.
std::unique_ptr<wxImage> ObjectPreview(Plugged* object)
{
    auto* placed = dynamic_cast<Placed*>(object);
    Camera* camera = globalCore->GetCurrentCamera();
    if (placed == nullptr || camera == nullptr)
        return nullptr;
    constexpr double Distance = 60.0;
    constexpr double Size = 12.0;
    const Vec3d eye = camera->Position();
    const Vec3d at = camera->ImagePointToWorld(0.5, 0.5, Distance, globalCore->BaseFunContext());
    Matrix frame = globalCore->PlanetSpace(at);
    for (int row = 0; row < 3; ++row)
    {
        const Vec3d axis = Unit(Vec3d(frame.m[row][0], frame.m[row][1], frame.m[row][2])) * Size;
        for (int k = 0; k < 3; ++k)
            frame.m[row][k] = axis[k];
    }
    for (int k = 0; k < 3; ++k)
        frame.m[3][k] = at[k];
    const Matrix kept = placed->PlacementMatrix();
    placed->SetPlacement(frame);
    std::unique_ptr<wxImage> image = RenderedPreview(eye, at);
    placed->SetPlacement(kept);
    return image;
}

// A satellite filling most of the picture, seen from the planet's side.
std::unique_ptr<wxImage> SatellitePreview(Satellite& satellite, double size)
{
    const Vec3d centre = satellite.Centre();
    return RenderedPreview(centre - Unit(centre) * (3.0 * size), centre);
}

// A gradient's colours left to right over the square.
std::unique_ptr<wxImage> GradientPreview(const Gradient& gradient)
{
    constexpr int Side = PreviewPicture::Side;
    auto image = std::make_unique<wxImage>(Side, Side, false);
    for (int x = 0; x < Side; ++x)
    {
        Color c;
        gradient.GetColour(static_cast<double>(x) / (Side - 1), c);
        const auto channel = [](double v) { return static_cast<unsigned char>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
        for (int y = 0; y < Side; ++y)
            image->SetRGB(x, y, channel(c.r), channel(c.g), channel(c.b));
    }
    return image;
}

// Curve 1 drawn dark on a light square, 0 .. 1 both ways, y up.
std::unique_ptr<wxImage> CurvePreview(const CurveHolder& holder)
{
    constexpr int Side = PreviewPicture::Side;
    constexpr int Margin = 10;
    constexpr int Span = Side - 2 * Margin;
    auto image = std::make_unique<wxImage>(Side, Side, false);
    image->SetRGB(wxRect(0, 0, Side, Side), 236, 236, 236);
    int lastY = -1;
    for (int i = 0; i <= Span; ++i)
    {
        const double value = std::clamp(holder.EvalGrey(static_cast<double>(i) / Span), 0.0, 1.0);
        const int y = Margin + Span - static_cast<int>(value * Span + 0.5);
        const int from = lastY < 0 ? y : std::min(y, lastY);
        const int to = lastY < 0 ? y : std::max(y, lastY);
        for (int row = from - 1; row <= to + 1; ++row)
            for (int column = Margin + i - 1; column <= Margin + i + 1; ++column)
                image->SetRGB(column, row, 40, 40, 48);
        lastY = y;
    }
    return image;
}

// The picture the material and texture editors' preview shows of an item,
// under the preview's own lights, for the header of its sample; null for
// kinds without one.
std::unique_ptr<wxImage> SamplePreview(int code, Plugged* object)
{
    const std::optional<PreviewKind> kind = PreviewKindOf(code);
    auto* subject = dynamic_cast<ParamObj*>(object);
    if (subject == nullptr)
        return nullptr;
    if (!kind)
    {
        constexpr int PrimitiveCode = 9;
        constexpr int OceanCode = 13;
        if (code == PrimitiveCode)
            return ObjectPreview(object);
        if (auto* moon = dynamic_cast<Moon*>(object))
            return SatellitePreview(*moon, NamedValue(moon, "Radius", 1.0e6));
        if (dynamic_cast<Sun*>(object) != nullptr)
            return SunPreview(object);
        if (auto* backdrop = dynamic_cast<Backdrop*>(object))
            return StarfieldPreview(backdrop);
        if (auto* atmosphere = dynamic_cast<Atmosphere*>(object))
            return SkyPreview(atmosphere);
        if (code == OceanCode)
            return OceanPreview();
        return PlanetPreview();
    }
    PreviewLights lights(globalCore);
    MaterialPreviewPass pass(subject, *kind, ShippedPreviewSample(), 1.0, *globalCore->BaseFunContext(),
                             lights.List());
    PreviewPicture picture;
    pass.DrawCoarse(picture);
    for (int row = 0; row < PreviewPicture::Blocks; ++row)
        pass.RefineStrip(picture, row);
    auto image = std::make_unique<wxImage>(PreviewPicture::Side, PreviewPicture::Side, false);
    std::copy(picture.image.begin(), picture.image.end(), image->GetData());
    return image;
}

// The first of the plug-in ids the core can make: the kind's own first, then
// the nearest kind the core has while it lacks that one.
Plugged* CreateFirst(std::initializer_list<unsigned> ids)
{
    for (unsigned id : ids)
        if (Plugged* object = globalCore->Create(id))
            return object;
    return nullptr;
}

Plugged* SampleObject(int code)
{
    switch (code)
    {
    case 3: return SampleTexture(false);
    case 4: return SampleTexture(true);
    case 5: return SampleMaterial();
    case 6: return CreateFirst({0x20014, 0x20015});
    case 8: return CreateFirst({0x20015});
    case 9: return CreateFirst({0x20001, 0x20009, 0x20003});
    case 11: return CreateFirst({0x20022, 0x20014, 0x20015});
    case 7: return CreateFirst({0x20031, 0x5000f});
    case 10: return CreateFirst({0x20030, 0x5000f});
    case 12:
    {
        // Above the default sea level (3600), where the layer can be seen.
        Plugged* layer = CreateFirst({0x20032, 0x5000f});
        SetNamed(layer, "Altitude", 5000.0);
        SetNamed(layer, "Cover", 0.5);
        return layer;
    }
    case 13: return CreateFirst({0x20017});
    default: return CreateFirst({0x5000f});
    }
}


Plugged* WorldTerrain()
{
    PlanetBody* planet = globalCore->PlanetObject();
    Param* height = planet != nullptr ? planet->GetParam(PlanetBody::HeightIndex) : nullptr;
    return height != nullptr ? height->GetFunction() : nullptr;
}

Plugged* WorldLandMaterial()
{
    PlanetBody* planet = globalCore->PlanetObject();
    return planet != nullptr ? dynamic_cast<MUIMaterial*>(planet->GetMaterial()) : nullptr;
}

// The body of a sample item of a code: a library item of the core, or the
// curve and gradient records; the preview of a texture or material.
bool SampleBody(int code, std::string& body, std::unique_ptr<wxImage>& preview)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    bool ok;
    if (code == 14)
    {
        CurveHolder curve(1, "Sample Curve");
        ok = curve.Save(out) != 0;
        preview = CurvePreview(curve);
    }
    else if (code == 15)
    {
        const Gradient gradient;
        ok = Gradient::SaveToStream(out, gradient);
        preview = GradientPreview(gradient);
    }
    else
    {
        // Made for the item only, so the world stays the default one; a world
        // holds one ocean, so its own stands in for a new one. A new sun has
        // no light, so the world's sun, which holds the distant light, stands
        // in for it too: a lightless sun leaves the planet black.
        // The land's terrain and material are the world's own too.
        constexpr int OceanCode = 13;
        constexpr int SunCode = 8;
        constexpr int LandTextureCode = 1;
        constexpr int LandMaterialCode = 2;
        Plugged* own = code == OceanCode          ? globalCore->OceanObject()
                       : code == SunCode          ? WorldSun()
                       : code == LandTextureCode  ? WorldTerrain()
                       : code == LandMaterialCode ? WorldLandMaterial()
                                                  : nullptr;
        Plugged* object = own != nullptr ? own : SampleObject(code);
        ok = object != nullptr && globalCore->SaveToLibrary(object, out) != 0;
        if (ok)
            preview = SamplePreview(code, object);
        if (object != nullptr && object != own)
            globalCore->Delete(object);
    }
    body = bytes.str();
    return ok && out.good();
}

int DefaultPlanet(const std::string& path)
{
    PlanetFileParts parts;
    return DefaultPlanetParts(parts, LibraryTypeTag(PlanetLibraryType)) && Write(path, PlanetFileBytes(parts)) ? 0
                                                                                                               : 1;
}

// Library folders below home, made as needed.
bool UseHome(std::string home)
{
    EnsureEndingSlash(home);
    SetLibraryHomePreferenceSource([home] { return LibraryHomePreference{true, home}; });
    if (!VornDirExist(home) && !wxMkdir(wxString::FromUTF8(home), 0777))
    {
        std::fprintf(stderr, "planet-files: cannot make %s\n", home.c_str());
        return false;
    }
    CreateLibraryFolders();
    return true;
}

int LibrarySamples(const std::string& home)
{
    if (!UseHome(home))
        return 1;
    // The planets first, while the world is the default one: the samples
    // made after them may leave parts of their own in it.
    std::vector<int> codes = {PlanetLibraryType, TransportLibraryType};
    for (int code = FirstLibraryType; code <= LastLibraryType; ++code)
        if (code != PlanetLibraryType && code != TransportLibraryType)
            codes.push_back(code);
    for (const int code : codes)
    {
        const std::string name = "Sample " + LibraryDisplayName(code);
        std::string bytes;
        if (code == PlanetLibraryType || code == TransportLibraryType)
        {
            PlanetFileParts parts;
            const std::unique_ptr<wxImage> preview = PlanetPreview();
            if (!DefaultPlanetParts(parts, LibraryTypeTag(code), name, preview.get()))
                return 1;
            bytes = PlanetFileBytes(parts);
        }
        else
        {
            std::string body;
            std::unique_ptr<wxImage> preview;
            if (!SampleBody(code, body, preview))
            {
                std::fprintf(stderr, "planet-files: no sample of library type %d\n", code);
                return 1;
            }
            std::ostringstream header(std::ios::binary);
            VornOutputStream out(header);
            WriteLibraryHeader(out, LibraryTypeTag(code), name, "", preview.get(), name);
            bytes = ZlibCompress(header.str() + body);
        }
        const char* extension = code == PlanetLibraryType ? ".pkx" : code == TransportLibraryType ? ".pkq" : ".pkz";
        if (!Write(LibraryFolderPath(code) + name + extension, bytes))
            return 1;
    }
    return 0;
}

// Objects written as one library item named after the file, with the
// preview of the first when its kind has one.
bool WriteItem(int code, const std::string& name, const std::vector<Plugged*>& objects,
               const std::string& extraData = std::string())
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    const std::unique_ptr<wxImage> preview = objects.empty() ? nullptr : SamplePreview(code, objects.front());
    WriteLibraryHeader(out, LibraryTypeTag(code), name, extraData, preview.get(), name);
    if (globalCore->SaveToLibrary(objects, out) == 0 || !out.good())
    {
        std::fprintf(stderr, "planet-files: %s: %s\n", name.c_str(), globalCore->FileError().c_str());
        return false;
    }
    return Write(LibraryFolderPath(code) + name + ".pkz", ZlibCompress(bytes.str()));
}


// Made for one item and deleted again, so the world stays the default one.
class ItemObjects
{
public:
    ~ItemObjects()
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            globalCore->Delete(*it);
    }
    Plugged* Make(unsigned id)
    {
        Plugged* object = globalCore->Create(id);
        if (object != nullptr)
            made.push_back(object);
        return object;
    }
    const std::vector<Plugged*>& All() const { return made; }

private:
    std::vector<Plugged*> made;
};

struct SkySample
{
    const char* name;
    Color sky;
    double hazeDensity;
    double hazeHeight;
    std::vector<std::pair<double, double>> clouds; // altitude, cover
    Color cloudColour;
};

bool WriteSkies()
{
    const SkySample skies[] = {
        {"Clear Blue Sky", Color(0.30, 0.52, 0.90), 0.6, 6000.0, {}, Color(1.0, 1.0, 1.0)},
        {"Hazy Sunset", Color(0.88, 0.56, 0.36), 2.2, 11000.0, {{4500.0, 0.3}}, Color(1.0, 0.82, 0.70)},
        {"Overcast", Color(0.55, 0.58, 0.62), 1.6, 8000.0, {{2500.0, 0.85}, {7000.0, 0.5}}, Color(0.80, 0.81, 0.83)},
    };
    for (const SkySample& sample : skies)
    {
        ItemObjects objects;
        Plugged* atmosphere = objects.Make(Atmosphere::ID);
        SetNamed(atmosphere, "Sky Colour", sample.sky);
        SetNamed(atmosphere, "Haze Density", sample.hazeDensity);
        SetNamed(atmosphere, "Haze Height", sample.hazeHeight);
        for (const auto& [altitude, cover] : sample.clouds)
        {
            Plugged* layer = objects.Make(CloudLayer::ID);
            SetNamed(layer, "Altitude", altitude);
            SetNamed(layer, "Cover", cover);
            SetNamed(layer, "Colour", sample.cloudColour);
        }
        if (atmosphere == nullptr || !WriteItem(10, sample.name, objects.All()))
            return false;
    }
    return true;
}

bool WriteStarfields()
{
    const struct
    {
        const char* name;
        double density;
        double brightness;
        Color background;
    } fields[] = {
        {"Dense Starfield", 3.0, 1.25, Color(0.0, 0.0, 0.0)},
        {"Faint Starfield", 0.35, 0.6, Color(0.01, 0.012, 0.035)},
    };
    for (const auto& field : fields)
    {
        ItemObjects objects;
        Plugged* backdrop = objects.Make(Backdrop::ID);
        SetNamed(backdrop, "Star Density", field.density);
        SetNamed(backdrop, "Star Brightness", field.brightness);
        SetNamed(backdrop, "Background Colour", field.background);
        if (backdrop == nullptr || !WriteItem(7, field.name, objects.All()))
            return false;
    }
    return true;
}

bool WriteSatellites()
{
    const struct
    {
        const char* name;
        double radius;
        Color colour;
        double distance;
    } moons[] = {
        {"Red Moon", 1.1e6, Color(0.66, 0.36, 0.26), 2.6e8},
        {"Ice Moon", 2.4e6, Color(0.86, 0.91, 0.96), 5.1e8},
    };
    for (const auto& sample : moons)
    {
        ItemObjects objects;
        auto* moon = dynamic_cast<Moon*>(objects.Make(Moon::ID));
        if (moon == nullptr)
            return false;
        SetNamed(moon, "Radius", sample.radius);
        SetNamed(moon, "Colour", sample.colour);
        moon->SetDistance(sample.distance);
        if (!WriteItem(6, sample.name, objects.All()))
            return false;
    }
    ItemObjects objects;
    auto* ring = dynamic_cast<PRing*>(objects.Make(PRing::ID));
    if (ring == nullptr)
        return false;
    SetNamed(ring, "Inner Distance", 1.0e7);
    SetNamed(ring, "Colour", Color(0.58, 0.52, 0.46));
    ring->SetDistance(1.9e7);
    return WriteItem(11, "Dusty Ring", objects.All());
}

// The world's own sun, ocean, land material and terrain in other looks:
// each kind's samples set the same parameters, so none carries another's.
bool WriteSuns()
{
    Sun* sun = nullptr;
    for (Satellite* satellite : globalCore->Satellites())
        if (satellite->ObjectID() == Sun::ID)
            sun = dynamic_cast<Sun*>(satellite);
    if (sun == nullptr)
        return false;
    const struct
    {
        const char* name;
        Color colour;
        double size;
        double brightness;
    } suns[] = {
        {"Red Giant", Color(1.0, 0.52, 0.32), 0.035, 0.85},
        {"Blue Dwarf", Color(0.72, 0.83, 1.0), 0.005, 1.35},
    };
    for (const auto& sample : suns)
    {
        SetNamed(sun, "Colour", sample.colour);
        SetNamed(sun, "Angular Size", sample.size);
        SetNamed(sun, "Brightness", sample.brightness);
        if (!WriteItem(8, sample.name, {sun}))
            return false;
    }
    return true;
}

bool WriteOceans()
{
    POcean* ocean = globalCore->OceanObject();
    if (ocean == nullptr)
        return false;
    const std::pair<const char*, double> oceans[] = {{"Shallow Seas", 2900.0}, {"Flooded World", 5000.0}};
    for (const auto& [name, level] : oceans)
    {
        SetNamed(ocean, "Sea Level", level);
        if (!WriteItem(13, name, {ocean}))
            return false;
    }
    return true;
}

bool WriteLandMaterials()
{
    PlanetBody* planet = globalCore->PlanetObject();
    auto* land = planet != nullptr ? dynamic_cast<MUIMaterial*>(planet->GetMaterial()) : nullptr;
    if (land == nullptr)
        return false;
    // Rock, beach, grass and snow, in the land's leaf order.
    const struct
    {
        const char* name;
        Color leaves[MUIMaterial::MaxLeaves];
    } looks[] = {
        {"Desert Land",
         {Color(0.55, 0.33, 0.22), Color(0.86, 0.74, 0.52), Color(0.78, 0.62, 0.38), Color(0.93, 0.88, 0.80)}},
        {"Frozen Land",
         {Color(0.35, 0.37, 0.40), Color(0.62, 0.62, 0.60), Color(0.55, 0.62, 0.58), Color(0.97, 0.98, 1.0)}},
    };
    FunContext* ctx = globalCore->BaseFunContext();
    for (const auto& look : looks)
    {
        for (int k = 0; k < MUIMaterial::MaxLeaves; ++k)
            if (Material* leaf = land->GetMaterial(k))
            {
                // The meadow texture would paint the grass green again.
                leaf->GetParam(StandardMaterial::ColourIndex)->SetFunction(nullptr);
                leaf->GetParam(StandardMaterial::ColourIndex)->Set(look.leaves[k], ctx);
                leaf->Update(-1, ctx);
            }
        if (!WriteItem(2, look.name, {land}))
            return false;
    }
    return true;
}

bool WriteLandTextures()
{
    PlanetBody* planet = globalCore->PlanetObject();
    Param* height = planet != nullptr ? planet->GetParam(PlanetBody::HeightIndex) : nullptr;
    Function* terrain = height != nullptr ? height->GetFunction() : nullptr;
    if (terrain == nullptr)
        return false;
    const struct
    {
        const char* name;
        double largest;
        double scale;
        double roughness;
        Vec4d offset;
        double radius;
    } terrains[] = {
        {"Rolling Continents", 600000.0, 4600.0, 0.55, Vec4d(0.7, 0.2, 0.45, 0.0), 6000000.0},
        {"Jagged Peaks", 180000.0, 7800.0, 0.76, Vec4d(0.13, 0.82, 0.36, 0.0), 6000000.0},
        {"Small Rocky World", 90000.0, 5200.0, 0.7, Vec4d(0.52, 0.05, 0.91, 0.0), 2500000.0},
    };
    for (const auto& sample : terrains)
    {
        SetNamed(terrain, "Largest Feature", Vec4d(sample.largest));
        SetNamed(terrain, "Result Scale", sample.scale);
        SetNamed(terrain, "Roughness", sample.roughness);
        SetNamed(terrain, "Offset", sample.offset);
        if (!WriteItem(1, sample.name, {terrain}, VornMUILandEdit::RadiusExtraData(sample.radius)))
            return false;
    }
    return true;
}

int WizardSamples(const std::string& home)
{
    if (!UseHome(home))
        return 1;
    const bool written = WriteSkies() && WriteStarfields() && WriteSatellites() && WriteSuns() && WriteOceans() &&
                         WriteLandMaterials() && WriteLandTextures();
    if (!written)
        std::fprintf(stderr, "planet-files: a wizard sample could not be made\n");
    return written ? 0 : 1;
}

// The bytes one job record takes.
std::size_t RecordSize(const VornUplinkEntry& job)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    job.Write(out);
    return bytes.str().size();
}

// Settings, log entries and jobs are numbered from 1. Each job is as the
// program queues one: the world's snapshot, a file name, and the path of
// that name in the output folder, so every job renders when its turn comes.
// With a snapshot each, fewer jobs than the reader's count fit in what a
// planet file may inflate to: as many as fit are written.
int CrowdedPlanet(const std::string& path)
{
    ApplicationData data;
    for (std::int64_t i = 1; i <= ApplicationData::MaxSceneStates; ++i)
    {
        auto setting = std::make_unique<VornStateEntry>();
        setting->id = data.TakeSceneStateId();
        setting->label = std::to_string(setting->id);
        setting->title = "Setting " + std::to_string(i);
        data.SceneStates().push_back(std::move(setting));
    }
    for (std::int64_t i = 1; i <= VornLogEntry::MaxEntries; ++i)
    {
        auto entry = std::make_unique<VornLogEntry>();
        entry->id = data.TakeLogId();
        entry->title = "Log entry " + std::to_string(i);
        data.LogEntries().push_back(std::move(entry));
    }
    PlanetFileParts parts;
    if (!DefaultPlanetParts(parts, LibraryTypeTag(PlanetLibraryType), kDescription, nullptr, &data))
        return 1;

    // One snapshot of the world, copied into every job.
    const VornUplinkEntry queued;
    const std::string folder = UserFileFolder::ForProgram().OutputFolder();
    const auto name = [](std::int64_t number) { return "job" + std::to_string(number) + ".png"; };
    VornUplinkEntry longest(queued);
    longest.SetFileName(name(ApplicationData::MaxRenderJobs));
    longest.SetOutputPath(folder + longest.GetFileName());
    // Room kept for the chunk's own count and marks.
    constexpr std::uint64_t ChunkRoom = 1 << 16;
    const std::uint64_t used = parts.header.size() + parts.body.size() + parts.appData.size() + ChunkRoom;
    const std::int64_t fitting =
        used < MaxInflatedBytes ? static_cast<std::int64_t>((MaxInflatedBytes - used) / RecordSize(longest)) : 0;
    for (std::int64_t i = 1; i <= std::min(fitting, ApplicationData::MaxRenderJobs); ++i)
    {
        auto job = std::make_unique<VornUplinkEntry>(queued);
        job->SetId(data.TakeRenderJobId());
        job->SetFileName(name(i));
        job->SetOutputPath(folder + job->GetFileName());
        data.RenderJobs().push_back(std::move(job));
    }
    return DefaultPlanetParts(parts, LibraryTypeTag(PlanetLibraryType), kDescription, nullptr, &data) &&
                   Write(path, PlanetFileBytes(parts))
               ? 0
               : 1;
}

int Damaged(std::string folder)
{
    EnsureEndingSlash(folder);
    if (!VornDirExist(folder) && !wxMkdir(wxString::FromUTF8(folder), 0777))
    {
        std::fprintf(stderr, "planet-files: cannot make %s\n", folder.c_str());
        return 1;
    }
    PlanetFileParts parts;
    if (!DefaultPlanetParts(parts, LibraryTypeTag(PlanetLibraryType)))
        return 1;
    for (const DamagedPlanetFile& file : MakeDamagedPlanetFiles(parts))
        if (!Write(folder + file.name + ".pkx", file.bytes))
            return 1;
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
    {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 3)
    {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    const std::string target = argv[2];
    if (command != "default-planet" && command != "library-samples" && command != "wizard-samples" &&
        command != "damaged" && command != "crowded-planet")
    {
        std::fputs(usage, stderr);
        return 2;
    }
    Core* core = VornInitialize();
    core->Initialize(nullptr);
    const int result = command == "default-planet"    ? DefaultPlanet(target)
                       : command == "library-samples" ? LibrarySamples(target)
                       : command == "wizard-samples"  ? WizardSamples(target)
                       : command == "crowded-planet"  ? CrowdedPlanet(target)
                                                      : Damaged(target);
    VornUninitialize(core);
    return result;
}
