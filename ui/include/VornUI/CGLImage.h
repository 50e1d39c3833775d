#pragma once

class Bitmap;
class BitmapA;

// An OpenGL texture made from an image of any size: the texture extents are
// the smallest powers of two that hold it, the image sits in the top-left
// corner (its first row at t = 0) and the rest is black (transparent black
// for RGBA). The shares say where the image ends in texture coordinates.
// Every operation needs the caller's OpenGL context to be current.
class CGLImage
{
public:
    CGLImage() = default;
    CGLImage(const CGLImage&) = delete;
    CGLImage& operator=(const CGLImage&) = delete;
    ~CGLImage();

    // Replace the texture with one made from the image. False, with no
    // texture left, for an empty image, a layout other than RGB (or grey for
    // the Bitmap form, RGB plus alpha for the BitmapA form), an image larger
    // than the largest texture OpenGL takes, or an OpenGL error.
    bool Copy(const Bitmap& image);
    bool Copy(const BitmapA& image);
    // Deletes the texture, if any.
    void Clear();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    unsigned GetTexWidth() const { return texWidth; }
    unsigned GetTexHeight() const { return texHeight; }
    float GetfTexWidth() const { return shareX; }
    float GetfTexHeight() const { return shareY; }
    // The texture name; 0 for none.
    unsigned GetImage() const { return texture; }

private:
    bool Upload(int imageWidth, int imageHeight, bool alpha, const unsigned char* pixels,
                int sourceChannels);

    int width = 0;
    int height = 0;
    unsigned texWidth = 0;
    unsigned texHeight = 0;
    float shareX = 0.0f;
    float shareY = 0.0f;
    unsigned texture = 0;
};
