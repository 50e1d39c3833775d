/*
 * Acts when a stow button is released, using the button's control id as the editor id; a null
 * control counts as a click without a modifier key.
 */
#include "edit/panels/EditStowBtnControlGroup.h"

#include "edit/panels/VornMUIEditStowPanel.h"
#include "VornUI/VornControl.h"

EditStowBtnControlGroup::~EditStowBtnControlGroup() = default;

void EditStowBtnControlGroup::ControlUnSelected(unsigned id, VornControl* control)
{
    if (control != nullptr && control->GetMetaKey())
        panel->RestoreAllEditors();
    else
        panel->RestoreEditor(static_cast<int>(id));
}
