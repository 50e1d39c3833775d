/*
 * Lets the small controls inside tree rows follow each other through hints. Each OnUpdate drops
 * updates the control sent itself, reads a number or text from the hint, and puts it on display; a
 * hint of an unsuitable kind leaves the display as it was. ScaleEditBox also works the other way,
 * turning typed text into a position before it is sent. The AcceptCommit methods decide whether
 * typed text may be committed.
 */
#include "VornUI/ClassicNumbers.h"
#include "VornUI/DateEditBox.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeSubAngle.h"
#include "VornUI/MUITreeSubAngleClippers.h"
#include "VornUI/MUITreeSubButtonToggle.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/MUITreeSubThumbWheel.h"
#include "VornUI/ScaleEditBox.h"
#include "VornUI/TimeEditBox.h"
#include "VornUI/TreeHintValues.h"
#include "VornUI/VornMUIControl.h"
#include "VornUtil/TextForms.h"

#include <cstdlib>
#include <string>

namespace
{
std::string Whole(double v)
{
    // The cast cuts off the fraction, so adding 0.5 first rounds a positive value to the nearest
    // whole: 2.6 becomes 3.1 and then 3.
    return std::to_string(static_cast<int>(v + 0.5));
}

std::string Real(double v)
{
    return classicnum::FormatReal(VornMUIControl::GetGlobalPrecisionString(), v);
}

// The number a real, int or text hint carries (text read forgivingly).
bool Number(VornControlHint* hint, double& out)
{
    // The hint kinds are tried in turn and out is written only on a match, so a caller's default
    // survives a false result.
    if (const auto* real = treehint::Real(hint))
        out = real->value;
    else if (const auto* whole = treehint::Int(hint))
        out = whole->value;
    else if (const auto* text = treehint::Text(hint))
        out = classicnum::ReadReal(text->value);
    else
        return false;
    return true;
}

// The fraction a real or text hint gives a date or time box.
bool Fraction(VornControlHint* hint, double& out)
{
    // Int hints must be ruled out first, because Number would accept them too.
    return treehint::Int(hint) == nullptr && Number(hint, out);
}

bool WholeNumber(const std::string& typed)
{
    // Only ParseReal's verdict matters here and the parsed number is dropped. Nothing tests for a
    // fraction, so real-valued boxes can use this check as well.
    double unused = 0.0;
    return classicnum::ParseReal(typed, unused);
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
    // Text in a non-numeric style passes unchecked; the int and real styles need text that
    // ParseReal accepts.
    return !NumericStyle(GetEditStyle()) || WholeNumber(typed);
}

void MUITreeSubEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    // The box's style decides the format, not the hint's kind: an int box rounds a real hint, and
    // an EDITSTYLE_REAL box shows an int hint in the global precision. Text is shown as it came.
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
    // Number hints are positions on the scale. With top 10 and bottom 2, a position of 0.25 shows
    // as 8 * 0.25 + 2 = 4. Text hints skip this scaling.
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
    // Reverses the mapping in OnUpdate: on a scale from 2 to 10, a typed 4 is sent as (4 - 2) / 8
    // = 0.25. The caller's string is overwritten with the result.
    const double span = scaleTop - scaleBottom;
    // An empty scale has one position.
    const double position = span == 0.0 ? 0.0 : (classicnum::ReadReal(text) - scaleBottom) / span;
    text = Real(position);
}

void MUITreeSubSlider::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    // Int hints match neither branch and leave the slider where it is.
    if (const auto* real = treehint::Real(hint))
        SetValue(real->value, false);
    else if (const auto* text = treehint::Text(hint))
        SetValue(classicnum::ReadReal(text->value), false);
}

void MUITreeSubThumbWheel::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    double v = 0.0;
    if (Number(hint, v))
        SetCurrentValue(static_cast<float>(v));
}

void MUITreeSubButtonToggle::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    if (const auto* whole = treehint::Int(hint))
        SetOn(whole->value != 0);
}

void MUITreeSubAngle::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && Number(hint, v))
        SetValue(static_cast<float>(v), false);
}

void MUITreeSubAngleClippers::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && Number(hint, v))
        SetValue(v, false);
}

void DateEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && Fraction(hint, v))
        SetText(MakeDate(v), false);
}

bool DateEditBox::AcceptCommit(const std::string& typed)
{
    return WholeNumber(typed);
}

void TimeEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && Fraction(hint, v))
        SetText(MakeTime(v), false);
}

bool TimeEditBox::AcceptCommit(const std::string& typed)
{
    return WholeNumber(typed);
}
