#pragma once

class VornBUIHQ;

// What every browse-mode control group adds to its base: the browse
// manager it acts on (not owned; null makes the group do nothing).
template <class Base>
class BUIOwnedGroup : public Base
{
public:
    explicit BUIOwnedGroup(VornBUIHQ* o) : owner(o) {}

    virtual bool SetOwner(VornBUIHQ* o)
    {
        owner = o;
        return true;
    }
    VornBUIHQ* GetOwner() const { return owner; }

protected:
    VornBUIHQ* owner;
};
