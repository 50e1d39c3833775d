// Core: planet bodies, snapshots, library items and world replacement.
#include <algorithm>
#include <map>
#include <sstream>

#include "BodyFormat.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/TextureLeaf.h"
#include "VornCore/Environment.h"
#include "VornCore/POcean.h"
#include "VornCore/Plugin.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/SkyObject.h"
#include "VornCore/WorldObserver.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "planet/PlanetBodyGeometry.h"

using namespace BodyFormat;

WorldObserver::~WorldObserver() = default;

void WorldObserver::WorldReplaced() {}

namespace
{
// Raises the loading flag and puts back what it was, so loads nest.
class LoadingFlag
{
public:
    // The old value is taken in the initialiser list, before the body raises the flag. With one
    // load inside another, the outer one keeps 0 and the inner one keeps 1, so the inner
    // destructor leaves the flag at 1 and the outer one brings it back to 0.
    explicit LoadingFlag(Core& c) : core(c), was(c.IsLoading()) { core.SetLoading(1); }
    ~LoadingFlag() { core.SetLoading(was); }
    // A copy would put the flag back a second time, at the end of its own life, so copying is
    // ruled out.
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    Core& core;
    int was;
};

bool KnownVersion(unsigned version) { return version >= FirstVersion && version <= Version; }

// Runs two full passes, so when the first AdditionalPostLoad is called, PostLoad has already run
// on all the objects. Both calls get the list of the whole load, which lets an object look up
// others that came with it.
void CallPostLoad(const std::vector<Plugged*>& made)
{
    TList<Plugged*> list;
    for (Plugged* obj : made)
        list.Add(obj);
    for (Plugged* obj : made)
        obj->PostLoad(&list);
    for (Plugged* obj : made)
        obj->AdditionalPostLoad(&list);
}

// One planet body read into reader; error says why it was refused, and is
// empty once it was read.
bool ReadPlanetBody(VornInputStream& in, BodyReader& reader, std::string& error)
{
    if (!reader.Read(in, PlanetMagic))
    {
        error = reader.Error();
        return false;
    }
    // Clears a reason left by an earlier refusal, since callers pass the core's own fileError.
    error.clear();
    return true;
}
} // namespace

// Swaps the world for one a reader made, telling the observers around it.
class WorldSwap
{
public:
    // Takes a reader that has already read its body with success, because the old world is gone
    // after the second step. Observers hear of the change while the old world still stands, and
    // again once the new one is complete. The members are adopted after the adds, since the camera
    // fallback looks in core.cameras, and before the post-load calls, which then find the current
    // camera and planet in place.
    static void Replace(Core& core, BodyReader& reader)
    {
        TellReplacing(core);
        core.DeleteWorld();
        const std::vector<Plugged*> made = reader.Objects();
        for (Plugged* obj : reader.TakeFree())
            core.Add(obj);
        core.sceneStates = reader.TakeSceneStates();
        AdoptMembers(core, reader);
        CallPostLoad(made);
        core.UpdateClipPlanes();
        // The view draws only a world with a camera.
        core.worldReady = core.currentCamera != nullptr;
        // Cleared after the adds and the post-load calls, so that a flag raised by them does not
        // mark a freshly loaded world as changed.
        core.modified = false;
        TellReplaced(core);
    }

    // Same frame as Replace with nothing put in: the named states are dropped by hand here, where
    // Replace overwrites them.
    static void Empty(Core& core)
    {
        TellReplacing(core);
        core.DeleteWorld();
        core.sceneStates.clear();
        // No camera now: the view keeps its last frame until a world is built.
        core.worldReady = false;
        core.modified = false;
        TellReplaced(core);
    }

private:
    static void TellReplacing(Core& core) { Tell(core, &WorldObserver::WorldReplacing); }
    static void TellReplaced(Core& core) { Tell(core, &WorldObserver::WorldReplaced); }

    // Observers removed by an earlier one are not told.
    static void Tell(Core& core, void (WorldObserver::*event)())
    {
        // Walks a copy, because an observer may add or remove observers from inside its call and
        // that would invalidate iterators into the live list. One added during the event is first
        // told at the next event.
        const std::vector<WorldObserver*> observers = core.worldObservers;
        for (WorldObserver* o : observers)
            if (std::find(core.worldObservers.begin(), core.worldObservers.end(), o) != core.worldObservers.end())
                (o->*event)();
    }

    // The saved members win over the first object of each kind.
    static void AdoptMembers(Core& core, BodyReader& reader)
    {
        // A missing member and one of the wrong class both come out of the cast as null, and then
        // the first camera in the core's list is used.
        auto* camera = dynamic_cast<Camera*>(reader.Member(RoleCamera));
        core.SetCurrentCamera(camera ? camera : core.cameras.GetAt(0));
        // The geometry is built for one particular planet, so it is replaced together with the
        // pointer. When the saved planet is already the current one, the existing geometry stays.
        if (auto* body = dynamic_cast<PlanetBody*>(reader.Member(RolePlanet)); body && body != core.planet)
        {
            core.planet = body;
            core.SetPlanetGeometry(std::make_unique<PlanetBodyGeometry>(core, *body));
        }
        // With no ocean or sky saved, the pointer stays as the adds left it. The atmosphere and
        // backdrop below are assigned even when the result is null.
        if (auto* water = dynamic_cast<POcean*>(reader.Member(RoleOcean)))
            core.ocean = water;
        if (auto* s = dynamic_cast<SkyObject*>(reader.Member(RoleSky)))
            core.sky = s;
        // A detached atmosphere or backdrop stays detached.
        core.atmosphere = dynamic_cast<Atmosphere*>(reader.Member(RoleAtmosphere));
        core.backdrop = dynamic_cast<Backdrop*>(reader.Member(RoleBackdrop));
    }
};

// Answers 1 or 0. The old reason is cleared first, so after a failure fileError belongs to this
// save.
int Core::SaveTheFile(VornOutputStream& out)
{
    fileError.clear();
    return BodyWriter::ForWorld(*this).Write(out, fileError) ? 1 : 0;
}

int Core::LoadTheFile(VornInputStream& in)
{
    LoadingFlag loadingFlag(*this);
    // The whole body is read into the reader before the world is touched, so a refused body
    // returns 0 with the current world still in place.
    BodyReader reader(registry);
    if (!ReadPlanetBody(in, reader, fileError))
        return 0;
    WorldSwap::Replace(*this, reader);
    return 1;
}

// Goes through the same read as LoadTheFile but stops before the swap, so it gives the same
// verdict and sets fileError the same way without replacing the world.
int Core::CheckTheFile(VornInputStream& in)
{
    LoadingFlag loadingFlag(*this);
    // The first member is bound to checkingFile and the second copies its value, so this has to be
    // set up before the flag is raised below. It is declared ahead of the reader, which is
    // therefore destroyed while both flags are still up.
    struct CheckingFlag
    {
        bool& flag;
        const bool was;
        ~CheckingFlag() { flag = was; }
    } checkingFlag{checkingFile, checkingFile};
    checkingFile = true;
    BodyReader reader(registry);
    return ReadPlanetBody(in, reader, fileError) ? 1 : 0;
}

void Core::CleanUp() { WorldSwap::Empty(*this); }

// An empty string means the save failed, with the reason in fileError.
std::string Core::SaveSnapshot()
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    return SaveTheFile(out) ? bytes.str() : std::string();
}

// Takes the same path as a planet file: observers are told, the whole world is replaced, and bytes
// that are refused leave the current world alone.
int Core::LoadSnapshot(const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    return LoadTheFile(s);
}

int Core::SaveToLibrary(Plugged* object, VornOutputStream& out)
{
    return SaveToLibrary(std::vector<Plugged*>{object}, out);
}

int Core::SaveToLibrary(const std::vector<Plugged*>& objects, VornOutputStream& out)
{
    fileError.clear();
    // One null among the objects refuses the whole save. The test comes before the writer is made,
    // so nothing has gone to the stream by then.
    if (objects.empty() || std::find(objects.begin(), objects.end(), nullptr) != objects.end())
    {
        fileError = "Nothing to save";
        return 0;
    }
    return BodyWriter::ForLibrary(objects).Write(out, fileError) ? 1 : 0;
}

namespace
{
// The objects a load made, each owner before what it owns (the item may list
// them in any order): deleting them from the back then never reaches an
// object its owner has already deleted.
std::vector<Plugged*> OwnersFirst(const std::vector<Plugged*>& made)
{
    // Maps each owned object to its holder. A slot that merely refers to an object is skipped,
    // since deleting the holder does not concern that object.
    std::map<const Plugged*, const Plugged*> ownerOf;
    for (const Plugged* obj : made)
        if (const auto* holder = dynamic_cast<const ParamObj*>(obj))
            for (int slot = 0; slot < holder->NumSubPlugs(); ++slot)
                if (holder->SubPlugOwned(slot) && holder->GetSubPlug(slot) != nullptr)
                    ownerOf[holder->GetSubPlug(slot)] = holder;
    // The reader refused owners in a circle, so every chain ends.
    const auto depth = [&ownerOf](const Plugged* obj) {
        // Counts the owners above an object. If A owns B and B owns C, the depths are 0, 1 and 2,
        // so a load order of C, A, B comes out as A, B, C.
        std::size_t d = 0;
        for (auto at = ownerOf.find(obj); at != ownerOf.end(); at = ownerOf.find(at->second))
            ++d;
        return d;
    };
    std::vector<std::pair<std::size_t, Plugged*>> byDepth;
    byDepth.reserve(made.size());
    for (Plugged* obj : made)
        byDepth.emplace_back(depth(obj), obj);
    // A stable sort keeps objects of equal depth in the order they were loaded.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Plugged*> ordered;
    ordered.reserve(made.size());
    for (const auto& entry : byDepth)
        ordered.push_back(entry.second);
    return ordered;
}
} // namespace

// Returns the first saved object only; the other objects of the item are still taken in as by the
// full form below.
Plugged* Core::LoadFromLibrary(VornInputStream& in)
{
    std::vector<Plugged*> loaded;
    return LoadFromLibrary(loaded, in) && !loaded.empty() ? loaded.front() : nullptr;
}

// Appends to loaded and created without clearing them, and leaves both alone when the item is
// refused. loaded receives the saved roots, created receives everything the load made, owned
// objects included.
int Core::LoadFromLibrary(std::vector<Plugged*>& loaded, VornInputStream& in, std::vector<Plugged*>* created)
{
    LoadingFlag loadingFlag(*this);
    BodyReader reader(registry);
    if (!reader.Read(in, LibraryMagic))
    {
        fileError = reader.Error();
        return 0;
    }
    fileError.clear();
    const std::vector<Plugged*> made = reader.Objects();
    const std::vector<Plugged*> roots = reader.Roots();
    // Kept across the adds and put back afterwards, so a library item that brings its own
    // atmosphere or backdrop does not change which one the world uses.
    Atmosphere* const keptAtmosphere = atmosphere;
    Backdrop* const keptBackdrop = backdrop;
    for (Plugged* obj : reader.TakeFree())
    {
        // While a library save is open the objects go to its two lists and stay out of the world,
        // with texture functions kept apart from the rest.
        if (librarySaveOpen && dynamic_cast<MUITextureFunction*>(obj))
            librarySaveLeaves.push_back(obj);
        else if (librarySaveOpen)
            librarySaveObjects.push_back(obj);
        else
            Add(obj);
    }
    atmosphere = keptAtmosphere;
    backdrop = keptBackdrop;
    CallPostLoad(made);
    loaded.insert(loaded.end(), roots.begin(), roots.end());
    if (created)
    {
        const std::vector<Plugged*> ordered = OwnersFirst(made);
        created->insert(created->end(), ordered.begin(), ordered.end());
    }
    return 1;
}

// Peeks at the type of the first object and puts the stream back where it was. The && chain fixes
// the order of the reads: magic, version, object count, and then the first object's class id. Any
// mismatch answers LibraryTypeUnknown.
int Core::LibraryType(VornInputStream& in)
{
    const unsigned start = in.tellg();
    int type = LibraryTypeUnknown;
    if (in.Read32() == LibraryMagic && KnownVersion(in.Read32()) && in.Read32() > 0)
    {
        const unsigned id = in.Read32();
        if (Plugin* plugin = in.good() ? registry.GetByID(id) : nullptr)
            type = plugin->ObjectType();
    }
    // A start of ~0u stands for a position the stream could not tell, so there is nothing to go
    // back to.
    if (start != ~0u)
        in.seekg(static_cast<int>(start), VORN_SEEK_BEG);
    return type;
}

// Counts the saved objects without building them, by stepping from frame to frame, and then
// restores the stream position. Damage ends the count early, with the roots found so far as the
// answer.
int Core::LibraryCount(VornInputStream& in)
{
    const unsigned start = in.tellg();
    int roots = 0;
    if (in.Read32() == LibraryMagic && KnownVersion(in.Read32()))
    {
        // Saved objects come first; count frames while they are flagged so.
        const unsigned count = std::min(in.Read32(), MaxObjects);
        for (unsigned i = 0; i < count && in.good(); ++i)
        {
            in.Read32();
            const unsigned length = in.Read32();
            // The length must cover at least the four bytes of flags read next, and the stream
            // must hold the whole record before it is counted.
            if (!in.good() || length < 4 || length > MaxRecordBytes || !in.CanHold(length))
                break;
            if (!(in.Read32() & FlagRoot) || !in.good())
                break;
            ++roots;
            // The flags are already consumed, so a record of 100 bytes leaves 96 to skip before
            // the next frame.
            in.seekg(static_cast<int>(length - 4), VORN_SEEK_CUR);
        }
    }
    if (start != ~0u)
        in.seekg(static_cast<int>(start), VORN_SEEK_BEG);
    return roots;
}

// Null and an observer already in the list are ignored, so each one is told once per event.
void Core::AddWorldObserver(WorldObserver* observer)
{
    if (observer && std::find(worldObservers.begin(), worldObservers.end(), observer) == worldObservers.end())
        worldObservers.push_back(observer);
}

// Does nothing for an observer that is not in the list. It may be called from inside an event,
// since Tell looks at the live list before each call.
void Core::RemoveWorldObserver(WorldObserver* observer)
{
    worldObservers.erase(std::remove(worldObservers.begin(), worldObservers.end(), observer), worldObservers.end());
}
