#include "VornUI/ClassicNumbers.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeSubButtonToggle.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/MUITreeSubThumbWheel.h"
#include "VornUI/ScaleEditBox.h"
#include "VornUI/TreeHintValues.h"
#include "VornUI/VornMUIControl.h"

#include <cstdlib>
#include <string>

namespace
{
std::string Whole(double v)
{
    return std::to_string(static_cast<int>(v + 0.5));
}

std::string Real(double v)
{
    return classicnum::FormatReal(VornMUIControl::GetGlobalPrecisionString(), v);
}

bool NumericStyle(int style)
{
    return style == VornEdit::EDITSTYLE_INT || style == VornEdit::EDITSTYLE_REAL ||
           style == VornEdit::EDITSTYLE_REAL2;
}
} // namespace

std::string MUITreeEditBase::GetFloatPrecision()
{
    return VornMUIControl::GetGlobalPrecisionString();
}

bool MUITreeEditBase::AcceptCommit(const std::string& typed)
{
    double unused = 0.0;
    return !NumericStyle(GetEditStyle()) || classicnum::ParseReal(typed, unused);
}

void MUITreeSubEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    std::string shown;
    if (const auto* real = treehint::Real(hint))
        shown = GetEditStyle() == EDITSTYLE_INT ? Whole(real->value) : Real(real->value);
    else if (const auto* whole = treehint::Int(hint))
        shown = GetEditStyle() == EDITSTYLE_REAL ? Real(whole->value) : std::to_string(whole->value);
    else if (const auto* text = treehint::Text(hint))
        shown = text->value;
    else
        return;
    SetText(shown, false);
}

void ScaleEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    const double span = scaleTop - scaleBottom;
    std::string shown;
    if (const auto* real = treehint::Real(hint))
        shown = GetEditStyle() == EDITSTYLE_INT ? Whole(span * real->value + scaleBottom)
                                                : Real(span * real->value + scaleBottom);
    else if (const auto* whole = treehint::Int(hint))
        shown = GetEditStyle() == EDITSTYLE_REAL ? Real(span * whole->value + scaleBottom)
                                                 : Whole(span * whole->value + scaleBottom);
    else if (const auto* text = treehint::Text(hint))
        shown = text->value;
    else
        return;
    SetText(shown, false);
}

void ScaleEditBox::DoSendTranslation(std::string& text)
{
    const double span = scaleTop - scaleBottom;
    // An empty scale has one position.
    const double position = span == 0.0 ? 0.0 : (classicnum::ReadReal(text) - scaleBottom) / span;
    text = Real(position);
}

void MUITreeSubSlider::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    if (const auto* real = treehint::Real(hint))
        SetValue(real->value, false);
    else if (const auto* text = treehint::Text(hint))
        SetValue(classicnum::ReadReal(text->value), false);
}

void MUITreeSubThumbWheel::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    if (const auto* real = treehint::Real(hint))
        SetCurrentValue(static_cast<float>(real->value));
    else if (const auto* whole = treehint::Int(hint))
        SetCurrentValue(static_cast<float>(whole->value));
    else if (const auto* text = treehint::Text(hint))
        SetCurrentValue(static_cast<float>(classicnum::ReadReal(text->value)));
}

void MUITreeSubButtonToggle::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    if (const auto* whole = treehint::Int(hint))
        SetOn(whole->value != 0);
}
