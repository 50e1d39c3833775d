/*
 * Takes text and numbers out of fixed-width slices that need not end in a NUL, and measures a
 * stream. Numbers go through the string helper, so a NUL ends them too.
 */
#include "iso8211/sio_Utils.h"

#include <cctype>
#include <limits>

long sio_NumberFromSlice(const char* slice, int width)
{
    const std::string text = sio_StringFromSlice(slice, width);
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        // Stops before the next digit could overflow, keeping the value so far: with a 32-bit
        // long, "2147483640" gives 214748364.
        if (value > (std::numeric_limits<long>::max() - 9) / 10)
            break;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string sio_StringFromSlice(const char* slice, int width)
{
    std::string text(slice, static_cast<std::size_t>(width > 0 ? width : 0));
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    return text;
}

#include <istream>

long long sio_StreamSize(std::istream& in)
{
    if (!in)
        return -1;
    const std::streampos here = in.tellg();
    if (here == std::streampos(-1))
        return -1;
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    // Goes back before checking, so the position is also restored when only the end could not be
    // told.
    in.seekg(here);
    if (!in || end == std::streampos(-1))
    {
        in.clear(std::ios::failbit);
        return -1;
    }
    return static_cast<long long>(end);
}
