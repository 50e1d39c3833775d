/*
 * Reads and writes the fields that several record types share, treating the file as data that may
 * be cut short or damaged. Running out of data shows in the stream state or a false result, while
 * values that cannot be right are thrown as the caller's message. Sizes and counts are checked
 * before memory is taken for them. The pixel functions are the common part of the thumbnail pair,
 * whose writer keeps to the limits its reader enforces.
 */
#include "services/RecordFields.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <wx/image.h>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

bool ReadRecordString(VornInputStream& in, std::string& value, const char* damage)
{
    if (ReadTaggedString(in, value))
        return true;
    // A failed read on a stream that is still good means the wrong tag was found; otherwise the
    // data ran out.
    if (in.good())
        throw damage;
    return false;
}

void CheckRecordCount(VornInputStream& in, std::int64_t count, std::int64_t max, std::uint64_t minBytesEach,
                      const char* damage)
{
    // The order matters: a negative count would turn into a huge unsigned number in the
    // multiplication, so it is refused first. With 1000 records of at least 20 bytes, 20000 bytes
    // must be left.
    if (count < 0 || count > max || !in.CanHold(std::uint64_t(count) * minBytesEach))
        throw damage;
}

float ReadFloatField(VornInputStream& in, const char* damage)
{
    return static_cast<float>(ReadFloatRangeField(in, damage));
}

double ReadFloatRangeField(VornInputStream& in, const char* damage)
{
    double value = 0.0;
    in >> value;
    // The 0 is a filler, so the caller must check the stream before using the result.
    if (!in.good())
        return 0.0;
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // damage too.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        throw damage;
    return value;
}

std::unique_ptr<wxImage> ReadRgbPixels(VornInputStream& in, int width, int height, const char* damage)
{
    // The sides are widened before multiplying, so the byte count cannot overflow an int.
    const std::string pixels = in.ReadBytes(std::uint64_t(width) * std::uint64_t(height) * 3, damage);
    // The false leaves the new pixels uncleared, since the copy below fills them.
    auto image = std::make_unique<wxImage>(width, height, false);
    std::memcpy(image->GetData(), pixels.data(), pixels.size());
    return image;
}

void WriteRgbPixels(VornOutputStream& out, const wxImage& image)
{
    out.write(reinterpret_cast<const char*>(image.GetData()),
              static_cast<unsigned>(image.GetWidth() * image.GetHeight() * 3));
}

bool ReadThumbnail(VornInputStream& in, std::unique_ptr<wxImage>& thumbnail)
{
    int width = 0, height = 0;
    in >> width >> height;
    if (!in.good())
        return false;
    if (width <= 0 || height <= 0)
    {
        thumbnail.reset();
        return true;
    }
    if (width > MaxThumbnailSide || height > MaxThumbnailSide)
        throw "Damaged thumbnail: it is larger than any thumbnail";
    thumbnail = ReadRgbPixels(in, width, height, "Damaged thumbnail: its pixels are missing");
    return true;
}

void WriteThumbnail(VornOutputStream& out, const wxImage* thumbnail)
{
    // One the reader would refuse is not stored at all.
    if (thumbnail == nullptr || !thumbnail->IsOk() || thumbnail->GetWidth() > MaxThumbnailSide ||
        thumbnail->GetHeight() > MaxThumbnailSide)
    {
        out << 0 << 0;
        return;
    }
    out << thumbnail->GetWidth() << thumbnail->GetHeight();
    WriteRgbPixels(out, *thumbnail);
}
