/*
 * Converts values between numbers, vectors, quaternions, colours and text, with one overload of
 * convert per pair of types. Numeric pairs copy components straight across, fill missing ones with
 * fixed values, and drop extra ones. Text goes out through to_chars and comes in through
 * TextScanner, so neither direction depends on the process locale. Text that does not parse
 * reports no error: the target keeps its old value, or its old remaining fields.
 */
#include "VornUtil/Converter.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace
{
// 1 / 255: an int stands for a grey level from 0 to 255, a colour component for 0 to 1.
constexpr double levelToUnit = 0.00392156862745098;
// Two different near-thirds: one on the way to int, one on the way to double.
constexpr double thirdForInt = 0.33333333333333;
// White therefore becomes 0.9999999999999 as a double, not exactly 1.
constexpr double thirdForDouble = 0.3333333333333;

// Truncation toward zero; NaN gives 0 and values beyond the int range
// saturate instead of being undefined.
int Trunc(double v)
{
    // Only NaN is unequal to itself.
    if (!(v == v))
        return 0;
    // Both limits are exact as doubles, so what reaches the cast is strictly inside the int range.
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

// The nearest integer (halves away from zero), saturating as Trunc does. A
// colour's grey level is rounded so that a level survives the way through a
// colour and back.
int Nearest(double v) { return Trunc(std::round(v)); }

// printf's "%f" in the "C" locale, grown until it fits.
void AppendFixed(std::string& out, double v)
{
    // 1e50 needs 58 characters, so it fails at 32 and fits at 64. Infinities and NaN are written
    // as short words, so the loop ends for them too.
    std::string buffer(32, '\0');
    for (;;)
    {
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 6);
        if (result.ec == std::errc())
        {
            out.append(buffer.data(), result.ptr);
            return;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Joins with single spaces, the form ReadFields reads back: 1 and 0.5 give "1.000000 0.500000".
// Digits past the sixth decimal are lost, so 1e-7 becomes "0.000000".
std::string FormatFixed(std::initializer_list<double> values)
{
    std::string out;
    for (const double v : values)
    {
        if (!out.empty())
            out += ' ';
        AppendFixed(out, v);
    }
    return out;
}

// The set isspace accepts in the "C" locale, without asking the current one.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads numbers one after another by scanf's "%i" and "%lf" rules, each
// after optional whitespace, independent of the process locale.
class TextScanner
{
public:
    // Keeps pointers into text, so the string must outlive the scanner and stay unchanged.
    explicit TextScanner(const std::string& text) : pos(text.data()), end(text.data() + text.size()) {}

    // The prefix picks the base: "12" is 12, "010" is 8 and "0x1F" is 31. On failure neither value
    // nor the position changes.
    bool ReadInt(int& value)
    {
        const char* p = SkipSpace(pos);
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        int base = 10;
        if (p != end && *p == '0')
        {
            base = 8;
            // Without a hex digit after it, the x is not a prefix: "0xg" reads as 0 and stops at
            // the x.
            if (end - p > 2 && (p[1] == 'x' || p[1] == 'X') && IsHexDigit(p[2]))
            {
                base = 16;
                p += 2;
            }
        }
        // The sign is already consumed and an unsigned from_chars takes none, so "--5" is refused.
        unsigned long long magnitude = 0;
        const auto result = std::from_chars(p, end, magnitude, base);
        if (result.ec == std::errc::invalid_argument)
            return false;
        // from_chars leaves magnitude untouched here but moves ptr past the digits. The largest
        // value sends the code below into saturation, and reading goes on after the number.
        if (result.ec == std::errc::result_out_of_range)
            magnitude = ULLONG_MAX;
        pos = result.ptr;
        // Out-of-range input saturates.
        if (negative)
            value = magnitude >= 2147483648ULL ? INT_MIN : -static_cast<int>(magnitude);
        else
            value = magnitude >= 2147483647ULL ? INT_MAX : static_cast<int>(magnitude);
        return true;
    }

    // Works on a copy of the position and commits it only after a number has been read, so a
    // failure leaves the scanner where it was.
    bool ReadDouble(double& value)
    {
        const char* p = SkipSpace(pos);
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        // from_chars accepts a minus of its own, so without this test "--1" would read as 1.
        if (p == end || *p == '-' || *p == '+')
            return false;

        std::chars_format format = std::chars_format::general;
        const char* digits = p;
        // from_chars does not accept the 0x prefix even in hex format, so it is checked and
        // skipped by hand. "0x.8" gives 0.5; "0x" with no digit after it falls back to the decimal
        // reading and yields 0.
        if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
            (IsHexDigit(p[2]) || (p[2] == '.' && end - p > 3 && IsHexDigit(p[3]))))
        {
            format = std::chars_format::hex;
            digits = p + 2;
        }

        double v = 0.0;
        auto result = std::from_chars(digits, end, v, format);
        if (result.ec == std::errc::invalid_argument)
            return false;
        // v is still 0 here, because from_chars does not store a result that is out of range.
        if (result.ec == std::errc::result_out_of_range)
            v = OutOfRange(digits, result.ptr, format);
        pos = result.ptr;
        value = negative ? -v : v;
        return true;
    }

private:
    const char* SkipSpace(const char* p) const
    {
        while (p != end && IsSpace(*p))
            ++p;
        return p;
    }

    // Infinity on overflow and zero (or the nearest subnormal) on underflow,
    // as the C library's conversion gives.
    static double OutOfRange(const char* first, const char* last, std::chars_format format)
    {
        // Where long double has the wider range, 1e400 parses here and narrows to infinity, and
        // 1e-400 narrows to 0.
        long double wide = 0.0L;
        if (std::from_chars(first, last, wide, format).ec == std::errc())
            return static_cast<double>(wide);
        // Too extreme even for long double, so the sign of the exponent decides: 1e-9999 gives 0
        // and 1e9999 gives HUGE_VAL.
        for (const char* q = first; q != last; ++q)
            if (*q == 'e' || *q == 'E' || *q == 'p' || *q == 'P')
                return (q + 1 != last && q[1] == '-') ? 0.0 : HUGE_VAL;
        return HUGE_VAL;
    }

    const char* pos;
    const char* end;
};

// Stores each number as it is read and stops at the first failure. "1 2" read into three fields
// holding 7, 8, 9 leaves 1, 2, 9.
template <typename V>
void ReadFields(const std::string& text, V& target, int count)
{
    TextScanner scanner(text);
    for (int i = 0; i < count; ++i)
        if (!scanner.ReadDouble(target[i]))
            return;
}
} // namespace

// From int.
void Converter::convert(int source, int& target) { target = source; }
void Converter::convert(int source, double& target) { target = source; }
void Converter::convert(int source, Vec2d& target) { target = Vec2d(source); }
void Converter::convert(int source, Vec3d& target) { target = Vec3d(source); }
void Converter::convert(int source, Vec4d& target) { target = Vec4d(source); }
// A lone number goes into the last component, with the first three at 0.
void Converter::convert(int source, Quaternion& target) { target = Quaternion(0.0, 0.0, 0.0, source); }
// Scales the level, so 255 becomes 1 and 51 becomes 0.2.
void Converter::convert(int source, Color& target) { target = Color(source * levelToUnit); }
void Converter::convert(int source, ColorA& target)
{
    // Alpha is not scaled from source: a plain number gives an opaque grey.
    const double v = source * levelToUnit;
    target = ColorA(v, v, v, 1.0);
}

// From double.
void Converter::convert(double source, int& target) { target = Trunc(source); }
void Converter::convert(double source, double& target) { target = source; }
void Converter::convert(double source, Vec2d& target) { target = Vec2d(source); }
void Converter::convert(double source, Vec3d& target) { target = Vec3d(source); }
void Converter::convert(double source, Vec4d& target) { target = Vec4d(source); }
void Converter::convert(double source, Quaternion& target) { target = Quaternion(0.0, 0.0, 0.0, source); }
// Unlike an int, a double is taken as already in colour units and is not divided by 255.
void Converter::convert(double source, Color& target) { target = Color(source); }
void Converter::convert(double source, ColorA& target) { target = ColorA(source, source, source, 1.0); }

// From Vec2d.
void Converter::convert(Vec2d source, int& target) { target = Trunc(source.x); }
void Converter::convert(Vec2d source, double& target) { target = source.x; }
void Converter::convert(Vec2d source, Vec2d& target) { target = source; }
void Converter::convert(Vec2d source, Vec3d& target) { target = Vec3d(source.x, source.y, 0.0); }
void Converter::convert(Vec2d source, Vec4d& target) { target = Vec4d(source.x, source.y, 0.0, 0.0); }
// Treated as a lone number: x goes into the last component and y is dropped.
void Converter::convert(Vec2d source, Quaternion& target) { target = Quaternion(0.0, 0.0, 0.0, source.x); }
void Converter::convert(Vec2d source, Color& target) { target = Color(source.x, source.y, 0.0); }
// Read as grey and alpha, so (0.5, 0.2) gives the grey 0.5 at alpha 0.2, whereas the Color
// overload above takes the pair as red and green.
void Converter::convert(Vec2d source, ColorA& target) { target = ColorA(source.x, source.x, source.x, source.y); }

// From Vec3d.
void Converter::convert(Vec3d source, int& target) { target = Trunc(source.x); }
void Converter::convert(Vec3d source, double& target) { target = source.x; }
void Converter::convert(Vec3d source, Vec2d& target) { target = Vec2d(source.x, source.y); }
void Converter::convert(Vec3d source, Vec3d& target) { target = source; }
// A missing fourth component is 0 for a vector, but 1 for the alpha of a ColorA.
void Converter::convert(Vec3d source, Vec4d& target) { target = Vec4d(source.x, source.y, source.z, 0.0); }
// w = 0 as from Color and to Vec4d, so the result never depends on the old target.
void Converter::convert(Vec3d source, Quaternion& target) { target = Quaternion(source.x, source.y, source.z, 0.0); }
void Converter::convert(Vec3d source, Color& target) { target = Color(source.x, source.y, source.z); }
void Converter::convert(Vec3d source, ColorA& target) { target = ColorA(source.x, source.y, source.z, 1.0); }

// From Vec4d.
void Converter::convert(Vec4d source, int& target) { target = Trunc(source.x); }
void Converter::convert(Vec4d source, double& target) { target = source.x; }
void Converter::convert(Vec4d source, Vec2d& target) { target = Vec2d(source.x, source.y); }
void Converter::convert(Vec4d source, Vec3d& target) { target = Vec3d(source.x, source.y, source.z); }
void Converter::convert(Vec4d source, Vec4d& target) { target = source; }
void Converter::convert(Vec4d source, Quaternion& target)
{
    target = Quaternion(source.x, source.y, source.z, source.w);
}
// w is dropped here, while the ColorA overload keeps it as alpha.
void Converter::convert(Vec4d source, Color& target) { target = Color(source.x, source.y, source.z); }
void Converter::convert(Vec4d source, ColorA& target) { target = ColorA(source.x, source.y, source.z, source.w); }

// From Quaternion.
void Converter::convert(Quaternion source, int& target) { target = Trunc(source.x); }
// Half the arcsine of w, where the int overload takes x. w = 1 gives about 0.785; outside [-1, 1]
// asin returns NaN.
void Converter::convert(Quaternion source, double& target) { target = 0.5 * std::asin(source.w); }
void Converter::convert(Quaternion source, Vec2d& target) { target = Vec2d(source.x, source.y); }
void Converter::convert(Quaternion source, Vec3d& target) { target = Vec3d(source.x, source.y, source.z); }
void Converter::convert(Quaternion source, Vec4d& target) { target = Vec4d(source.x, source.y, source.z, source.w); }
void Converter::convert(Quaternion source, Quaternion& target) { target = source; }
void Converter::convert(Quaternion source, Color& target) { target = Color(source.x, source.y, source.z); }
void Converter::convert(Quaternion source, ColorA& target)
{
    target = ColorA(source.x, source.y, source.z, source.w);
}

// From Color.
void Converter::convert(Color source, int& target)
{
    // The shortened third makes the product fall just below the level: 128 / 255 in each component
    // gives slightly under 128, which truncation would turn into 127.
    target = Nearest((source.r + source.g + source.b) * thirdForInt * 255.0);
}
// The plain mean on the 0 to 1 scale, neither multiplied by 255 nor rounded.
void Converter::convert(Color source, double& target) { target = (source.r + source.g + source.b) * thirdForDouble; }
void Converter::convert(Color source, Vec2d& target) { target = Vec2d(source.r, source.g); }
void Converter::convert(Color source, Vec3d& target) { target = Vec3d(source.r, source.g, source.b); }
// w is 0 here, although the same colour turned into a ColorA gets alpha 1.
void Converter::convert(Color source, Vec4d& target) { target = Vec4d(source.r, source.g, source.b, 0.0); }
void Converter::convert(Color source, Quaternion& target) { target = Quaternion(source.r, source.g, source.b, 0.0); }
void Converter::convert(Color source, Color& target) { target = source; }
void Converter::convert(Color source, ColorA& target) { target = ColorA(source.r, source.g, source.b, 1.0); }

// From ColorA: the grey level is weighted by alpha.
void Converter::convert(const ColorA& source, int& target)
{
    // Alpha is applied before rounding. White at alpha 0.5 comes to just under 127.5 and gives
    // 127.
    target = Nearest((source.r + source.g + source.b) * thirdForInt * 255.0 * source.a);
}
void Converter::convert(const ColorA& source, double& target)
{
    target = (source.r + source.g + source.b) * thirdForDouble * source.a;
}
// Takes red and green, so a Vec2d that became a grey ColorA does not come back as it was.
void Converter::convert(const ColorA& source, Vec2d& target) { target = Vec2d(source.r, source.g); }
void Converter::convert(const ColorA& source, Vec3d& target) { target = Vec3d(source.r, source.g, source.b); }
void Converter::convert(const ColorA& source, Vec4d& target)
{
    target = Vec4d(source.r, source.g, source.b, source.a);
}
void Converter::convert(const ColorA& source, Quaternion& target)
{
    target = Quaternion(source.r, source.g, source.b, source.a);
}
// Alpha is dropped, not multiplied in, unlike in the two grey conversions.
void Converter::convert(const ColorA& source, Color& target) { target = Color(source.r, source.g, source.b); }
void Converter::convert(const ColorA& source, ColorA& target) { target = source; }

// To text.
void Converter::convert(int source, std::string& target)
{
    // The longest int, -2147483648, takes 11 characters, so the buffer is large enough and the
    // result needs no error check.
    std::string buffer(16, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), source);
    target.assign(buffer.data(), result.ptr);
}
void Converter::convert(double source, std::string& target) { target = FormatFixed({source}); }
void Converter::convert(Vec2d source, std::string& target) { target = FormatFixed({source.x, source.y}); }
void Converter::convert(Vec3d source, std::string& target) { target = FormatFixed({source.x, source.y, source.z}); }
// Four numbers, so the text can be read back into any of the four-field types.
void Converter::convert(Vec4d source, std::string& target)
{
    target = FormatFixed({source.x, source.y, source.z, source.w});
}
void Converter::convert(Quaternion source, std::string& target)
{
    target = FormatFixed({source.x, source.y, source.z, source.w});
}
void Converter::convert(Color source, std::string& target) { target = FormatFixed({source.r, source.g, source.b}); }
void Converter::convert(const ColorA& source, std::string& target)
{
    target = FormatFixed({source.r, source.g, source.b, source.a});
}

// From text.
void Converter::convert(const std::string& source, int& target)
{
    // Text after the number is ignored: "12abc" gives 12. Without a leading number target keeps
    // its value.
    TextScanner scanner(source);
    scanner.ReadInt(target);
}
void Converter::convert(const std::string& source, double& target)
{
    TextScanner scanner(source);
    // The result is not tested, because ReadDouble writes target only on success.
    scanner.ReadDouble(target);
}
void Converter::convert(const std::string& source, Vec2d& target) { ReadFields(source, target, 2); }
void Converter::convert(const std::string& source, Vec3d& target) { ReadFields(source, target, 3); }
void Converter::convert(const std::string& source, Vec4d& target) { ReadFields(source, target, 4); }
void Converter::convert(const std::string& source, Quaternion& target) { ReadFields(source, target, 4); }
void Converter::convert(const std::string& source, Color& target) { ReadFields(source, target, 3); }
// Text with three numbers sets three fields and leaves the fourth as it was, so target should hold
// a meaningful value beforehand.
void Converter::convert(const std::string& source, ColorA& target) { ReadFields(source, target, 4); }
void Converter::convert(const std::string& source, std::string& target) { target = source; }
