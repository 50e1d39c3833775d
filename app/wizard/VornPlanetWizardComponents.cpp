// The wizard's component operations on an entry: snapshots of what the
// planet had, library loads, installing what was read, and the eyes.
#include "wizard/VornPlanetWizardHQ.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/binding/LeafParams.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/VornMUILandEdit.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "services/LoadingScope.h"
#include "wizard/VornPlanetWizardEntry.h"

namespace
{
// These are the numbers GetKind returns for an entry and LibraryTypeTag takes, so they cannot be
// renumbered here alone.
enum Kind
{
    LandTexture = 1,
    LandMaterial = 2,
    MoonKind = 6,
    Starfield = 7,
    SunKind = 8,
    SkyKind = 10,
    RingKind = 11,
    WaterKind = 13
};
// Compared with an entry's index, not its kind: the land texture has kind 1 but index 5.
constexpr int LandTextureIndex = 5;

// What a rejected item is not, for the load error.
struct Rejected
{
    // Ends the message in ApplyLoadedObjects: "Moon" gives "doesn't contain a Moon."
    std::string word;
};

// Null without a core or a planet, so callers test the result before using it.
PlanetBody* Planet() { return globalCore != nullptr ? globalCore->PlanetObject() : nullptr; }

// The land texture is the function held by the planet's parameter 1; parameter 0 holds the radius.
Param* TextureParam()
{
    PlanetBody* planet = Planet();
    return planet != nullptr ? GetBaseParam(planet->GetParam(1)) : nullptr;
}

// Returns the first match in the core's order. It uses globalCore untested; SnapshotComponent
// checks it beforehand.
Satellite* FirstSatellite(unsigned id)
{
    const TList<Satellite*>& satellites = globalCore->Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (satellites.GetAt(i)->ObjectID() == id)
            return satellites.GetAt(i);
    return nullptr;
}

// The objects of the planet that make up a component of that kind.
std::vector<Plugged*> ComponentObjects(int kind, std::vector<Plugged*>& carriedOverMoons)
{
    std::vector<Plugged*> found;
    // Nulls are dropped here, so an empty result means that the planet has no such component.
    const auto add = [&found](Plugged* object) {
        if (object != nullptr)
            found.push_back(object);
    };
    switch (kind)
    {
    case LandTexture:
        if (Param* param = TextureParam())
            add(param->GetFunction());
        break;
    case LandMaterial:
        if (PlanetBody* planet = Planet())
            add(planet->GetMaterial());
        break;
    case MoonKind:
        // Each call takes one moon off the front, so successive moon entries get different ones.
        // With two carried over, the first call returns the first moon, the second call the other,
        // and a third call returns nothing. An extra call for the same entry would use up a moon
        // meant for the next.
        if (!carriedOverMoons.empty())
        {
            add(carriedOverMoons.front());
            carriedOverMoons.erase(carriedOverMoons.begin());
        }
        break;
    case Starfield: add(globalCore->GetBackdrop()); break;
    case SunKind: add(FirstSatellite(Sun::ID)); break;
    case SkyKind:
        add(globalCore->GetAtmosphere());
        for (CloudLayer* layer : globalCore->CloudLayers())
            add(layer);
        break;
    case RingKind: add(FirstSatellite(PRing::ID)); break;
    case WaterKind: add(globalCore->OceanObject()); break;
    default: break;
    }
    return found;
}

// The object and everything its creating slots own, at any depth.
void CollectOwned(Plugged* object, std::vector<Plugged*>& owned)
{
    owned.push_back(object);
    // An object that is not a ParamObj has no slots to follow and is collected alone. Slots that
    // do not own their object are skipped, since that object belongs elsewhere.
    if (const auto* holder = dynamic_cast<const ParamObj*>(object))
        for (int slot = 0; slot < holder->NumSubPlugs(); ++slot)
            if (holder->SubPlugOwned(slot) && holder->GetSubPlug(slot) != nullptr)
                CollectOwned(holder->GetSubPlug(slot), owned);
}

// Deletes a loaded object the component has no place for, and takes it and
// what it owned out of the created list so nothing there dangles.
void DeleteUnwanted(Plugged* object, TList<Plugged*>& created)
{
    // The owned objects are gathered while the object still exists; after the deletion its slots
    // could no longer be walked.
    std::vector<Plugged*> doomed;
    CollectOwned(object, doomed);
    // Remove is repeated until it finds nothing, so a pointer listed twice leaves no copy behind.
    for (Plugged* gone : doomed)
        while (created.Remove(gone))
            continue;
    globalCore->Delete(object);
}

// Everything a load made goes again, newest first.
void DeleteCreated(TList<Plugged*>& created)
{
    for (int i = created.Count() - 1; i >= 0; --i)
        globalCore->Delete(created.GetAt(i));
    created.Clear();
}

// A null object fails the cast and gives false before its type is asked for.
bool IsLandTexture(Plugged* object)
{
    return dynamic_cast<Function*>(object) != nullptr && object->ObjectType() == OT_FUNCTION;
}

// An empty list stands for "None" and clears the texture. Otherwise only the first object counts,
// and it is checked before the parameter is touched, so a refusal leaves the old texture in place.
void InstallLandTexture(const TList<Plugged*>& read)
{
    Param* param = TextureParam();
    if (read.IsEmpty())
    {
        if (param != nullptr)
            param->SetFunction(nullptr);
        return;
    }
    if (!IsLandTexture(read.GetAt(0)))
        throw Rejected{"Texture"};
    if (param != nullptr)
        param->SetFunction(dynamic_cast<Function*>(read.GetAt(0)));
}

void InstallLandMaterial(const TList<Plugged*>& read)
{
    // Without a planet the material is still checked, so a wrong file is refused either way; only
    // the assignment is skipped.
    PlanetBody* planet = Planet();
    if (read.IsEmpty())
    {
        if (planet != nullptr)
            RenderObject::SetMaterial(planet, nullptr);
        return;
    }
    auto* material = dynamic_cast<Material*>(read.GetAt(0));
    if (material == nullptr || material->ObjectType() != OT_MATERIAL)
        throw Rejected{"Material"};
    if (planet != nullptr)
        RenderObject::SetMaterial(planet, material);
}

void InstallWater(const TList<Plugged*>& read)
{
    if (read.IsEmpty())
    {
        globalCore->SetOcean(nullptr);
        return;
    }
    // The cast gives null for any other class, so a wrong object is refused before SetOcean
    // replaces the present ocean.
    auto* ocean = dynamic_cast<POcean*>(read.GetAt(0));
    if (ocean == nullptr || ocean->ObjectType() != OT_RENDER_OBJECT)
        throw Rejected{"Ocean"};
    globalCore->SetOcean(ocean);
}

// An item for a component must hold something the component is made of;
// else it is refused before the component there is touched.
template <class Fits>
void RequireAny(const TList<Plugged*>& read, Fits fits, const char* word)
{
    // An empty list passes, because it means "None" rather than a wrong file. One fitting object
    // is enough; objects that do not fit are left for the caller to handle.
    if (!read.IsEmpty() && std::none_of(read.begin(), read.end(), fits))
        throw Rejected{word};
}

// Both type and id must match, so a ring offered to a moon entry is refused although both are
// satellites. This is only a check: it sets nothing on the core.
void RequireSatellite(const TList<Plugged*>& read, unsigned id, const char* word)
{
    RequireAny(
        read,
        [id](const Plugged* object) { return object->ObjectType() == OT_SATELLITE && object->ObjectID() == id; },
        word);
}

void InstallStarfield(const TList<Plugged*>& read, TList<Plugged*>& created)
{
    RequireAny(read, [](const Plugged* object) { return object->ObjectType() == OT_BACKDROP; }, "Starfield");
    if (read.IsEmpty())
        globalCore->SetBackdrop(nullptr);
    for (Plugged* object : std::vector<Plugged*>(read.begin(), read.end()))
    {
        // With several backdrops the last one set stays. Other objects must leave the created list
        // as they are deleted, because the entry later takes over that whole list.
        if (object->ObjectType() == OT_BACKDROP)
            globalCore->SetBackdrop(dynamic_cast<Backdrop*>(object));
        else
            DeleteUnwanted(object, created);
    }
}

void InstallSky(const TList<Plugged*>& read, TList<Plugged*>& created)
{
    RequireAny(
        read,
        [](const Plugged* object) {
            // Cloud layers alone are enough for a sky. For such an item the loop below makes no
            // SetAtmosphere call.
            return object->ObjectType() == OT_ATMOSPHERE || object->ObjectType() == OT_CLOUD_LAYER;
        },
        "Atmosphere");
    // Only the atmosphere is cleared here; cloud layers the entry holds are deleted when
    // ReplaceObjects runs.
    if (read.IsEmpty())
        globalCore->SetAtmosphere(nullptr);
    for (Plugged* object : std::vector<Plugged*>(read.begin(), read.end()))
    {
        if (object->ObjectType() == OT_ATMOSPHERE)
            globalCore->SetAtmosphere(dynamic_cast<Atmosphere*>(object));
        else if (object->ObjectType() != OT_CLOUD_LAYER)
            DeleteUnwanted(object, created);
    }
}

// Objects of other types in the list are passed over, so the entry's whole list can be handed in.
void ShowCloudLayers(const TList<Plugged*>& objects, bool on)
{
    for (Plugged* object : objects)
        if (object->ObjectType() == OT_CLOUD_LAYER)
            if (auto* layer = dynamic_cast<CloudLayer*>(object))
                layer->SetVisible(on);
}

// Copies pointers only: the core's loader fills vectors, while the installers and the entry work
// on TList.
TList<Plugged*> ToList(const std::vector<Plugged*>& objects)
{
    TList<Plugged*> list;
    for (Plugged* object : objects)
        list.Add(object);
    return list;
}
} // namespace

// Writes the component as library bytes that LoadSnapshot can read back. An empty string means
// there is nothing to restore, and the entry then offers no "Current" item. For moons a call also
// uses up one carried-over moon.
std::string VornPlanetWizardHQ::SnapshotComponent(int kind)
{
    if (globalCore == nullptr)
        return std::string();
    // The component itself is written: a library save only reads it, so the
    // copy the item would be taken from is not needed.
    const std::vector<Plugged*> component = ComponentObjects(kind, carriedOverMoons);
    if (component.empty())
        return std::string();
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    // A save that wrote nothing or left the stream in error counts as no component, so partial
    // bytes are never kept.
    if (globalCore->SaveToLibrary(component, out) == 0 || !out.good())
        return std::string();
    return bytes.str();
}

void VornPlanetWizardHQ::LoadSnapshot(VornPlanetWizardEntry* entry, const std::string& text)
{
    if (entry == nullptr || globalCore == nullptr)
        return;
    std::istringstream bytes(text, std::ios::binary);
    VornInputStream in(bytes);
    std::vector<Plugged*> read;
    // The first list gets the objects the item consists of, the second everything the load made.
    // Installers look at the first; the entry takes over the second.
    std::vector<Plugged*> created;
    {
        // The inner block ends the loading scope before anything is installed on the planet.
        const LoadingScope loading;
        globalCore->LoadFromLibrary(read, in, &created);
    }
    TList<Plugged*> readList = ToList(read);
    TList<Plugged*> createdList = ToList(created);
    ApplyLoadedObjects(entry, readList, createdList);
}

void VornPlanetWizardHQ::LoadLibraryItem(VornPlanetWizardEntry* entry, const std::string& path)
{
    if (entry == nullptr || globalCore == nullptr)
        return;
    // An empty path is the "None" choice: the entry's objects are deleted, and the two empty lists
    // then make the installer clear the component on the planet.
    if (path.empty())
    {
        TList<Plugged*> none;
        entry->ReplaceObjects(none);
        TList<Plugged*> read;
        TList<Plugged*> created;
        ApplyLoadedObjects(entry, read, created);
        return;
    }
    const std::string tag = LibraryTypeTag(entry->GetKind());
    LibraryInputHandler handler(path, tag);
    // A file of another type is turned away before its stream is opened, so entry and planet stay
    // as they are.
    if (handler.GetTypeTag() != tag)
        return;
    std::vector<Plugged*> read;
    std::vector<Plugged*> created;
    {
        const LoadingScope loading;
        VornInputStream* in = handler.OpenStream();
        if (in == nullptr || globalCore->LoadFromLibrary(read, *in, &created) == 0)
            return;
    }
    // The radius comes with the texture only: a refused item changes nothing.
    double radius = 0.0;
    // The tests run left to right, so the radius is read from the extra data only once the item is
    // known to be a land texture. The planet is changed only if that read succeeds too.
    if (entry->GetIndex() == LandTextureIndex && !read.empty() && IsLandTexture(read.front()) &&
        VornMUILandEdit::ReadRadius(handler.GetExtraData(), radius))
        if (PlanetBody* planet = Planet())
        {
            FunContext* ctx = globalCore->BaseFunContext();
            planet->GetParam(0)->Set(radius, ctx);
            planet->Update(0, ctx);
        }
    TList<Plugged*> readList = ToList(read);
    TList<Plugged*> createdList = ToList(created);
    ApplyLoadedObjects(entry, readList, createdList);
}

// Installs what was read, then lets the entry swap its old objects for the new ones. The order
// matters: an installer that refuses throws before ReplaceObjects, so the old objects survive. A
// ring file in a moon entry, for instance, throws "Moon", its created objects are deleted, and the
// message is shown.
void VornPlanetWizardHQ::ApplyLoadedObjects(VornPlanetWizardEntry* entry, TList<Plugged*>& read,
                                            TList<Plugged*>& created)
{
    if (entry == nullptr || globalCore == nullptr)
        return;
    try
    {
        switch (entry->GetKind())
        {
        case LandTexture: InstallLandTexture(read); break;
        case LandMaterial: InstallLandMaterial(read); break;
        case Starfield: InstallStarfield(read, created); break;
        case SkyKind: InstallSky(read, created); break;
        case WaterKind: InstallWater(read); break;
        case SunKind: RequireSatellite(read, Sun::ID, "Sun"); break;
        case MoonKind: RequireSatellite(read, Moon::ID, "Moon"); break;
        case RingKind: RequireSatellite(read, PRing::ID, "Ring"); break;
        default: break;
        }
        // The entry takes everything created, not just the objects read, so that a later
        // replacement deletes the lot. The list comes back empty.
        entry->ReplaceObjects(created);
    }
    catch (const Rejected& rejected)
    {
        // The entry keeps what it had; what the refused file brought goes
        // again instead of lying in the world unowned.
        DeleteCreated(created);
        LibraryLoadSession::ShowLoadError("Sorry, that library file doesn't contain a " + rejected.word + ".");
    }
    catch (...)
    {
        // Any other exception ends here as well: the created objects are deleted, no message
        // appears and the caller is not told.
        DeleteCreated(created);
    }
}

// Hiding detaches the component from the planet or core, or clears its visible flag, but the entry
// keeps the objects, so showing it again can attach the same ones without a load.
void VornPlanetWizardHQ::ApplyVisibility(VornPlanetWizardEntry* entry, bool on)
{
    if (entry == nullptr || globalCore == nullptr)
        return;
    const TList<Plugged*>& objects = entry->GetObjects();
    // An entry holding no objects changes nothing, so its eye cannot detach a component that was
    // never loaded through it.
    if (objects.IsEmpty())
        return;
    Plugged* first = objects.GetAt(0);
    switch (entry->GetKind())
    {
    case LandTexture:
        if (Param* param = TextureParam())
        {
            if (!on)
                param->SetFunction(nullptr);
            else if (IsLandTexture(first))
                param->SetFunction(dynamic_cast<Function*>(first));
        }
        break;
    case LandMaterial:
        if (PlanetBody* planet = Planet())
        {
            auto* material = dynamic_cast<Material*>(first);
            if (!on)
                RenderObject::SetMaterial(planet, nullptr);
            else if (material != nullptr && material->ObjectType() == OT_MATERIAL)
                RenderObject::SetMaterial(planet, material);
        }
        break;
    case Starfield:
        if (!on)
            globalCore->SetBackdrop(nullptr);
        else
            for (Plugged* object : objects)
                if (object->ObjectType() == OT_BACKDROP)
                    globalCore->SetBackdrop(dynamic_cast<Backdrop*>(object));
        break;
    case SkyKind:
        if (!on)
            globalCore->SetAtmosphere(nullptr);
        else
            for (Plugged* object : objects)
                if (object->ObjectType() == OT_ATMOSPHERE)
                    globalCore->SetAtmosphere(dynamic_cast<Atmosphere*>(object));
        // Cloud layers are not detached with the atmosphere; their own visible flag is switched
        // instead.
        ShowCloudLayers(objects, on);
        break;
    case WaterKind:
        if (on)
        {
            if (auto* ocean = dynamic_cast<POcean*>(first))
            {
                globalCore->SetOcean(ocean);
                ocean->SetVisible(true);
            }
        }
        else if (POcean* ocean = globalCore->OceanObject())
        {
            // Hiding acts on the core's present ocean, not on the entry's first object. Both the
            // flag and the link are undone, matching the two steps that show it.
            ocean->SetVisible(false);
            globalCore->SetOcean(nullptr);
        }
        break;
    // Sun, moon and ring entries have no case, so nothing is switched for them here.
    default: break;
    }
}
