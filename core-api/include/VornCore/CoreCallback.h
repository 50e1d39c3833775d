#pragma once

#include <string>

// Receives the core's progress texts while it starts (the splash screen).
class CoreCallback
{
public:
    virtual ~CoreCallback();
    virtual void StatusText(std::string text) = 0;
};
