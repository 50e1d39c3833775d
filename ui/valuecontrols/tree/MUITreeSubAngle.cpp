/*
 * Shows the number that another control's hint carries, narrowed to float, skipping its own
 * updates.
 */
#include "VornUI/MUITreeSubAngle.h"

#include "VornUI/TreeHintValues.h"

void MUITreeSubAngle::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && treehint::Number(hint, v))
        SetValue(static_cast<float>(v), false);
}
