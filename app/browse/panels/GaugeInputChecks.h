#pragma once

#include <string>

// What is wrong with a value typed into a box of the navigation gauges, as a
// message for the user; empty when the text is fine.
namespace gaugeinput
{
// "degrees,minutes,seconds,letter": each field a number, minutes and
// seconds below 60, the letter N or S (latitude, at most 90 degrees) or W or
// E (longitude, at most 180 degrees).
std::string LatitudeProblem(const std::string& text);
std::string LongitudeProblem(const std::string& text);
// A number of degrees above 0 and below 180.
std::string FieldOfViewProblem(const std::string& text);
} // namespace gaugeinput
