#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "VornUtil/VornSeekDir.h"

class Vec2d;
class Vec3d;
class Vec4d;
class Quaternion;
class Color;
class ColorA;
class Matrix;

// Binary reader of every saved file over a borrowed standard stream. All
// readers go through the virtual read, so a derived stream (an inflating
// one, say) serves them unchanged.
//
// Short reads are not exceptions: readers stop at the first failed read and
// leave their target as it was; callers test good(). Damaged lengths are
// thrown as const char* ("File corrupt").
class VornInputStream
{
public:
    explicit VornInputStream(std::istream& s) : stream(&s) {}
    VornInputStream(const VornInputStream&) = default;
    VornInputStream& operator=(const VornInputStream&) = default;
    virtual ~VornInputStream();

    // True only when all n bytes arrived.
    virtual bool read(char* buffer, unsigned n);
    // Does nothing while the stream has failed; the outcome is not recorded.
    virtual void seekg(int offset, VORN_SEEK_DIR origin);
    virtual bool good();
    // All bits set while the stream has failed.
    virtual unsigned tellg();
    // Bytes left to read, or nothing when that cannot be known. Lengths read
    // from a file are checked against it before anything is allocated. A
    // derived stream that serves other bytes than the wrapped stream's
    // overrides this; the base answers only for its own reads.
    virtual std::optional<std::uint64_t> BytesLeft();

    bool operator!() { return !good(); }

    // Bytes that do not arrive read as 0.
    unsigned char Read8();
    unsigned char get() { return Read8(); }
    std::uint16_t Read16();
    unsigned Read32();
    double ReadDouble();

    VornInputStream& operator>>(unsigned char& v);
    VornInputStream& operator>>(int& v);
    VornInputStream& operator>>(unsigned& v);
    VornInputStream& operator>>(double& v);

    // False when n bytes are known not to be left. Only lengths beyond one
    // read piece are checked up front: shorter ones cost at most one piece
    // and fail on the read itself, without a position query on a file.
    bool CanHold(std::uint64_t n);

    // No string of a saved file comes near this; a longer one is damage.
    static constexpr std::uint64_t MaxStringBytes = std::uint64_t(1) << 28;

    // Bytes are fetched in pieces of this size, so a false length costs at
    // most what the stream really holds.
    static constexpr std::uint64_t ReadPieceBytes = 64 * 1024;

    // Reads exactly n bytes into a new string, piece by piece. Throws
    // failure when n is beyond a sane cap or the bytes left, or when the data
    // ends first.
    std::string ReadBytes(std::uint64_t n, const char* failure = "File corrupt");

protected:
    std::istream* stream;
};

VornInputStream& operator>>(VornInputStream& in, bool& v);
// Tagged string (9321, or the old 16-bit form 9320). An unknown tag consumes
// its four bytes and leaves the target unchanged.
VornInputStream& operator>>(VornInputStream& in, std::string& v);
// The same read, answering whether a string was read: false, with the target
// unchanged, when the data ends before the tag or the tag is unknown.
bool ReadTaggedString(VornInputStream& in, std::string& v);
VornInputStream& operator>>(VornInputStream& in, Vec2d& v);
VornInputStream& operator>>(VornInputStream& in, Vec3d& v);
VornInputStream& operator>>(VornInputStream& in, Color& v);
VornInputStream& operator>>(VornInputStream& in, Vec4d& v);
VornInputStream& operator>>(VornInputStream& in, Quaternion& v);
VornInputStream& operator>>(VornInputStream& in, ColorA& v);
VornInputStream& operator>>(VornInputStream& in, Matrix& v);

// The untagged old string form: a 32-bit length and the bytes.
VornInputStream& LoadwxString(VornInputStream& in, std::string& v);
