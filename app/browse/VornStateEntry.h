#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VornCore/CoreTypes.h"

class VornInputStream;
class VornOutputStream;

// A named set of the world's scene-state weights that the user can apply
// again. Record: title, description, label (strings); u32 count; count times
// name (string), i32, weight (double).
class VornStateEntry
{
public:
    static constexpr std::int64_t MaxValues = 100000;
    // Smallest stored record and value.
    static constexpr unsigned MinStoredBytes = 3 * 8 + 4;
    static constexpr unsigned MinValueBytes = 8 + 4 + 10;

    // An entry of the current world's weights (none without a core).
    VornStateEntry();

    // Replaces the texts and the values with the stored ones. False when the
    // data ends early; damage throws. The entry is unchanged in both cases.
    bool Read(VornInputStream& in);
    bool Write(VornOutputStream& out) const;

    // Every value named oldName gets newName.
    void RenameState(const std::string& oldName, const std::string& newName);

    int id = 0;
    std::string label;
    std::string title = "Untitled";
    std::string description = "Enter Description Here....";
    std::vector<SceneState> values;
};
