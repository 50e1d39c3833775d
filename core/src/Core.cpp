#include "VornCore/Core.h"

Core* globalCore = nullptr;

Core::Core(const std::string& pluginFolder)
{
    if (!pluginFolder.empty())
        registry.LoadPluginFolder(pluginFolder);
}

Core::~Core() = default;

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
