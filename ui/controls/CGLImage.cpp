/*
 * Turns bitmaps into OpenGL textures whose sides are powers of two. The Copy overloads check the
 * channel count and hand the pixels to Upload, which pads them in a staging buffer, sends them and
 * notes what share of the texture the image fills. An earlier texture is deleted on each Copy,
 * even one that fails. Copying, clearing and destroying a loaded image all call OpenGL, so its
 * context must be current.
 */
#include "VornUI/CGLImage.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>
#include <new>
#include <vector>

namespace
{
// The smallest power of two not below n (n >= 1 and below 2^31).
unsigned TextureExtent(int n)
{
    // 100 climbs through the powers to 128, while 64 stays 64.
    unsigned extent = 1;
    while (extent < static_cast<unsigned>(n))
        extent <<= 1;
    return extent;
}

bool ReportGLError()
{
    bool found = false;
    // glGetError hands out one pending error at a time, so it is called until none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
    {
        dprintf("Error : %s\n", reinterpret_cast<const char*>(gluErrorString(error)));
        found = true;
    }
    return found;
}
} // namespace

CGLImage::~CGLImage()
{
    Clear();
}

void CGLImage::Clear()
{
    // Name 0 means no texture, so clearing twice does nothing the second time.
    if (texture == 0)
        return;
    const GLuint name = texture;
    glDeleteTextures(1, &name);
    texture = 0;
}

bool CGLImage::Copy(const Bitmap& image)
{
    const int channels = image.GetNumChannels();
    if (channels != 3 && channels != 1)
    {
        Clear();
        return false;
    }
    return Upload(image.GetWidth(), image.GetHeight(), false, image.GetData(), channels);
}

bool CGLImage::Copy(const BitmapA& image)
{
    if (image.GetNumChannels() != 3)
    {
        Clear();
        return false;
    }
    // The three colour channels are followed by alpha, which makes four bytes per source pixel.
    return Upload(image.GetWidth(), image.GetHeight(), true, image.GetData(), 4);
}

bool CGLImage::Upload(int imageWidth, int imageHeight, bool alpha, const unsigned char* pixels,
                      int sourceChannels)
{
    // From here an early return leaves no texture, though width and height already hold the new
    // size.
    Clear();
    width = imageWidth;
    height = imageHeight;
    if (pixels == nullptr || imageWidth <= 0 || imageHeight <= 0)
        return false;

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest <= 0 || imageWidth > largest || imageHeight > largest)
        return false;

    // Empties errors left by earlier calls, so that the check after glTexImage2D reports this
    // upload alone.
    ReportGLError();
    const unsigned extentX = TextureExtent(imageWidth);
    const unsigned extentY = TextureExtent(imageHeight);
    const std::size_t texelBytes = alpha ? 4 : 3;

    // Staging image of the texture's extents, zero (black, transparent)
    // outside the image.
    std::vector<unsigned char> staging;
    try
    {
        staging.assign(static_cast<std::size_t>(extentX) * extentY * texelBytes, 0);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    for (int y = 0; y < imageHeight; ++y)
    {
        // Source rows are packed, while staging rows span the whole texture. For an RGB image 100
        // wide, row 1 is read at byte 300 and written at byte 384.
        const unsigned char* from = pixels + static_cast<std::size_t>(y) * imageWidth * sourceChannels;
        unsigned char* to = staging.data() + static_cast<std::size_t>(y) * extentX * texelBytes;
        // A single-channel value fills all bytes of its texel: 90 becomes 90, 90, 90.
        if (sourceChannels == 1)
            for (int x = 0; x < imageWidth; ++x)
                std::memset(to + x * texelBytes, from[x], texelBytes);
        else
            std::memcpy(to, from, static_cast<std::size_t>(imageWidth) * texelBytes);
    }

    GLuint name = 0;
    glGenTextures(1, &name);
    texture = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

    // Rows of narrow RGB textures are not 4-byte aligned.
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    // Staging rows have no padding, so OpenGL must not assume any. The caller's setting is put
    // back after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = alpha ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(extentX),
                 static_cast<GLsizei>(extentY), 0, format, GL_UNSIGNED_BYTE, staging.data());
    const bool failed = ReportGLError();
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);

    texWidth = extentX;
    texHeight = extentY;
    // Texture coordinates must stop at these shares to leave out the padding. An image of 100 x 50
    // in a 128 x 64 texture gives 0.78125 for both.
    shareX = static_cast<float>(imageWidth) / static_cast<float>(extentX);
    shareY = static_cast<float>(imageHeight) / static_cast<float>(extentY);
    return !failed;
}
