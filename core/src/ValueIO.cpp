#include "ValueIO.h"

#include <algorithm>
#include <cstdint>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
constexpr unsigned StringTag = 9321;
constexpr unsigned WideStringTag = 9320;

// Reads n doubles; the targets change only when all arrived.
template <int N>
bool ReadDoubles(VornInputStream& in, double (&d)[N])
{
    for (double& x : d)
        x = in.ReadDouble();
    return in.good();
}

bool ReadWide(VornInputStream& in, std::string& v)
{
    const std::uint64_t count = in.Read32();
    if (!in.good())
        return false;
    const std::uint64_t bytes = count * 2;
    if (bytes > VornInputStream::MaxStringBytes)
        return false;
    if (const auto left = in.BytesLeft(); left && bytes > *left)
        return false;
    std::string text;
    text.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, 1u << 16)));
    for (std::uint64_t i = 0; i < count; ++i)
    {
        const unsigned unit = in.Read16();
        if (!in.good())
            return false;
        text.push_back(unit < 256 ? static_cast<char>(unit) : '\0');
    }
    v = std::move(text);
    return true;
}
} // namespace

bool ReadValue(VornInputStream& in, int& v)
{
    const int x = static_cast<int>(in.Read32());
    if (!in.good())
        return false;
    v = x;
    return true;
}

bool ReadValue(VornInputStream& in, double& v)
{
    double d[1];
    if (!ReadDoubles(in, d))
        return false;
    v = d[0];
    return true;
}

bool ReadValue(VornInputStream& in, Vec2d& v)
{
    double d[2];
    if (!ReadDoubles(in, d))
        return false;
    v = Vec2d(d[0], d[1]);
    return true;
}

bool ReadValue(VornInputStream& in, Vec3d& v)
{
    double d[3];
    if (!ReadDoubles(in, d))
        return false;
    v = Vec3d(d[0], d[1], d[2]);
    return true;
}

bool ReadValue(VornInputStream& in, Vec4d& v)
{
    double d[4];
    if (!ReadDoubles(in, d))
        return false;
    v = Vec4d(d[0], d[1], d[2], d[3]);
    return true;
}

bool ReadValue(VornInputStream& in, Quaternion& v)
{
    double d[4];
    if (!ReadDoubles(in, d))
        return false;
    v = Quaternion(d[0], d[1], d[2], d[3]);
    return true;
}

bool ReadValue(VornInputStream& in, Color& v)
{
    double d[3];
    if (!ReadDoubles(in, d))
        return false;
    v = Color(d[0], d[1], d[2]);
    return true;
}

bool ReadValue(VornInputStream& in, ColorA& v)
{
    double d[4];
    if (!ReadDoubles(in, d))
        return false;
    v = ColorA(d[0], d[1], d[2], d[3]);
    return true;
}

bool ReadValue(VornInputStream& in, std::string& v)
{
    const unsigned tag = in.Read32();
    if (!in.good())
        return false;
    if (tag == WideStringTag)
        return ReadWide(in, v);
    if (tag != StringTag)
        return false;
    const std::uint64_t length = in.Read32();
    if (!in.good())
        return false;
    try
    {
        v = in.ReadBytes(length);
    }
    catch (const char*)
    {
        return false;
    }
    return true;
}

void WriteValue(VornOutputStream& out, int v) { out << v; }
void WriteValue(VornOutputStream& out, double v) { out << v; }
void WriteValue(VornOutputStream& out, const Vec2d& v) { out << v; }
void WriteValue(VornOutputStream& out, const Vec3d& v) { out << v; }
void WriteValue(VornOutputStream& out, const Vec4d& v) { out << v; }
void WriteValue(VornOutputStream& out, const Quaternion& v) { out << v; }
void WriteValue(VornOutputStream& out, const Color& v) { out << v; }
void WriteValue(VornOutputStream& out, const ColorA& v) { out << v; }
void WriteValue(VornOutputStream& out, const std::string& v) { out << v; }

bool SkipValue(VornInputStream& in, PTYPE type)
{
    switch (type)
    {
    case PT_INT: { int v; return ReadValue(in, v); }
    case PT_DOUBLE: { double v; return ReadValue(in, v); }
    case PT_VEC2D: { Vec2d v; return ReadValue(in, v); }
    case PT_VEC3D: { Vec3d v; return ReadValue(in, v); }
    case PT_VEC4D: { Vec4d v; return ReadValue(in, v); }
    case PT_QUATERNION: { Quaternion v; return ReadValue(in, v); }
    case PT_COLOR: { Color v; return ReadValue(in, v); }
    case PT_COLORA: { ColorA v; return ReadValue(in, v); }
    case PT_STRING: { std::string v; return ReadValue(in, v); }
    }
    return false;
}

bool IsValueType(unsigned code) { return code <= static_cast<unsigned>(PT_STRING); }
