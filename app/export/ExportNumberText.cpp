#include "export/ExportNumberText.h"

#include <array>
#include <charconv>

namespace
{
// Fixed notation: older readers of the text formats take no exponents. The
// buffer holds any finite double that way; -0 is written as 0.
template <typename T> void Append(std::string& out, T value)
{
    std::array<char, 400> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value + T(0), std::chars_format::fixed);
    out.append(text.data(), result.ptr);
}
}

void ExportNumberText::AppendDouble(std::string& out, double value)
{
    Append(out, value);
}

void ExportNumberText::AppendFloat(std::string& out, double value)
{
    Append(out, static_cast<float>(value));
}
