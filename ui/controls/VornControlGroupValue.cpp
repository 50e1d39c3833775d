/*
 * Accepts drag and shape notices about a control and ignores them.
 */
#include "VornUI/VornControlGroupValue.h"

VornControlGroupValue::~VornControlGroupValue() = default;

void VornControlGroupValue::ControlDrag(unsigned, VornControl*)
{
}

void VornControlGroupValue::ControlShapeChanged(unsigned, VornControl*)
{
}
