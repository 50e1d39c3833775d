#include <gtest/gtest.h>

#include <Magick++.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUtil/ImageFiles.h"

namespace
{
const char* const kCannotOpen = "Could not open file for writing - Invalid or ReadOnly Path selected.";

std::vector<unsigned char> Pixels(const Bitmap& bitmap)
{
    return std::vector<unsigned char>(bitmap.GetData(), bitmap.GetData() + bitmap.GetDataSize());
}

std::vector<unsigned char> FromBlob(const Magick::Blob& blob)
{
    const auto* data = static_cast<const unsigned char*>(blob.data());
    return std::vector<unsigned char>(data, data + blob.length());
}

// Encodes with libpng's simplified writer: our own fixtures, no files.
std::vector<unsigned char> SimplePng(int width, int height, png_uint_32 format, const std::vector<unsigned char>& pixels,
                                     const std::vector<unsigned char>& colormap = {})
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    image.colormap_entries = png_uint_32(colormap.size() / 3);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map));
    std::vector<unsigned char> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, map));
    png.resize(size);
    return png;
}

// Row 0 red, row 1 blue.
Bitmap RedOverBlue()
{
    Bitmap bitmap(2, 2, 3, 0);
    const unsigned char red[3] = {255, 0, 0};
    bitmap.Set(3, red);
    for (int i = 6; i < 12; i += 3)
    {
        bitmap.GetData()[i] = 0;
        bitmap.GetData()[i + 2] = 255;
    }
    return bitmap;
}

const std::vector<unsigned char> kBlueOverRed = {0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0};

class ImageFilesTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Magick::InitializeMagick(nullptr); }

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
    std::vector<VornFileType> read{VornFileType("xyz", "")};
    std::vector<VornFileType> write;
    GetUtilImageReadTypes(read);
    GetUtilImageWriteTypes(write);
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].description, "PNG files (*.png)");
    EXPECT_EQ(read[3].description, "Targa files (*.tga)");
    EXPECT_EQ(read[4].extensions, (std::vector<std::string>{"tiff", "tif"}));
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
        const Magick::Quantum samples[3] = {65535, 32768, 257};
        for (int i = 0; i < 3; ++i)
            p[i].red = p[i].green = p[i].blue = samples[i];
        view.sync();
    }
    Magick::Blob blob;
    image.write(&blob, "PNG", 16);
    const std::vector<unsigned char> png = FromBlob(blob);
    ASSERT_EQ(png[24], 16); // bit depth in the header

    Bitmap bitmap;
    ASSERT_TRUE(Decode(png, bitmap));
    EXPECT_EQ(Pixels(bitmap), (std::vector<unsigned char>{255, 255, 255, 127, 127, 127, 1, 1, 1}));
}

TEST_F(ImageFilesTest, PaletteImagesLoadAsTheirColours)
{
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
    EXPECT_EQ(Pixels(withAlpha)[8], 40);

    const std::vector<unsigned char> opaque = SimplePng(1, 1, PNG_FORMAT_RGB, {9, 8, 7});
    ASSERT_TRUE(LoadBitmapADecode(opaque.data(), int(opaque.size()), withAlpha, true));
    EXPECT_EQ(Pixels(withAlpha), (std::vector<unsigned char>{9, 8, 7, 255}));

    Bitmap plain; // the same picture into a plain bitmap drops alpha
    ASSERT_TRUE(Decode(rgba, plain));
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
    EXPECT_GT(bitmap.GetData()[0], 230);
    EXPECT_LT(bitmap.GetData()[1], 25);
    EXPECT_LT(bitmap.GetData()[2], 25);
}

TEST_F(ImageFilesTest, SavingPutsTheLastRowOnTopInEveryFormat)
{
    const Bitmap bitmap = RedOverBlue();
    for (const char* name : {"a.png", "b.bmp", "c.tif", "d.tiff", "e.tga"})
    {
        const std::string path = folder_.File(name);
        ASSERT_TRUE(SaveBitmap(path, bitmap, ImageSettings(), true)) << name;
        Bitmap loaded;
        ASSERT_TRUE(LoadBitmapA(path, loaded, true)) << name;
        EXPECT_EQ(Pixels(loaded), kBlueOverRed) << name;
        ASSERT_TRUE(loaded.FlipVertically());
        EXPECT_EQ(Pixels(loaded), Pixels(bitmap)) << name;
    }
}

TEST_F(ImageFilesTest, TheNameChoosesTheWriter)
{
    const Bitmap bitmap = RedOverBlue();
    ScopedGlobalUIServices installed(services_);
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
    const bool saved = SaveBitmap(".png", bitmap, ImageSettings(), false);
    const std::vector<unsigned char> library = ReadAll(".png");
    ASSERT_EQ(chdir(previous), 0);
    ASSERT_TRUE(saved);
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
        EXPECT_EQ(check.quality(), std::size_t(quality)) << name;
    }

    ASSERT_FALSE(SaveBitmap(folder_.File("z.gif"), bitmap, ImageSettings(), false));
    ASSERT_EQ(services_.Dialogs().size(), 1u);
    EXPECT_EQ(services_.Dialogs()[0].info.title, "Save Failed!");
    EXPECT_FALSE(Exists(folder_.File("z.gif")));
}

TEST_F(ImageFilesTest, BitmapsWithAlphaAreNeverSaved)
{
    BitmapA bitmap;
    ASSERT_TRUE(bitmap.Create(2, 2, 3, 0));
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
    ASSERT_EQ(services_.Dialogs().size(), 1u);
    const auto& dialog = services_.Dialogs()[0];
    EXPECT_EQ(dialog.info.title, "Load Failed!");
    EXPECT_NE(dialog.info.message.find("missing.png"), std::string::npos);
    EXPECT_EQ(dialog.info.buttons, std::vector<std::string>{"Ok"});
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
    EXPECT_FALSE(LoadBitmapDecode(nullptr, 0, bitmap, false));
    ASSERT_EQ(services_.Dialogs().size(), 4u);
    for (const auto& dialog : services_.Dialogs())
        EXPECT_EQ(dialog.info.title, "Load Failed!");
}

TEST_F(ImageFilesTest, TheContentWinsOverALyingExtension)
{
    const Bitmap bitmap = RedOverBlue();
    ASSERT_TRUE(SaveBitmap(folder_.File("real.png"), bitmap, ImageSettings(), true));
    ASSERT_TRUE(SaveBitmap(folder_.File("real.bmp"), bitmap, ImageSettings(), true));
    WriteAll(folder_.File("png-as.jpg"), ReadAll(folder_.File("real.png")));
    WriteAll(folder_.File("bmp-as.png"), ReadAll(folder_.File("real.bmp")));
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
    EXPECT_EQ(services_.Dialogs().size(), 1u);
    EXPECT_FALSE(SaveBitmap(folder_.File("no/such/folder/x.bmp"), bitmap, ImageSettings(), false));
    ASSERT_EQ(services_.Dialogs().size(), 2u);
    EXPECT_EQ(services_.Dialogs()[1].info.message, kCannotOpen);

    // A name that cannot be replaced (a folder) fails without a stray file.
    ASSERT_EQ(mkdir(folder_.File("taken.png").c_str(), 0700), 0);
    EXPECT_FALSE(SaveBitmap(folder_.File("taken.png"), bitmap, ImageSettings(), true));
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"taken.png"});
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
    EXPECT_EQ(folder_.Names(), std::vector<std::string>{"same.png"});
}

TEST_F(ImageFilesTest, NamesAreOnlyEverFileNames)
{
    const Bitmap bitmap = RedOverBlue();
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder_.Path().c_str()), 0);
    const std::vector<std::string> names = {"|touch piped.png", "|touch piped.bmp", "a[1].png", "b[0-2].tif",
                                            "c[0].jpg"};
    std::vector<bool> saved;
    std::vector<bool> loaded;
    for (const std::string& name : names)
    {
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
    std::sort(present.begin(), present.end());
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(present, expected); // no "piped" file from a shell
}
