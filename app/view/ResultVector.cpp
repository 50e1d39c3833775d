/*
 * Keeps one entry per axis in a map, so setting an axis again replaces its value and leaves the
 * count unchanged.
 */
#include "view/ResultVector.h"

ResultVector::~ResultVector() = default;

void ResultVector::Set(int axis, bool absolute, double value)
{
    entries[axis] = ResultEntry{absolute, value};
    count = static_cast<int>(entries.size());
}

bool ResultVector::Get(int axis, bool& absolute, double& value) const
{
    const auto found = entries.find(axis);
    if (found == entries.end())
    {
        absolute = false;
        value = 0.0;
        return false;
    }
    absolute = found->second.absolute;
    value = found->second.value;
    return true;
}
