/*
 * Checks loading of pictures from files and memory into Bitmap and BitmapA, and saving of Bitmap,
 * by comparing exact bytes, messages and folder contents. Input is built in code with libpng,
 * libtiff, Magick++ or by hand, then damaged byte by byte where a refusal is wanted. Saving takes
 * row 0 as the bottom of the picture while loading puts the top row first, so a saved and reloaded
 * bitmap comes back with its rows swapped. Reports go to the globally installed UI services, so a
 * test that counts dialogs installs the recording ones before the calls it counts.
 */
#include <gtest/gtest.h>

#include <Magick++.h>
#include <png.h>
#include <zlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUtil/ImageFiles.h"

namespace
{
// Compared as a whole with the reports of both the PNG writer and the library path, so the two
// must keep the same wording.
const char* const kCannotOpen = "Could not open file for writing - Invalid or ReadOnly Path selected.";

// Returns a copy, so a result taken before a later load can still be compared with the bitmap
// afterwards.
std::vector<unsigned char> Pixels(const Bitmap& bitmap)
{
    return std::vector<unsigned char>(bitmap.GetData(), bitmap.GetData() + bitmap.GetDataSize());
}

// The bytes are copied out because the pointer belongs to the blob, which is a local of the
// callers.
std::vector<unsigned char> FromBlob(const Magick::Blob& blob)
{
    const auto* data = static_cast<const unsigned char*>(blob.data());
    return std::vector<unsigned char>(data, data + blob.length());
}

// Encodes with libpng's simplified writer: our own fixtures, no files.
std::vector<unsigned char> SimplePng(int width, int height, png_uint_32 format, const std::vector<unsigned char>& pixels,
                                     const std::vector<unsigned char>& colormap = {})
{
    // Zeroed first because libpng's simplified interface expects a null opaque pointer and reads
    // the fields that are not set below.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    // Assumes three bytes for an entry, as PNG_FORMAT_RGB_COLORMAP has: 6 bytes make 2 entries.
    // Without a colormap the count is 0.
    image.colormap_entries = png_uint_32(colormap.size() / 3);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    // With a null buffer libpng just works out the size needed; the second call does the writing.
    // The row stride of 0 means tightly packed rows. EXPECT is used because ASSERT cannot leave a
    // function that returns a value.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map));
    std::vector<unsigned char> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, map));
    // The second call sets size to the bytes really written, so any unused tail of the buffer is
    // dropped.
    png.resize(size);
    return png;
}

// Row 0 red, row 1 blue.
Bitmap RedOverBlue()
{
    Bitmap bitmap(2, 2, 3, 0);
    const unsigned char red[3] = {255, 0, 0};
    bitmap.Set(3, red);
    // A row is 2 pixels of 3 bytes, so row 1 has its pixels at bytes 6 and 9. Green is already 0
    // from the red fill and is left alone.
    for (int i = 6; i < 12; i += 3)
    {
        bitmap.GetData()[i] = 0;
        bitmap.GetData()[i + 2] = 255;
    }
    return bitmap;
}

// A Targa file laid out by hand: 18-byte header, then uncompressed BGR(A)
// pixels in the order the origin bits of the descriptor give. The picture
// is 2 x 2 as seen: red, green on top; blue, half-transparent white below.
std::vector<unsigned char> TargaFixture(int bits, bool topOrigin, bool rightOrigin)
{
    // RGBA, top row first and left pixel first. Each pixel has its own colour, so a wrong flip in
    // either direction shows up.
    const unsigned char seen[2][2][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                         {{0, 0, 255, 255}, {255, 255, 255, 128}}};
    const int alphaBits = bits == 32 ? 8 : 0;
    // Type 2 is uncompressed true colour, and width and height are little-endian words at bytes 12
    // and 14. The last byte holds the alpha depth in its low bits and the origin above: 32 bits
    // with a top right origin give 8 + 0x10 + 0x20 = 0x38.
    std::vector<unsigned char> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, std::uint8_t(bits),
                                      std::uint8_t(alphaBits | (rightOrigin ? 0x10 : 0) | (topOrigin ? 0x20 : 0))};
    for (int stored = 0; stored < 2; ++stored)
        for (int column = 0; column < 2; ++column)
        {
            // Turns the stored position into the seen one. With a bottom left origin, stored row 0
            // is seen row 1, so blue comes first; with a right origin, column 0 is the right
            // pixel.
            const unsigned char* p = seen[topOrigin ? stored : 1 - stored][rightOrigin ? 1 - column : column];
            tga.insert(tga.end(), {p[2], p[1], p[0]});
            if (bits == 32)
                tga.push_back(p[3]);
        }
    return tga;
}

// The pixels of TargaFixture top row first, as a BitmapA holds them.
const std::vector<unsigned char> kTargaSeen = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

// Red rises across, green rises downwards and blue changes from pixel to pixel. The varied picture
// gives the compressed data some length, which matters because the damage test cuts and garbles it
// from the middle.
std::vector<unsigned char> JpegFixture()
{
    Magick::Image image(Magick::Geometry(64, 64), Magick::Color(0, 0, 0));
    // Direct class gives each pixel a colour of its own instead of an index into a colormap, which
    // the writes through the pixel view rely on.
    image.classType(Magick::DirectClass);
    {
        Magick::Pixels view(image);
        Magick::PixelPacket* p = view.get(0, 0, 64, 64);
        for (int i = 0; i < 64 * 64; ++i, ++p)
        {
            // The factors spread the values over the 16-bit quantum range without overflow: column
            // 63 gives 64512, and the largest blue is 255 * 256 = 65280.
            p->red = Magick::Quantum((i % 64) * 1024);
            p->green = Magick::Quantum((i / 64) * 1024);
            p->blue = Magick::Quantum(((i * 7) % 256) * 256);
        }
        // Hands the changed pixels back to the image, so it must run before the image is written.
        view.sync();
    }
    Magick::Blob blob;
    image.write(&blob, "JPEG");
    return FromBlob(blob);
}

// Rewrites the checksum of the PNG chunk that starts at pos.
void FixPngCrc(std::vector<unsigned char>& png, std::size_t pos)
{
    // PNG lengths are big-endian and count the data alone, without the type or the checksum.
    const std::uint32_t length = (std::uint32_t(png[pos]) << 24) | (std::uint32_t(png[pos + 1]) << 16) |
                                 (std::uint32_t(png[pos + 2]) << 8) | png[pos + 3];
    // The checksum covers type and data but not the length field. For the header chunk at 8 with
    // length 13, that is 17 bytes from 12 on, and the result goes to bytes 29 to 32.
    const std::uint32_t crc = std::uint32_t(crc32(0, &png[pos + 4], length + 4));
    for (int k = 0; k < 4; ++k)
        png[pos + 8 + length + k] = std::uint8_t(crc >> (24 - 8 * k));
}

// What RedOverBlue looks like after saving and loading: the same RGB pixels with the two rows
// exchanged.
const std::vector<unsigned char> kBlueOverRed = {0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0};

// GoogleTest builds a new fixture object for each test, so folder and recorded dialogs start out
// empty. The recorder sees nothing until a test installs it with ScopedGlobalUIServices.
class ImageFilesTest : public testing::Test
{
protected:
    // Runs once before the first test of the suite, since Magick++ has to be initialised before
    // its images are used.
    static void SetUpTestSuite() { Magick::InitializeMagick(nullptr); }

    // Decodes quietly: the last argument suppresses the report, so callers look at the return
    // value alone.
    bool Decode(const std::vector<unsigned char>& bytes, Bitmap& bitmap)
    {
        return LoadBitmapDecode(bytes.data(), int(bytes.size()), bitmap, true);
    }

    TempFolder folder_;
    RecordingUIServices services_;
};
} // namespace

TEST_F(ImageFilesTest, TypeListsOfferTheFiveFormats)
{
    // The list starts with a foreign entry to show that the call replaces what is there; appending
    // would give six entries.
    std::vector<VornFileType> read{VornFileType("xyz", "")};
    std::vector<VornFileType> write;
    GetUtilImageReadTypes(read);
    GetUtilImageWriteTypes(write);
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].description, "PNG files (*.png)");
    EXPECT_EQ(read[3].description, "Targa files (*.tga)");
    EXPECT_EQ(read[4].extensions, (std::vector<std::string>{"tiff", "tif"}));
    EXPECT_EQ(read[4].description, "TIFF files (*.tif, *.tiff)");
    // A type must stand at the same index in both lists, with the same text and extensions.
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(read[i].description, write[i].description);
        EXPECT_EQ(read[i].extensions, write[i].extensions);
    }
}

TEST_F(ImageFilesTest, SixteenBitSamplesAreCutToEightBits)
{
    Magick::Image image(Magick::Geometry(3, 1), Magick::Color(0, 0, 0));
    image.depth(16);
    image.classType(Magick::DirectClass);
    {
        Magick::Pixels view(image);
        Magick::PixelPacket* p = view.get(0, 0, 3, 1);
        // The expected bytes are the samples divided by 257 and cut: 65535 gives 255, 32768 gives
        // 127 (127.5 cut down) and 257 gives 1. Rounding, or a shift by 8 bits, would turn the
        // middle one into 128.
        const Magick::Quantum samples[3] = {65535, 32768, 257};
        for (int i = 0; i < 3; ++i)
            p[i].red = p[i].green = p[i].blue = samples[i];
        view.sync();
    }
    Magick::Blob blob;
    image.write(&blob, "PNG", 16);
    const std::vector<unsigned char> png = FromBlob(blob);
    // Makes sure the fixture really has 16 bits, or the test would prove nothing. The offset is 8
    // bytes of signature, 8 of chunk length and type, and 8 of width and height.
    ASSERT_EQ(png[24], 16); // bit depth in the header

    Bitmap bitmap;
    ASSERT_TRUE(Decode(png, bitmap));
    EXPECT_EQ(Pixels(bitmap), (std::vector<unsigned char>{255, 255, 255, 127, 127, 127, 1, 1, 1}));
}

TEST_F(ImageFilesTest, PaletteImagesLoadAsTheirColours)
{
    // The indexes 1, 0, 1 pick from the entries (10, 20, 30) and (200, 100, 50). The loader has to
    // deliver those colours, not the indexes.
    const std::vector<unsigned char> png =
        SimplePng(3, 1, PNG_FORMAT_RGB_COLORMAP, {1, 0, 1}, {10, 20, 30, 200, 100, 50});
    ASSERT_EQ(png[25], 3); // colour type: palette
    Bitmap bitmap;
    ASSERT_TRUE(Decode(png, bitmap));
    EXPECT_EQ(bitmap.GetNumChannels(), 3);
    EXPECT_EQ(Pixels(bitmap), (std::vector<unsigned char>{200, 100, 50, 10, 20, 30, 200, 100, 50}));
}

TEST_F(ImageFilesTest, AlphaIs255WhereThePictureIsOpaque)
{
    const std::vector<unsigned char> rgba =
        SimplePng(3, 1, PNG_FORMAT_RGBA, {1, 2, 3, 255, 0, 0, 0, 0, 40, 50, 60, 128});
    BitmapA withAlpha;
    ASSERT_TRUE(LoadBitmapADecode(rgba.data(), int(rgba.size()), withAlpha, true));
    EXPECT_EQ(Pixels(withAlpha)[3], 255);
    EXPECT_EQ(Pixels(withAlpha)[7], 0);
    EXPECT_EQ(Pixels(withAlpha)[11], 128);
    // The red of the half-transparent pixel must arrive as stored. Scaled by its alpha of 128 it
    // would be 20.
    EXPECT_EQ(Pixels(withAlpha)[8], 40);

    // This file has no alpha channel, so 255 has to be filled in. The target still holds the 3 x 1
    // picture from above, which must be replaced entirely, size included.
    const std::vector<unsigned char> opaque = SimplePng(1, 1, PNG_FORMAT_RGB, {9, 8, 7});
    ASSERT_TRUE(LoadBitmapADecode(opaque.data(), int(opaque.size()), withAlpha, true));
    EXPECT_EQ(Pixels(withAlpha), (std::vector<unsigned char>{9, 8, 7, 255}));

    Bitmap plain; // the same picture into a plain bitmap drops alpha
    ASSERT_TRUE(Decode(rgba, plain));
    // Three pixels of three bytes; with alpha kept it would be 12.
    EXPECT_EQ(plain.GetDataSize(), 9u);
}

TEST_F(ImageFilesTest, CmykPicturesArriveAsRgb)
{
    Magick::Image image(Magick::Geometry(4, 4), Magick::Color("red"));
    image.colorSpace(Magick::CMYKColorspace);
    Magick::Blob blob;
    image.write(&blob, "JPEG");
    Bitmap bitmap;
    ASSERT_TRUE(Decode(FromBlob(blob), bitmap));
    // The limits leave room for the losses of JPEG and of the way through CMYK, yet still tell red
    // from raw ink values taken as RGB.
    EXPECT_GT(bitmap.GetData()[0], 230);
    EXPECT_LT(bitmap.GetData()[1], 25);
    EXPECT_LT(bitmap.GetData()[2], 25);
}

TEST_F(ImageFilesTest, SavingPutsTheLastRowOnTopInEveryFormat)
{
    const Bitmap bitmap = RedOverBlue();
    // These formats are written without loss, so the bytes can be compared exactly; JPEG is
    // therefore not in the list.
    for (const char* name : {"a.png", "b.bmp", "c.tif", "d.tiff", "e.tga"})
    {
        const std::string path = folder_.File(name);
        ASSERT_TRUE(SaveBitmap(path, bitmap, ImageSettings(), true)) << name;
        Bitmap loaded;
        ASSERT_TRUE(LoadBitmapA(path, loaded, true)) << name;
        EXPECT_EQ(Pixels(loaded), kBlueOverRed) << name;
        // One flip must restore the saved bitmap, which shows that the row order is the sole
        // difference.
        ASSERT_TRUE(loaded.FlipVertically());
        EXPECT_EQ(Pixels(loaded), Pixels(bitmap)) << name;
    }
}

TEST_F(ImageFilesTest, TheNameChoosesTheWriter)
{
    const Bitmap bitmap = RedOverBlue();
    ScopedGlobalUIServices installed(services_);
    // Our PNG writer emits just these three chunks, so the chunk list tells which writer produced
    // a file.
    const std::vector<std::string> ours = {"IHDR", "IDAT", "IEND"};
    for (const char* name : {"a.png", "A.PNG"})
    {
        ASSERT_TRUE(SaveBitmap(folder_.File(name), bitmap, ImageSettings(), false));
        const std::vector<unsigned char> png = ReadAll(folder_.File(name));
        EXPECT_EQ(PngChunks(png), ours) << name;
        EXPECT_EQ(png[24], 8);
        EXPECT_EQ(png[25], 2); // RGB
    }

    // A name that is only the extension goes to the image library, which
    // adds chunks of its own.
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder_.Path().c_str()), 0);
    // The result is kept and checked after the old working directory is restored. A failing ASSERT
    // here would leave the test at once and the process in a folder about to be deleted.
    const bool saved = SaveBitmap(".png", bitmap, ImageSettings(), false);
    const std::vector<unsigned char> library = ReadAll(".png");
    ASSERT_EQ(chdir(previous), 0);
    ASSERT_TRUE(saved);
    // More than the 8-byte signature must be there, otherwise an empty file would also pass the
    // comparison below.
    ASSERT_GT(library.size(), 8u);
    EXPECT_NE(PngChunks(library), ours);

    for (const auto& [name, quality] : {std::pair<const char*, int>{"x.jpg", 95}, {"y.jpeg", 35}})
    {
        ImageSettings settings;
        settings.quality = quality;
        ASSERT_TRUE(SaveBitmap(folder_.File(name), bitmap, settings, false));
        const std::vector<unsigned char> jpeg = ReadAll(folder_.File(name));
        ASSERT_GE(jpeg.size(), 3u);
        EXPECT_EQ(jpeg[0], 0xff);
        EXPECT_EQ(jpeg[1], 0xd8);
        Magick::Image check;
        check.read(Magick::Blob(jpeg.data(), jpeg.size()), Magick::Geometry(), "JPEG");
        // A JPEG file has no field for its quality; the library estimates it from the quantisation
        // tables, so this shows that the setting reached the encoder.
        EXPECT_EQ(check.quality(), std::size_t(quality)) << name;
    }

    ASSERT_FALSE(SaveBitmap(folder_.File("z.gif"), bitmap, ImageSettings(), false));
    // One dialog in total also proves that the successful saves above reported nothing, as they
    // were not quiet either.
    ASSERT_EQ(services_.Dialogs().size(), 1u);
    EXPECT_EQ(services_.Dialogs()[0].info.title, "Save Failed!");
    EXPECT_FALSE(Exists(folder_.File("z.gif")));
}

TEST_F(ImageFilesTest, BitmapsWithAlphaAreNeverSaved)
{
    BitmapA bitmap;
    ASSERT_TRUE(bitmap.Create(2, 2, 3, 0));
    // The overloads for std::string and for a C string must both refuse, and neither may leave a
    // file.
    EXPECT_FALSE(SaveBitmap(folder_.File("a.png"), bitmap, false));
    EXPECT_FALSE(SaveBitmap(folder_.File("a.bmp").c_str(), bitmap, false));
    EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(ImageFilesTest, MissingFilesAreReportedUnlessQuiet)
{
    ScopedGlobalUIServices installed(services_);
    Bitmap bitmap;
    EXPECT_FALSE(LoadBitmapA(folder_.File("missing.png"), bitmap, true));
    EXPECT_TRUE(services_.Dialogs().empty());

    EXPECT_FALSE(LoadBitmapA(folder_.File("missing.png").c_str(), bitmap, false));
    // Still one dialog after two failed loads, because the quiet one added none.
    ASSERT_EQ(services_.Dialogs().size(), 1u);
    const auto& dialog = services_.Dialogs()[0];
    EXPECT_EQ(dialog.info.title, "Load Failed!");
    EXPECT_NE(dialog.info.message.find("missing.png"), std::string::npos);
    EXPECT_EQ(dialog.info.buttons, std::vector<std::string>{"Ok"});
    // Load reports set this flag, while the save report checked in
    // UnwritablePlacesAreReportedAndLeaveNothingBehind has it cleared.
    EXPECT_TRUE(dialog.stableState);
    EXPECT_TRUE(dialog.key.empty());
}

TEST_F(ImageFilesTest, DamagedFilesAreRefusedAndTheProgramGoesOn)
{
    const std::string good = folder_.File("good.png");
    ASSERT_TRUE(SaveBitmap(good, RedOverBlue(), ImageSettings(), true));
    std::vector<unsigned char> bytes = ReadAll(good);
    bytes.resize(bytes.size() / 2);
    const std::string truncated = folder_.File("truncated.png");
    WriteAll(truncated, bytes);

    // Without UI services the report is a warning, never the end of the process.
    Bitmap bitmap;
    // This part has to come before the recorder is installed, since the fallback to stderr is what
    // it checks.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadBitmapA(truncated, bitmap, false));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Load Failed!"), std::string::npos);

    ScopedGlobalUIServices installed(services_);
    BitmapA withAlpha;
    EXPECT_FALSE(LoadBitmapA(truncated.c_str(), withAlpha, false));
    const std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    WriteAll(folder_.File("junk.png"), junk);
    EXPECT_FALSE(LoadBitmapA(folder_.File("junk.png"), bitmap, false));
    EXPECT_FALSE(LoadBitmapADecode(junk.data(), int(junk.size()), withAlpha, false));
    // A null pointer with length 0 counts as bad data like any other: refused and reported, not
    // read.
    EXPECT_FALSE(LoadBitmapDecode(nullptr, 0, bitmap, false));
    // Counts the four loads since the recorder was installed: the truncated file, the junk file,
    // the junk in memory and the null data.
    ASSERT_EQ(services_.Dialogs().size(), 4u);
    for (const auto& dialog : services_.Dialogs())
        EXPECT_EQ(dialog.info.title, "Load Failed!");
}

TEST_F(ImageFilesTest, TargaOriginsAreApplied)
{
    struct Case
    {
        int bits;
        bool top;
        bool right;
    };
    const Case cases[] = {{24, false, false}, {24, true, false}, {32, false, false}, {32, true, false},
                          {24, false, true},  {32, true, true}};
    for (const Case& c : cases)
    {
        const std::string what = std::to_string(c.bits) + (c.top ? " top" : " bottom") + (c.right ? " right" : " left");
        const std::string path = folder_.File("fixture.tga");
        WriteAll(path, TargaFixture(c.bits, c.top, c.right));
        BitmapA loaded;
        ASSERT_TRUE(LoadBitmapA(path, loaded, true)) << what;
        std::vector<unsigned char> expected = kTargaSeen;
        // Byte 15 is the alpha of the last pixel. A 24-bit file cannot store its 128, so the
        // loader fills in 255.
        if (c.bits == 24)
            expected[15] = 255;
        EXPECT_EQ(Pixels(loaded), expected) << what;
    }
}

TEST_F(ImageFilesTest, SavedTargaFilesAreBottomUpAsTheirHeaderSays)
{
    // Bitmap row 0 (red) is the bottom of the picture, so it is stored first.
    const std::string path = folder_.File("saved.tga");
    ASSERT_TRUE(SaveBitmap(path, RedOverBlue(), ImageSettings(), true));
    const std::vector<unsigned char> tga = ReadAll(path);
    ASSERT_GE(tga.size(), 18u + 12u);
    EXPECT_EQ(tga[2], 2);     // uncompressed true colour
    EXPECT_EQ(tga[16], 24);   // bits per pixel
    // 0x20 would mean stored from the top and 0x10 from the right; both have to be clear to match
    // the stored order checked below.
    EXPECT_EQ(tga[17] & 0x30, 0); // origin bottom left
    // Byte 0 is the length of an optional ID text between header and pixels, so the pixels are
    // found even if the writer adds one.
    const std::size_t start = 18 + tga[0];
    const std::vector<unsigned char> stored(tga.begin() + long(start), tga.begin() + long(start) + 12);
    EXPECT_EQ(stored, (std::vector<unsigned char>{0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0})); // BGR
}

TEST_F(ImageFilesTest, LabTiffsArriveAsRgbOrAreRefused)
{
    // White, red and black in CIE L*a*b* (L scaled to 0..255, a and b signed).
    const std::vector<unsigned char> lab = {255, 0, 0, 136, 80, 67, 0, 0, 0};
    // The middle pixel has L = 136 * 100 / 255, about 53, with a = 80 and b = 67, which is sRGB
    // red.
    LibtiffFile(folder_.File("lab.tif"), PHOTOMETRIC_CIELAB, 8, 3, 3, 1, lab);
    Bitmap bitmap;
    ASSERT_TRUE(LoadBitmapA(folder_.File("lab.tif"), bitmap, true));
    const std::vector<unsigned char> rgb = Pixels(bitmap);
    const std::vector<unsigned char> expected = {255, 255, 255, 255, 0, 0, 0, 0, 0};
    ASSERT_EQ(rgb.size(), expected.size());
    // The conversion goes through rounded Lab values, so each byte may be off by up to 4.
    for (std::size_t i = 0; i < rgb.size(); ++i)
        EXPECT_NEAR(rgb[i], expected[i], 4) << "byte " << i;

    // The library knows no other Lab flavour and would hand out raw samples.
    ScopedGlobalUIServices installed(services_);
    // The same three colours in the ICC encoding, where a and b are stored with 128 added: 208
    // stands for 80 and 195 for 67.
    LibtiffFile(folder_.File("icclab.tif"), PHOTOMETRIC_ICCLAB, 8, 3, 3, 1,
                {255, 128, 128, 136, 208, 195, 0, 128, 128});
    EXPECT_FALSE(LoadBitmapA(folder_.File("icclab.tif"), bitmap, false));
    ASSERT_EQ(services_.Dialogs().size(), 1u);
    EXPECT_EQ(services_.Dialogs()[0].info.message,
              "\"" + folder_.File("icclab.tif") +
                  "\": The TIFF file uses a colour model that cannot be converted to RGB.");
    // A refused load must leave the picture of the earlier one in place.
    EXPECT_EQ(Pixels(bitmap), rgb);
}

TEST_F(ImageFilesTest, DamagedFilesAreRefusedWithWhatIsWrong)
{
    // These endings begin with a space because the table below puts the format name in front, as
    // in "The PNG" + endsEarly.
    const std::string endsEarly = " file ends before the picture is complete; it has probably been cut short.";
    const std::string badHeader = " file is damaged: its header does not describe a valid picture.";
    const std::string badData = " file is damaged: its picture data cannot be decoded.";

    std::vector<unsigned char> png;
    ASSERT_TRUE(SaveBitmap(folder_.File("good.png"), RedOverBlue(), ImageSettings(), true));
    png = ReadAll(folder_.File("good.png"));
    std::vector<unsigned char> pngCut(png.begin(), png.begin() + long(png.size() / 2));
    std::vector<unsigned char> pngCrc = png;
    // The end chunk takes the last 12 bytes and the checksum of the picture data the 4 before
    // them, so this flips a bit in the first stored checksum byte. It is left mismatched, unlike
    // in the header cases.
    pngCrc[png.size() - 16] ^= 0x40; // inside the picture data
    std::vector<unsigned char> pngHeader = png;
    pngHeader[16] = pngHeader[17] = pngHeader[18] = pngHeader[19] = 0; // width 0
    // The checksum is made right again so that the loader gets past it and has to judge the width
    // itself. The same goes for the huge picture below.
    FixPngCrc(pngHeader, 8);
    std::vector<unsigned char> pngHuge = png;
    // Bytes 17 and 21 are the second highest of width and height, so both sides become 0x007F0002
    // = 8323074, far above the 16384 the message allows.
    pngHuge[17] = pngHuge[21] = 0x7f; // 2^23 + 2 pixels a side
    FixPngCrc(pngHuge, 8);
    // A text chunk after the header that claims 2 GB the file does not hold.
    std::vector<unsigned char> pngOverrun = png;
    const unsigned char overrun[8] = {0x7f, 0xff, 0xff, 0xf0, 't', 'E', 'X', 't'};
    // Offset 33 is the end of the header chunk: 8 bytes of signature, then 4 of length, 4 of type,
    // 13 of data and 4 of checksum.
    pngOverrun.insert(pngOverrun.begin() + 33, overrun, overrun + 8);

    const std::vector<unsigned char> jpeg = JpegFixture();
    const std::vector<unsigned char> jpegCut(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2));
    std::vector<unsigned char> jpegGarbled = jpeg;
    // The file keeps its length, so the loader has to blame the data and not an early end.
    for (std::size_t i = jpeg.size() / 2; i < jpeg.size() / 2 + 40; ++i)
        jpegGarbled[i] ^= 0x55;

    ASSERT_TRUE(SaveBitmap(folder_.File("good.bmp"), RedOverBlue(), ImageSettings(), true));
    const std::vector<unsigned char> bmp = ReadAll(folder_.File("good.bmp"));
    // In a 24-bit BMP a row of 2 pixels has 6 bytes and 2 of padding, so cutting 4 bytes takes
    // picture data and not just padding.
    const std::vector<unsigned char> bmpCut(bmp.begin(), bmp.end() - 4);
    std::vector<unsigned char> bmpHeader = bmp;
    bmpHeader[28] = 7; // bits per pixel

    const std::vector<unsigned char> tga = TargaFixture(24, false, false);
    // Takes away exactly one 24-bit pixel.
    const std::vector<unsigned char> tgaCut(tga.begin(), tga.end() - 3);
    std::vector<unsigned char> tgaHeader = tga;
    tgaHeader[2] = 7; // no such image type

    const std::vector<unsigned char> tiff =
        LibtiffFile(folder_.File("good.tif"), PHOTOMETRIC_RGB, 8, 3, 4, 4, std::vector<unsigned char>(48, 90));
    std::vector<unsigned char> tiffOffset = tiff;
    // Points the strip 2 GB into a file that is far smaller, while the rest of the directory stays
    // valid.
    ASSERT_TRUE(PatchTiffTag(tiffOffset, TIFFTAG_STRIPOFFSETS, 0x80000000u));
    // Keeps the 8-byte header, whose directory offset now leads past the end.
    const std::vector<unsigned char> tiffCut(tiff.begin(), tiff.begin() + 12);

    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
        std::string message;
    };
    const Case cases[] = {
        {"cut.png", pngCut, "The PNG" + endsEarly},
        {"overrun.png", pngOverrun, "The PNG" + endsEarly},
        {"crc.png", pngCrc, "The PNG file is damaged: a checksum does not match its data."},
        {"header.png", pngHeader, "The PNG" + badHeader},
        {"huge.png", pngHuge,
         "The picture is larger than this program accepts (at most 16384 pixels a side and 128 million pixels)."},
        {"cut.jpg", jpegCut, "The JPEG" + endsEarly},
        {"garbled.jpg", jpegGarbled, "The JPEG" + badData},
        {"cut.bmp", bmpCut, "The BMP" + endsEarly},
        {"header.bmp", bmpHeader, "The BMP" + badHeader},
        {"cut.tga", tgaCut, "The Targa" + endsEarly},
        {"header.tga", tgaHeader, "The Targa" + badHeader},
        {"offset.tif", tiffOffset, "The TIFF file is damaged: it places picture data beyond the end of the file."},
        {"cut.tif", tiffCut, "The TIFF" + endsEarly},
        {"empty.tga", {}, "The file is empty."},
        {"text.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
         "The data is not a PNG, BMP, JPEG, Targa or TIFF image."},
    };
    ScopedGlobalUIServices installed(services_);
    for (const Case& c : cases)
    {
        const std::string path = folder_.File(c.name);
        WriteAll(path, c.bytes);
        BitmapA target;
        ASSERT_TRUE(target.Create(1, 1, 3, 0));
        // Four bytes for one pixel, as a BitmapA adds alpha to the 3 channels given to Create.
        // They must survive the failed load unchanged.
        const unsigned char marker[4] = {7, 8, 9, 10};
        target.Set(4, marker);
        // The count is taken anew in each round because the memory decode further down adds a
        // dialog of its own.
        const std::size_t before = services_.Dialogs().size();
        EXPECT_FALSE(LoadBitmapA(path, target, false)) << c.name;
        ASSERT_EQ(services_.Dialogs().size(), before + 1) << c.name;
        const auto& dialog = services_.Dialogs().back();
        EXPECT_EQ(dialog.info.title, "Load Failed!") << c.name;
        EXPECT_EQ(dialog.info.message, "\"" + path + "\": " + c.message) << c.name;
        EXPECT_EQ(Pixels(target), (std::vector<unsigned char>{7, 8, 9, 10})) << c.name;

        // The same bytes from memory tell the same, without the name (a
        // Targa picture is only known by its name).
        Bitmap fromMemory;
        if (!c.bytes.empty() && std::string(c.name).find(".tga") == std::string::npos)
        {
            EXPECT_FALSE(LoadBitmapDecode(c.bytes.data(), int(c.bytes.size()), fromMemory, false)) << c.name;
            EXPECT_EQ(services_.Dialogs().back().info.message, c.message) << c.name;
        }
        // Holds for the skipped cases too, where the bitmap was never touched.
        EXPECT_FALSE(fromMemory) << c.name;
    }
}

TEST_F(ImageFilesTest, SaveFailuresAreToldInOurWords)
{
    ScopedGlobalUIServices installed(services_);
    EXPECT_FALSE(SaveBitmap(folder_.File("wide.bmp"), Bitmap(20000, 1, 3, 0), ImageSettings(), false));
    ASSERT_EQ(services_.Dialogs().size(), 1u);
    EXPECT_EQ(services_.Dialogs()[0].info.title, "Save Failed!");
    // Unlike the load messages, this one does not begin with the quoted path.
    EXPECT_EQ(services_.Dialogs()[0].info.message, "The picture is too large to be saved.");
    EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(ImageFilesTest, TheContentWinsOverALyingExtension)
{
    const Bitmap bitmap = RedOverBlue();
    ASSERT_TRUE(SaveBitmap(folder_.File("real.png"), bitmap, ImageSettings(), true));
    ASSERT_TRUE(SaveBitmap(folder_.File("real.bmp"), bitmap, ImageSettings(), true));
    WriteAll(folder_.File("png-as.jpg"), ReadAll(folder_.File("real.png")));
    WriteAll(folder_.File("bmp-as.png"), ReadAll(folder_.File("real.bmp")));
    // Targa has no signature at its start, so the name can decide just when the content is not
    // recognised as another format.
    WriteAll(folder_.File("png-as.tga"), ReadAll(folder_.File("real.png")));
    for (const char* name : {"png-as.jpg", "bmp-as.png", "png-as.tga"})
    {
        Bitmap loaded;
        ASSERT_TRUE(LoadBitmapA(folder_.File(name), loaded, true)) << name;
        EXPECT_EQ(Pixels(loaded), kBlueOverRed) << name;
    }
}

TEST_F(ImageFilesTest, UnwritablePlacesAreReportedAndLeaveNothingBehind)
{
    ScopedGlobalUIServices installed(services_);
    const Bitmap bitmap = RedOverBlue();

    // Our PNG writer reports even when quiet.
    EXPECT_FALSE(SaveBitmap(folder_.File("no/such/folder/x.png"), bitmap, ImageSettings(), true));
    ASSERT_EQ(services_.Dialogs().size(), 1u);
    EXPECT_EQ(services_.Dialogs()[0].info.title, "Save Failed!");
    EXPECT_EQ(services_.Dialogs()[0].info.message, kCannotOpen);
    EXPECT_FALSE(services_.Dialogs()[0].stableState);

    // The library path is quiet when asked.
    EXPECT_FALSE(SaveBitmap(folder_.File("no/such/folder/x.bmp"), bitmap, ImageSettings(), true));
    // The count has not moved, so the quiet failure was not reported.
    EXPECT_EQ(services_.Dialogs().size(), 1u);
    EXPECT_FALSE(SaveBitmap(folder_.File("no/such/folder/x.bmp"), bitmap, ImageSettings(), false));
    ASSERT_EQ(services_.Dialogs().size(), 2u);
    EXPECT_EQ(services_.Dialogs()[1].info.message, kCannotOpen);

    // A name that cannot be replaced (a folder) fails without a stray file.
    ASSERT_EQ(mkdir(folder_.File("taken.png").c_str(), 0700), 0);
    EXPECT_FALSE(SaveBitmap(folder_.File("taken.png"), bitmap, ImageSettings(), true));
    // The folder itself is the one entry left, so a failed save has not left a temporary file
    // beside it.
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"taken.png"});
    // Removed here because the last check of this test expects an empty folder.
    rmdir(folder_.File("taken.png").c_str());

    // An empty bitmap writes nothing.
    EXPECT_FALSE(SaveBitmap(folder_.File("empty.png"), Bitmap(), ImageSettings(), true));
    EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(ImageFilesTest, SavingReplacesAnExistingFile)
{
    const std::string path = folder_.File("same.png");
    WriteAll(path, {'o', 'l', 'd'});
    ASSERT_TRUE(SaveBitmap(path, RedOverBlue(), ImageSettings(), true));
    Bitmap loaded;
    ASSERT_TRUE(LoadBitmapA(path, loaded, true));
    EXPECT_EQ(Pixels(loaded), kBlueOverRed);
    // A single entry shows that the old file was replaced and no helper file stayed behind.
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"same.png"});
}

TEST_F(ImageFilesTest, NamesAreOnlyEverFileNames)
{
    const Bitmap bitmap = RedOverBlue();
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The names are used bare from inside the folder, because a path in front would hide the
    // leading "|" that this test is about.
    ASSERT_EQ(chdir(folder_.Path().c_str()), 0);
    // ImageMagick's own file name syntax takes a leading "|" as a command to run and brackets as a
    // choice of frames. The names cover both PNG and formats written by the library.
    const std::vector<std::string> names = {"|touch piped.png", "|touch piped.bmp", "a[1].png", "b[0-2].tif",
                                            "c[0].jpg"};
    std::vector<bool> saved;
    std::vector<bool> loaded;
    for (const std::string& name : names)
    {
        // Results are collected first and checked once the working directory is restored, so a
        // failed check cannot leave the process in the wrong folder.
        saved.push_back(SaveBitmap(name, bitmap, ImageSettings(), true));
        Bitmap back;
        loaded.push_back(LoadBitmapA(name, back, true) && back.GetWidth() == 2);
    }
    ASSERT_EQ(chdir(previous), 0);
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_TRUE(saved[i]) << names[i];
        EXPECT_TRUE(loaded[i]) << names[i];
        EXPECT_TRUE(Exists(folder_.File(names[i]))) << names[i];
    }
    std::vector<std::string> present = folder_.Names();
    // Names() gives no fixed order, so both lists are sorted before they are compared.
    std::sort(present.begin(), present.end());
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(present, expected); // no "piped" file from a shell
}
