#pragma once

#include <string>
#include <utility>
#include <vector>

#include "MorphValue.h"

class ParamObj;

// One object's morph states: an optional base state and named states, each
// the stored values of the object's parameters by parameter index.
class MorphStateSet
{
public:
    // Parameter index and value, in ascending index order.
    using Values = std::vector<std::pair<int, MorphValue>>;
    struct Named
    {
        std::string name;
        Values values;
    };

    // The stored values of every parameter the object has now.
    static Values Capture(const ParamObj& obj);

    bool HasBase() const { return hasBase; }
    const Values& Base() const { return base; }
    void SetBase(Values values);
    void ClearBase();

    // In the order they were first defined.
    const std::vector<Named>& NamedStates() const { return named; }
    const Values* Find(const std::string& name) const;
    // Replaces the values of a state of that name, or appends one.
    void Define(const std::string& name, Values values);
    bool Remove(const std::string& name);
    // A state already called newName gives way to the renamed one.
    bool Rename(const std::string& oldName, const std::string& newName);

    bool Empty() const { return !hasBase && named.empty(); }

private:
    bool hasBase = false;
    Values base;
    std::vector<Named> named;
};
