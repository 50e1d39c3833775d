#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "VornCore/Core.h"

// A state name as the core keeps it: at most Core::MaxSceneStateName bytes,
// cut before a character that would not fit whole.
inline std::string CutSceneStateName(std::string name)
{
    if (name.size() <= Core::MaxSceneStateName)
        return name;
    std::size_t end = Core::MaxSceneStateName;
    // Back over continuation bytes (10xxxxxx) to the start of their character.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    name.resize(end);
    return name;
}

// A weight as the core uses it: within [0, 1], not-a-number as 0.
inline double ClampSceneStateWeight(double weight)
{
    return std::isnan(weight) ? 0.0 : std::clamp(weight, 0.0, 1.0);
}
