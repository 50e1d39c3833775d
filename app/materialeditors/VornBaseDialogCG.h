#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIBaseDialogEdit;

// Hands the released OK and Cancel buttons of a skinned dialog to it.
class VornBaseDialogCG : public VornControlGroup
{
public:
    explicit VornBaseDialogCG(VornMUIBaseDialogEdit* dialog) : dialog(dialog) {}

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUIBaseDialogEdit* dialog;
};
