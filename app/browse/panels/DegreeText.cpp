#include "browse/panels/DegreeText.h"

#include <cmath>

#include "VornUI/ClassicNumbers.h"

namespace degreetext
{
bool ReadTurn(const std::string& text, float& turn)
{
    double degrees = 0.0;
    if (!classicnum::ParseReal(text, degrees))
        return false;
    double wrapped = std::fmod(degrees, 360.0);
    // Negative whole turns leave -0, which would show as "-0.00"; it goes
    // round to 360 like every other angle at or below 0.
    if (wrapped <= 0.0)
        wrapped += 360.0;
    // 360 itself, and a float rounded up to a whole turn, are 0.
    const float fraction = static_cast<float>(wrapped / 360.0);
    turn = fraction < 1.0f ? fraction : 0.0f;
    return true;
}

std::string Format(float turn) { return classicnum::FormatReal("%.2f", static_cast<double>(turn) * 360.0); }
} // namespace degreetext
