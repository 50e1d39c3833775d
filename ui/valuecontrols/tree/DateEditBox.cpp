/*
 * Shows a fraction received from another control as a date, and accepts typed text only if it
 * reads as a number.
 */
#include "VornUI/DateEditBox.h"

#include "VornUI/TreeHintValues.h"
#include "VornUtil/TextForms.h"

void DateEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && treehint::Fraction(hint, v))
        SetText(MakeDate(v), false);
}

bool DateEditBox::AcceptCommit(const std::string& typed)
{
    return treehint::ReadsAsNumber(typed);
}
