/*
 * Keeps a named set of scene-state weights, taken from the core when the entry is made and stored
 * as a counted list. Read and Write must agree on the order: three texts, the count, then name,
 * reserved number and weight for each value.
 */
#include "browse/VornStateEntry.h"

#include "VornCore/Core.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "services/RecordFields.h"

namespace
{
constexpr const char* StateDamage = "Damaged scene state";
}

VornStateEntry::VornStateEntry()
{
    if (globalCore != nullptr)
        globalCore->GetSceneStateValues(values);
}

bool VornStateEntry::Read(VornInputStream& in)
{
    // Everything is read into locals and moved into the entry only after the last value has
    // arrived, which is what leaves it unchanged on failure.
    std::string readTitle, readDescription, readLabel;
    if (!ReadRecordString(in, readTitle, StateDamage) || !ReadRecordString(in, readDescription, StateDamage) ||
        !ReadRecordString(in, readLabel, StateDamage))
        return false;
    const unsigned count = in.Read32();
    if (!in.good())
        return false;
    // The count comes from the data, so it is checked before the vector allocates room for that
    // many values.
    CheckRecordCount(in, count, MaxValues, MinValueBytes, "Damaged scene state: more values than the data holds");
    std::vector<SceneState> readValues(count);
    for (SceneState& value : readValues)
    {
        if (!ReadRecordString(in, value.name, StateDamage))
            return false;
        in >> value.reserved >> value.weight;
        if (!in.good())
            return false;
    }
    title = std::move(readTitle);
    description = std::move(readDescription);
    label = std::move(readLabel);
    // The stored weights replace those of the world: appending them would
    // grow the entry at every load and save.
    values = std::move(readValues);
    return true;
}

bool VornStateEntry::Write(VornOutputStream& out) const
{
    out << title << description << label << static_cast<unsigned>(values.size());
    for (const SceneState& value : values)
        out << value.name << value.reserved << value.weight;
    return out.good();
}

void VornStateEntry::RenameState(const std::string& oldName, const std::string& newName)
{
    for (SceneState& value : values)
        if (value.name == oldName)
            value.name = newName;
}
