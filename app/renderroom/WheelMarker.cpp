/*
 * Maps elapsed time to a wheel phase and puts that phase's glyph in place of the first marker in a
 * text.
 */
#include "renderroom/WheelMarker.h"

const char* const WheelMarker = "*#*";

namespace
{
const char* const Glyphs[4] = {"|", "/", "--", "\\"};

int PositiveModulo(long long value, long long divisor)
{
    // The remainder takes the sign of the value: -1 % 4 is -1, which becomes 3.
    const long long rest = value % divisor;
    return static_cast<int>(rest < 0 ? rest + divisor : rest);
}
} // namespace

bool ContainsWheelMarker(const std::string& text)
{
    return text.find(WheelMarker) != std::string::npos;
}

std::string ReplaceWheelMarker(std::string text, int phase)
{
    const std::size_t at = text.find(WheelMarker);
    if (at == std::string::npos)
        return text;
    text.replace(at, std::char_traits<char>::length(WheelMarker), Glyphs[PositiveModulo(phase, 4)]);
    return text;
}

int WheelPhaseAt(long long elapsedMs)
{
    // 2600 ms gives phase 5, and 5 modulo 4 picks glyph 1.
    return PositiveModulo(elapsedMs, WheelPhaseCount * WheelPhaseMs) / static_cast<int>(WheelPhaseMs);
}
