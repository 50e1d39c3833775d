/*
 * Converts between text and numbers in a forgiving way that does not depend on the locale. ReadInt
 * and ReadReal take the number at the front, ignore what follows and return 0 when there is none,
 * while ParseReal demands that the whole text be a finite number.
 */
#include "VornUI/ClassicNumbers.h"

#include <cctype>
#include <cmath>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <limits>
#include <system_error>

namespace
{
// The first character after leading blanks and a plus sign; a minus sign
// stays for from_chars, which takes it but not the plus.
const char* NumberStart(const std::string& text)
{
    const char* p = text.c_str();
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    // "+5" is read from the 5. In "+-5" the plus stays, so from_chars finds no number.
    if (*p == '+' && p[1] != '-')
        ++p;
    return p;
}
} // namespace

namespace classicnum
{
int ReadInt(const std::string& text)
{
    const char* first = NumberStart(text);
    const char* last = text.c_str() + text.size();
    // Reading into a wider type lets values beyond int be clamped: "3000000000" gives 2147483647.
    long long value = 0;
    const auto result = std::from_chars(first, last, value);
    // Too large even for long long; the sign picks the limit.
    if (result.ec == std::errc::result_out_of_range)
        return *first == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    if (result.ec != std::errc())
        return 0;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double ReadReal(const std::string& text)
{
    const char* first = NumberStart(text);
    const char* last = text.c_str() + text.size();
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // from_chars leaves value unchanged when out of range, so the result is chosen here. "1e-999"
    // gives 0 and "-1e999" gives minus infinity.
    if (result.ec == std::errc::result_out_of_range)
    {
        // The conversion overflowed or underflowed: decide by the exponent's sign.
        const bool negative = *first == '-';
        bool tiny = false;
        for (const char* p = first; p < result.ptr; ++p)
            if ((*p == 'e' || *p == 'E') && p[1] == '-')
                tiny = true;
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return result.ec == std::errc() ? value : 0.0;
}

std::string FormatReal(const std::string& format, double value)
{
    // The first call only measures. The format must take exactly one double, since it is used as
    // given.
    const int size = std::snprintf(nullptr, 0, format.c_str(), value);
    if (size <= 0)
        return std::string();
    // The extra byte is for the terminator snprintf writes, and resize removes it again.
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    // Undo a locale's decimal mark that the program's start-up did not reset.
    const char* mark = std::localeconv()->decimal_point;
    // Under a comma locale "3,14" becomes "3.14".
    if (mark != nullptr && std::string(mark) != ".")
    {
        const std::string local(mark);
        for (std::size_t at = out.find(local); at != std::string::npos; at = out.find(local, at + 1))
            out.replace(at, local.size(), ".");
    }
    return out;
}
// Leaves out untouched on failure.
bool ParseReal(const std::string& text, double& out)
{
    const char* first = NumberStart(text);
    const char* last = text.c_str() + text.size();
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // from_chars also accepts "inf" and "nan", hence the finite test.
    if (result.ec != std::errc() || result.ptr == first || !std::isfinite(value))
        return false;
    // Blanks may follow the number, so "1.5 " passes and "1.5x" fails.
    for (const char* p = result.ptr; p < last; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p)))
            return false;
    out = value;
    return true;
}
} // namespace classicnum
