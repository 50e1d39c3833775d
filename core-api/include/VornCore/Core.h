#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "VornCore/BlockEvaluator.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/FunContext.h"
#include "VornCore/MemStack.h"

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
    // The scratch stack of block evaluation: the calling thread's own on a
    // worker thread of the block evaluator, the core's otherwise.
    MemStack& GetMemStack();
    // Evaluates large blocks on every processor; made on first use, its
    // threads joined when the core goes.
    BlockEvaluator& Evaluator();
    // The plug-in registry.
    Devidarezid& Registry() { return registry; }

    // Replaces the pixel footprint of nodes whose octave count is fixed.
    double FixedFootprint() const { return fixedFootprint; }
    void SetFixedFootprint(double f) { fixedFootprint = f; }

    // 0 before and 1 after modal dialogs, busy-cursor changes and renders.
    // Only recorded: the last value and every call, in order.
    void SetStableState(int state);
    int StableState() const { return stableState; }
    const std::vector<int>& StableStateCalls() const { return stableStateCalls; }

    // Raised around loads, clones and factory probing; callers save and
    // restore it, so it nests.
    int IsLoading() const { return loading; }
    void SetLoading(int v) { loading = v; }

    static constexpr double DefaultFixedFootprint = 0.01;

private:
    // Declared first so it is destroyed last: objects made by plug-ins go
    // before their libraries are closed.
    Devidarezid registry;
    FunContext baseContext;
    MemStack memStack;
    double fixedFootprint = DefaultFixedFootprint;
    int stableState = 1;
    std::vector<int> stableStateCalls;
    int loading = 0;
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
