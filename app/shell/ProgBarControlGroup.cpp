/*
 * Selecting and unselecting a button lead to the same widget call, and controls of other types are
 * ignored. The widget must outlive its use here, as the pointer is not tested.
 */
#include "shell/ProgBarControlGroup.h"

#include "shell/ProgressBarWidget.h"

#include "VornUI/VornButton.h"

void ProgBarControlGroup::ControlSelected(unsigned, VornControl* control)
{
    if (auto* button = dynamic_cast<VornButton*>(control))
        widget->OnControl(button);
}

void ProgBarControlGroup::ControlUnSelected(unsigned, VornControl* control)
{
    if (auto* button = dynamic_cast<VornButton*>(control))
        widget->OnControl(button);
}
