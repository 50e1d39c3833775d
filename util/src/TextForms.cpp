/*
 * Converts angles, distances, times of day and dates to text, and reads angles and distances back.
 * Places are held in radians, north and west positive; they are shown as degrees and minutes, but
 * edited as comma-separated degrees, minutes, seconds and hemisphere. Distances are held in metres
 * and shown in a unit from one shared table, which the reading side searches too. Numbers are
 * formatted and parsed independently of the process locale, so the decimal sign is always a point.
 * Text without a usable number reads as 0.
 */
#include "VornUtil/TextForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <locale>
#include <sstream>

#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/NameHelpers.h"

namespace
{
constexpr const char* kDegreeSign = "\xC2\xB0";
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Character classes of the "C" locale, whatever the process locale.
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whole degrees, minutes and seconds of an angle, each below its next unit.
struct Sexagesimal
{
    long long degrees;
    int minutes;
    int seconds;
};

// |angle| in degrees, kept finite and far from the integer limits.
double SafeDegrees(double degrees)
{
    // The sign is dropped here, so callers take the hemisphere from the original radians. The cap
    // keeps the later cast to long long in range.
    const double magnitude = std::fabs(degrees);
    return std::isfinite(magnitude) ? std::min(magnitude, 1e15) : 0.0;
}

// Rounds to the nearest minute and carries: 12.995 degrees gives 59.7 minutes, rounded to 60, and
// so becomes 13 degrees 0 minutes. Expects an angle that is not negative.
Sexagesimal ToMinutes(double degrees)
{
    const double whole = std::trunc(degrees);
    Sexagesimal result{static_cast<long long>(whole), static_cast<int>((degrees - whole) * 60.0 + 0.5), 0};
    if (result.minutes >= 60)
    {
        result.minutes -= 60;
        ++result.degrees;
    }
    return result;
}

// Only the seconds are rounded, so a carry can run through both units: 9.99999 degrees is 9, 59
// and 59.96, which rounds to 60 seconds and ends as 10, 0, 0.
Sexagesimal ToSeconds(double degrees)
{
    const double whole = std::trunc(degrees);
    const double minutes = (degrees - whole) * 60.0;
    const double wholeMinutes = std::trunc(minutes);
    Sexagesimal result{static_cast<long long>(whole), static_cast<int>(wholeMinutes),
                       static_cast<int>((minutes - wholeMinutes) * 60.0 + 0.5)};
    if (result.seconds >= 60)
    {
        result.seconds -= 60;
        ++result.minutes;
    }
    if (result.minutes >= 60)
    {
        result.minutes -= 60;
        ++result.degrees;
    }
    return result;
}

std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// 0.5 radians with N and S gives 28° 39' N. Zero takes the positive letter.
std::string DisplayForm(double radians, char positive, char negative)
{
    const Sexagesimal angle = ToMinutes(SafeDegrees(radians * kDegreesPerRadian));
    return std::to_string(angle.degrees) + kDegreeSign + " " + TwoDigits(angle.minutes) + "' " +
           (radians >= 0.0 ? positive : negative);
}

// Uses the field order PlaceFromInput reads: 0.5 radians with N and S gives "28,38,52,N".
std::string InputForm(double radians, char positive, char negative)
{
    const Sexagesimal angle = ToSeconds(SafeDegrees(radians * 180.0 / kPi));
    return std::to_string(angle.degrees) + "," + std::to_string(angle.minutes) + "," +
           std::to_string(angle.seconds) + "," + (radians >= 0.0 ? positive : negative);
}

// "%.2f" in the "C" locale.
std::string Fixed2(double value)
{
    // The largest double has 309 digits before the point, so sign, point and two decimals still
    // fit.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// The number at the start of a text, as atof reads it in the "C" locale;
// 0 when there is none, and for infinities and NaN.
double LeadingNumber(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    // from_chars takes a minus but not a plus, so a plus is skipped here. Before a minus it stays,
    // which makes "+-5" read as 0.
    if (start + 1 < text.size() && text[start] == '+' && text[start + 1] != '-')
        ++start;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

// Degrees, minutes and seconds up to the third comma (blanks skipped), then
// the hemisphere letter: the first character of the rest, lower-cased.
double PlaceFromInput(const std::string& text, double limit, char positive)
{
    // Fields the text does not reach stay empty and count as 0.
    std::string fields[3];
    std::size_t pos = 0;
    for (std::string& field : fields)
    {
        for (; pos < text.size() && text[pos] != ','; ++pos)
            if (!IsBlank(text[pos]))
                field += text[pos];
        if (pos < text.size())
            ++pos; // the comma
    }
    const std::string rest = ToLower(text.substr(std::min(pos, text.size())));
    // The sign of the sum is dropped; the hemisphere letter alone decides the sign of the result.
    double value = std::fabs(LeadingNumber(fields[0]) + LeadingNumber(fields[1]) * (1.0 / 60.0) +
                             LeadingNumber(fields[2]) * (1.0 / 3600.0));
    ExtremeHelper::ClampValue(0.0, limit, value);
    const double radians = value * (1.0 / 180.0) * kPi;
    // A missing letter counts as the negative hemisphere, just as an unknown one does.
    return !rest.empty() && rest[0] == positive ? radians : -radians;
}

struct Unit
{
    double factor;
    const char* text;
};

// Must run from largest to smallest and end with the metre, since UnitOf takes the first factor
// reached and falls back to the last entry.
constexpr Unit kUnits[] = {{1e15, "Pm"}, {1e12, "Tm"}, {1e9, "Gm"}, {1e6, "Mm"}, {1e3, "Km"}, {1.0, "m"}};

// The unit a distance is shown in: the largest it reaches, or the next one
// up when the value would show as 1000.00; Pm is the last.
const Unit& UnitOf(double metres)
{
    const double magnitude = std::fabs(metres);
    std::size_t i = 0;
    // Written as a negated comparison so that NaN passes every unit and ends at metres.
    while (i + 1 < std::size(kUnits) && !(magnitude >= kUnits[i].factor))
        ++i;
    // Half of the last shown decimal is added: 999.996 metres would print as 1000.00 m, so it
    // moves up and shows as 1.00 Km.
    if (i > 0 && magnitude + 0.005 * kUnits[i].factor >= 1000.0 * kUnits[i].factor)
        --i;
    return kUnits[i];
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// Days before the first of each month in a year of 365 days.
constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

std::string DayWithEnding(int day)
{
    const char* ending = "th";
    // 11, 12 and 13 keep "th"; no later exceptions are needed, as a day of the month ends at 31.
    if (day % 10 == 1 && day != 11)
        ending = "st";
    else if (day % 10 == 2 && day != 12)
        ending = "nd";
    else if (day % 10 == 3 && day != 13)
        ending = "rd";
    return std::to_string(day) + ending;
}
} // namespace

std::string MakeTime(double dayFraction)
{
    const double hours = std::isfinite(dayFraction) ? std::clamp(dayFraction, 0.0, 1.0) * 24.0 : 0.0;
    int hour = static_cast<int>(hours);
    // A hair added so that times meant as whole minutes are not cut to the
    // minute before by the rounding of the fraction.
    int minute = static_cast<int>((hours - hour) * 60.0 + 1e-7);
    // The added hair can lift 59.99999999 minutes to 60, which belongs to the next hour.
    if (minute >= 60)
    {
        minute -= 60;
        ++hour;
    }
    // Tested on the 24-hour value, before hour 0 is turned into 12 for times such as 12:05 am.
    if (hour == 0 && minute == 0)
        return "Midnight";
    if (hour == 12 && minute == 0)
        return "Noon";
    const char* suffix = hour >= 12 ? "pm" : "am";
    if (hour == 0)
        hour = 12;
    else if (hour > 12)
        hour -= 12;
    return std::to_string(hour) + ":" + TwoDigits(minute) + " " + suffix;
}

std::string MakeDate(double yearFraction)
{
    const double days = std::isfinite(yearFraction) ? std::clamp(yearFraction, 0.0, 1.0) * 365.0 : 0.0;
    // Day of the year from 1; the limit keeps a fraction of 1.0 on December 31st instead of day
    // 366.
    const int day = std::min(static_cast<int>(days) + 1, 365);
    int month = 11;
    // Stops at January at the latest, because day is at least 1. A fraction of 0.5 is day 183; 181
    // days precede July, giving "July 2nd".
    while (kDaysBefore[month] >= day)
        --month;
    return std::string(kMonths[month]) + " " + DayWithEnding(day - kDaysBefore[month]);
}

std::string MakeLat(double latitude)
{
    return DisplayForm(latitude, 'N', 'S');
}

std::string MakeLong(double longitude)
{
    // West is the positive direction, matching the 'w' that GetLongFromInputText passes.
    return DisplayForm(longitude, 'W', 'E');
}

std::string MakeInputTextLat(double latitude)
{
    return InputForm(latitude, 'N', 'S');
}

std::string MakeInputTextLong(double longitude)
{
    return InputForm(longitude, 'W', 'E');
}

double GetLatFromInputText(std::string text)
{
    return PlaceFromInput(text, 90.0, 'n');
}

double GetLongFromInputText(std::string text)
{
    return PlaceFromInput(text, 180.0, 'w');
}

std::string MakeDeg(double degrees)
{
    return Fixed2(degrees) + kDegreeSign;
}

std::string MakeInuptTextDeg(double degrees)
{
    return Fixed2(degrees);
}

double GetDegFromInputText(std::string text)
{
    return LeadingNumber(text);
}

std::string MakeAltDisplay(double metres)
{
    const Unit& unit = UnitOf(metres);
    return Fixed2(metres / unit.factor) + " " + unit.text;
}

double GetUnitFromNum(double metres)
{
    return UnitOf(metres).factor;
}

std::string GetUnitTextFromNum(double metres)
{
    return UnitOf(metres).text;
}

double GetAltFromDisplayText(std::string text)
{
    // "1.50 Km" gives 1.5 times 1000, so 1500 metres.
    return GetNumFromDisplayText(text) * GetUnitFromText(GetUnitFromDisplayText(text));
}

std::string GetUnitFromDisplayText(std::string text)
{
    // Takes the first letter and, if one follows directly, a second; text without letters counts
    // as metres.
    const auto first = std::find_if(text.begin(), text.end(), IsLetter);
    if (first == text.end())
        return "m";
    std::string unit(1, *first);
    if (first + 1 != text.end() && IsLetter(first[1]))
        unit += first[1];
    return unit;
}

double GetUnitFromText(std::string unit)
{
    // Covers "m" and empty text, both of which mean metres.
    if (unit.size() < 2)
        return 1.0;
    // Case is ignored and only two letters count, so "km" gives 1000; an unknown pair falls back
    // to 1.
    const std::string key = ToLower(unit.substr(0, 2));
    for (const Unit& known : kUnits)
        if (key == ToLower(known.text))
            return known.factor;
    return 1.0;
}

double GetNumFromDisplayText(std::string text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    if (!(in >> value) || !std::isfinite(value))
        return 0.0;
    return value;
}
