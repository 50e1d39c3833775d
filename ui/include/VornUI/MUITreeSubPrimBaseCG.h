#pragma once

#include "VornUI/VornControlGroup.h"

class MUITreeSubPrimBase;

// The group of an object-button row's push button: a press reaches the row.
class MUITreeSubPrimBaseCG : public VornControlGroup
{
public:
    MUITreeSubPrimBaseCG() = default;

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void SetRow(MUITreeSubPrimBase* owner) { row = owner; }

private:
    MUITreeSubPrimBase* row = nullptr;
};
