#include "export/ExportNumberText.h"

#include <array>
#include <charconv>

namespace
{
template <typename T> void Append(std::string& out, T value)
{
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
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
