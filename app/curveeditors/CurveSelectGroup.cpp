/*
 * Forwards the group's on and off events to the row's single handler, as true or false.
 */
#include "curveeditors/CurveSelectGroup.h"

#include "curveeditors/MUITreeCurveSelectControl.h"

void CurveSelectGroup::ControlSelected(unsigned id, VornControl*) { row->ButtonChanged(id, true); }

void CurveSelectGroup::ControlUnSelected(unsigned id, VornControl*) { row->ButtonChanged(id, false); }
