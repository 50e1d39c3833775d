/*
 * Reads a DXF stream two lines at a time and returns a message for the first value that should be
 * a 16-bit integer but does not parse as one in range. The code line decides whether its value
 * line is looked at: pairs whose code is unreadable, or outside the ranges in ShortCode, pass
 * unchecked.
 */
#include "mesh/DxfCheck.h"

#include <charconv>
#include <cstddef>
#include <string_view>

namespace
{
// The range spans both the signed and the unsigned reading of 16 bits, so -1 and 65535 pass and
// 65536 does not.
constexpr long SmallestShort = -32768;
constexpr long LargestShort = 65535;
constexpr std::size_t ShownValue = 24;

std::string_view Trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const std::size_t last = line.find_last_not_of(" \t\r");
    return std::string_view(line).substr(first, last - first + 1);
}

bool Number(std::string_view text, long& value)
{
    // from_chars takes a leading minus but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12.5" stops at the point and fails, as does an empty text
    // or one too large for a long.
    return error == std::errc() && end == text.data() + text.size();
}

// The group codes whose values the format gives as 16-bit integers.
bool ShortCode(long code)
{
    return (code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
           (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070);
}
} // namespace

std::string DxfCheck::Damage(std::istream& in)
{
    std::string codeLine;
    std::string valueLine;
    long lineNumber = 0;
    while (std::getline(in, codeLine))
    {
        ++lineNumber;
        // A last code line without a value ends the scan and is not reported.
        if (!std::getline(in, valueLine))
            break;
        ++lineNumber;
        long code = 0;
        // Lines the reader cannot take as a group code are its own to refuse.
        if (!Number(Trimmed(codeLine), code) || !ShortCode(code))
            continue;
        const std::string_view text = Trimmed(valueLine);
        long value = 0;
        if (!Number(text, value) || value < SmallestShort || value > LargestShort)
        {
            const std::string shown(text.substr(0, ShownValue));
            return "The DXF file is damaged: group " + std::to_string(code) + " holds \"" + shown +
                   (text.size() > ShownValue ? "..." : "") + "\" where a 16-bit number belongs at line " +
                   std::to_string(lineNumber);
        }
    }
    return std::string();
}
