/*
 * Lets the core offer its own classes through the Plugin interface: the id comes from T::ID, type,
 * family and name are fixed at construction, and Create returns a fresh default-constructed T that
 * the factory does not keep.
 */
#pragma once

#include <string>

#include "VornCore/Plugin.h"

// Factory of one of the core's own object types.
template <class T>
class BuiltinPlugin : public Plugin
{
public:
    BuiltinPlugin(OTYPE type, unsigned family, std::string displayName)
        : objectType(type), objectFamily(family), name(std::move(displayName))
    {
    }

    unsigned ObjectID() override { return T::ID; }
    OTYPE ObjectType() override { return objectType; }
    unsigned ObjectTypeFamily() override { return objectFamily; }
    Plugged* Create() override { return new T(); }
    std::string Name() override { return name; }

private:
    OTYPE objectType;
    unsigned objectFamily;
    std::string name;
};
