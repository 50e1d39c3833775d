/*
 * Appends big-endian values to one growing string and fills in chunk sizes afterwards. Beginning a
 * chunk writes a zero size and returns the offset of its data; ending it measures from there and
 * patches the bytes just before, so nested chunks must be closed innermost first. An overflow
 * clears fits_ for good, so a caller may write everything and ask once.
 */
#include "export/IffBytes.h"

#include <cstring>

void IffBytes::U2(std::uint16_t value)
{
    bytes_ += static_cast<char>(value >> 8);
    bytes_ += static_cast<char>(value & 0xFF);
}

void IffBytes::U4(std::uint32_t value)
{
    U2(static_cast<std::uint16_t>(value >> 16));
    U2(static_cast<std::uint16_t>(value & 0xFFFF));
}

void IffBytes::F4(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    U4(bits);
}

void IffBytes::Id(const char (&id)[5])
{
    bytes_.append(id, 4);
}

void IffBytes::S0(const std::string& text)
{
    bytes_ += text;
    bytes_ += '\0';
    // Tests the length of the whole buffer, which gives the text an even length only if it began
    // at an even offset.
    if (bytes_.size() % 2 != 0)
        bytes_ += '\0';
}

void IffBytes::Vx(std::uint32_t index)
{
    if (index > 0xFFFFFFu)
        fits_ = false;
    // 0xFEFF is written as FE FF, and 0xFF00 as FF 00 FF 00: a leading FF byte marks the long
    // form.
    if (index < 0xFF00)
        U2(static_cast<std::uint16_t>(index));
    else
        U4(0xFF000000u | index);
}

std::size_t IffBytes::BeginChunk(const char (&id)[5])
{
    Id(id);
    U4(0);
    return bytes_.size();
}

std::size_t IffBytes::BeginSubChunk(const char (&id)[5])
{
    Id(id);
    U2(0);
    return bytes_.size();
}

bool IffBytes::EndChunk(std::size_t mark)
{
    return End(mark, 4);
}

bool IffBytes::EndSubChunk(std::size_t mark)
{
    return End(mark, 2);
}

bool IffBytes::End(std::size_t mark, int sizeBytes)
{
    // Measured before padding, so 3 bytes of data record a size of 3 but take up 4.
    const std::uint64_t size = bytes_.size() - mark;
    if (size > (sizeBytes == 4 ? 0xFFFFFFFFull : 0xFFFFull))
    {
        fits_ = false;
        return false;
    }
    for (int i = 0; i < sizeBytes; ++i)
        bytes_[mark - 1 - static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
    if (bytes_.size() % 2 != 0)
        bytes_ += '\0';
    return true;
}
