/*
 * Shows positions as values on a scale and sends typed values back as positions. OnUpdate
 * multiplies by the span and adds the bottom; DoSendTranslation undoes that, so both must use the
 * same span.
 */
#include "VornUI/ScaleEditBox.h"

#include "VornUI/TreeHintValues.h"

void ScaleEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    const double span = treehint::UsableSpan(scaleTop - scaleBottom);
    std::string shown;
    if (const auto* real = treehint::Real(hint))
        shown = GetEditStyle() == EDITSTYLE_INT ? treehint::RoundedText(span * real->value + scaleBottom)
                                                : treehint::RealText(span * real->value + scaleBottom);
    else if (const auto* whole = treehint::Int(hint))
        shown = GetEditStyle() == EDITSTYLE_REAL ? treehint::RealText(span * whole->value + scaleBottom)
                                                 : treehint::RoundedText(span * whole->value + scaleBottom);
    else if (const auto* text = treehint::Text(hint))
        shown = text->value;
    else
        return;
    SetText(shown, false);
}

void ScaleEditBox::DoSendTranslation(std::string& text)
{
    const double span = treehint::UsableSpan(scaleTop - scaleBottom);
    // The position goes on at full precision: the display format would
    // round the typed value away.
    text = treehint::ExactText((classicnum::ReadReal(text) - scaleBottom) / span);
}
