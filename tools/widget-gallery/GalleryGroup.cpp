/*
 * Turns control notifications into lines of text for a callback and keeps a count per control id.
 * Selections and unselections raise the count; Update only reads it.
 */
#include "GalleryGroup.h"

#include "VornUI/IntValChanged.h"
#include "VornUI/VornMomentHint.h"

GalleryGroup::GalleryGroup(Reporter report) : reporter(std::move(report))
{
}

void GalleryGroup::Name(unsigned id, const std::string& name)
{
    names[id] = name;
}

int GalleryGroup::Count(unsigned id) const
{
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

std::string GalleryGroup::NameOf(unsigned id) const
{
    const auto found = names.find(id);
    // An id that was never named still gets a readable label, such as "control 7".
    return found == names.end() ? "control " + std::to_string(id) : found->second;
}

void GalleryGroup::ControlSelected(unsigned id, VornControl*)
{
    // A first report creates the entry at zero, so it counts as 1.
    ++counts[id];
    reporter(NameOf(id) + ": ControlSelected");
}

void GalleryGroup::ControlUnSelected(unsigned id, VornControl*)
{
    ++counts[id];
    reporter(NameOf(id) + ": ControlUnSelected");
}

void GalleryGroup::Update(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (auto* value = dynamic_cast<IntValChanged*>(hint))
        reporter(NameOf(id) + ": IntValChanged " + std::to_string(value->value));
    else if (auto* moment = dynamic_cast<VornMomentHint*>(hint))
        reporter(NameOf(id) + (moment->first ? ": pressed" : ": repeat") + " (report " +
                 std::to_string(Count(id)) + ")");
    // Every hint goes on to the base class, including those that produced no text above.
    VornControlGroup1ofN::Update(id, source, hint);
}
