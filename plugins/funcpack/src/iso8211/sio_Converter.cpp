/*
 * Converts subfields between record bytes and typed values. Decoding stores the value through the
 * subfield's typed setter and answers how many bytes were consumed; encoding fetches it through
 * the matching getter and appends bytes to a buffer. Real numbers in text go through streams fixed
 * to the classic locale, so the process locale cannot change the decimal point. The binary
 * converters take lengths in bits and build big-endian integers byte by byte, whatever the host's
 * byte order.
 */
#include "iso8211/sio_Converter.h"

#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
// The bytes as text up to the first NUL.
std::string TextOf(const char* data, long length)
{
    std::string text(data, static_cast<std::size_t>(length));
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    return text;
}

template <typename Number>
Number ReadNumber(const char* data, long length)
{
    // Parsing is decimal and stops where the number ends: "00042" gives 42, "12 7" gives 12, and
    // text without a number gives 0.
    std::istringstream in(TextOf(data, length));
    in.imbue(std::locale::classic());
    Number value = 0;
    in >> value;
    return value;
}

// The text converters' decoding: an empty subfield keeps its type unvalued.
template <typename Number>
long DecodeNumber(sc_Subfield& subfield, const char* data, long length, void (sc_Subfield::*set)(Number))
{
    if (length <= 0)
    {
        (subfield.*set)(Number(0));
        // The setter has to run first: it fixes the type, and run afterwards it would fill the
        // value again.
        subfield.SetUnvalued();
        return 0;
    }
    (subfield.*set)(ReadNumber<Number>(data, length));
    // Counts the whole subfield even if parsing stopped early, so the reader lands on the next
    // one.
    return length;
}

std::ostringstream ClassicStream()
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

void AppendText(sio_Buffer& buffer, const std::string& text, std::size_t width)
{
    // Cuts at width but does not pad; the numeric EncodeFixed methods pad in their streams
    // beforehand.
    buffer.AddData(text.data(), static_cast<long>(std::min(width, text.size())));
}

// Goes through unsigned char, so 0xFF becomes 255 and not a sign-extended value that would spoil
// the other bits.
unsigned Byte(const char* data, int i) { return static_cast<unsigned char>(data[i]); }
} // namespace

bool sio_Buffer::AddData(const char* data, long length)
{
    if (length > 0)
        bytes.insert(bytes.end(), data, data + length);
    return true;
}

sio_Converter::~sio_Converter() = default;

long sio_Converter::DelimitedLength(const char*, long, char) const { return 0; }

long sio_8211Converter::DecodeDelimited(sc_Subfield& subfield, const char* data, long maxLength, char delimiter) const
{
    return Decode(subfield, data, DelimitedLength(data, maxLength, delimiter));
}

bool sio_8211Converter::Terminate(sio_Buffer& buffer) const
{
    buffer.AddByte('\x1f');
    return true;
}

long sio_8211Converter::DelimitedLength(const char* data, long maxLength, char delimiter) const
{
    long n = 0;
    // Without a delimiter all of maxLength counts as the subfield; with maxLength 5, "AB" followed
    // by the delimiter gives 2.
    while (n < maxLength && data[n] != delimiter)
        ++n;
    return n;
}

// ---- A

long sio_8211Converter_A::Decode(sc_Subfield& subfield, const char* data, long length) const
{
    if (length <= 0)
    {
        subfield.SetA("");
        subfield.SetUnvalued();
        return 0;
    }
    // The text ends at the first NUL, yet the full length is consumed: "AB" padded with NULs to 5
    // bytes answers 5.
    subfield.SetA(TextOf(data, length));
    return length;
}

int sio_8211Converter_A::Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const
{
    std::string text;
    if (subfield.GetA(text))
        AppendText(buffer, text, text.size());
    return 0;
}

int sio_8211Converter_A::EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const
{
    std::string text;
    subfield.GetA(text);
    AppendText(buffer, text, width > 0 ? static_cast<std::size_t>(width) : 0);
    return 0;
}

// ---- I

long sio_8211Converter_I::Decode(sc_Subfield& subfield, const char* data, long length) const
{
    return DecodeNumber<long>(subfield, data, length, &sc_Subfield::SetI);
}

int sio_8211Converter_I::Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const
{
    long value = 0;
    if (subfield.GetI(value))
    {
        const std::string text = std::to_string(value);
        AppendText(buffer, text, text.size());
    }
    return 0;
}

int sio_8211Converter_I::EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const
{
    long value = 0;
    // A missing value or another type answers -1 with the buffer untouched, where Encode answers
    // 0.
    if (!subfield.GetI(value))
        return -1;
    // Zeros fill from the left: 42 at width 5 becomes 00042.
    std::ostringstream out = ClassicStream();
    out << std::setfill('0') << std::setw(static_cast<int>(width)) << value;
    AppendText(buffer, out.str(), static_cast<std::size_t>(width > 0 ? width : 0));
    return 0;
}

// ---- R and S

long sio_8211Converter_R::Decode(sc_Subfield& subfield, const char* data, long length) const
{
    return DecodeNumber<double>(subfield, data, length, &sc_Subfield::SetR);
}

int sio_8211Converter_R::Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const
{
    double value = 0.0;
    if (subfield.GetR(value))
    {
        std::ostringstream out = ClassicStream();
        out << std::fixed << std::setprecision(8) << value;
        AppendText(buffer, out.str(), out.str().size());
    }
    return 0;
}

int sio_8211Converter_R::EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const
{
    double value = 0.0;
    if (!subfield.GetR(value))
        return -1;
    std::ostringstream out = ClassicStream();
    // Zeros added on the right leave the value unchanged: with the stream's default six decimals,
    // 1.5 at width 10 grows from 1.500000 to 1.50000000.
    out << std::fixed << std::left << std::setfill('0') << std::setw(static_cast<int>(width)) << value;
    AppendText(buffer, out.str(), static_cast<std::size_t>(width > 0 ? width : 0));
    return 0;
}

long sio_8211Converter_S::Decode(sc_Subfield& subfield, const char* data, long length) const
{
    return DecodeNumber<double>(subfield, data, length, &sc_Subfield::SetS);
}

int sio_8211Converter_S::Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const
{
    double value = 0.0;
    if (subfield.GetS(value))
    {
        std::ostringstream out = ClassicStream();
        out << std::scientific << std::uppercase << value;
        AppendText(buffer, out.str(), out.str().size());
    }
    return 0;
}

int sio_8211Converter_S::EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const
{
    double value = 0.0;
    if (!subfield.GetS(value))
        return -1;
    std::ostringstream out = ClassicStream();
    // Pads with leading spaces, which ReadNumber skips again: 1500 at width 14 gives two spaces
    // and 1.500000E+03.
    out << std::scientific << std::uppercase << std::right << std::setw(static_cast<int>(width)) << value;
    AppendText(buffer, out.str(), static_cast<std::size_t>(width > 0 ? width : 0));
    return 0;
}

// ---- binary integers, most significant byte first

long sio_8211Converter_BI16::Decode(sc_Subfield& subfield, const char* data, long length) const
{
    // Length is in bits: 16 gives 2 bytes, and 8 gives 0, which leaves the subfield untouched. A
    // length of 32 consumes 4 bytes, though only the first two form the value.
    const long n = DecodedLength(length);
    if (n == 0)
        return 0;
    subfield.SetBI16(Value(data));
    return n;
}

int sio_8211Converter_BI16::Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const
{
    long value = 0;
    if (!subfield.GetBI16(value))
        return 0;
    // The unsigned form carries the two's-complement bits: -2 is 0xFFFE and goes out as FF FE.
    const auto bits = static_cast<std::uint16_t>(value);
    buffer.AddByte(static_cast<char>(bits >> 8));
    buffer.AddByte(static_cast<char>(bits & 0xff));
    // Here 1 means bytes were written and 0 that there was no value; the text converters' Encode
    // answers 0 either way.
    return 1;
}

int sio_8211Converter_BI16::EncodeFixed(const sc_Subfield& subfield, long, sio_Buffer& buffer) const
{
    return Encode(subfield, buffer);
}

long sio_8211Converter_BI32::Decode(sc_Subfield& subfield, const char* data, long length) const
{
    const long n = DecodedLength(length);
    if (n == 0)
        return 0;
    const std::uint32_t bits = (Byte(data, 0) << 24) | (Byte(data, 1) << 16) | (Byte(data, 2) << 8) | Byte(data, 3);
    // The signed 32-bit step restores the sign before widening to long: FF FF FF FE becomes -2,
    // not 4294967294.
    subfield.SetBI32(static_cast<std::int32_t>(bits));
    return n;
}

int sio_8211Converter_BI32::Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const
{
    long value = 0;
    if (!subfield.GetBI32(value))
        return 0;
    const auto bits = static_cast<std::uint32_t>(value);
    // The shift runs 24, 16, 8, 0, so 258 goes out as 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8)
        buffer.AddByte(static_cast<char>((bits >> shift) & 0xff));
    return 1;
}

int sio_8211Converter_BI32::EncodeFixed(const sc_Subfield& subfield, long, sio_Buffer& buffer) const
{
    return Encode(subfield, buffer);
}
