/*
 * Moves the slider to the position in another control's real or text hint; int hints are ignored.
 */
#include "VornUI/MUITreeSubSlider.h"

#include "VornUI/TreeHintValues.h"

void MUITreeSubSlider::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    if (const auto* real = treehint::Real(hint))
        SetValue(real->value, false);
    else if (const auto* text = treehint::Text(hint))
        SetValue(classicnum::ReadReal(text->value), false);
}
