#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIRenderDialog;

// Carries the render settings dialog's list selections to the dialog.
class RenderDialogControlGroup : public VornControlGroup
{
public:
    explicit RenderDialogControlGroup(VornMUIRenderDialog* dialog);

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornMUIRenderDialog* dialog;
};
