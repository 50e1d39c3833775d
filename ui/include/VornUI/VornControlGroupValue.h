#pragma once

#include "VornUI/VornControlGroup.h"

// The group of value controls: adds the drag and shape hooks.
class VornControlGroupValue : public VornControlGroup
{
public:
    VornControlGroupValue() = default;
    VornControlGroupValue(const VornControlGroupValue& other) = default;
    VornControlGroupValue& operator=(const VornControlGroupValue& other) = default;
    ~VornControlGroupValue() override;

    // Each drag step that really changed the value.
    virtual void ControlDrag(unsigned id, VornControl* control);
    virtual void ControlShapeChanged(unsigned id, VornControl* control);
};
