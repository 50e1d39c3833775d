#include "VornCore/Core.h"

#include "WorkerScratch.h"

Core* globalCore = nullptr;

Core::Core(const std::string& pluginFolder)
{
    if (!pluginFolder.empty())
        registry.LoadPluginFolder(pluginFolder);
}

Core::~Core() = default;

FunContext* Core::BaseFunContext()
{
    WorkerScratch* worker = CurrentWorkerScratch();
    return worker ? &worker->base : &baseContext;
}

MemStack& Core::GetMemStack()
{
    WorkerScratch* worker = CurrentWorkerScratch();
    return worker ? worker->stack : memStack;
}

BlockEvaluator& Core::Evaluator()
{
    std::call_once(evaluatorMade, [this] { evaluator = std::make_unique<BlockEvaluator>(); });
    return *evaluator;
}

void Core::SetStableState(int state)
{
    stableState = state;
    stableStateCalls.push_back(state);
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
    if (core == globalCore)
        globalCore = nullptr;
    delete core;
    core = nullptr;
}
