#pragma once

#include <string>

// What is wrong with a place, angle or altitude typed into the navigation
// console or the navigation editor, as a message for the user; empty when
// the text can be used. Values out of range are not problems: both clamp them.
namespace navinput
{
// "degrees,minutes,seconds,letter" with finite numbers; minutes, seconds and
// the letter (N or S, W or E) may be left out.
std::string LatitudeProblem(const std::string& text);
std::string LongitudeProblem(const std::string& text);
// A finite number of degrees; what names the angle in the message.
std::string AngleProblem(const std::string& text, const std::string& what);
// A finite number of metres, or of the unit that follows it (m, Km, Mm, Gm,
// Tm, Pm, read as the display form writes them).
std::string AltitudeProblem(const std::string& text);
// The typed altitude in metres; false, leaving metres alone, when the text
// has a problem. A huge number may give infinity.
bool ReadAltitude(const std::string& text, double& metres);
} // namespace navinput
