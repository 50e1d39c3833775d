/*
 * Uploads small bitmaps into OpenGL textures and compares size, coverage and bytes with the
 * source. Fill gives each pixel bytes derived from its position, Copy makes the texture, and
 * ReadTexture fetches level 0 back, so a shifted row or swapped channel shows as a wrong number.
 * The last test does the same for whole caches of images keyed by state. GL calls need a current
 * context, which is why the tests run on GLContextFixture.
 */
#include "VornTesting/GLContextFixture.h"
#include "VornUI/CGLImage.h"
#include "VornUI/CopyImageCache.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornGLTextureCache.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <GL/gl.h>

#include <vector>

namespace
{
using CGLImageTest = GLContextFixture;

// The texture's level 0 as tightly packed bytes.
std::vector<unsigned char> ReadTexture(const CGLImage& image, bool alpha)
{
    const std::size_t texel = alpha ? 4 : 3;
    std::vector<unsigned char> bytes(image.GetTexWidth() * image.GetTexHeight() * texel);
    glBindTexture(GL_TEXTURE_2D, image.GetImage());
    // GL pads each row it returns to four bytes by default. A one-texel RGB row would then take 4
    // bytes instead of 3, and the read would run past the end of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

// Every pixel a colour of its own: red = x, green = y, blue = 7.
void Fill(Bitmap& image, int stride)
{
    unsigned char* data = image.GetData();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            // The stride is bytes per pixel, not per row, and rows follow each other without
            // padding. With width 100 and stride 4, pixel (99, 29) starts at (29 * 100 + 99) * 4 =
            // 11996.
            unsigned char* pixel = data + (static_cast<std::size_t>(y) * image.GetWidth() + x) * stride;
            pixel[0] = static_cast<unsigned char>(x);
            pixel[1] = static_cast<unsigned char>(y);
            pixel[2] = 7;
            // A non-zero alpha keeps copied pixels distinct from the all-zero padding.
            if (stride == 4)
                pixel[3] = 200;
        }
}
} // namespace

TEST_F(CGLImageTest, ImageIsPaddedToPowersOfTwo)
{
    BitmapA image(100, 30, 3, 0);
    Fill(image, 4);
    CGLImage texture;
    ASSERT_TRUE(texture.Copy(image));
    EXPECT_EQ(texture.GetWidth(), 100);
    EXPECT_EQ(texture.GetHeight(), 30);
    EXPECT_EQ(texture.GetTexWidth(), 128u);
    EXPECT_EQ(texture.GetTexHeight(), 32u);
    // The fractions say how much of the padded texture the image covers: 100 / 128 and 30 / 32.
    EXPECT_FLOAT_EQ(texture.GetfTexWidth(), 0.78125f);
    EXPECT_FLOAT_EQ(texture.GetfTexHeight(), 0.9375f);
    EXPECT_TRUE(glIsTexture(texture.GetImage()));

    const std::vector<unsigned char> bytes = ReadTexture(texture, true);
    auto at = [&](int x, int y) { return &bytes[(static_cast<std::size_t>(y) * 128 + x) * 4]; };
    // The image's last pixel, then its first padding column and first padding row, pin down the
    // border on both sides.
    EXPECT_EQ(std::vector<unsigned char>(at(99, 29), at(99, 29) + 4),
              (std::vector<unsigned char>{99, 29, 7, 200}));
    EXPECT_EQ(std::vector<unsigned char>(at(100, 0), at(100, 0) + 4),
              (std::vector<unsigned char>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<unsigned char>(at(0, 30), at(0, 30) + 4),
              (std::vector<unsigned char>{0, 0, 0, 0}));

    // A second Copy into the same object replaces the first. 64 is already a power of two, so
    // nothing is padded and the image covers the whole texture.
    BitmapA square(64, 64, 3, 0);
    ASSERT_TRUE(texture.Copy(square));
    EXPECT_EQ(texture.GetTexWidth(), 64u);
    EXPECT_FLOAT_EQ(texture.GetfTexWidth(), 1.0f);
    EXPECT_FLOAT_EQ(texture.GetfTexHeight(), 1.0f);

    // The name has to be saved first, because GetImage returns 0 after Clear.
    const unsigned name = texture.GetImage();
    texture.Clear();
    EXPECT_EQ(texture.GetImage(), 0u);
    EXPECT_FALSE(glIsTexture(name));
}

// Rows of 3, 6 and 9 bytes are not multiples of four, so an upload with GL's default row alignment
// would read every row after the first from the wrong place.
TEST_F(CGLImageTest, NarrowRgbRowsKeepTheirBytes)
{
    for (const int width : {1, 2, 3})
    {
        Bitmap image(width, 3, 3, 0);
        Fill(image, 3);
        CGLImage texture;
        ASSERT_TRUE(texture.Copy(image)) << width;
        // Rows read back are as wide as the texture, which may be wider than the image.
        const unsigned texWidth = texture.GetTexWidth();
        const std::vector<unsigned char> bytes = ReadTexture(texture, false);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
            {
                const unsigned char* pixel = &bytes[(static_cast<std::size_t>(y) * texWidth + x) * 3];
                EXPECT_EQ(pixel[0], x);
                EXPECT_EQ(pixel[1], y);
                EXPECT_EQ(pixel[2], 7);
            }
    }
}

TEST_F(CGLImageTest, GreyBitmapsBecomeRgbAndEmptyImagesAreRefused)
{
    Bitmap grey(2, 2, 1, 0);
    // One byte per pixel in a 2 x 2 image makes index 3 the pixel (1, 1). Its green byte in the
    // RGB texture is (1 * 2 + 1) * 3 + 1 = 10.
    grey.GetData()[3] = 90;
    CGLImage texture;
    ASSERT_TRUE(texture.Copy(grey));
    const std::vector<unsigned char> bytes = ReadTexture(texture, false);
    EXPECT_EQ(bytes[(1 * 2 + 1) * 3 + 1], 90);

    // A refused copy also drops the texture held from before, so the name goes back to 0.
    EXPECT_FALSE(texture.Copy(BitmapA()));
    EXPECT_EQ(texture.GetImage(), 0u);
    EXPECT_FALSE(texture.Copy(Bitmap(4, 4, 2, 0)));
    EXPECT_EQ(texture.GetImage(), 0u);
}

TEST_F(CGLImageTest, TextureCacheCopiesEveryStateOfTheSource)
{
    VornBitmapACache empty;
    VornGLTextureCache target;
    EXPECT_FALSE(CopyImageCache(target, empty));
    std::vector<VORNIMAGETYPE> states;
    target.GetStates(states);
    EXPECT_TRUE(states.empty());

    VornBitmapACache source;
    // The cache takes over the new bitmap; the test never deletes it.
    source.AssignImageOwn(VORNIMAGE_OFF, new BitmapA(5, 3, 3, 0));
    source.AssignImageOwn(VORNIMAGE_ON, new BitmapA(5, 3, 3, 0));
    EXPECT_TRUE(CopyImageCache(target, source));
    target.GetStates(states);
    EXPECT_EQ(states, (std::vector<VORNIMAGETYPE>{VORNIMAGE_OFF, VORNIMAGE_ON}));
    EXPECT_EQ(target.GetWidth(), 5);
    EXPECT_EQ(target.GetHeight(), 3);
    const CGLImage* on = nullptr;
    ASSERT_TRUE(target.GetImage(VORNIMAGE_ON, on));
    // A width of 5 is padded to 8, as for a single image.
    EXPECT_EQ(on->GetTexWidth(), 8u);
    EXPECT_FALSE(target.CopyConvertImage(VORNIMAGE_OFF, nullptr));
}
