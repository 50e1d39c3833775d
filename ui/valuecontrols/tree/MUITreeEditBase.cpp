/*
 * Edit box for tree rows that refuses typed text which does not read as a number when its style is
 * integer or real. Other styles take whatever was typed.
 */
#include "VornUI/MUITreeEditBase.h"

#include "VornUI/TreeHintValues.h"

namespace
{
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
    return !NumericStyle(GetEditStyle()) || treehint::ReadsAsNumber(typed);
}
