#pragma once

#include <string>

// Angles typed and shown in degrees, held as fractions of a turn.
namespace degreetext
{
// The whole text, blanks around it aside, must be one finite number of
// degrees; it wraps into one turn, so 450 gives 0.25 and -90 gives 0.75.
// False, turn untouched, for anything else.
bool ReadTurn(const std::string& text, float& turn);
// A fraction of a turn as degrees with two decimals.
std::string Format(float turn);
} // namespace degreetext
