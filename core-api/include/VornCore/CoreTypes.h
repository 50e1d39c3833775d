#pragma once

#include <iterator>
#include <list>
#include <string>

// Object kinds answered by Plugged::ObjectType and Plugin::ObjectType. The
// numbers are stored and compared by callers, so they are fixed.
enum OTYPE : int
{
    OT_FUNCTION = 0,        // function nodes, texture trees and texture functions
    OT_MATERIAL = 1,
    OT_RENDER_OBJECT = 2,   // primitives
    OT_LIGHT = 4,
    OT_HIDDEN = 5,          // never listed, selected or updated
    OT_HELPER = 6,          // Scatterfall objects
    OT_ATMOSPHERE = 7,
    OT_BACKDROP = 8,
    OT_IMAGE_HANDLER = 15,
    OT_BASIS = 16,          // basis functions (Noise)
    OT_SATELLITE = 17,
    OT_RENDER_SETTINGS = 19,
    OT_CLOUD_LAYER = 24,
    OT_MARKER = 25
};

// Type-family bits answered by ObjectTypeFamily.
constexpr unsigned OTF_NONE = 0x0;
constexpr unsigned OTF_LEAF_MATERIAL = 0x1;

// What a sub-plug slot accepts: an object kind and a family mask.
struct OTYPEFamilyPair
{
    OTYPEFamilyPair() = default;
    OTYPEFamilyPair(OTYPE t, unsigned f) : type(t), family(f) {}

    OTYPE type = OT_FUNCTION;
    unsigned family = 0;

    bool operator==(const OTYPEFamilyPair& o) const { return type == o.type && family == o.family; }
};

// Messages passed between objects linked by dependency records.
enum DependMessage : int
{
    DEPEND_CHANGED = 0,     // the sender changed
    DEPEND_GOING_AWAY = 1   // the sender is being destroyed; drop every record of it
};

// Row kind of a sub-plug slot: 0 and 1 chooser rows, 2 a branch with the
// plugged object's parameters, 3 a branch with a list box, above 3 no row.
using SPWidgetType = int;

// One named scene state and its weight. The int is the caller's (the
// core neither reads nor keeps it; 0 is safe).
struct SceneState
{
    std::string name;
    int reserved = 0;
    double weight = 0.0;
};

// A link of the world's named-state list (Core::SceneStateEntries); false
// past the last state. Valid until the list changes.
class SceneStateEntry
{
public:
    SceneStateEntry() = default;
    SceneStateEntry(std::list<SceneState>::const_iterator at, std::list<SceneState>::const_iterator end)
        : at(at), end(end), valid(at != end)
    {
    }
    explicit operator bool() const { return valid; }
    const SceneState& State() const { return *at; }
    SceneStateEntry Next() const { return valid ? SceneStateEntry(std::next(at), end) : SceneStateEntry(); }

private:
    std::list<SceneState>::const_iterator at{};
    std::list<SceneState>::const_iterator end{};
    bool valid = false;
};
