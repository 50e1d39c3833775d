/*
 * Relays control selections to the owning kick stand, with id and control passed on unchanged.
 */
#include "materials/MUIKickStandControlGroup.h"

#include "materials/MUIKickStand.h"

MUIKickStandControlGroup::MUIKickStandControlGroup(MUIKickStand* owner) : stand(owner) {}

void MUIKickStandControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    stand->OnControl(id, control);
}
