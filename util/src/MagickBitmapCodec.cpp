#include "MagickBitmapCodec.h"

#include <Magick++.h>
#include <algorithm>
#include <climits>
#include <new>

#include "MagickSetup.h"

namespace
{
unsigned char SampleToByte(unsigned sample)
{
    return static_cast<unsigned char>(sample * 255u / 65535u);
}

Magick::Quantum ByteToSample(unsigned char byte)
{
    return static_cast<Magick::Quantum>(byte * 257u);
}

Magick::Quantum ShadeToSample(double shade)
{
    if (!(shade > 0.0))
        return 0;
    if (shade >= 1.0)
        return 65535;
    return static_cast<Magick::Quantum>(shade * 65535.0 + 0.5);
}

void CopyBlob(const Magick::Blob& blob, std::vector<unsigned char>& out)
{
    const auto* bytes = static_cast<const unsigned char*>(blob.data());
    out.assign(bytes, bytes + blob.length());
}

// An 8-bit opaque canvas ready to be filled through a pixel view.
Magick::Image MakeCanvas(int width, int height)
{
    Magick::Image image(Magick::Geometry(std::size_t(width), std::size_t(height)), Magick::Color(0, 0, 0));
    image.classType(Magick::DirectClass);
    image.depth(8);
    return image;
}

void ReadFirstPicture(Magick::Image& image, const unsigned char* data, std::size_t size, ImageCoder coder)
{
    const Magick::Blob blob(data, size);
    image.subRange(1);
    try
    {
        image.read(blob, Magick::Geometry(), MagickCoderName(coder));
    }
    catch (const Magick::Warning&)
    {
        // A warning over a picture that arrived (an odd chunk, say) is no
        // failure; one without a picture is.
        if (image.columns() == 0 || image.rows() == 0)
            throw;
    }
}
// Fills an 8-bit canvas a row at a time, the source's last row as the
// picture's top row, then lets the caller set its options and encodes it.
template <typename FillRow, typename Finish>
bool EncodeCanvas(int width, int height, ImageCoder coder, const FillRow& fillRow, const Finish& finish,
                  std::vector<unsigned char>& out, std::string& error)
{
    PrepareMagick();
    try
    {
        Magick::Image image = MakeCanvas(width, height);
        image.magick(MagickCoderName(coder));
        {
            Magick::Pixels view(image);
            for (int r = 0; r < height; ++r)
            {
                fillRow(height - 1 - r, view.get(0, r, std::size_t(width), 1));
                view.sync();
            }
        }
        finish(image);
        Magick::Blob blob;
        image.write(&blob);
        CopyBlob(blob, out);
        return true;
    }
    catch (const Magick::Exception& failure)
    {
        error = failure.what();
    }
    catch (const std::bad_alloc&)
    {
        error = "Not enough memory to write the image.";
    }
    return false;
}
} // namespace

bool DecodeWithMagick(const unsigned char* data, std::size_t size, ImageCoder coder, Bitmap& bitmap,
                      std::string& error)
{
    if (coder == ImageCoder::Unknown)
    {
        error = "The data is not a PNG, BMP, JPEG, Targa or TIFF image.";
        return false;
    }
    PrepareMagick();
    try
    {
        Magick::Image image;
        ReadFirstPicture(image, data, size, coder);
        if (image.colorSpace() == Magick::CMYKColorspace)
            image.colorSpace(Magick::sRGBColorspace);
        image.classType(Magick::DirectClass);
        const std::size_t columns = image.columns();
        const std::size_t rows = image.rows();
        if (columns == 0 || rows == 0 || columns > INT_MAX || rows > INT_MAX)
        {
            error = "The image has no usable size.";
            return false;
        }
        if (!bitmap.Create(int(columns), int(rows), 3, 0) || !bitmap.GetData())
        {
            error = "Not enough memory for an image of " + std::to_string(columns) + " x " +
                    std::to_string(rows) + " pixels.";
            return false;
        }
        const bool alpha = bitmap.GetPixelStride() == 4;
        const bool matte = image.matte();
        unsigned char* out = bitmap.GetData();
        Magick::Pixels view(image);
        for (std::size_t y = 0; y < rows; ++y)
        {
            const Magick::PixelPacket* pixel = view.getConst(0, ssize_t(y), columns, 1);
            for (std::size_t x = 0; x < columns; ++x, ++pixel)
            {
                out[0] = SampleToByte(pixel->red);
                out[1] = SampleToByte(pixel->green);
                out[2] = SampleToByte(pixel->blue);
                if (alpha)
                {
                    // The library counts opacity (0 opaque); we count alpha.
                    out[3] = matte ? SampleToByte(65535u - pixel->opacity) : 255;
                    out += 4;
                }
                else
                    out += 3;
            }
        }
        return true;
    }
    catch (const Magick::Exception& failure)
    {
        error = failure.what();
    }
    catch (const std::bad_alloc&)
    {
        error = "Not enough memory to read the image.";
    }
    return false;
}

bool EncodeWithMagick(const Bitmap& bitmap, ImageCoder coder, int quality, std::vector<unsigned char>& out,
                      std::string& error)
{
    const int width = bitmap.GetWidth();
    const int height = bitmap.GetHeight();
    if (!bitmap.GetData() || bitmap.GetNumChannels() < 3 || width <= 0 || height <= 0)
    {
        error = "Only a bitmap with three colour channels can be saved.";
        return false;
    }
    const std::size_t stride = bitmap.GetPixelStride();
    const std::size_t rowBytes = std::size_t(width) * stride;
    const auto fillRow = [&](int row, Magick::PixelPacket* pixel) {
        const unsigned char* in = bitmap.GetData() + std::size_t(row) * rowBytes;
        for (int x = 0; x < width; ++x, ++pixel, in += stride)
        {
            pixel->red = ByteToSample(in[0]);
            pixel->green = ByteToSample(in[1]);
            pixel->blue = ByteToSample(in[2]);
            pixel->opacity = 0;
        }
    };
    const auto finish = [&](Magick::Image& image) { image.quality(std::size_t(std::clamp(quality, 0, 100))); };
    return EncodeCanvas(width, height, coder, fillRow, finish, out, error);
}

bool EncodeGrayWithMagick(const double* values, int width, int height, ImageCoder coder,
                          std::vector<unsigned char>& out, std::string& error)
{
    if (!values || width <= 0 || height <= 0)
    {
        error = "There are no heights to save.";
        return false;
    }
    const auto fillRow = [&](int row, Magick::PixelPacket* pixel) {
        const double* in = values + std::size_t(row) * std::size_t(width);
        for (int x = 0; x < width; ++x, ++pixel)
        {
            const Magick::Quantum shade = ShadeToSample(in[x]);
            pixel->red = pixel->green = pixel->blue = shade;
            pixel->opacity = 0;
        }
    };
    const auto finish = [](Magick::Image& image) {
        image.type(Magick::GrayscaleType);
        // Keep 8 bits even when every shade is black or white.
        image.defineValue("png", "bit-depth", "8");
        image.defineValue("png", "color-type", "0");
        image.depth(8);
    };
    return EncodeCanvas(width, height, coder, fillRow, finish, out, error);
}
