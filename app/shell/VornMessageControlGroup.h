#pragma once

#include "VornUI/VornControlGroup.h"

class VornMessageDialog;

// Hands a released button of a message dialog to its action.
class VornMessageControlGroup : public VornControlGroup
{
public:
    explicit VornMessageControlGroup(VornMessageDialog* dialog) : dialog(dialog) {}

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMessageDialog* dialog;
};
