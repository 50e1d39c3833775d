// Scene-state sections of planet bodies: the default world's objects, links
// and members with the bytes as the section before the end tag. A refused
// body must leave the world exactly as it was; an accepted one must save,
// load and save again to the same bytes, blend without raising a weight
// beyond [0, 1] or giving an object a value its record would refuse, and
// then the default world is put back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Last: see there.
#include "FuzzCore.h"

namespace
{
bool ReloadsToItself(Core& core)
{
    const std::string saved = core.SaveSnapshot();
    return !saved.empty() && core.LoadSnapshot(saved) && core.SaveSnapshot() == saved;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core* core = &FuzzCore();
    static const std::string defaultWorld = core->SaveSnapshot();
    // The default world has no states: its body ends in the section's two
    // zero counts and the end tag.
    static const std::string head = defaultWorld.substr(0, defaultWorld.size() - 12);
    static const std::string endTag = defaultWorld.substr(defaultWorld.size() - 4);
    const std::string bytes = head + std::string(reinterpret_cast<const char*>(data), size) + endTag;

    if (!core->LoadSnapshot(bytes))
    {
        if (core->FileError().empty() || core->SaveSnapshot() != defaultWorld)
            std::abort();
        return 0;
    }
    if (!ReloadsToItself(*core))
        std::abort();
    std::vector<SceneState> weights;
    core->GetSceneStateValues(weights);
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i].weight = 0.75 * static_cast<double>(i % 3) - 0.25;
    core->SetSceneStateValues(weights);
    for (const SceneState& s : core->NamedSceneStates())
        if (!(s.weight >= 0.0 && s.weight <= 1.0))
            std::abort();
    if (!ReloadsToItself(*core) || !core->LoadSnapshot(defaultWorld))
        std::abort();
    return 0;
}
