#pragma once

#include <string>

// Number text in the classic "C" locale whatever the user's locale, with
// the forgiving reading of the C conversions: leading blanks skipped, an
// optional sign, the longest prefix that forms a number, 0 when none does.
namespace classicnum
{
// Out-of-range values are pinned to the int range.
int ReadInt(const std::string& text);
// Out-of-range values give the infinities or 0 as the conversion does.
double ReadReal(const std::string& text);
// A printf format with one double conversion ("%f", "%.2f"), written with a
// full stop as the decimal mark and without a length limit.
std::string FormatReal(const std::string& format, double value);
// Strict: the whole text, blanks around it aside, must be one finite
// number; out is set only then.
bool ParseReal(const std::string& text, double& out);
} // namespace classicnum
