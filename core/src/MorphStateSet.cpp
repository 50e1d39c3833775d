/*
 * Keeps an object's base state and named states as lists of parameter index and value. Capture
 * builds such a list from the live parameters, and SetBase or Define stores it. Define and Rename
 * keep names unique, which lets the searches stop at the first match. Names are compared exactly,
 * so callers must pass them in the form they were stored in.
 */
#include "MorphStateSet.h"

#include <algorithm>

#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

MorphStateSet::Values MorphStateSet::Capture(const ParamObj& obj)
{
    Values values;
    values.reserve(static_cast<std::size_t>(obj.NumParams()));
    // Going up by index keeps the list sorted for binary search. Parameters that give no value
    // leave gaps, so an entry's position is not its parameter index.
    for (int i = 0; i < obj.NumParams(); ++i)
        if (const Param* p = obj.GetParam(i))
            if (std::optional<MorphValue> v = MorphValue::Capture(*p))
                values.emplace_back(i, std::move(*v));
    return values;
}

void MorphStateSet::SetBase(Values values)
{
    base = std::move(values);
    hasBase = true;
}

void MorphStateSet::ClearBase()
{
    base.clear();
    hasBase = false;
}

// The pointer leads into named, so it must not be kept across Define, Remove or Rename.
const MorphStateSet::Values* MorphStateSet::Find(const std::string& name) const
{
    const auto it = std::find_if(named.begin(), named.end(), [&](const Named& n) { return n.name == name; });
    return it == named.end() ? nullptr : &it->values;
}

void MorphStateSet::Define(const std::string& name, Values values)
{
    const auto it = std::find_if(named.begin(), named.end(), [&](const Named& n) { return n.name == name; });
    if (it != named.end())
        it->values = std::move(values);
    else
        named.push_back(Named{name, std::move(values)});
}

bool MorphStateSet::Remove(const std::string& name)
{
    const auto it = std::find_if(named.begin(), named.end(), [&](const Named& n) { return n.name == name; });
    if (it == named.end())
        return false;
    named.erase(it);
    return true;
}

bool MorphStateSet::Rename(const std::string& oldName, const std::string& newName)
{
    const auto from = std::find_if(named.begin(), named.end(), [&](const Named& n) { return n.name == oldName; });
    if (from == named.end())
        return false;
    if (oldName == newName)
        return true;
    // Two entries may now share newName; the address test below keeps the renamed one from being
    // taken for the stale one. Renaming A to B when both exist leaves one B, with A's values.
    from->name = newName;
    const auto stale = std::find_if(named.begin(), named.end(),
                                    [&](const Named& n) { return n.name == newName && &n != &*from; });
    if (stale != named.end())
        named.erase(stale);
    return true;
}
