#pragma once

#include "VornUI/VornControlGroupValue.h"

// Reports its members' select, release, drag and shape calls as calls of
// one parent control to the parent's group.
class ChildToParentControlGroup : public VornControlGroupValue
{
public:
    ChildToParentControlGroup() = default;
    explicit ChildToParentControlGroup(VornControl* owner) : parent(owner) {}

    using VornControlGroupValue::ControlSelected;
    using VornControlGroupValue::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void ControlDrag(unsigned id, VornControl* control) override;
    void ControlShapeChanged(unsigned id, VornControl* control) override;

    void SetParent(VornControl* owner) { parent = owner; }
    VornControl* GetParent() const { return parent; }

private:
    VornControl* parent = nullptr;
};
