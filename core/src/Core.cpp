#include "VornCore/Core.h"

#include "VornCore/BitmapManager.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/PlanetGeometry.h"
#include <thread>

#include "WorkerScratch.h"
#include "render/EmbreeRayEngine.h"

Core* globalCore = nullptr;

Core::Core(const std::string& pluginFolder)
    : bitmaps(std::make_unique<BitmapManager>()), geometry(std::make_unique<SettablePlanetGeometry>()),
      exchange(std::make_unique<CentralExchange>(*this))
{
    baseContext.lights = &lights;
    if (!globalBitmapManager)
        globalBitmapManager = bitmaps.get();
    if (!pluginFolder.empty())
        registry.LoadPluginFolder(pluginFolder);
}

Core::~Core()
{
    // Newest first, so objects go before what they were built on.
    DeleteWorld();
    if (globalBitmapManager == bitmaps.get())
        globalBitmapManager = nullptr;
}

FunContext* Core::BaseFunContext()
{
    WorkerScratch* worker = CurrentWorkerScratch();
    return worker ? &worker->base : &baseContext;
}

MemStack& Core::GetMemStack()
{
    if (WorkerScratch* worker = CurrentWorkerScratch())
        return worker->stack;
    if (std::this_thread::get_id() == owner)
        return memStack;
    // Another thread of the program (a renderer, a mesh builder) evaluating
    // blocks of its own.
    thread_local MemStack own;
    return own;
}

BlockEvaluator& Core::Evaluator()
{
    std::call_once(evaluatorMade, [this] { evaluator = std::make_unique<BlockEvaluator>(); });
    return *evaluator;
}

RayEngine* Core::GetRayEngine()
{
    if (!rayEngineTried)
        rayEngine = EmbreeRayEngine::Create();
    rayEngineTried = true;
    return rayEngine.get();
}

void Core::SetStableState(int state)
{
    stableState = state;
    stableStateCalls.push_back(state);
}

void Core::EnableTextureUpdate(int enable)
{
    textureUpdate = enable;
    textureUpdateCalls.push_back(enable);
}

Core* GlobalCore() { return globalCore; }

Core* VornInitialize() { return VornInitialize(Devidarezid::DefaultPluginFolder()); }

Core* VornInitialize(const std::string& pluginFolder)
{
    if (!globalCore)
        globalCore = new Core(pluginFolder);
    return globalCore;
}

void VornUninitialize(Core*& core)
{
    // The caller may pass globalCore itself, which must not be cleared
    // before the core it names is deleted.
    Core* doomed = core;
    core = nullptr;
    if (doomed == globalCore)
        globalCore = nullptr;
    delete doomed;
}
