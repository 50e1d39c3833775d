#pragma once

#include <string>
#include <vector>

#include "iso8211/sio_Converter.h"

// How one labelled subfield of a field is written in the data records. A
// fresh format is letter A, delimited by the unit terminator, with no
// converter; one the format controls never reach stays so, and a field that
// holds it cannot be converted.
class sio_8211SubfieldFormat
{
public:
    enum Letter
    {
        A = 0,
        I = 1,
        R = 2,
        S = 3,
        C = 4,
        B = 5,
        X = 6
    };
    enum Kind
    {
        Fixed = 0,
        Delimited = 1
    };

    const std::string& Label() const { return label; }
    int Letter() const { return letter; }
    int Kind() const { return kind; }
    const sio_8211Converter* Converter() const { return converter; }
    // Characters, or bits for binary formats.
    long Width() const { return kind == Fixed ? widthOrDelimiter : 0; }
    char Delimiter() const { return kind == Delimited ? static_cast<char>(widthOrDelimiter) : '\0'; }
    // A fixed width with its converter: the bytes the width covers and the
    // bytes decoding consumes, asked of the converter once rather than for
    // every value.
    long ByteWidth() const { return byteWidth; }
    long DecodedLength() const { return decodedLength; }

    void SetLabel(const std::string& value) { label = value; }
    void SetLetter(int value) { letter = value; }
    void SetConverter(const sio_8211Converter* value);
    void SetFixed(long width);
    void SetDelimited(char delimiter);

private:
    void Measure();

    std::string label;
    int letter = A;
    int kind = Delimited;
    const sio_8211Converter* converter = nullptr;
    long widthOrDelimiter = 0x1f;
    long byteWidth = 0;
    long decodedLength = 0;
};

// Reads one field's format controls, such as (A(4),I(6),3A,B(16)), and sets
// the subfield formats in label order; binary formats take their converter
// from the dictionary by label. Text that does not parse writes "parse error"
// to standard error and stops there; what was set before stays.
void ParseFormatControls(const std::string& formatControls, std::vector<sio_8211SubfieldFormat>& formats,
                         const sio_ConverterDictionary* converters);
