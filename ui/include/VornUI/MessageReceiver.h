#pragma once

#include "VornUI/VornGroupLinks.h"

class VornControl;
class VornControlHint;

// A listener of a control group's broadcasts that is not a control. Groups
// never own receivers; a receiver leaves every group that lists it when it
// is destroyed.
class MessageReceiver
{
public:
    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver&) = default;
    MessageReceiver& operator=(const MessageReceiver&) { return *this; }
    virtual ~MessageReceiver();

    virtual void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) = 0;

private:
    friend class VornControlGroup;
    VornGroupLinks groupLinks;
};
