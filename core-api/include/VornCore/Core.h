#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "VornCore/BlockEvaluator.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/FunContext.h"
#include "VornCore/MemStack.h"
#include "VornCore/TList.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

class Atmosphere;
class Backdrop;
class BitmapManager;
class CloudLayer;
class Camera;
class CentralExchange;
class Function;
class CoreCallback;
class ImageFileHandler;
class Light;
class Material;
class MUITextureFunction;
class PlanetBody;
class POcean;
class RenderObject;
class Satellite;
class SkyObject;
class Param;
class ParamObj;
class VornInputStream;
class VornOutputStream;
class WorldObserver;
class PlanetGeometry;
class Plugged;
class RayEngine;

// The one world through which everything of the core is reached.
class Core
{
public:
    // Built-in factories plus the plug-ins of pluginFolder (none when empty).
    explicit Core(const std::string& pluginFolder);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // The shared base evaluation context; on a worker thread of the block
    // evaluator, that worker's copy of it.
    FunContext* BaseFunContext();
    // The scratch stack of block evaluation: the core's on the thread that
    // made the core, the calling thread's own on every other thread (workers
    // of the block evaluator included).
    MemStack& GetMemStack();
    // Evaluates large blocks on every processor; made on first use, its
    // threads joined when the core goes.
    BlockEvaluator& Evaluator();
    // The renderer's triangle engine, made on first use; null when its
    // device cannot be made.
    RayEngine* GetRayEngine();
    // The plug-in registry.
    Devidarezid& Registry() { return registry; }
    // The undo system: undoable parameter changes, undo and redo.
    CentralExchange& Exchange() { return *exchange; }

    // Replaces the pixel footprint of nodes whose octave count is fixed.
    double FixedFootprint() const { return fixedFootprint; }
    void SetFixedFootprint(double f) { fixedFootprint = f; }

    // 0 before and 1 after modal dialogs, busy-cursor changes and renders.
    // Only recorded: the last value and every call, in order.
    void SetStableState(int state);
    int StableState() const { return stableState; }
    const std::vector<int>& StableStateCalls() const { return stableStateCalls; }
    // 0 when a value drag starts, 1 when it ends: texture work may wait in
    // between. Only recorded: the last value and every call, in order.
    void EnableTextureUpdate(int enable);
    int TextureUpdateEnabled() const { return textureUpdate; }
    const std::vector<int>& TextureUpdateCalls() const { return textureUpdateCalls; }

    // Raised around loads, clones and factory probing; callers save and
    // restore it, so it nests.
    int IsLoading() const { return loading; }
    void SetLoading(int v) { loading = v; }
    // True while CheckTheFile reads a body only to let it go: objects that
    // read outside files (meshes) leave them alone, and nothing is reported.
    bool IsCheckingFile() const { return checkingFile; }
    // Raised while many objects are destroyed at once (node cleaning,
    // releasing snapshots), so observers can tell a sweep from a single
    // deletion; Delete itself works the same either way.
    int IsDeleting() const { return deleting; }
    void SetDeleting(int v) { deleting = v; }

    static constexpr double DefaultFixedFootprint = 0.01;

    // ---- world objects (the core owns every object in the world)

    // A new object of that plug-in id, kept in the world; null for an
    // unknown id, and for an ocean (0x20017) while the world has one. A new
    // atmosphere, backdrop or ocean becomes the member of its kind when that
    // member is empty.
    Plugged* Create(unsigned id);
    // Takes an object made by Plugin::Create into the world; the core owns it
    // from then on. False (nothing taken) for null or an object already there.
    bool Add(Plugged* obj);
    // Unlinks the object from every world list and member, every sub-plug
    // slot, every parameter it drives and every render object using it as
    // material, drops its dependency records and undo steps, and deletes it
    // with what its creating slots own; afterwards nothing in the world
    // reaches it. Accepts world objects and objects held in a creating slot
    // of one; answers 0 and does nothing for any other pointer, and for the
    // world's last camera (the view always has a current camera) or an
    // object already being deleted. Viewers are told Destroying while the
    // object is still whole and listed. Deleting the current camera makes the
    // first remaining camera current.
    int Delete(Plugged* obj);
    // Deletes a world function as Delete does and records an undo step that
    // puts back an equal function (same kind, name, values, sub-plugs and
    // graph layout) driving the same parameters, in the same minder lists;
    // redo deletes it again. False (nothing done) for null, for a function
    // that is not a world object and for one that cannot be copied.
    bool DeleteRecorded(Function* f);
    // Takes a new function into the world as Add does and records an undo
    // step that deletes it as DeleteRecorded would; redo puts it back. False
    // (nothing taken) where Add refuses.
    bool AddRecorded(Function* f);
    // Links (or with null unlinks) the input as Param::SetFunction does and
    // answers as it does; a changed link is recorded as an undo step that
    // gives the input back the function it had. An input without an owner
    // is linked without a step.
    int LinkRecorded(Param* input, Function* f);
    // Takes a camera out of the world lists (and the current camera, as
    // Delete does) without deleting it; the caller owns it afterwards.
    // False for a camera that is not in the world.
    bool RemoveFromLists(Camera* camera);
    // Called by a world object's destructor when it was deleted directly:
    // the world lets go of it as Delete would, without deleting.
    void ForgetDestroyed(Plugged* obj);
    // Every world object in the order it arrived.
    const TList<Plugged*>& WorldObjects() const { return worldObjects; }
    bool IsWorldObject(const Plugged* obj) const;
    // The lights of the world; the base context carries this list.
    TList<Light*>& Lights() { return lights; }

    // ---- planet geometry (forwarded to the installed PlanetGeometry)

    double PlanetRadius() const;
    // Sea level above the radius.
    double SeaLevel() const;
    // Distance from the planet centre to the ground under p.
    double PlanetHeight(const Vec3d& p, double footprint) const;
    // The same at ctx's position and footprint; leaves the ground height
    // above the radius in ctx->altitude, the ground normal in ctx->normal and
    // the ground point in ctx->surfacePoint. The int is kept for callers (1).
    double PlanetHeight(FunContext* ctx, int fill);
    double PlanetSlope(const Vec3d& p, double footprint) const;
    // The local frame at p: rows Right, Direction, Up.
    Matrix PlanetSpace(const Vec3d& p) const;
    PlanetGeometry& Geometry() { return *geometry; }
    // Replaces the geometry (null is ignored).
    void SetPlanetGeometry(std::unique_ptr<PlanetGeometry> g);

    // The shared image cache (also reached through globalBitmapManager).
    BitmapManager& Bitmaps() { return *bitmaps; }
    // A new writer for files of that extension (case ignored, a leading dot
    // allowed), owned by the caller: png, bmp, jpg/jpeg, tga, tif/tiff write
    // stills, "qtvr" six panorama faces, "mov" or "frames" numbered movie
    // frames. Null for any other extension.
    ImageFileHandler* GetImageHandler(std::string extension) const;

    // ---- start-up, state and the 3-D view's world

    // Builds the default world when the world holds no camera (camera, two
    // lights, sun, sky, planet body with terrain and material, ocean), sends
    // progress texts to callback (may be null) and marks the world ready.
    // Answers 1.
    int Initialize(CoreCallback* callback);
    // 1 at the first busy entry, 0 at the last exit: work the core does in
    // the background (building the view's planet mesh) waits meanwhile.
    // Every call is recorded.
    void SetFrozen(int frozen);
    int IsFrozen() const { return frozenState; }
    const std::vector<int>& FrozenCalls() const { return frozenCalls; }
    // Unsaved changes.
    bool IsModified() const { return modified; }
    void SetModified(bool m) { modified = m; }
    // While clear the 3-D view shows its last frame and grabs give nothing.
    bool IsWorldReady() const { return worldReady; }
    void SetWorldReady(bool ready) { worldReady = ready; }
    // Distance units per navigation step; written by navigation, the ground
    // clamp and camera paths, read by the view's set-up.
    double navigationStep = 1000.0;

    // The camera the view draws and navigation moves; setting it also makes
    // it the base context's camera. Never null after Initialize.
    Camera* GetCurrentCamera() const { return currentCamera; }
    void SetCurrentCamera(Camera* camera);
    // Near and far clip planes of the current camera for the navigation step.
    void UpdateClipPlanes();
    TList<Camera*>& Cameras() { return cameras; }
    // Moons, rings and suns, in the order they joined the world.
    TList<Satellite*>& Satellites() { return satellites; }
    // Every material of the world (leaf or not).
    TList<Material*>& Materials() { return materials; }
    // Every texture leaf of the world, in the order it arrived.
    TList<MUITextureFunction*>& TextureLeaves() { return textureLeaves; }
    // Render objects in drawing order, and the distant ones drawn first.
    TList<RenderObject*>& SceneObjects() { return sceneObjects; }
    TList<RenderObject*>& FarObjects() { return farObjects; }
    PlanetBody* PlanetObject() const { return planet; }
    POcean* OceanObject() const { return ocean; }
    bool HasOcean() const { return ocean != nullptr; }
    // Makes a world ocean the ocean member (the water editor's library
    // load); null detaches. An ocean outside the world is refused.
    void SetOcean(POcean* o);
    SkyObject* Sky() const { return sky; }
    // The sky editor's atmosphere and the stars editor's backdrop: the first
    // of each kind to join the world, or what was set; setting null detaches
    // (the object stays in the world).
    Atmosphere* GetAtmosphere() const { return atmosphere; }
    void SetAtmosphere(Atmosphere* a) { atmosphere = a; }
    Backdrop* GetBackdrop() const { return backdrop; }
    void SetBackdrop(Backdrop* b) { backdrop = b; }
    TList<CloudLayer*>& CloudLayers() { return cloudLayers; }
    // The object the default scene creates with id 0x5000f.
    Plugged* EnvironmentObject() const;

    // Machine and OpenGL description for the about box; InitMachineInfo reads
    // the current OpenGL context's strings.
    void InitMachineInfo();
    std::string GetMachineInfo() const;
    void SetOpenGLAbove1_2(int above) { openGLAbove1_2 = above; }
    bool IsOpenGLAbove1_2() const { return openGLAbove1_2 != 0; }

    // Time of day and year, as browse mode sets them (fractions of a turn).
    // A sun stands where the time puts it (Sun::Direction); its light (its
    // sub-plug 1) follows the sun when the sun position or the year time is
    // set and at UpdateForLightSourceChanges, so a sun loaded later is
    // re-applied by setting either again. The rotation position alone (a
    // drag of the time of day) leaves the lights until that update.
    void SetBUISunPosition(float p);
    float GetBUISunPosition() const { return sunPosition; }
    void SetBUIYearTime(float t);
    float GetBUIYearTime() const { return yearTime; }
    void SetRelativeRotationPosition(float p, bool update);
    float GetRelativeRotationPosition() const { return rotationPosition; }
    void UpdateForLightSourceChanges();
    // How often the lighting was brought up to the time values.
    int LightSourceUpdates() const { return lightSourceUpdates; }

    // ---- scene states: the world's named states, each with a weight in
    // [0, 1]; the objects blend linearly from their base state towards
    // their named states (ParamObj morph states). Saved with the planet body.

    // Longest state name in bytes; longer names are cut to it.
    static constexpr std::size_t MaxSceneStateName = 255;
    // The weights of the world's named scene states, in list order.
    void GetSceneStateValues(std::vector<SceneState>& values) const;
    // Gives each named state the weight of the first record of its name (a
    // name the world lacks is ignored; weights are clamped to [0, 1], NaN
    // counts as 0), then moves every world object to the blend and updates
    // it. Marks the world modified when a weight changed.
    void SetSceneStateValues(const std::vector<SceneState>& values);
    int SceneStateCount() const;
    // The first link of the named-state list; entry i by following i links.
    SceneStateEntry SceneStateEntries() const;
    const std::list<SceneState>& NamedSceneStates() const { return sceneStates; }
    // Appends a named state (its weight clamped as above). False, and no
    // change, for an empty name or one the list already has; a long name is
    // cut to MaxSceneStateName.
    bool AppendSceneState(const SceneState& state);
    // The first state of that name; false when there is none.
    bool RemoveSceneState(const std::string& name);
    // The first state of oldName; false when there is none, when newName is
    // empty or already used.
    bool RenameSceneState(const std::string& oldName, const std::string& newName);
    // Every weight 0; objects are not moved.
    void ZeroSceneStateWeights();
    // Append, Remove, Rename and a Zero that changed a weight mark the world
    // modified: the states are saved with the planet.

    // ---- planet bodies, snapshots and library items (formats in README)

    // Writes the whole world as one planet body. 0 when the stream fails.
    int SaveTheFile(VornOutputStream& out);
    // Reads exactly one planet body and leaves the stream on the byte after
    // it. The body is read into objects of their own and replaces the world
    // only when all of it is sound; on failure (0) the world is exactly as it
    // was and FileError() says why. Raises the loading flag meanwhile; clears
    // the modified flag after a load.
    int LoadTheFile(VornInputStream& in);
    // Reads a planet body as LoadTheFile does, then lets it go: the world
    // stays as it is. 0, with FileError() saying why, when LoadTheFile would
    // refuse it. Saving checks with it what it wrote. Raises the checking
    // flag meanwhile.
    int CheckTheFile(VornInputStream& in);
    // Empties the world (no camera afterwards), clears the world-ready flag
    // until Initialize or a load builds a world, and clears the modified flag.
    void CleanUp();
    // Why the last load or save failed; empty after a success.
    const std::string& FileError() const { return fileError; }
    // The planet body as bytes (empty when it cannot be written), and a load
    // from such bytes with the loading flag raised.
    std::string SaveSnapshot();
    int LoadSnapshot(const std::string& bytes);

    // Writes objects and what they depend on (what their creating slots own,
    // the functions driving their parameters, their materials) as a library
    // item. 0 when the stream fails or an object is null.
    int SaveToLibrary(Plugged* object, VornOutputStream& out);
    int SaveToLibrary(const std::vector<Plugged*>& objects, VornOutputStream& out);
    // Reads one library item; its objects join the world (or the library-save
    // lists while that bracket is open). The atmosphere and backdrop members
    // stay as they were: the editors choose them. Answers the first saved
    // object, or null (nothing added, FileError() set).
    Plugged* LoadFromLibrary(VornInputStream& in);
    // The same, appending every saved object (in saving order) to loaded and,
    // when created is given, every object the load made (dependencies and
    // owned objects too). 0 on failure, with both lists untouched.
    int LoadFromLibrary(std::vector<Plugged*>& loaded, VornInputStream& in,
                        std::vector<Plugged*>* created = nullptr);
    // Old-style library recognisers for the library browser: a bounded look
    // that puts the stream back where it was. The object type of the item's
    // first object and the number of saved objects for an item of ours;
    // LibraryTypeUnknown and 0 for anything else.
    static constexpr int LibraryTypeUnknown = -1;
    int LibraryType(VornInputStream& in);
    int LibraryCount(VornInputStream& in);

    // The library-save bracket; the default scene closes an open one. While
    // it is open, objects made by Create and LoadFromLibrary stay out of the
    // world and are recorded in LibrarySaveObjects; texture leaves in
    // LibrarySaveLeaves. The caller owns them and empties the lists.
    bool LibrarySaveOpen() const { return librarySaveOpen; }
    void StartLibrarySave() { librarySaveOpen = true; }
    void EndLibrarySave() { librarySaveOpen = false; }
    std::vector<Plugged*>& LibrarySaveObjects() { return librarySaveObjects; }
    std::vector<Plugged*>& LibrarySaveLeaves() { return librarySaveLeaves; }

    // Observers of world replacement (see WorldObserver); not owned.
    void AddWorldObserver(WorldObserver* observer);
    void RemoveWorldObserver(WorldObserver* observer);

private:
    // Puts a new world object into the lists and members of its kind, and
    // takes a leaving one out of them (by address, so also while it dies).
    void Enlist(Plugged* obj);
    void Delist(Plugged* obj);
    // Out of the world object list, the lists and members, the context's
    // object pair, and every reference other objects hold.
    void LetGo(const std::vector<Plugged*>& doomed);

    // Points every sun's light along its sun.
    void LightsFollowSuns();

    // Clears every sub-plug slot, among the world objects and what their
    // creating slots own, that holds one of the given objects, and every
    // render object's material that is one of them.
    void ForgetReferences(const std::vector<Plugged*>& doomed);

    friend class WorldSwap;
    friend class FunctionDeletionStep;
    // Deletes every world object, newest first.
    void DeleteWorld();
    std::list<SceneState>::iterator FindSceneState(const std::string& name);

    std::string fileError;
    std::vector<Plugged*> librarySaveObjects;
    std::vector<Plugged*> librarySaveLeaves;
    std::vector<WorldObserver*> worldObservers;
    // Objects a Delete is taking apart: a viewer told Destroying cannot
    // delete them a second time.
    std::vector<Plugged*> beingDeleted;

    // Declared first so it is destroyed last: objects made by plug-ins go
    // before their libraries are closed.
    Devidarezid registry;
    std::unique_ptr<BitmapManager> bitmaps;
    std::unique_ptr<PlanetGeometry> geometry;
    std::unique_ptr<CentralExchange> exchange;
    std::unique_ptr<RayEngine> rayEngine;
    bool rayEngineTried = false;
    TList<Plugged*> worldObjects;
    TList<Light*> lights;
    FunContext baseContext;
    MemStack memStack;
    const std::thread::id owner = std::this_thread::get_id();
    double fixedFootprint = DefaultFixedFootprint;
    int stableState = 1;
    std::vector<int> stableStateCalls;
    int textureUpdate = 1;
    std::vector<int> textureUpdateCalls;
    int loading = 0;
    bool checkingFile = false;
    int deleting = 0;
    int frozenState = 0;
    std::vector<int> frozenCalls;
    bool modified = false;
    bool worldReady = false;
    Camera* currentCamera = nullptr;
    TList<Camera*> cameras;
    TList<Satellite*> satellites;
    TList<Material*> materials;
    TList<MUITextureFunction*> textureLeaves;
    TList<RenderObject*> sceneObjects;
    TList<RenderObject*> farObjects;
    PlanetBody* planet = nullptr;
    POcean* ocean = nullptr;
    SkyObject* sky = nullptr;
    Atmosphere* atmosphere = nullptr;
    Backdrop* backdrop = nullptr;
    TList<CloudLayer*> cloudLayers;
    std::string machineInfo;
    int openGLAbove1_2 = 0;
    float sunPosition = 0.5f;
    float yearTime = 0.25f;
    float rotationPosition = 0.25f;
    int lightSourceUpdates = 0;
    bool librarySaveOpen = false;
    std::list<SceneState> sceneStates;
    // Last, so its threads stop before anything they might reach goes.
    std::once_flag evaluatorMade;
    std::unique_ptr<BlockEvaluator> evaluator;
};

// The one core; null before VornInitialize and after VornUninitialize.
extern Core* globalCore;
Core* GlobalCore();

// Creates the core (plug-ins from Devidarezid::DefaultPluginFolder, or from
// the given folder) and sets globalCore. With a core already there, answers it.
Core* VornInitialize();
Core* VornInitialize(const std::string& pluginFolder);
// Deletes the core, nulls globalCore and the caller's pointer.
void VornUninitialize(Core*& core);

// Called once after OpenGL starts; the core's tables need no set-up, so both
// only count their calls.
void InitMUITextureEngine();
void Init_Noise();
int TextureEngineInitCalls();
