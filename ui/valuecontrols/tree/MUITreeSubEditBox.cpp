/*
 * Shows another control's value as text. The box's style picks the format: an int box rounds real
 * hints, an EDITSTYLE_REAL box formats int hints as reals, and text hints appear unchanged.
 */
#include "VornUI/MUITreeSubEditBox.h"

#include "VornUI/TreeHintValues.h"

void MUITreeSubEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    std::string shown;
    if (const auto* real = treehint::Real(hint))
        shown = GetEditStyle() == EDITSTYLE_INT ? treehint::RoundedText(real->value) : treehint::RealText(real->value);
    else if (const auto* whole = treehint::Int(hint))
        shown = GetEditStyle() == EDITSTYLE_REAL ? treehint::RealText(whole->value) : std::to_string(whole->value);
    else if (const auto* text = treehint::Text(hint))
        shown = text->value;
    else
        return;
    SetText(shown, false);
}
