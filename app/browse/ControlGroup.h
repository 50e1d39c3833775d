#pragma once

// What a control group adds to its base: the owner it acts on (not owned),
// set at construction or later.
template <class Owner, class Base>
class ControlGroup : public Base
{
public:
    explicit ControlGroup(Owner* o) : owner(o) {}

    virtual bool SetOwner(Owner* o)
    {
        owner = o;
        return true;
    }
    Owner* GetOwner() const { return owner; }

protected:
    Owner* owner;
};
