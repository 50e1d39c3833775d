#pragma once

#include "VornUI/VornControlGroup.h"

class MUITreeControlBase;

// The group of a row's function button: a pick there reaches the row.
class MUITreeFuncCG : public VornControlGroup
{
public:
    MUITreeFuncCG() = default;
    explicit MUITreeFuncCG(MUITreeControlBase* row) : owner(row) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

    void SetOwner(MUITreeControlBase* row) { owner = row; }
    MUITreeControlBase* GetOwner() const { return owner; }

private:
    MUITreeControlBase* owner = nullptr;
};
