#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "VornUtil/VornSeekDir.h"

class Vec2d;
class Vec3d;
class Vec4d;
class Quaternion;
class Color;
class ColorA;
class Matrix;

// Binary writer of every saved file over a borrowed standard stream. The
// primitives write straight through and do not look at the stream state;
// writers check good() where they care.
class VornOutputStream
{
public:
    explicit VornOutputStream(std::ostream& s) : stream(&s) {}
    VornOutputStream(const VornOutputStream&) = default;
    VornOutputStream& operator=(const VornOutputStream&) = default;

    // Returns good() after writing.
    bool write(const char* buffer, unsigned n);
    // Does nothing while the stream has failed; the outcome is not recorded.
    void seekp(int offset, VORN_SEEK_DIR origin);
    bool good() const;
    bool operator!() const { return !good(); }
    // All bits set while the stream has failed.
    unsigned tellp();
    // Marks the wrapped stream bad, for a value that has no valid encoding.
    void MarkBad();

    void Write8(unsigned char v);
    void Write16(std::uint16_t v);
    void Write32(unsigned v);
    void WriteDouble(double v);

    VornOutputStream& operator<<(unsigned char v);
    VornOutputStream& operator<<(int v);
    VornOutputStream& operator<<(unsigned v);
    VornOutputStream& operator<<(double v);

private:
    std::ostream* stream;
};

VornOutputStream& operator<<(VornOutputStream& out, const bool& v);
VornOutputStream& operator<<(VornOutputStream& out, const std::string& v);
// A character pointer would otherwise be written as a bool.
VornOutputStream& operator<<(VornOutputStream& out, const char* v) = delete;
VornOutputStream& operator<<(VornOutputStream& out, const Vec2d& v);
VornOutputStream& operator<<(VornOutputStream& out, const Vec3d& v);
VornOutputStream& operator<<(VornOutputStream& out, const Color& v);
VornOutputStream& operator<<(VornOutputStream& out, const Vec4d& v);
VornOutputStream& operator<<(VornOutputStream& out, const Quaternion& v);
VornOutputStream& operator<<(VornOutputStream& out, const ColorA& v);
VornOutputStream& operator<<(VornOutputStream& out, const Matrix& v);
