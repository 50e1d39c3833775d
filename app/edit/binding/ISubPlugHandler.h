#pragma once

class ParamObj;

// How a parameter tree drives the widget that shows one sub-plug slot of an
// object: a chooser row or a branch holding the plugged object's own rows.
class ISubPlugHandler
{
public:
    virtual ~ISubPlugHandler() = default;

    // Binds to that slot of the owner and shows what is plugged there.
    virtual void SetSubPlugSlot(ParamObj* owner, int slot) = 0;
    // Connects the widget's own nested tree, if any; flushRetired is passed on.
    virtual void Connect(bool flushRetired) = 0;
    virtual void Disconnect() = 0;
    virtual void StoreValues() = 0;
    // needsLayout is set (never cleared) when the tree must be laid out again.
    virtual void Refresh(int index, bool* needsLayout) = 0;
};
