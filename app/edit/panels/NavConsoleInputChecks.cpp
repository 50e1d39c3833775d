/*
 * Checks text typed as a place, an angle or an altitude and answers with an empty string or a
 * message for the user. A place is split at commas and its fields are checked one by one; an
 * altitude is a leading number with an optional unit that scales it to metres. The number checks
 * all go through LeadingFinite, so they do not depend on the user's locale.
 */
#include "edit/panels/NavConsoleInputChecks.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "VornUtil/TextForms.h"

namespace
{
// The range runs from tab through line feed, vertical tab and form feed to carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string Trimmed(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The number at the start of the text, finite, in the "C" locale; the
// characters it took are counted in used.
bool LeadingFinite(const std::string& text, double& value, std::size_t& used)
{
    // from_chars does not accept a plus sign, so it is stepped over; it still counts in used,
    // which is 3 for "+12".
    const std::size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    if (result.ec != std::errc() || !std::isfinite(value))
        return false;
    used = static_cast<std::size_t>(result.ptr - text.data());
    return true;
}

bool WholeFinite(const std::string& text)
{
    double value = 0.0;
    std::size_t used = 0;
    return LeadingFinite(text, value, used) && used == text.size();
}

std::vector<std::string> Fields(const std::string& text)
{
    // Starting with one field means empty text still gives one, so PlaceProblem can read fields[0]
    // without a size check.
    std::vector<std::string> fields(1);
    for (const char c : text)
    {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    for (std::string& field : fields)
        field = Trimmed(field);
    return fields;
}

bool IsLetter(const std::string& field, char positive, char negative)
{
    if (field.size() != 1)
        return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])));
    return letter == positive || letter == negative;
}

std::string PlaceProblem(const std::string& text, const char* what, char positive, char negative)
{
    const std::vector<std::string> fields = Fields(text);
    // Degrees are required, while empty minutes and seconds pass: "12" and "12,,,s" are accepted,
    // ",30" is not. A fourth field must hold a letter once its comma is typed, so "12,30,0," is a
    // problem.
    bool usable = fields.size() <= 4 && WholeFinite(fields[0]);
    for (std::size_t i = 1; usable && i < fields.size() && i < 3; ++i)
        usable = fields[i].empty() || WholeFinite(fields[i]);
    if (usable && fields.size() == 4)
        usable = IsLetter(fields[3], positive, negative);
    if (usable)
        return {};
    return std::string(what) + " must be typed as degrees,minutes,seconds," + positive + " or " + negative +
           " (for example 12,30,0," + positive + ").";
}

// Takes a copy to lower its case, so the caller keeps the typed spelling for GetUnitFromText.
bool IsUnit(std::string unit)
{
    for (char& c : unit)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* known : {"m", "km", "mm", "gm", "tm", "pm"})
        if (unit == known)
            return true;
    return false;
}
} // namespace

namespace navinput
{
std::string LatitudeProblem(const std::string& text) { return PlaceProblem(text, "Latitude", 'N', 'S'); }

std::string LongitudeProblem(const std::string& text) { return PlaceProblem(text, "Longitude", 'W', 'E'); }

bool ReadAltitude(const std::string& text, double& metres)
{
    const std::string t = Trimmed(text);
    double value = 0.0;
    std::size_t used = 0;
    if (!LeadingFinite(t, value, used))
        return false;
    // For "2.5 Km" used is 3, and trimming the rest leaves "Km".
    const std::string unit = Trimmed(t.substr(used));
    if (unit.empty())
    {
        metres = value;
        return true;
    }
    if (!IsUnit(unit))
        return false;
    metres = value * GetUnitFromText(unit);
    return true;
}

std::string AngleProblem(const std::string& text, const std::string& what)
{
    if (WholeFinite(Trimmed(text)))
        return {};
    return "The " + what + " must be a number of degrees (for example 12.5).";
}

std::string AltitudeProblem(const std::string& text)
{
    double metres = 0.0;
    if (ReadAltitude(text, metres))
        return {};
    return "The altitude must be a number of metres, or a number followed by one of the units m, Km, Mm, Gm, Tm "
           "or Pm (for example 2.5 Km).";
}
} // namespace navinput
