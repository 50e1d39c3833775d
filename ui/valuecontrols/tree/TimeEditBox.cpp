/*
 * Shows a fraction from another control's hint as a time, and accepts typed text only if it reads
 * as a number.
 */
#include "VornUI/TimeEditBox.h"

#include "VornUI/TreeHintValues.h"
#include "VornUtil/TextForms.h"

void TimeEditBox::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    double v = 0.0;
    if (source != this && treehint::Fraction(hint, v))
        SetText(MakeTime(v), false);
}

bool TimeEditBox::AcceptCommit(const std::string& typed)
{
    return treehint::ReadsAsNumber(typed);
}
