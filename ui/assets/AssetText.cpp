/*
 * Copies raw bytes into a string, turning CRLF and lone CR into LF, so "a\r\nb\rc" becomes
 * "a\nb\nc"; null or empty input gives an empty string.
 */
#include "VornUI/AssetText.h"

std::string NormaliseLineEnds(const unsigned char* bytes, int size)
{
    std::string text;
    if (!bytes || size <= 0)
        return text;
    text.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
    {
        const unsigned char c = bytes[i];
        if (c == '\r')
        {
            text.push_back('\n');
            if (i + 1 < size && bytes[i + 1] == '\n')
                ++i;
        }
        else
            text.push_back(static_cast<char>(c));
    }
    return text;
}
