/*
 * Loads height pictures from PGM, TIFF or PNG files into a float array, and saves arrays of
 * doubles as 8-bit grey pictures. Loading picks a decoder from the name, reads the whole file into
 * memory and decodes it into a HeightGrid. Saving goes through ImageCoder and the Magick encoder
 * instead, so it accepts a different set of extensions. Only saving reports failures to the user.
 */
#include "VornUtil/GrayScaleImages.h"

#include <new>
#include <vector>

#include "VornUtil/FileBytes.h"
#include "ImageCoder.h"
#include "ImageFailureReport.h"
#include "MagickBitmapCodec.h"
#include "VornUtil/HeightGrid.h"
#include "VornUtil/NameHelpers.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
constexpr const char* kHeightSaveTitle = "Save Failed!";
// A plain-text PGM of the largest grid allowed takes about this much.
constexpr std::size_t kMaxHeightFileBytes = std::size_t(1) << 30;

enum class HeightFormat
{
    None,
    Pgm,
    Tiff,
    Png
};

// Looks at the last four characters, so "map.TIFF" yields "tiff", matched without its dot. Shorter
// names are turned away first because the subtraction would wrap.
HeightFormat FormatOf(const std::string& name)
{
    if (name.size() < 4)
        return HeightFormat::None;
    const std::string extension = ToLower(name.substr(name.size() - 4));
    if (extension == ".pgm")
        return HeightFormat::Pgm;
    if (extension == ".tif" || extension == "tiff")
        return HeightFormat::Tiff;
    if (extension == ".png")
        return HeightFormat::Png;
    return HeightFormat::None;
}

// Running out of memory here counts as a failed read; bad_alloc does not reach the caller.
bool Decode(HeightFormat format, const std::vector<unsigned char>& bytes, HeightGrid& grid)
{
    try
    {
        switch (format)
        {
        case HeightFormat::Pgm:
            return DecodePgmHeights(bytes.data(), bytes.size(), grid);
        case HeightFormat::Tiff:
            return DecodeTiffHeights(bytes.data(), bytes.size(), grid);
        case HeightFormat::Png:
            return DecodePngHeights(bytes.data(), bytes.size(), grid);
        case HeightFormat::None:
            break;
        }
    }
    catch (const std::bad_alloc&)
    {
    }
    return false;
}
} // namespace

bool LoadGrayScaleBitmap(const std::string& name, float** data, int& width, int& height, bool)
{
    const HeightFormat format = FormatOf(name);
    if (format == HeightFormat::None || !data)
        return false;
    std::vector<unsigned char> bytes;
    std::string error;
    HeightGrid grid;
    if (!ReadFileBytes(name, kMaxHeightFileBytes, bytes, error) || !Decode(format, bytes, grid))
        return false;
    // The outputs are set only after a successful decode. release() gives up the grid's hold on
    // the array, so the caller owns it from here on.
    width = grid.width;
    height = grid.height;
    *data = grid.values.release();
    return format != HeightFormat::Png;
}

bool SaveBitmap8BitGrayScale(const std::string& name, const double* values, int width, int height, bool quiet)
{
    // An empty encoder run is avoided by testing the name and size first. The sign tests come
    // before the casts, since a negative side would turn into a huge std::size_t.
    const ImageCoder coder = CoderFromName(name);
    std::string error;
    std::vector<unsigned char> encoded;
    if (coder == ImageCoder::Unknown)
        error = "\"" + name + "\" does not name a PNG, BMP, JPEG, Targa or TIFF file.";
    else if (width > 0 && height > 0 && std::size_t(width) * std::size_t(height) > HeightGrid::kMaxValues)
        error = "The height image is too large to save.";
    else if (EncodeGrayWithMagick(values, width, height, coder, encoded, error) &&
             WriteFileReplacing(name, encoded.data(), encoded.size(), error) == FileWriteStatus::Written)
        return true;
    if (!quiet)
        ReportImageFailure(kHeightSaveTitle, error, true);
    return false;
}
