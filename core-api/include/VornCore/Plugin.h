#pragma once

#include <string>

#include "VornCore/CoreTypes.h"

class Plugged;

// Factory of one object type, handed out by a plug-in library's Plugin
// export (or built into the core). The registry keeps it while the library
// stays loaded and frees it through the virtual destructor.
class Plugin
{
public:
    Plugin() = default;
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    virtual unsigned ObjectID() = 0;
    virtual OTYPE ObjectType() = 0;
    virtual unsigned ObjectTypeFamily() = 0;
    // A new object owned by the caller; null when it cannot be made.
    virtual Plugged* Create() = 0;
    // Display name for pick lists.
    virtual std::string Name() = 0;
    virtual int Reserved();
    virtual ~Plugin();
};

// The exports of a plug-in library (C linkage). In the library's own source
// the factory type is spelt "class Plugin*" because the export shares its name.
extern "C" {
using VornPluginVersionFn = float (*)();
using VornPluginNumPlugsFn = int (*)();
using VornPluginFactoryFn = Plugin* (*)(int);
}

// The plug-in interface version every library must answer from Version.
constexpr float VornPluginInterfaceVersion = 2.0f;
