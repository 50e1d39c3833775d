#include "MagickBitmapCodec.h"

#include <Magick++.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "ImageLayoutCheck.h"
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

// The outermost reason first, then those it carries.
std::vector<std::string> Reasons(const Magick::Exception& failure)
{
    std::vector<std::string> reasons;
    for (const Magick::Exception* e = &failure; e; e = e->nested())
        reasons.emplace_back(e->what());
    return reasons;
}

bool ReportsCorruptData(const Magick::Exception& failure)
{
    for (const Magick::Exception* e = &failure; e; e = e->nested())
        if (dynamic_cast<const Magick::WarningCorruptImage*>(e))
            return true;
    return false;
}

void ReadFirstPicture(Magick::Image& image, const unsigned char* data, std::size_t size, ImageCoder coder)
{
    const Magick::Blob blob(data, size);
    image.subRange(1);
    try
    {
        image.read(blob, Magick::Geometry(), MagickCoderName(coder));
    }
    catch (const Magick::Warning& warning)
    {
        // A warning over a whole picture (an unknown tag, say) is no failure;
        // one without a picture is, and so is damaged data: a picture whose
        // data ended early comes back at full size with made-up rows.
        if (image.columns() == 0 || image.rows() == 0 || ReportsCorruptData(warning))
            throw;
    }
}

// Targa rows come in file order with the origin recorded beside them.
void PutOriginTopLeft(Magick::Image& image)
{
    switch (image.orientation())
    {
    case Magick::BottomLeftOrientation:
        image.flip();
        break;
    case Magick::BottomRightOrientation:
        image.flip();
        image.flop();
        break;
    case Magick::TopRightOrientation:
        image.flop();
        break;
    default:
        break;
    }
    image.orientation(Magick::TopLeftOrientation);
}

bool IsRgbOrGrey(Magick::ColorspaceType space)
{
    return space == Magick::sRGBColorspace || space == Magick::RGBColorspace || space == Magick::GRAYColorspace ||
           space == Magick::TransparentColorspace || space == Magick::UndefinedColorspace;
}

// Brings the picture to top-left RGB; false when its colour model cannot be.
bool Normalise(Magick::Image& image, ImageCoder coder)
{
    // The library reads TIFF colour models it does not know as RGB.
    if (coder == ImageCoder::Tiff && image.attribute("tiff:photometric") == "unknown")
        return false;
    if (!IsRgbOrGrey(image.colorSpace()))
        image.colorSpace(Magick::sRGBColorspace);
    if (coder == ImageCoder::Tga)
        PutOriginTopLeft(image);
    image.classType(Magick::DirectClass);
    return true;
}

// Red, green, blue and alpha bytes of every pixel, top row first.
std::vector<unsigned char> EightBitPixels(Magick::Image& image)
{
    const std::size_t columns = image.columns();
    const std::size_t rows = image.rows();
    const bool matte = image.matte();
    std::vector<unsigned char> pixels(columns * rows * 4);
    unsigned char* out = pixels.data();
    Magick::Pixels view(image);
    for (std::size_t y = 0; y < rows; ++y)
    {
        const Magick::PixelPacket* pixel = view.getConst(0, ssize_t(y), columns, 1);
        for (std::size_t x = 0; x < columns; ++x, ++pixel, out += 4)
        {
            out[0] = SampleToByte(pixel->red);
            out[1] = SampleToByte(pixel->green);
            out[2] = SampleToByte(pixel->blue);
            // The library counts opacity (0 opaque); we count alpha.
            out[3] = matte ? SampleToByte(65535u - pixel->opacity) : 255;
        }
    }
    return pixels;
}

ImageFault ReadFault(const Magick::Exception& failure, ImageCoder coder, const unsigned char* data,
                     std::size_t size)
{
    ImageFault fault = FindLayoutFault(coder, data, size);
    if (fault == ImageFault::None)
        fault = FaultFromLibraryReasons(Reasons(failure));
    // The PNG coder loses its reason; with a sound layout it was the data.
    if (fault == ImageFault::None)
        fault = coder == ImageCoder::Png ? ImageFault::Data : ImageFault::Unreadable;
    return fault;
}

// Fills an 8-bit canvas a row at a time, the source's last row as the
// picture's top row, then lets the caller set its options and encodes it.
// Targa files are stored bottom row first, as the format's default origin
// says: the library writes rows in memory order and marks the origin from
// the orientation.
template <typename FillRow, typename Finish>
bool EncodeCanvas(int width, int height, ImageCoder coder, const FillRow& fillRow, const Finish& finish,
                  std::vector<unsigned char>& out, std::string& error)
{
    PrepareMagick();
    try
    {
        Magick::Image image = MakeCanvas(width, height);
        image.magick(MagickCoderName(coder));
        const bool bottomUp = coder == ImageCoder::Tga;
        if (bottomUp)
            image.orientation(Magick::BottomLeftOrientation);
        {
            Magick::Pixels view(image);
            for (int r = 0; r < height; ++r)
            {
                fillRow(bottomUp ? r : height - 1 - r, view.get(0, r, std::size_t(width), 1));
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
        error = FaultFromLibraryReasons(Reasons(failure)) == ImageFault::TooLarge
                    ? "The picture is too large to be saved."
                    : std::string("The picture could not be encoded as ") + ImageFormatName(coder) + ".";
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
    ImageFault fault = ImageFault::None;
    if (coder == ImageCoder::Unknown)
        fault = ImageFault::NotAnImage;
    else if (size == 0)
        fault = ImageFault::Empty;
    else if (coder == ImageCoder::Png && PngChunkOverrunsFile(data, size))
        fault = FindLayoutFault(coder, data, size);
    if (fault != ImageFault::None)
    {
        error = ImageFaultMessage(fault, coder);
        return false;
    }
    PrepareMagick();
    std::vector<unsigned char> pixels;
    std::size_t columns = 0;
    std::size_t rows = 0;
    try
    {
        Magick::Image image;
        ReadFirstPicture(image, data, size, coder);
        if (!Normalise(image, coder))
            fault = ImageFault::ColourModel;
        columns = image.columns();
        rows = image.rows();
        if (fault == ImageFault::None && (columns == 0 || rows == 0 || columns > INT_MAX || rows > INT_MAX))
            fault = ImageFault::Header;
        if (fault == ImageFault::None)
            pixels = EightBitPixels(image);
    }
    catch (const Magick::Exception& failure)
    {
        fault = ReadFault(failure, coder, data, size);
    }
    catch (const std::bad_alloc&)
    {
        fault = ImageFault::NoMemory;
    }
    if (fault != ImageFault::None)
    {
        error = ImageFaultMessage(fault, coder);
        return false;
    }
    // The bitmap is only touched once the whole picture is at hand.
    if (!bitmap.Create(int(columns), int(rows), 3, 0) || !bitmap.GetData())
    {
        error = "Not enough memory for an image of " + std::to_string(columns) + " x " + std::to_string(rows) +
                " pixels.";
        return false;
    }
    unsigned char* out = bitmap.GetData();
    if (bitmap.GetPixelStride() == 4)
        std::memcpy(out, pixels.data(), pixels.size());
    else
        for (std::size_t i = 0; i < pixels.size(); i += 4, out += 3)
            std::memcpy(out, &pixels[i], 3);
    return true;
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
