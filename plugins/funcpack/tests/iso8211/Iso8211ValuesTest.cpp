/*
 * Checks the value classes and the converters that fill them from bytes. An sc_Subfield holds a
 * type and perhaps a value, and its getters return false and leave the caller's variable alone
 * when the type differs or no value is set. Decoders return the number of bytes used, which tells
 * the caller where the next subfield begins; encoders append to an sio_Buffer. The tests preload
 * variables and subfields with other values, so that an untouched result can be told from a
 * written one.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "iso8211/sc_Field.h"
#include "iso8211/sio_Converter.h"

namespace
{
TEST(Iso8211Values, NewSubfieldIsUnvaluedTypeI)
{
    const sc_Subfield s;
    long value = 7;
    EXPECT_EQ(s.Type(), sc_I);
    EXPECT_TRUE(s.IsUnvalued());
    EXPECT_FALSE(s.GetI(value));
    EXPECT_EQ(value, 7);
}

TEST(Iso8211Values, GettersAnswerOnlyForTheirOwnType)
{
    sc_Subfield s;
    long number = 0;
    s.SetBI16(-5);
    EXPECT_TRUE(s.GetBI16(number));
    EXPECT_EQ(number, -5);
    number = 9;
    EXPECT_FALSE(s.GetI(number));
    EXPECT_EQ(number, 9);

    s.SetA("abc");
    // Removes the value but keeps the type, so an empty text field can still be told from an empty
    // number.
    s.SetUnvalued();
    std::string text = "kept";
    EXPECT_EQ(s.Type(), sc_A);
    EXPECT_FALSE(s.GetA(text));
    EXPECT_EQ(text, "kept");

    double real = 0.0;
    s.SetR(2.5);
    EXPECT_FALSE(s.GetS(real));
    EXPECT_TRUE(s.GetR(real));
    EXPECT_EQ(real, 2.5);

    s.SetBI32(-70000);
    EXPECT_TRUE(s.GetBI32(number));
    EXPECT_EQ(number, -70000);
    unsigned long unsignedNumber = 0;
    EXPECT_FALSE(s.GetBUI32(unsignedNumber));
}

TEST(Iso8211Values, MultiTypeValueKindsAndCopies)
{
    sc_MultiTypeValue v;
    EXPECT_EQ(v.Type(), sc_MultiTypeValue::None);
    v.SetString("text");
    // Taken before v changes to a number; the copy must keep its own string.
    sc_MultiTypeValue copy = v;
    v.SetLong(3);
    std::string text;
    EXPECT_FALSE(v.GetString(text));
    EXPECT_TRUE(copy.GetString(text));
    EXPECT_EQ(text, "text");
    unsigned long u = 0;
    // Unlike the subfield getters, this class hands out a stored long as unsigned too. It doesn't
    // turn it into a double, as the check below shows.
    EXPECT_TRUE(v.GetUnsignedLong(u));
    EXPECT_EQ(u, 3u);
    double d = 1.0;
    EXPECT_FALSE(v.GetDouble(d));
    v.SetNull();
    long l = 4;
    EXPECT_FALSE(v.GetLong(l));
    EXPECT_EQ(l, 4);
}

// The form is tab, mnemonic, " : ", name, " = ", value and the type in brackets. An empty name
// leaves two spaces in a row, and reals print with eight decimals. Tests that compare printed
// subfields depend on this exact text.
TEST(Iso8211Values, PrintsDiagnosticForm)
{
    sc_Subfield s;
    s.SetMnemonic("ELEV");
    s.SetBI16(12);
    std::ostringstream out;
    out << s;
    EXPECT_EQ(out.str(), "\tELEV :  = 12 (BI16)");

    sc_Subfield r;
    r.SetMnemonic("X");
    r.SetName("n");
    r.SetS(1.5);
    std::ostringstream real;
    real << r;
    EXPECT_EQ(real.str(), "\tX : n = 1.50000000 (S)");

    sc_Subfield empty;
    empty.SetA("");
    empty.SetUnvalued();
    std::ostringstream none;
    none << empty;
    EXPECT_EQ(none.str(), "\t :  = null value (A)");
}

// ---- converters

TEST(Iso8211Converters, BinaryIntegersAreBigEndian)
{
    const sio_8211Converter_BI16 bi16;
    const sio_8211Converter_BI32 bi32;
    sc_Subfield s;
    long v = 0;
    // As a 16-bit number fffe is -2; the sign has to be carried into the wider long.
    const char minusTwo[] = {'\xff', '\xfe'};
    EXPECT_EQ(bi16.Decode(s, minusTwo, 16), 2);
    EXPECT_TRUE(s.GetBI16(v));
    EXPECT_EQ(v, -2);
    sc_Subfield untouched;
    // Eight bits are too few for this converter. It reports zero bytes and leaves the subfield as
    // it was, so a caller must not take 0 for progress.
    EXPECT_EQ(bi16.Decode(untouched, minusTwo, 8), 0);
    EXPECT_TRUE(untouched.IsUnvalued());

    const char many[] = {'\x00', '\x00', '\x01', '\x00', '\x55'};
    EXPECT_EQ(bi32.Decode(s, many, 32), 4);
    EXPECT_TRUE(s.GetBI32(v));
    EXPECT_EQ(v, 256);
    // A width above the converter's own counts in full: 40 bits are five bytes, though the value
    // needs four. Too narrow a width gives 0, as with BI16.
    EXPECT_EQ(bi32.Decode(s, many, 40), 5);
    EXPECT_EQ(bi32.Decode(s, many, 24), 0);

    // A 16-bit value read under a 32-bit width reports four bytes consumed.
    EXPECT_EQ(bi16.Decode(s, many + 2, 32), 4);
    EXPECT_TRUE(s.GetBI16(v));
    EXPECT_EQ(v, 256);

    // 1f40 is 8000; its high byte equals the unit terminator and must be read as data.
    const char high[] = {'\x1f', '\x40'};
    EXPECT_EQ(bi16.Decode(s, high, 16), 2);
    EXPECT_TRUE(s.GetBI16(v));
    EXPECT_EQ(v, 8000);
    // ffffff9c is -100, which must stay negative even where long has 64 bits.
    const char negative32[] = {'\xff', '\xff', '\xff', '\x9c'};
    bi32.Decode(s, negative32, 32);
    EXPECT_TRUE(s.GetBI32(v));
    EXPECT_EQ(v, -100);
}

struct TextCase
{
    std::string bytes;
    long expectedInteger;
    double expectedReal;
};

TEST(Iso8211Converters, TextNumbersReadInTheClassicLocale)
{
    const sio_8211Converter_I integer;
    const sio_8211Converter_R real;
    const sio_8211Converter_S scientific;
    // Reading stops at the first character that doesn't fit, so "42AB" gives 42, and "1.5E+03"
    // gives 1 as an integer but 1500 as a real. Text without a number, such as "ABC", gives a
    // valued 0 and not a missing value.
    const TextCase cases[] = {
        {"  42", 42, 42.0}, {"42AB", 42, 42.0}, {"1.5E+03", 1, 1500.0}, {"ABC", 0, 0.0}, {"  -17", -17, -17.0},
        {"3.25", 3, 3.25},  {"+8", 8, 8.0},
    };
    for (const TextCase& c : cases)
    {
        sc_Subfield s;
        long l = -1;
        double d = -1.0;
        // The whole width is reported as used, four bytes for "42AB", because the next subfield
        // starts after the width and not after the last digit.
        EXPECT_EQ(integer.Decode(s, c.bytes.data(), static_cast<long>(c.bytes.size())), static_cast<long>(c.bytes.size()));
        EXPECT_TRUE(s.GetI(l)) << c.bytes;
        EXPECT_EQ(l, c.expectedInteger) << c.bytes;
        real.Decode(s, c.bytes.data(), static_cast<long>(c.bytes.size()));
        EXPECT_EQ(s.Type(), sc_R);
        EXPECT_TRUE(s.GetR(d));
        EXPECT_EQ(d, c.expectedReal) << c.bytes;
        scientific.Decode(s, c.bytes.data(), static_cast<long>(c.bytes.size()));
        EXPECT_EQ(s.Type(), sc_S);
        EXPECT_TRUE(s.GetS(d));
        EXPECT_EQ(d, c.expectedReal) << c.bytes;
    }
}

TEST(Iso8211Converters, EmptyTextSubfieldsKeepTheirTypeWithoutValue)
{
    const sio_8211Converter_A a;
    const sio_8211Converter_I i;
    const sio_8211Converter_R r;
    const sio_8211Converter_S s;
    const sio_8211Converter* converters[] = {&a, &i, &r, &s};
    // Same order as converters, since both arrays are read with one index.
    const int types[] = {sc_A, sc_I, sc_R, sc_S};
    for (int k = 0; k < 4; ++k)
    {
        sc_Subfield sub;
        // Gives the subfield a type and a value to lose: decoding no bytes must replace the first
        // and clear the second.
        sub.SetBI16(3);
        EXPECT_EQ(converters[k]->Decode(sub, "", 0), 0);
        EXPECT_EQ(sub.Type(), types[k]);
        EXPECT_TRUE(sub.IsUnvalued());
    }
}

TEST(Iso8211Converters, TextStopsAtNulAndDelimitedLengthCountsToTheDelimiter)
{
    const sio_8211Converter_A a;
    sc_Subfield s;
    std::string text;
    // The text ends at the NUL, but all five bytes count as used.
    EXPECT_EQ(a.Decode(s, "AB\0CD", 5), 5);
    EXPECT_TRUE(s.GetA(text));
    EXPECT_EQ(text, "AB");

    const char bytes[] = {'a', 'b', '\x1f', 'c'};
    // The limit comes second: within four bytes the delimiter is found at 2; with a limit of one
    // it isn't reached, and the limit is the answer.
    EXPECT_EQ(a.DelimitedLength(bytes, 4, '\x1f'), 2);
    EXPECT_EQ(a.DelimitedLength(bytes, 1, '\x1f'), 1);
    EXPECT_EQ(a.DelimitedLength(bytes, 0, '\x1f'), 0);
    // The delimiter itself isn't counted, so the caller has to step over it.
    EXPECT_EQ(a.DecodeDelimited(s, bytes, 4, '\x1f'), 2);
    EXPECT_TRUE(s.GetA(text));
    EXPECT_EQ(text, "ab");
}

TEST(Iso8211Converters, EncodersWriteTheValueBack)
{
    sc_Subfield s;
    s.SetI(42);
    sio_Buffer fixed;
    // Pads with zeros on the left up to the width. EncodeFixed answers 0 on success, whereas
    // Encode below answers 1.
    EXPECT_EQ(sio_8211Converter_I().EncodeFixed(s, 6, fixed), 0);
    EXPECT_EQ(std::string(fixed.Data().begin(), fixed.Data().end()), "000042");

    s.SetBI16(-2);
    sio_Buffer binary;
    EXPECT_EQ(sio_8211Converter_BI16().Encode(s, binary), 1);
    EXPECT_EQ(std::string(binary.Data().begin(), binary.Data().end()), std::string("\xff\xfe", 2));
    sio_Buffer wrong;
    // The subfield still holds a BI16, which the R encoder refuses with -1 before it writes
    // anything. That is why the buffer has exactly one byte after Terminate.
    EXPECT_EQ(sio_8211Converter_R().EncodeFixed(s, 8, wrong), -1);
    EXPECT_TRUE(wrong.Data().empty());
    EXPECT_TRUE(sio_8211Converter_A().Terminate(wrong));
    EXPECT_EQ(wrong.Data().size(), 1u);
}
} // namespace
