#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIBaseDialogEdit;

// Hands the entries chosen in a skinned dialog's pop-up menu to it, and
// closes the menu when it reports itself closed.
class VornBaseDialogMenuCG : public VornControlGroup
{
public:
    explicit VornBaseDialogMenuCG(VornMUIBaseDialogEdit* dialog) : dialog(dialog) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;

private:
    VornMUIBaseDialogEdit* dialog;
};
