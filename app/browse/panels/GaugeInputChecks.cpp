/*
 * Checks typed gauge values and answers with a message for the user, or with an empty text when
 * the value can be used. Both place checks go through PlaceProblem, which splits the text at its
 * commas and reads the first three fields with ReadNumber. The field of view takes the same number
 * reader after dropping a degree sign.
 */
#include "browse/panels/GaugeInputChecks.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace
{
std::string Trimmed(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

// The whole text as one finite number in the "C" locale.
bool ReadNumber(const std::string& text, double& value)
{
    const std::string t = Trimmed(text);
    // from_chars takes a leading minus but not a plus, so one plus is stepped over; blank text or
    // a lone "+" then fails.
    std::size_t start = !t.empty() && t[0] == '+' ? 1 : 0;
    if (start == t.size())
        return false;
    const auto result = std::from_chars(t.data() + start, t.data() + t.size(), value);
    // Parsing must end at the last character, so "12x" fails, and isfinite turns away "inf" and
    // "nan", which from_chars reads as numbers.
    return result.ec == std::errc() && result.ptr == t.data() + t.size() && std::isfinite(value);
}

std::vector<std::string> Fields(const std::string& text)
{
    // Starting with one field keeps empty ones: "12,30,0," gives four fields, the last empty, and
    // fails on its letter rather than on the count.
    std::vector<std::string> fields(1);
    for (const char c : text)
    {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::string PlaceProblem(const std::string& text, const char* what, double limit, char positive, char negative)
{
    const std::string form = std::string(what) + " must be typed as degrees,minutes,seconds," + positive + " or " +
                             negative + " with at most " + std::to_string(static_cast<int>(limit)) + " degrees (for example 12,30,0," +
                             positive + ").";
    const std::vector<std::string> fields = Fields(text);
    if (fields.size() != 4)
        return form;
    double parts[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i)
        if (!ReadNumber(fields[static_cast<std::size_t>(i)], parts[i]) || parts[i] < 0.0 || (i > 0 && parts[i] >= 60.0))
            return form;
    const std::string letter = Trimmed(fields[3]);
    if (letter.size() != 1 ||
        (std::toupper(static_cast<unsigned char>(letter[0])) != positive &&
         std::toupper(static_cast<unsigned char>(letter[0])) != negative))
        return form;
    // The limit is tested on the sum, so for latitude 90,0,0,N passes while 90,0,1,N, about
    // 90.0003, does not.
    if (parts[0] + parts[1] / 60.0 + parts[2] / 3600.0 > limit)
        return form;
    return {};
}
} // namespace

namespace gaugeinput
{
std::string LatitudeProblem(const std::string& text) { return PlaceProblem(text, "Latitude", 90.0, 'N', 'S'); }

std::string LongitudeProblem(const std::string& text) { return PlaceProblem(text, "Longitude", 180.0, 'W', 'E'); }

std::string FieldOfViewProblem(const std::string& text)
{
    std::string number = Trimmed(text);
    const std::string degreeSign = "\xC2\xB0";
    // The degree sign is two bytes in UTF-8, so it is compared and cut as a suffix; ReadNumber
    // trims a blank left before it.
    if (number.size() >= degreeSign.size() && number.compare(number.size() - degreeSign.size(), degreeSign.size(), degreeSign) == 0)
        number.erase(number.size() - degreeSign.size());
    double degrees = 0.0;
    if (!ReadNumber(number, degrees) || degrees <= 0.0 || degrees >= 180.0)
        return "The field of view must be a number of degrees above 0 and below 180.";
    return {};
}
} // namespace gaugeinput
