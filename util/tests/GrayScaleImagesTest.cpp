/*
 * Checks how PGM, TIFF and PNG data become a HeightGrid of floats from 0 to 1, how
 * LoadGrayScaleBitmap picks a decoder by file name, and how grey images are saved. Inputs are
 * literal strings, TIFF bytes laid out by BuildTiff, or files made with libpng and libtiff.
 * ExpectDecoded compares accepted values exactly and demands an empty grid for refused data;
 * Loaded does the like for the file loader with marker outputs. The saving tests write to a
 * temporary folder and read the result back, or count the dialogs that failures raise.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUtil/GrayScaleImages.h"
#include "VornUtil/HeightGrid.h"

namespace
{
std::vector<unsigned char> Text(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// A little-endian baseline TIFF with one uncompressed strip, laid out by
// hand: header, one directory, then the samples.
struct TiffLayout
{
    // The defaults describe a valid 2 by 1 grey image, so a test changes only the field it is
    // about.
    std::uint32_t width = 2;
    std::uint32_t height = 1;
    std::uint16_t bits = 8;
    std::uint16_t samples = 1;
    // In TIFF, planar 1 keeps the samples of a pixel together and 2 stores each sample in a plane
    // of its own. Format 1 means unsigned integers and 3 floating point.
    std::uint16_t planar = 1;
    std::uint16_t format = 1;
    // Its size is not matched against width and height, so a layout can promise more pixels than
    // it stores.
    std::vector<unsigned char> strip;
};

std::vector<unsigned char> BuildTiff(const TiffLayout& layout)
{
    struct Entry
    {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    // TIFF type codes: 3 is a 16-bit value and 4 a 32-bit one.
    const std::uint16_t kShort = 3;
    const std::uint16_t kLong = 4;
    // This must equal the number of entries put into the directory below, since the offsets that
    // follow are computed from it.
    const std::uint32_t entries = layout.samples == 1 ? 11 : 10;
    // 8 bytes of header, 2 for the entry count, 12 per entry and 4 for the next directory's
    // offset: 146 with eleven entries.
    const std::uint32_t directoryEnd = 8 + 2 + entries * 12 + 4;
    const std::uint32_t bitsOffset = directoryEnd; // only used for several samples
    // Three 16-bit depths do not fit the four-byte value field of an entry, so they get a place of
    // their own before the strip and the entry holds their offset. For RGB the depths start at 134
    // and the strip at 140.
    const std::uint32_t stripOffset = directoryEnd + (layout.samples > 2 ? 2u * layout.samples : 0u);
    std::vector<Entry> directory = {
        {256, kLong, 1, layout.width},
        {257, kLong, 1, layout.height},
        {258, kShort, layout.samples, layout.samples > 2 ? bitsOffset : layout.bits},
        {259, kShort, 1, 1},
        {262, kShort, 1, layout.samples == 3 ? 2u : 1u},
        {273, kLong, 1, stripOffset},
        {277, kShort, 1, layout.samples},
        {278, kLong, 1, layout.height},
        {279, kLong, 1, std::uint32_t(layout.strip.size())},
        {284, kShort, 1, layout.planar},
    };
    // TIFF wants the entries in ascending tag order, and 339 is above all the others, so it can be
    // appended.
    if (layout.samples == 1)
        directory.push_back({339, kShort, 1, layout.format});

    // "II" announces little-endian data, 42 marks a TIFF, and the 8 is the offset of the
    // directory, right behind this header.
    std::vector<unsigned char> out = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto put16 = [&out](std::uint32_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    put16(std::uint32_t(directory.size()));
    for (const Entry& e : directory)
    {
        put16(e.tag);
        put16(e.type);
        put32(e.count);
        // A single 16-bit value occupies the first two bytes of the value field, and the rest is
        // padding.
        if (e.type == kShort && e.count == 1)
        {
            put16(e.value);
            put16(0);
        }
        else
            put32(e.value);
    }
    // A zero offset to the next directory ends the chain.
    put32(0);
    if (layout.samples > 2)
        for (int i = 0; i < layout.samples; ++i)
            put16(layout.bits);
    out.insert(out.end(), layout.strip.begin(), layout.strip.end());
    return out;
}

std::vector<unsigned char> GreyPng(int width, int height, bool sixteen, const std::vector<std::uint16_t>& samples)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    // In libpng's simplified interface the linear format takes 16-bit samples in host byte order,
    // which is why they are copied below as they lie in memory.
    image.format = sixteen ? PNG_FORMAT_LINEAR_Y : PNG_FORMAT_GRAY;
    std::vector<unsigned char> bytes;
    for (const std::uint16_t s : samples)
        if (sixteen)
            bytes.insert(bytes.end(), reinterpret_cast<const unsigned char*>(&s),
                         reinterpret_cast<const unsigned char*>(&s) + 2);
        else
            bytes.push_back(std::uint8_t(s));
    png_alloc_size_t size = 0;
    // With no buffer the first call only reports the size needed; the second one writes. The size
    // may come back smaller then, hence the resize.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, bytes.data(), 0, nullptr));
    std::vector<unsigned char> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), 0, nullptr));
    png.resize(size);
    return png;
}

// Needs a grid that was filled, since it reads width * height floats from the pointer. The cast
// widens the product before it is formed, so it cannot overflow int.
std::vector<float> Values(const HeightGrid& grid)
{
    return std::vector<float>(grid.values.get(), grid.values.get() + std::size_t(grid.width) * grid.height);
}

// Decodes and checks: the values when accepted, an untouched grid when not.
void ExpectDecoded(bool (*decode)(const unsigned char*, std::size_t, HeightGrid&),
                   const std::vector<unsigned char>& bytes, bool ok, const std::vector<float>& values,
                   const char* what)
{
    HeightGrid grid;
    // A wrong answer leaves this helper before Values could read an empty grid. The caller's loop
    // still goes on to its next case.
    ASSERT_EQ(decode(bytes.data(), bytes.size(), grid), ok) << what;
    if (ok)
        EXPECT_EQ(Values(grid), values) << what;
    else
        EXPECT_FALSE(grid.values) << what;
}

// Loads a file through the public entry point; the outputs start as markers
// so that an untouched output can be seen.
struct Loaded
{
    bool result = false;
    // The address of result serves as the marker, because a newly allocated array can never lie
    // there.
    float* data = reinterpret_cast<float*>(&result);
    int width = -7;
    int height = -7;

    explicit Loaded(const std::string& path) { result = LoadGrayScaleBitmap(path, &data, width, height, false); }
    // An array from the loader belongs to this object and is released here, but the marker points
    // into the object itself and must not be.
    ~Loaded()
    {
        if (Touched())
            delete[] data;
    }
    bool Touched() const { return data != reinterpret_cast<const float*>(&result); }
    // Call this only after a load that stored data; otherwise the pointer is still the marker and
    // the size still -7.
    std::vector<float> Values() const { return std::vector<float>(data, data + std::size_t(width) * height); }
};
} // namespace

TEST(GrayScaleImagesTest, PlainPgmGivesValuesOverTheMaximum)
{
    struct Case
    {
        const char* what;
        std::string text;
        bool ok;
        std::vector<float> values;
    };
    // The expected values are divided in double and narrowed last, since the floats are compared
    // exactly. Fields may be separated by any blanks, and 2.5e2 over 1000 gives 0.25. A header
    // promising 10^10 values, or a million with eight present, has to be refused.
    const Case cases[] = {
        {"max 255", "P2\n3 2\n255\n0 128 255\n255 128 0\n", true,
         {0.f, float(128 / 255.0), 1.f, 1.f, float(128 / 255.0), 0.f}},
        {"max 1000, no final line break, decimals", "P2 2 1 1000 500 2.5e2", true, {0.5f, 0.25f}},
        {"truncated in the second row", "P2\n2 3\n255\n1 2\n3", false, {}},
        {"ends inside the last row", "P2\n2 2\n255\n1 2\n3", false, {}},
        {"comment line", "P2\n# made by hand\n1 1\n255\n1\n", false, {}},
        {"zero maximum", "P2 1 1 0 0", false, {}},
        {"not a number", "P2 1 1 255 nan", false, {}},
        {"negative width", "P2 -1 1 255 0", false, {}},
        {"oversize header", "P2 100000 100000 255 1 2 3", false, {}},
        {"more values promised than bytes", "P2 1000 1000 255 1 2 3 4 5 6 7 8", false, {}},
    };
    for (const Case& c : cases)
    {
        ExpectDecoded(DecodePgmHeights, Text(c.text), c.ok, c.values, c.what);
    }
}

TEST(GrayScaleImagesTest, BinaryPgmGivesSamplesOverTheMaximum)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        bool ok;
        std::vector<float> values;
    };
    // The lengths are given explicitly because several of the literals contain zero bytes, which
    // would end a C string early. One blank follows the maximum and everything after it is
    // samples, so 0x20 and 0x0A count as 32 and 10. Above a maximum of 255 each sample has two
    // bytes, high byte first: 01 F4 is 500, and 500 / 1000 = 0.5.
    const Case cases[] = {
        {"8 bits", std::string("P5\n3 1\n255\n\x00\x80\xff", 14), true, {0.f, float(128 / 255.0), 1.f}},
        {"16 bits, most significant byte first", std::string("P5 2 1 65535\n\x01\x00\xff\xff", 17), true,
         {float(256 / 65535.0), 1.f}},
        {"a maximum past 255 takes two bytes", std::string("P5 1 1 1000\t\x01\xf4", 14), true, {0.5f}},
        {"a sample byte that looks blank", std::string("P5\n2 1\n255\n\x20\x0a", 13), true,
         {float(32 / 255.0), float(10 / 255.0)}},
        {"cut in the samples", std::string("P5\n2 2\n255\n\x01\x02\x03", 14), false, {}},
        {"cut in a 16-bit sample", std::string("P5 1 1 65535\n\x01", 14), false, {}},
        {"no blank after the maximum", std::string("P5\n1 1\n255", 10), false, {}},
        {"maximum past 16 bits", std::string("P5 1 1 65536\n\x00\x00\x00", 16), false, {}},
        {"zero maximum", std::string("P5 1 1 0\n\x00", 10), false, {}},
        {"oversize header", std::string("P5 100000 100000 255\n\x00", 22), false, {}},
        {"other magic", std::string("P6\n1 1\n255\n\x01\x01\x01", 14), false, {}},
    };
    for (const Case& c : cases)
        ExpectDecoded(DecodePgmHeights, std::vector<unsigned char>(c.bytes.begin(), c.bytes.end()), c.ok, c.values,
                      c.what);
}

TEST(GrayScaleImagesTest, TiffNeedsOneEightOrSixteenBitSample)
{
    TiffLayout eight;
    eight.strip = {0, 255};
    TiffLayout sixteen;
    sixteen.bits = 16;
    sixteen.strip = {0xff, 0xff, 0x01, 0x01}; // 65535 and 257, little-endian
    TiffLayout rgb;
    rgb.samples = 3;
    rgb.width = 1;
    rgb.strip = {1, 2, 3};
    TiffLayout fourBit;
    fourBit.bits = 4;
    fourBit.strip = {0x1f};
    TiffLayout planes = eight;
    // Refused although one sample per pixel would be stored alike in either arrangement.
    planes.planar = 2;
    TiffLayout floats = sixteen;
    floats.format = 3;
    TiffLayout huge = eight;
    // 10^12 pixels claimed by a file with two bytes of samples.
    huge.width = huge.height = 1000000;
    TiffLayout bigForItsBytes = eight;
    // 16 million pixels is a plausible image size, but not for a strip of two bytes, so the size
    // has to be judged against the data as well.
    bigForItsBytes.width = bigForItsBytes.height = 4000;
    TiffLayout shortStrip = eight;
    shortStrip.height = 2; // two rows promised, one stored

    struct Case
    {
        const char* what;
        TiffLayout layout;
        bool ok;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"8 bit", eight, true, {0.f, 1.f}},
        {"16 bit", sixteen, true, {1.f, float(1 / 255.0)}},
        {"RGB", rgb, false, {}},
        {"4 bit", fourBit, false, {}},
        {"separate planes", planes, false, {}},
        {"floating-point samples", floats, false, {}},
        {"oversize header", huge, false, {}},
        {"more pixels than the file could hold", bigForItsBytes, false, {}},
        {"missing rows", shortStrip, false, {}},
    };
    for (const Case& c : cases)
    {
        ExpectDecoded(DecodeTiffHeights, BuildTiff(c.layout), c.ok, c.values, c.what);
    }
    const std::vector<unsigned char> tiff = BuildTiff(eight);
    // The strip comes last in the file, so even the longest cut still lacks a sample. A cut of 0
    // covers empty input.
    for (std::size_t cut = 0; cut < tiff.size(); ++cut)
    {
        HeightGrid grid;
        EXPECT_FALSE(DecodeTiffHeights(tiff.data(), cut, grid)) << "cut at " << cut;
    }
}

TEST(GrayScaleImagesTest, TiffPhotometricSaysWhetherZeroIsBlackOrWhite)
{
    TempFolder folder;
    const auto sixteen = [](std::vector<std::uint16_t> samples) {
        std::vector<unsigned char> bytes(samples.size() * 2);
        std::memcpy(bytes.data(), samples.data(), bytes.size()); // libtiff takes host order
        return bytes;
    };
    // Scaling happens in double and is narrowed last, because the comparison is exact.
    const auto scaled = [](double sample, double maximum) { return float(sample * (1.0 / maximum)); };
    struct Case
    {
        const char* what;
        std::uint16_t photometric;
        std::uint16_t bits;
        std::vector<unsigned char> strip;
        bool ok;
        std::vector<float> values;
    };
    // When zero is white the samples are inverted before scaling: 255 - 64 = 191 and 65535 - 257 =
    // 65278. Lab and ink images are refused despite their single 8-bit channel, since it does not
    // hold a plain grey level.
    const Case cases[] = {
        {"8-bit zero black", PHOTOMETRIC_MINISBLACK, 8, {0, 64, 255}, true, {0.f, scaled(64, 255), 1.f}},
        {"8-bit zero white", PHOTOMETRIC_MINISWHITE, 8, {0, 64, 255}, true, {1.f, scaled(191, 255), 0.f}},
        {"16-bit zero black", PHOTOMETRIC_MINISBLACK, 16, sixteen({0, 257, 65535}), true,
         {0.f, scaled(257, 65535), 1.f}},
        {"16-bit zero white", PHOTOMETRIC_MINISWHITE, 16, sixteen({0, 257, 65535}), true,
         {1.f, scaled(65278, 65535), 0.f}},
        {"Lab lightness", PHOTOMETRIC_CIELAB, 8, {0, 64, 255}, false, {}},
        {"one ink", PHOTOMETRIC_SEPARATED, 8, {0, 64, 255}, false, {}},
    };
    for (const Case& c : cases)
    {
        ExpectDecoded(DecodeTiffHeights,
                      LibtiffFile(folder.File("heights.tif"), c.photometric, c.bits, 1, 3, 1, c.strip), c.ok,
                      c.values, c.what);
    }

    // The inversion must also reach callers of the file loader: 255 becomes 0 and 0 becomes 1.
    LibtiffFile(folder.File("white.tif"), PHOTOMETRIC_MINISWHITE, 8, 1, 2, 1, {255, 0});
    const Loaded fromFile(folder.File("white.tif"));
    EXPECT_TRUE(fromFile.result);
    EXPECT_EQ(fromFile.Values(), (std::vector<float>{0.f, 1.f}));
}

TEST(GrayScaleImagesTest, PngSamplesAreReadFromOneChannel)
{
    HeightGrid grid;
    const std::vector<unsigned char> eight = GreyPng(3, 1, false, {0, 51, 255});
    ASSERT_TRUE(DecodePngHeights(eight.data(), eight.size(), grid));
    EXPECT_EQ(Values(grid), (std::vector<float>{0.f, 0.2f, 1.f}));

    const std::vector<unsigned char> sixteen = GreyPng(1, 2, true, {65535, 257});
    // Byte 24 is the bit depth: it follows 8 bytes of signature, 8 of chunk length and type, and 4
    // each for width and height. The check proves that the sample really is a 16-bit file.
    ASSERT_EQ(sixteen[24], 16);
    // The grid still holds the 3 by 1 image from before, so this also shows that a successful
    // decode replaces old contents.
    ASSERT_TRUE(DecodePngHeights(sixteen.data(), sixteen.size(), grid));
    EXPECT_EQ(grid.width, 1);
    EXPECT_EQ(Values(grid), (std::vector<float>{1.f, float(1 / 255.0)}));

    png_image colour{};
    colour.version = PNG_IMAGE_VERSION;
    colour.width = colour.height = 1;
    colour.format = PNG_FORMAT_RGB;
    const unsigned char pixel[3] = {1, 2, 3};
    unsigned char rgb[256];
    // Goes in as the capacity of the buffer and comes back as the number of bytes written.
    png_alloc_size_t size = sizeof rgb;
    ASSERT_TRUE(png_image_write_to_memory(&colour, rgb, &size, 0, pixel, 0, nullptr));
    HeightGrid untouched;
    EXPECT_FALSE(DecodePngHeights(rgb, size, untouched));
    for (std::size_t cut = 0; cut < eight.size(); cut += 7)
        EXPECT_FALSE(DecodePngHeights(eight.data(), cut, untouched)) << "cut at " << cut;
    // A chunk after the header claiming 2 GB the file does not hold.
    std::vector<unsigned char> overrun = eight;
    const unsigned char claim[8] = {0x7f, 0xff, 0xff, 0xf0, 't', 'E', 'X', 't'};
    // 33 is the end of the header chunk: 8 bytes of signature, then 4 for length, 4 for type, 13
    // of data and 4 of checksum.
    overrun.insert(overrun.begin() + 33, claim, claim + 8);
    EXPECT_FALSE(DecodePngHeights(overrun.data(), overrun.size(), untouched));
    // One grid was passed to all the refused calls above, so a single check covers them.
    EXPECT_FALSE(untouched.values);
}

TEST(GrayScaleImagesTest, TheFileLoaderDispatchesOnTheLastFourCharacters)
{
    TempFolder folder;
    const std::vector<unsigned char> pgm = Text("P2\n3 2\n255\n0 128 255\n255 128 0\n");
    TiffLayout layout;
    layout.strip = {0, 255};
    // The mixed-case names show that letter case does not matter. The .pgm2 and .jpg files hold a
    // valid PGM and are still refused below, because the name decides and not the content.
    WriteAll(folder.File("heights.PGM"), pgm);
    WriteAll(folder.File("Heights.Tif"), BuildTiff(layout));
    WriteAll(folder.File("h.tiff"), BuildTiff(layout));
    WriteAll(folder.File("h.pgm2"), pgm);
    WriteAll(folder.File("h.jpg"), pgm);
    WriteAll(folder.File("grey.png"), GreyPng(2, 1, false, {255, 0}));
    WriteAll(folder.File("cut.pgm"), Text("P2\n2 3\n255\n1 2\n3"));

    const Loaded fromPgm(folder.File("heights.PGM"));
    EXPECT_TRUE(fromPgm.result);
    EXPECT_EQ(fromPgm.width, 3);
    EXPECT_EQ(fromPgm.height, 2);
    EXPECT_EQ(fromPgm.Values(), (std::vector<float>{0.f, float(128 / 255.0), 1.f, 1.f, float(128 / 255.0), 0.f}));
    for (const char* name : {"Heights.Tif", "h.tiff"})
    {
        const Loaded fromTiff(folder.File(name));
        EXPECT_TRUE(fromTiff.result) << name;
        EXPECT_EQ(fromTiff.Values(), (std::vector<float>{0.f, 1.f})) << name;
    }

    // A PNG is stored but answered false: its heights come another way.
    const Loaded fromPng(folder.File("grey.png"));
    EXPECT_FALSE(fromPng.result);
    // Has to hold before Values is called, which would otherwise read through the marker.
    ASSERT_TRUE(fromPng.Touched());
    EXPECT_EQ(fromPng.Values(), (std::vector<float>{1.f, 0.f}));

    // Covers endings that do not match, a name without the dot, a damaged file with a good ending
    // and files that do not exist. All three outputs stay as they were in each case.
    for (const char* name : {"h.pgm2", "h.jpg", "cut.pgm", "missing.tif", "pgm", "nothing-here.png"})
    {
        const Loaded refused(folder.File(name));
        EXPECT_FALSE(refused.result) << name;
        EXPECT_FALSE(refused.Touched()) << name;
        EXPECT_EQ(refused.width, -7) << name;
    }
}

TEST(GrayScaleImagesTest, SavedGreyImagesPutTheLastRowOnTop)
{
    TempFolder folder;
    // The first row is black and the second white. A PNG stores its top row first, so reading the
    // file back gives white and then black.
    const double values[4] = {0.0, 0.0, 1.0, 1.0};
    ASSERT_TRUE(SaveBitmap8BitGrayScale(folder.File("grey.png"), values, 2, 2, false));
    const std::vector<unsigned char> png = ReadAll(folder.File("grey.png"));
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 0); // greyscale
    HeightGrid grid;
    ASSERT_TRUE(DecodePngHeights(png.data(), png.size(), grid));
    EXPECT_EQ(Values(grid), (std::vector<float>{1.f, 1.f, 0.f, 0.f}));

    // Targa grey files are stored bottom row first, as their header says.
    ASSERT_TRUE(SaveBitmap8BitGrayScale(folder.File("grey.tga"), values, 2, 2, false));
    const std::vector<unsigned char> tga = ReadAll(folder.File("grey.tga"));
    // 18 bytes of header, an optional text whose length is in byte 0, and one byte for each of the
    // four pixels, with nothing after them.
    ASSERT_EQ(tga.size(), 18u + tga[0] + 4u);
    EXPECT_EQ(tga[2], 3); // uncompressed grey
    // These two bits give the corner where the pixels start, and both being clear means bottom
    // left. The rows therefore appear in the file in the order they were passed.
    EXPECT_EQ(tga[17] & 0x30, 0);
    EXPECT_EQ(std::vector<unsigned char>(tga.end() - 4, tga.end()), (std::vector<unsigned char>{0, 0, 255, 255}));

    const double shades[3] = {-1.0, 0.2, 7.0}; // clamped to 0 .. 1
    ASSERT_TRUE(SaveBitmap8BitGrayScale(folder.File("grey.tif"), shades, 3, 1, false));
    const Loaded fromTiff(folder.File("grey.tif"));
    ASSERT_TRUE(fromTiff.result);
    // 0.2 comes back exactly because 0.2 * 255 is the whole level 51.
    EXPECT_EQ(fromTiff.Values(), (std::vector<float>{0.f, 0.2f, 1.f}));
}

TEST(GrayScaleImagesTest, FailedGreySavesAreReportedUnlessQuiet)
{
    TempFolder folder;
    // Declared before the object that installs it, so it is destroyed later and the global
    // services never refer to a dead recorder.
    RecordingUIServices services;
    ScopedGlobalUIServices installed(services);
    const double values[1] = {0.5};
    // The last argument silences the dialog, but the return value still tells of the failure.
    EXPECT_FALSE(SaveBitmap8BitGrayScale(folder.File("none/grey.png"), values, 1, 1, true));
    EXPECT_TRUE(services.Dialogs().empty());
    EXPECT_FALSE(SaveBitmap8BitGrayScale(folder.File("none/grey.png"), values, 1, 1, false));
    EXPECT_FALSE(SaveBitmap8BitGrayScale(folder.File("grey.gif"), values, 1, 1, false));
    EXPECT_FALSE(SaveBitmap8BitGrayScale(folder.File("grey.png"), nullptr, 1, 1, false));
    // The array holds a single value, so the size has to be refused before any pixels are read
    // from it.
    EXPECT_FALSE(SaveBitmap8BitGrayScale(folder.File("grey.png"), values, 100000, 100000, false));
    // One dialog each for the missing folder, the unsupported ending, the null values and the
    // excessive size; the quiet call adds none.
    ASSERT_EQ(services.Dialogs().size(), 4u);
    for (const auto& dialog : services.Dialogs())
    {
        EXPECT_EQ(dialog.info.title, "Save Failed!");
        EXPECT_TRUE(dialog.stableState);
    }
    // A failed save must not leave a partial or empty file behind.
    EXPECT_TRUE(folder.Names().empty());
}
