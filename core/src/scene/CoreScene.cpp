// Core: start-up, state flags and the lists and members the 3-D view draws.
#include <algorithm>
#include <cmath>
#include <thread>

#include <GL/gl.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CoreCallback.h"
#include "VornCore/DefaultScene.h"
#include "VornCore/Environment.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/PlanetGeometry.h"
#include "VornCore/RenderObject.h"
#include "VornCore/Satellite.h"
#include "VornCore/SkyObject.h"
#include "VornCore/TextureLeaf.h"
#include "planet/PlanetBodyGeometry.h"
#include "MorphStateSet.h"
#include "SceneStateRules.h"
#include "VornCore/Function.h"

namespace
{
int textureEngineInits = 0;

std::string GLText(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null when no GL context is current, and a std::string must not be built
    // from null.
    return text != nullptr ? text : "unknown";
}
} // namespace

int Core::Initialize(CoreCallback* callback)
{
    auto say = [callback](const char* text) {
        if (callback != nullptr)
            callback->StatusText(text);
    };
    say("Initialising Planet.....");
    // The default scene is built only while no camera is current, so a repeated call keeps the
    // camera in use and just refreshes its planes.
    if (currentCamera == nullptr)
        BuildDefaultScene(*this);
    say("Preparing the world.....");
    UpdateClipPlanes();
    worldReady = true;
    return 1;
}

void Core::SetFrozen(int frozen)
{
    frozenState = frozen;
    // Each call is recorded in order, also one that repeats the current state.
    frozenCalls.push_back(frozen);
}

void Core::SetCurrentCamera(Camera* camera)
{
    currentCamera = camera;
    // The base context keeps its own camera pointer. Both must change together, or functions
    // evaluated through the context would go on using a camera that Delist has dropped.
    baseContext.camera = camera;
}

void Core::UpdateClipPlanes()
{
    if (currentCamera == nullptr)
        return;
    // The navigation step follows the altitude; the clip planes follow the step.
    const Vec3d eye = currentCamera->Position();
    // Over an ocean the eye stands over the water's surface, as the view's
    // navigation counts it: a load must not rewrite the planes it gave.
    const double terrain = PlanetHeight(eye, 1.0);
    const double ground = HasOcean() ? std::max(terrain, PlanetRadius() + SeaLevel()) : terrain;
    // With a planet radius of 6000000, a sea level of 3600 and an eye at 6003800 over deep sea
    // bed, ground is 6003600, altitude 200 and the step 1000. The floor of 1 keeps the step at 5
    // or more when the eye is at or below the ground.
    const double altitude = std::max(eye.Length() - ground, 1.0);
    navigationStep = 5.0 * altitude;
    currentCamera->SetClipPlanes(navigationStep, ground);
    currentCamera->Invalidate();
}

// Sorts an object into every list and slot its type fits; the tests are independent, so one object
// can land in several. The single slots keep the first object that fits. A later one is not
// remembered as a successor, and Delist leaves such a slot empty.
void Core::Enlist(Plugged* obj)
{
    if (auto* camera = dynamic_cast<Camera*>(obj))
        cameras.Add(camera);
    if (auto* body = dynamic_cast<PlanetBody*>(obj); body != nullptr && planet == nullptr)
    {
        planet = body;
        SetPlanetGeometry(std::make_unique<PlanetBodyGeometry>(*this, *body));
    }
    if (auto* water = dynamic_cast<POcean*>(obj); water != nullptr && ocean == nullptr)
        SetOcean(water);
    if (auto* s = dynamic_cast<SkyObject*>(obj); s != nullptr && sky == nullptr)
        sky = s;
    if (auto* a = dynamic_cast<Atmosphere*>(obj); a != nullptr && atmosphere == nullptr)
        atmosphere = a;
    if (auto* b = dynamic_cast<Backdrop*>(obj); b != nullptr && backdrop == nullptr)
        backdrop = b;
    if (auto* layer = dynamic_cast<CloudLayer*>(obj))
        cloudLayers.Add(layer);
    if (auto* satellite = dynamic_cast<Satellite*>(obj))
        satellites.Add(satellite);
    if (auto* material = dynamic_cast<Material*>(obj))
        materials.Add(material);
    if (auto* leaf = dynamic_cast<MUITextureFunction*>(obj))
        textureLeaves.Add(leaf);
    if (auto* render = dynamic_cast<RenderObject*>(obj))
        (render->ObjectType() == OT_SATELLITE ? farObjects : sceneObjects).Add(render);
}

namespace
{
// Removes obj from a list of some derived kind by address alone, so that it
// also works while obj is being destroyed and no longer casts down.
template <class T>
void DropByAddress(TList<T*>& list, const Plugged* obj)
{
    // Running backwards keeps the indices still to visit valid after a removal, and repeated
    // entries all go.
    for (int i = list.Count() - 1; i >= 0; --i)
        if (static_cast<const Plugged*>(list.GetAt(i)) == obj)
            list.RemoveAt(i);
}

template <class T>
bool Is(const T* member, const Plugged* obj)
{
    // The null test keeps an empty slot from matching a null obj.
    return member != nullptr && static_cast<const Plugged*>(member) == obj;
}
} // namespace

// Undoes Enlist for an object that may already be half destroyed, so everything here compares
// addresses and nothing casts obj down.
void Core::Delist(Plugged* obj)
{
    DropByAddress(lights, obj);
    DropByAddress(cameras, obj);
    // The camera has left the list by now, so the first entry cannot be the one going away.
    if (Is(currentCamera, obj))
        SetCurrentCamera(cameras.GetAt(0));
    if (Is(planet, obj))
    {
        planet = nullptr;
        // The geometry in use was built around the departing body, so one that needs no body
        // replaces it.
        SetPlanetGeometry(std::make_unique<SettablePlanetGeometry>());
    }
    if (Is(ocean, obj))
        SetOcean(nullptr);
    if (Is(sky, obj))
        sky = nullptr;
    if (Is(atmosphere, obj))
        atmosphere = nullptr;
    if (Is(backdrop, obj))
        backdrop = nullptr;
    DropByAddress(cloudLayers, obj);
    DropByAddress(satellites, obj);
    DropByAddress(materials, obj);
    DropByAddress(textureLeaves, obj);
    DropByAddress(sceneObjects, obj);
    DropByAddress(farObjects, obj);
}

Plugged* Core::EnvironmentObject() const { return sky; }

void Core::SetOcean(POcean* o)
{
    // An ocean from outside the world is refused and the present one stays; null passes and takes
    // the sea away.
    if (o != nullptr && !worldObjects.Contains(o))
        return;
    ocean = o;
    // The planet's mesh draws the water where the ground lies below it.
    if (planet != nullptr)
        planet->InvalidateMesh();
}

// Needs a current GL context. Until this has run, GetMachineInfo reports the processors alone;
// that count may be 0, which is how the standard library says it does not know.
void Core::InitMachineInfo()
{
    machineInfo = "OpenGL Vendor : " + GLText(GL_VENDOR) + "\nOpenGL Renderer : " + GLText(GL_RENDERER) +
                  "\nOpenGL Version : " + GLText(GL_VERSION) +
                  "\nProcessors : " + std::to_string(std::thread::hardware_concurrency());
}

std::string Core::GetMachineInfo() const
{
    if (!machineInfo.empty())
        return machineInfo;
    return "Processors : " + std::to_string(std::thread::hardware_concurrency());
}

void Core::SetRelativeRotationPosition(float p, bool update)
{
    rotationPosition = p;
    // Without update the position is only stored, and the lights stay put until something else
    // calls LightsFollowSuns, such as SetBUIYearTime.
    if (update)
        UpdateForLightSourceChanges();
}

void Core::SetBUISunPosition(float p)
{
    sunPosition = p;
    LightsFollowSuns();
}

void Core::SetBUIYearTime(float t)
{
    yearTime = t;
    LightsFollowSuns();
}

void Core::UpdateForLightSourceChanges()
{
    LightsFollowSuns();
    // Counts only the calls made through here; the sun position and year time setters move the
    // lights without raising it.
    ++lightSourceUpdates;
}

void Core::LightsFollowSuns()
{
    for (Satellite* satellite : satellites)
    {
        auto* sun = dynamic_cast<Sun*>(satellite);
        // A satellite that is not a sun, or a sun with an empty light slot, ends up as a null
        // light and is skipped below.
        auto* light = sun != nullptr ? dynamic_cast<ParamObj*>(sun->GetSubPlug(Sun::LightSlot)) : nullptr;
        Param* towards = light != nullptr ? light->GetParam(0) : nullptr;
        // Only a light that has a direction (a distant light) can follow.
        if (towards == nullptr || towards->Type() != PT_VEC3D)
            continue;
        towards->Set(sun->Direction(), BaseFunContext());
        // Passes index 0, the parameter just set, so the light can take up its new direction.
        light->Update(0, BaseFunContext());
    }
}

void Core::GetSceneStateValues(std::vector<SceneState>& values) const
{
    values.assign(sceneStates.begin(), sceneStates.end());
}

// Takes new weights by state name, then morphs the world's objects to the resulting blend. Names
// without a matching state are ignored, and states not mentioned keep their weight.
void Core::SetSceneStateValues(const std::vector<SceneState>& values)
{
    std::vector<const SceneState*> given;
    bool weightChanged = false;
    for (const SceneState& value : values)
    {
        const std::string name = CutSceneStateName(value.name);
        auto named = std::find_if(sceneStates.begin(), sceneStates.end(),
                                  [&](const SceneState& s) { return s.name == name; });
        // The first value for a name wins: given A at 0.3 and then A at 0.9, A stays at 0.3. The
        // stored addresses hold because the loop neither adds nor removes states.
        if (named == sceneStates.end() ||
            std::find(given.begin(), given.end(), &*named) != given.end())
            continue;
        given.push_back(&*named);
        const double weight = ClampSceneStateWeight(value.weight);
        weightChanged = weightChanged || named->weight != weight;
        named->weight = weight;
    }
    // Only a real change of weight marks the scene as modified, but the objects are morphed either
    // way, which brings back values edited since the last blend.
    if (weightChanged)
        modified = true;

    // Only the objects whose values moved are updated, so caches built on
    // the others stay; the functions first, as the objects read them.
    const std::vector<SceneState> blend(sceneStates.begin(), sceneStates.end());
    FunContext* ctx = BaseFunContext();
    std::vector<ParamObj*> moved;
    for (Plugged* obj : worldObjects)
    {
        auto* po = dynamic_cast<ParamObj*>(obj);
        if (!po || !po->HasBaseState())
            continue;
        // Comparing the values before and after the morph shows which objects need an Update.
        const MorphStateSet::Values before = MorphStateSet::Capture(*po);
        po->UpdateToMorphState(blend, ctx);
        if (MorphStateSet::Capture(*po) != before)
            moved.push_back(po);
    }
    // The partition is stable, so functions keep their worldObjects order among themselves, and so
    // do the other objects.
    std::stable_partition(moved.begin(), moved.end(), [](ParamObj* po) { return dynamic_cast<Function*>(po); });
    for (ParamObj* po : moved)
        po->Update(-1, ctx);
    // The eye or the ground under it may have moved.
    if (!moved.empty())
        UpdateClipPlanes();
}

int Core::SceneStateCount() const { return static_cast<int>(sceneStates.size()); }

SceneStateEntry Core::SceneStateEntries() const { return SceneStateEntry(sceneStates.begin(), sceneStates.end()); }

// Compares names exactly, so callers pass them through CutSceneStateName first, as stored names
// have been.
std::list<SceneState>::iterator Core::FindSceneState(const std::string& name)
{
    return std::find_if(sceneStates.begin(), sceneStates.end(), [&](const SceneState& s) { return s.name == name; });
}

bool Core::AppendSceneState(const SceneState& state)
{
    SceneState kept = state;
    kept.name = CutSceneStateName(state.name);
    kept.weight = ClampSceneStateWeight(state.weight);
    // Name and weight are brought to their stored form before the checks, so two names that become
    // equal once cut count as duplicates.
    if (kept.name.empty() || FindSceneState(kept.name) != sceneStates.end())
        return false;
    sceneStates.push_back(std::move(kept));
    modified = true;
    return true;
}

bool Core::RemoveSceneState(const std::string& name)
{
    const auto it = FindSceneState(CutSceneStateName(name));
    if (it == sceneStates.end())
        return false;
    sceneStates.erase(it);
    modified = true;
    return true;
}

bool Core::RenameSceneState(const std::string& oldName, const std::string& newName)
{
    const std::string to = CutSceneStateName(newName);
    const auto it = FindSceneState(CutSceneStateName(oldName));
    // Renaming a state to the name it already has also returns false, because the search for the
    // new name finds the state itself.
    if (it == sceneStates.end() || to.empty() || FindSceneState(to) != sceneStates.end())
        return false;
    it->name = to;
    modified = true;
    return true;
}

void Core::ZeroSceneStateWeights()
{
    for (SceneState& state : sceneStates)
    {
        // Has to look at the weight before it is cleared; if all weights are zero already, the
        // scene does not become modified.
        modified = modified || state.weight != 0.0;
        state.weight = 0.0;
    }
}

void InitMUITextureEngine() { ++textureEngineInits; }

void Init_Noise() {}

int TextureEngineInitCalls() { return textureEngineInits; }
