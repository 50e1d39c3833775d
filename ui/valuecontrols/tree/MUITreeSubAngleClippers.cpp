/*
 * Shows the number another control's hint carries at double precision, skipping its own updates.
 */
#include "VornUI/MUITreeSubAngleClippers.h"

#include "VornUI/TreeHintValues.h"

void MUITreeSubAngleClippers::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && treehint::Number(hint, v))
        SetValue(v, false);
}
