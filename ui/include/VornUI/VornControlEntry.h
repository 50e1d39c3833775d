#pragma once

#include "VornUI/VornRegistration.h"

#include <string>

// One member of a control group's id map. An owned member may be deleted by
// the group when it is de-registered by id with the keep flag false.
template <class T>
struct VornControlEntry
{
    unsigned id = 0;
    bool owned = false;
    T* control = nullptr;
    std::string name = "NONAME";
    VornRegistrationSerial serial = 0;
};
