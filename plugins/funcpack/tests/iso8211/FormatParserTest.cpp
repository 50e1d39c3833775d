/*
 * Parses format control strings such as "(A(4),3I(5))" into subfield formats that the caller has
 * already created, then checks letter, kind, width or delimiter, and converter. The number of
 * subfields is fixed beforehand: surplus controls are dropped and surplus subfields keep their
 * defaults. Errors are seen as text on stderr, so a parse that may report one runs between a
 * capture and its readout.
 */
#include <gtest/gtest.h>

#include "iso8211/FormatParser.h"

namespace
{
// Creates one default format per label. The labels matter for binary formats, whose converter is
// looked up by name.
std::vector<sio_8211SubfieldFormat> Labels(std::initializer_list<const char*> labels)
{
    std::vector<sio_8211SubfieldFormat> formats;
    for (const char* label : labels)
    {
        formats.emplace_back();
        formats.back().SetLabel(label);
    }
    return formats;
}

// The expected state of one subfield. Width is compared for fixed formats and delimiter for the
// rest, so the other field of a row is a filler.
struct Expected
{
    int letter;
    int kind;
    long width;      // fixed
    char delimiter;  // delimited
    bool converter;
};

struct ParseCase
{
    std::string controls;
    // The number of subfields that exist before parsing; it must equal the size of expected.
    int labels;
    std::vector<Expected> expected;
    bool error;
};

constexpr int F = sio_8211SubfieldFormat::Fixed;
constexpr int D = sio_8211SubfieldFormat::Delimited;
constexpr int A = sio_8211SubfieldFormat::A;
constexpr int I = sio_8211SubfieldFormat::I;
constexpr int C = sio_8211SubfieldFormat::C;
constexpr char US = '\x1f';

TEST(FormatParser, TableOfFormatControls)
{
    // A default format already has letter A and delimiter US, so the missing converter is what
    // tells it from a parsed "A".
    const Expected untouched{A, D, 0, US, false};
    // A count before a letter repeats it, but one before a group does not: "(2(A))" sets one
    // subfield. A parse error keeps what was set before it, as in "(A, I)", where the space stops
    // the parser. The huge count of I(2) simply fills the two subfields that exist.
    const ParseCase cases[] = {
        {"(A(4),I(6),A)", 3, {{A, F, 4, 0, true}, {I, F, 6, 0, true}, {A, D, 0, US, true}}, false},
        {"(A,3I(5))", 4, {{A, D, 0, US, true}, {I, F, 5, 0, true}, {I, F, 5, 0, true}, {I, F, 5, 0, true}}, false},
        {"(3A)", 2, {{A, D, 0, US, true}, {A, D, 0, US, true}}, false},
        {"(A,I,R)", 1, {{A, D, 0, US, true}}, false},
        {"(2(A))", 2, {{A, D, 0, US, true}, untouched}, false},
        {"((A,I))", 2, {{A, D, 0, US, true}, {I, D, 0, US, true}}, false},
        {"(a(4))", 1, {{A, F, 4, 0, true}}, false},
        {"(A(;))", 1, {{A, D, 0, ';', true}}, false},
        {"(A(,))", 1, {{A, D, 0, ',', true}}, false},
        {"(A, I)", 2, {{A, D, 0, US, true}, untouched}, true},
        {"(D(5))", 1, {untouched}, true},
        {"(A)(I)", 2, {{A, D, 0, US, true}, untouched}, true},
        {"(C(8))", 1, {{C, F, 8, 0, false}}, false},
        {"(X,A)", 2, {{sio_8211SubfieldFormat::X, D, 0, US, false}, {A, D, 0, US, true}}, false},
        {"(A(4)", 1, {{A, F, 4, 0, true}}, true},
        {"(A\x1e(4))", 1, {{A, D, 0, US, true}}, true},
        {"(99999999999999999999999I(2))", 2, {{I, F, 2, 0, true}, {I, F, 2, 0, true}}, false},
        {"", 1, {untouched}, true},
    };
    for (const ParseCase& c : cases)
    {
        std::vector<sio_8211SubfieldFormat> formats;
        for (int i = 0; i < c.labels; ++i)
            formats.emplace_back();
        testing::internal::CaptureStderr();
        ParseFormatControls(c.controls, formats, nullptr);
        // Reading the text also ends the capture, which must happen before the next round starts
        // another.
        const std::string diagnostics = testing::internal::GetCapturedStderr();
        EXPECT_EQ(diagnostics, c.error ? "parse error\n" : "") << c.controls;
        // Fatal on purpose: the loop below indexes expected with the positions of formats.
        ASSERT_EQ(formats.size(), c.expected.size());
        for (std::size_t i = 0; i < formats.size(); ++i)
        {
            const Expected& e = c.expected[i];
            // Names the control string and the subfield in failures inside this round, since the
            // checks themselves show bare numbers.
            SCOPED_TRACE(c.controls + " subfield " + std::to_string(i));
            EXPECT_EQ(formats[i].Letter(), e.letter);
            EXPECT_EQ(formats[i].Kind(), e.kind);
            if (e.kind == F)
                EXPECT_EQ(formats[i].Width(), e.width);
            else
                EXPECT_EQ(formats[i].Delimiter(), e.delimiter);
            EXPECT_EQ(formats[i].Converter() != nullptr, e.converter);
        }
    }
}

TEST(FormatParser, BinaryFormatsTakeTheirConverterFromTheDictionary)
{
    // The dictionary holds the converter's address and the format returns the same one, so the
    // test compares pointers.
    const sio_8211Converter_BI16 bi16;
    const sio_ConverterDictionary dictionary = {{"ELEVATION", &bi16}};
    std::vector<sio_8211SubfieldFormat> formats = Labels({"ELEVATION"});
    ParseFormatControls("(B(16))", formats, &dictionary);
    EXPECT_EQ(formats[0].Letter(), sio_8211SubfieldFormat::B);
    EXPECT_EQ(formats[0].Kind(), F);
    EXPECT_EQ(formats[0].Width(), 16);
    EXPECT_EQ(formats[0].Converter(), &bi16);

    std::vector<sio_8211SubfieldFormat> other = Labels({"DEPTH"});
    ParseFormatControls("(B(16))", other, &dictionary);
    // A label missing from the dictionary leaves the converter null, as does a null dictionary.
    EXPECT_EQ(other[0].Converter(), nullptr);
    std::vector<sio_8211SubfieldFormat> none = Labels({"ELEVATION"});
    ParseFormatControls("(B(16))", none, nullptr);
    EXPECT_EQ(none[0].Converter(), nullptr);

    // Repetition looks each label up on its own.
    const sio_8211Converter_BI32 bi32;
    const sio_ConverterDictionary both = {{"X", &bi32}, {"Y", &bi32}, {"Z", &bi16}};
    std::vector<sio_8211SubfieldFormat> xyz = Labels({"X", "Y", "Z"});
    ParseFormatControls("(3B(32))", xyz, &both);
    EXPECT_EQ(xyz[0].Converter(), &bi32);
    EXPECT_EQ(xyz[1].Converter(), &bi32);
    EXPECT_EQ(xyz[2].Converter(), &bi16);
    // Z keeps the width 32 from the control although its converter is the bi16 one: the label
    // decides the converter, not the width.
    EXPECT_EQ(xyz[2].Width(), 32);
}

TEST(FormatParser, NestingIsBoundedByTheParserStack)
{
    // Builds balanced groups; depth 2 gives "(2(2(A)))".
    auto nested = [](int depth) {
        std::string text = "(";
        for (int i = 0; i < depth; ++i)
            text += "2(";
        text += "A";
        text += std::string(static_cast<std::size_t>(depth), ')');
        return text + ")";
    };
    std::vector<sio_8211SubfieldFormat> formats(1);
    testing::internal::CaptureStderr();
    ParseFormatControls(nested(100), formats, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(formats[0].Converter(), nullptr);

    // A fresh vector is needed, because the first one already has a converter and could not show
    // that the failed parse set nothing.
    std::vector<sio_8211SubfieldFormat> deep(1);
    testing::internal::CaptureStderr();
    ParseFormatControls(nested(100000), deep, nullptr);
    // Too deep a nesting ends with a message of its own instead of a crash, and the A in the
    // middle is never applied.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "parser stack overflow\n");
    EXPECT_EQ(deep[0].Converter(), nullptr);
}
} // namespace
