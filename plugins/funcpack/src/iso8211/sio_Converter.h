#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "iso8211/sc_Subfield.h"

// A growable byte buffer for the encoders.
class sio_Buffer
{
public:
    bool AddData(const char* data, long length);
    void AddByte(char byte) { bytes.push_back(byte); }
    const std::vector<char>& Data() const { return bytes; }

private:
    std::vector<char> bytes;
};

// Turns the bytes of one subfield into a typed value and back.
class sio_Converter
{
public:
    virtual ~sio_Converter();
    // Decodes from length units at data (characters, or bits for binary
    // converters); answers the bytes consumed. The caller guarantees that
    // ByteWidth(length) bytes are readable at data.
    virtual long Decode(sc_Subfield& subfield, const char* data, long length) const = 0;
    virtual long DecodeDelimited(sc_Subfield& subfield, const char* data, long maxLength, char delimiter) const = 0;
    virtual bool Terminate(sio_Buffer& buffer) const = 0;
    virtual int Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const = 0;
    virtual long DelimitedLength(const char* data, long maxLength, char delimiter) const;
    // Bytes a fixed width of the format controls covers.
    virtual long ByteWidth(long width) const { return width; }
    // Bytes Decode consumes for a length, whatever the data: a reader can
    // step over a subfield without decoding it.
    virtual long DecodedLength(long length) const { return length > 0 ? length : 0; }
};

class sio_8211Converter : public sio_Converter
{
public:
    long DecodeDelimited(sc_Subfield& subfield, const char* data, long maxLength, char delimiter) const override;
    bool Terminate(sio_Buffer& buffer) const override;
    long DelimitedLength(const char* data, long maxLength, char delimiter) const override;
    virtual int EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const = 0;
};

class sio_8211Converter_A final : public sio_8211Converter
{
public:
    long Decode(sc_Subfield& subfield, const char* data, long length) const override;
    int Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const override;
    int EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const override;
};

class sio_8211Converter_I final : public sio_8211Converter
{
public:
    long Decode(sc_Subfield& subfield, const char* data, long length) const override;
    int Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const override;
    int EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const override;
};

class sio_8211Converter_R final : public sio_8211Converter
{
public:
    long Decode(sc_Subfield& subfield, const char* data, long length) const override;
    int Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const override;
    int EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const override;
};

class sio_8211Converter_S final : public sio_8211Converter
{
public:
    long Decode(sc_Subfield& subfield, const char* data, long length) const override;
    int Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const override;
    int EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const override;
};

// Big-endian two's-complement integers; widths are in bits.
class sio_8211Converter_BI16 final : public sio_8211Converter
{
public:
    long Decode(sc_Subfield& subfield, const char* data, long length) const override;
    int Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const override;
    int EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const override;
    long ByteWidth(long width) const override { return width / 8; }
    // A width narrower than the integer decodes nothing.
    long DecodedLength(long length) const override { return length / 8 < 2 ? 0 : length / 8; }
    // The value Decode stores from two bytes.
    static long Value(const char* data)
    {
        const auto high = static_cast<unsigned char>(data[0]);
        const auto low = static_cast<unsigned char>(data[1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>((high << 8) | low));
    }
};

class sio_8211Converter_BI32 final : public sio_8211Converter
{
public:
    long Decode(sc_Subfield& subfield, const char* data, long length) const override;
    int Encode(const sc_Subfield& subfield, sio_Buffer& buffer) const override;
    int EncodeFixed(const sc_Subfield& subfield, long width, sio_Buffer& buffer) const override;
    long ByteWidth(long width) const override { return width / 8; }
    long DecodedLength(long length) const override { return length / 8 < 4 ? 0 : length / 8; }
};

// Converters for binary subfields, by subfield label; the caller owns both.
using sio_ConverterDictionary = std::map<std::string, const sio_8211Converter*>;
