/*
 * Turns the wheel to the number in another control's hint, narrowed to float.
 */
#include "VornUI/MUITreeSubThumbWheel.h"

#include "VornUI/TreeHintValues.h"

void MUITreeSubThumbWheel::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    double v = 0.0;
    if (treehint::Number(hint, v))
        SetCurrentValue(static_cast<float>(v));
}
