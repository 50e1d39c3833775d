/*
 * Hands each control event to the stand's OnControl, where the concrete stand decides what
 * happens.
 */
#include "materialeditors/MUIKickStandControlGroup.h"

#include "materialeditors/MUIKickStand.h"

MUIKickStandControlGroup::MUIKickStandControlGroup(MUIKickStand* owner) : stand(owner) {}

void MUIKickStandControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    stand->OnControl(id, control);
}
