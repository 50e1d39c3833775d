#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// Appends numbers least significant byte first, as the binary elevation
// formats store them whatever the machine's order.
class LittleEndianBytes
{
public:
    explicit LittleEndianBytes(std::string& out) : bytes(out) {}

    void Text(const char* text) { bytes += text; }
    void Int16(std::int16_t v) { Unsigned(std::uint16_t(v), 2); }
    void Int32(std::int32_t v) { Unsigned(std::uint32_t(v), 4); }
    void Float(float v)
    {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        Unsigned(u, 4);
    }
    void Double(double v)
    {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        Unsigned(u, 8);
    }
    void Zeros(std::size_t count) { bytes.append(count, '\0'); }

private:
    void Unsigned(std::uint64_t v, int count)
    {
        for (int i = 0; i < count; ++i)
            bytes += char((v >> (8 * i)) & 0xff);
    }

    std::string& bytes;
};
