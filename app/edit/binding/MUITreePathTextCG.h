#pragma once

#include "VornUI/VornControlGroup.h"

class MUITreePathText;

// The group of a path row's browse button: a press runs the row's chooser.
class MUITreePathTextCG : public VornControlGroup
{
public:
    explicit MUITreePathTextCG(MUITreePathText* owner) : row(owner) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    MUITreePathText* row;
};
