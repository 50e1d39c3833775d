/*
 * Checks the conversions between colours, bitmaps with and without alpha, and wxImage. Small
 * images are built from literal bytes, converted, and compared byte by byte, so the expected
 * vectors spell out the memory layout: channels interleaved, with alpha as the last byte of a
 * pixel in BitmapA. The bool results are tested too, with ASSERT_TRUE where later lines read the
 * target. Colour channels are doubles, with 1.0 standing for byte 255.
 */
#include "VornUI/ColourBytes.h"
#include "VornUI/RasterConvert.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <vector>

namespace
{

// Widens the bytes to int for comparison with plain literals. The whole data block is taken, so a
// target of the wrong size fails just as a wrong byte does.
std::vector<int> BytesOf(const Bitmap& bitmap)
{
    return std::vector<int>(bitmap.GetData(), bitmap.GetData() + bitmap.GetDataSize());
}

// The length is worked out from three bytes per pixel. wxImage keeps alpha in a separate buffer,
// so alpha would not show up here.
std::vector<int> BytesOf(const wxImage& image)
{
    return std::vector<int>(image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3);
}

// The list must not be longer than the bitmap's data, because std::copy does not check the
// destination.
Bitmap Filled(int width, int height, int channels, std::vector<unsigned char> bytes)
{
    Bitmap bitmap(width, height, channels, 0);
    std::copy(bytes.begin(), bytes.end(), bitmap.GetData());
    return bitmap;
}

// The channel count leaves alpha out: 2 x 1 with 3 channels takes 2 * 4 = 8 bytes.
BitmapA FilledA(int width, int height, int channels, std::vector<unsigned char> bytes)
{
    BitmapA bitmap(width, height, channels, 0);
    std::copy(bytes.begin(), bytes.end(), bitmap.GetData());
    return bitmap;
}

wxImage Image(int width, int height, std::vector<unsigned char> bytes)
{
    // With false, wxImage leaves the new pixels uncleared, so the list has to supply all width *
    // height * 3 bytes.
    wxImage image(width, height, false);
    std::copy(bytes.begin(), bytes.end(), image.GetData());
    return image;
}

} // namespace

TEST(ColourBytes, RoundAndKeepTheLowEightBits)
{
    // Values out of range wrap instead of being clamped: 2.0 gives 510, whose low eight bits are
    // 254, and 300 / 255.0 gives 300 - 256 = 44. Within the range the byte is rounded: 0.5 gives
    // 127.5 and becomes 128, 0.997 gives 254.2 and becomes 254, 0.999 gives 254.7 and becomes 255.
    const struct
    {
        double channel;
        int byte;
    } cases[] = {{1.0, 255}, {0.5, 128}, {0.0, 0}, {2.0, 254}, {300 / 255.0, 44}, {-5 * ByteToChannelScale, 251},
                 {0.997, 254}, {0.999, 255}, {1e300, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ChannelToByte(c.channel), c.byte) << c.channel;
}

// Every byte survives the way through a channel and back, on each path.
TEST(ColourBytes, EveryByteSurvivesAChannel)
{
    for (int v = 0; v < 256; ++v)
    {
        const auto byte = static_cast<unsigned char>(v);
        EXPECT_EQ(ChannelToByte(ByteToChannel(byte)), byte) << v;
        // Green runs opposite to red and blue, so a conversion that mixed it up with either of
        // them would fail.
        const wxColour colour(byte, static_cast<unsigned char>(255 - v), byte);
        EXPECT_EQ(CtoWxC(WxCtoC(colour)), colour) << v;
        EXPECT_EQ(CAtoWxC(WxCtoCA(colour)), colour) << v;
    }
}

TEST(RasterConvert, ColoursConvert)
{
    // 0.49 * 255 is 124.95, which rounds to 125; cutting it off would give 124.
    EXPECT_EQ(CtoWxC(Color(1.0, 0.49, 0.0)), wxColour(255, 125, 0));
    EXPECT_EQ(CtoWxC(Color(2.0, 0.0, 0.0)), wxColour(254, 0, 0));
    // The alpha of 0.1 is dropped: the expected wxColour is built from three components and is
    // therefore opaque.
    EXPECT_EQ(CAtoWxC(ColorA(0.0, 1.0, 0.5, 0.1)), wxColour(0, 255, 128));
    // The exact comparison works because the expected value uses the same scale factor. The next
    // check compares with the decimal 0.2 and allows for the last bits of the double.
    EXPECT_EQ(WxCtoCA(wxColour(255, 0, 51)), ColorA(1.0, 0.0, 51 * ByteToChannelScale, 1.0));
    EXPECT_NEAR(WxCtoCA(wxColour(255, 0, 51)).b, 0.2, 1e-15);
    EXPECT_EQ(WxCtoC(wxColour(0, 255, 0)), Color(0.0, 1.0, 0.0));
    EXPECT_EQ(CtoCA(Color(0.1, 0.2, 0.3)), ColorA(0.1, 0.2, 0.3, 1.0));
    EXPECT_EQ(CAtoC(ColorA(0.1, 0.2, 0.3, 0.4)), Color(0.1, 0.2, 0.3));
}

TEST(RasterConvert, WxImageToBitmapsAndBack)
{
    const wxImage image = Image(2, 1, {1, 2, 3, 4, 5, 6});

    // The target starts with another size and channel count, so the conversion has to reshape it
    // and not just fill it.
    Bitmap bitmap(7, 7, 1, 0);
    ASSERT_TRUE(ConvertTo(bitmap, image));
    EXPECT_EQ(bitmap.GetNumChannels(), 3);
    EXPECT_EQ(BytesOf(bitmap), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    BitmapA withAlpha;
    ASSERT_TRUE(ConvertTo(withAlpha, image));
    // The image has no alpha, so each pixel gets 255 as its fourth byte.
    EXPECT_EQ(BytesOf(withAlpha), (std::vector<int>{1, 2, 3, 255, 4, 5, 6, 255}));

    wxImage back(5, 5);
    ASSERT_TRUE(ConvertTo(back, bitmap));
    EXPECT_EQ(BytesOf(back), BytesOf(image));
    // Alpha is cut away without being multiplied in: the first pixel keeps 9, 8, 7 although its
    // alpha is 0.
    ASSERT_TRUE(ConvertTo(back, FilledA(2, 1, 3, {9, 8, 7, 0, 6, 5, 4, 1})));
    EXPECT_EQ(BytesOf(back), (std::vector<int>{9, 8, 7, 6, 5, 4}));

    wxImage grey;
    // wxImage has no single-channel form, so the grey byte is repeated for red, green and blue.
    // The alpha of a grey BitmapA is dropped here as well.
    ASSERT_TRUE(ConvertTo(grey, Filled(1, 1, 1, {77})));
    EXPECT_EQ(BytesOf(grey), (std::vector<int>{77, 77, 77}));
    ASSERT_TRUE(ConvertTo(grey, FilledA(1, 1, 1, {66, 0})));
    EXPECT_EQ(BytesOf(grey), (std::vector<int>{66, 66, 66}));

    // Refused are four channels, two channels beside alpha, an empty bitmap and an invalid
    // wxImage.
    wxImage refused;
    EXPECT_FALSE(ConvertTo(refused, Bitmap(1, 1, 4, 0)));
    EXPECT_FALSE(ConvertTo(refused, BitmapA(1, 1, 2, 0)));
    EXPECT_FALSE(ConvertTo(refused, Bitmap()));
    EXPECT_FALSE(ConvertTo(bitmap, wxImage()));
}

TEST(RasterConvert, BitmapToBitmapAAndBack)
{
    // The alphas 10 and 20 are lost on the way to Bitmap, so the way back yields 255 for both.
    const BitmapA source = FilledA(2, 1, 3, {1, 2, 3, 10, 4, 5, 6, 20});
    Bitmap plain;
    ASSERT_TRUE(ConvertTo(plain, source));
    EXPECT_EQ(BytesOf(plain), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(plain.hasDepth());

    BitmapA again;
    ASSERT_TRUE(ConvertTo(again, plain));
    EXPECT_EQ(BytesOf(again), (std::vector<int>{1, 2, 3, 255, 4, 5, 6, 255}));

    BitmapA grey;
    // One channel stays one channel; each grey byte is just followed by its alpha.
    ASSERT_TRUE(ConvertTo(grey, Filled(2, 1, 1, {7, 8})));
    EXPECT_EQ(BytesOf(grey), (std::vector<int>{7, 255, 8, 255}));

    Bitmap depth;
    // The last constructor argument asks for a depth buffer, and the target takes that over along
    // with the pixels.
    ASSERT_TRUE(ConvertTo(depth, BitmapA(2, 2, 3, 1)));
    EXPECT_TRUE(depth.hasDepth());
}

TEST(RasterConvert, CopiesAreDeep)
{
    Bitmap source = Filled(1, 2, 3, {1, 2, 3, 4, 5, 6});
    Bitmap target;
    ASSERT_TRUE(Copy(target, source));
    // Changing the source after the copy shows that the target has pixels of its own.
    source.GetData()[0] = 99;
    EXPECT_EQ(BytesOf(target), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    BitmapA withDepth(1, 1, 3, 1);
    withDepth.GetDepthData()[0] = 4.5;
    BitmapA copy;
    ASSERT_TRUE(Copy(copy, withDepth));
    ASSERT_TRUE(copy.hasDepth());
    EXPECT_EQ(copy.GetDepthData()[0], 4.5);

    wxImage a = Image(1, 1, {1, 2, 3});
    wxImage b;
    ASSERT_TRUE(Copy(b, a));
    // IsSameAs comes from wxObject and compares the reference-counted data pointers. For wxImage
    // the copy is therefore expected to share the source's data, unlike the bitmaps above.
    EXPECT_TRUE(b.IsSameAs(a));
}

TEST(RasterConvert, FillsWriteTheColourBytes)
{
    Bitmap rgb(2, 1, 3, 0);
    ASSERT_TRUE(ClearBitmap(rgb, Color(1.0, 0.5, 0.0)));
    EXPECT_EQ(BytesOf(rgb), (std::vector<int>{255, 128, 0, 255, 128, 0}));

    Bitmap grey(2, 1, 1, 0);
    ASSERT_TRUE(ClearBitmap(grey, Color(1.0, 0.5, 0.0)));
    // The colour bytes are 255, 128 and 0, and 383 / 3 cut off is 127. Averaging the channels
    // first would give 0.5, which rounds to 128.
    EXPECT_EQ(BytesOf(grey), (std::vector<int>{127, 127}));

    BitmapA rgba(1, 1, 3, 0);
    // A Color has no alpha, so the fill writes 255; a ColorA brings its own, here 0.5 and thus
    // 128.
    ASSERT_TRUE(ClearBitmap(rgba, Color(0.0, 1.0, 0.0)));
    EXPECT_EQ(BytesOf(rgba), (std::vector<int>{0, 255, 0, 255}));
    ASSERT_TRUE(ClearBitmap(rgba, ColorA(0.0, 0.0, 1.0, 0.5)));
    EXPECT_EQ(BytesOf(rgba), (std::vector<int>{0, 0, 255, 128}));

    BitmapA greyA(1, 1, 1, 0);
    ASSERT_TRUE(ClearBitmap(greyA, ColorA(1.0, 1.0, 1.0, 0.0)));
    EXPECT_EQ(BytesOf(greyA), (std::vector<int>{255, 0}));

    // A bitmap without pixels or with two channels is refused, as is an invalid wxImage further
    // down.
    Bitmap empty;
    EXPECT_FALSE(ClearBitmap(empty, Color(1.0, 1.0, 1.0)));
    Bitmap twoChannels(1, 1, 2, 0);
    EXPECT_FALSE(ClearBitmap(twoChannels, Color(1.0, 1.0, 1.0)));

    wxImage image(2, 2);
    ASSERT_TRUE(ClearwxImage(image, Color(0.2, 0.4, 0.6)));
    // 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153. The samples come from the last and the first
    // pixel, so the fill has to reach both ends.
    EXPECT_EQ(image.GetRed(1, 1), 51);
    EXPECT_EQ(image.GetGreen(1, 1), 102);
    EXPECT_EQ(image.GetBlue(0, 0), 153);
    wxImage invalid;
    EXPECT_FALSE(ClearwxImage(invalid, Color(1.0, 1.0, 1.0)));
}
