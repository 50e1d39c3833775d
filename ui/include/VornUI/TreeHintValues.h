#pragma once

#include "VornUI/ClassicNumbers.h"
#include "VornUI/IntValMessage.h"
#include "VornUI/RealValMessage.h"
#include "VornUI/StringValMessage.h"
#include "VornUI/VornControlHint.h"
#include "VornUI/VornMUIControl.h"

#include <string>

// The value a hint carries, for the parts of a tree row that follow the
// hints of their row's group: the changing and changed kinds alike.
namespace treehint
{
inline const RealValMessage* Real(VornControlHint* hint)
{
    return dynamic_cast<const RealValMessage*>(hint);
}
inline const IntValMessage* Int(VornControlHint* hint)
{
    return dynamic_cast<const IntValMessage*>(hint);
}
inline const StringValMessage* Text(VornControlHint* hint)
{
    return dynamic_cast<const StringValMessage*>(hint);
}
inline bool CarriesValue(VornControlHint* hint)
{
    return Real(hint) != nullptr || Int(hint) != nullptr || Text(hint) != nullptr;
}
// Texts and readings the row parts share.
inline std::string RoundedText(double v)
{
    return std::to_string(static_cast<int>(v + 0.5));
}

inline std::string RealText(double v)
{
    return classicnum::FormatReal(VornMUIControl::GetGlobalPrecisionString(), v);
}

// A number as text that reads back to the same double whatever the user's
// display format: what a box hands on to its row.
inline std::string ExactText(double v)
{
    for (const char* format : {"%.15g", "%.16g"})
    {
        std::string text = classicnum::FormatReal(format, v);
        if (classicnum::ReadReal(text) == v)
            return text;
    }
    return classicnum::FormatReal("%.17g", v);
}

// The span a 0..1 position covers on lower..upper. An empty scale is taken
// as one unit wide, so a value set or typed there still comes back whole.
inline double UsableSpan(double span)
{
    return span == 0.0 ? 1.0 : span;
}

// The number a real, int or text hint carries (text read forgivingly).
inline bool Number(VornControlHint* hint, double& out)
{
    if (const auto* real = Real(hint))
        out = real->value;
    else if (const auto* whole = Int(hint))
        out = whole->value;
    else if (const auto* text = Text(hint))
        out = classicnum::ReadReal(text->value);
    else
        return false;
    return true;
}

// The value a hint's position on a 0..1 scale stands for on lower..lower+range.
inline bool ScaledNumber(VornControlHint* hint, double lower, double range, double& out)
{
    double position = 0.0;
    if (!Number(hint, position))
        return false;
    out = position * range + lower;
    return true;
}

// The fraction a real or text hint gives a date or time box.
inline bool Fraction(VornControlHint* hint, double& out)
{
    return Int(hint) == nullptr && Number(hint, out);
}

// Whether typed text reads whole as one number in the "C" locale.
inline bool ReadsAsNumber(const std::string& typed)
{
    double unused = 0.0;
    return classicnum::ParseReal(typed, unused);
}
} // namespace treehint
