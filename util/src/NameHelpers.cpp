/*
 * Holds string helpers for object names: ASCII case changes, numeric suffixes and a trailing
 * marker. The suffix code works on digit characters instead of integers, so a long number cannot
 * overflow. Only ObjectBaseName keeps state between calls.
 */
#include "VornUtil/NameHelpers.h"

#include <istream>
#include <map>

namespace
{
const std::string& RandomMarker()
{
    static const std::string marker = " [RAN]";
    return marker;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Two digits at least, as "%02d" writes a number.
std::string TwoDigits(const std::string& digits)
{
    return digits.size() < 2 ? "0" + digits : digits;
}

// Adds one to a run of decimal digits, exactly, whatever its length.
std::string PlusOne(std::string digits)
{
    // Leading zeros go first: "099" becomes "99", rolls over to "00" and returns "100". All zeros
    // leave an empty string, which returns "1".
    const std::size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    for (std::size_t i = digits.size(); i-- > 0;)
    {
        if (digits[i] != '9')
        {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}
}

std::string ToLower(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string ToUpper(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string Reverse(const std::string& s)
{
    return std::string(s.rbegin(), s.rend());
}

// Reads up to the first character that is not white space and puts that one back. If the input
// runs out instead, get() leaves both eofbit and failbit set.
std::istream& eatwhite(std::istream& in)
{
    for (;;)
    {
        const int c = in.get();
        if (c == std::istream::traits_type::eof())
            break;
        if (!IsSpace(c))
        {
            in.putback(static_cast<char>(c));
            break;
        }
    }
    return in;
}

// "Box" gives "Box01", "Box09" gives "Box10" and "Box007" gives "Box08", since the number is
// padded to two digits again. The first character is never taken as part of the number.
std::string IncrementName(const std::string& name)
{
    std::size_t start = name.size();
    while (start > 1 && IsDigit(name[start - 1]))
        --start;
    if (start == name.size())
        return name + "01";
    return name.substr(0, start) + TwoDigits(PlusOne(name.substr(start)));
}

// The first request for a name returns it unchanged, the next ones add 01, 02 and so on. The
// counts last as long as the process and have no lock, so calls must not overlap.
std::string ObjectBaseName(const std::string& name)
{
    static std::map<std::string, unsigned long> counts;
    const unsigned long c = counts[name]++;
    if (c == 0)
        return name;
    return name + TwoDigits(std::to_string(c));
}

// A name that is nothing but the marker does not count, so removing the marker never leaves an
// empty name.
bool HasRandomExt(std::string name)
{
    const std::string& marker = RandomMarker();
    return name.size() > marker.size() && name.compare(name.size() - marker.size(), marker.size(), marker) == 0;
}

std::string AddRandomExt(std::string name)
{
    if (!HasRandomExt(name))
        name += RandomMarker();
    return name;
}

std::string RemoveRandomExt(std::string name)
{
    if (HasRandomExt(name))
        name.erase(name.size() - RandomMarker().size());
    return name;
}
