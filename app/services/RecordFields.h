#pragma once

#include <cstdint>
#include <memory>
#include <string>

class VornInputStream;
class VornOutputStream;
class wxImage;

// Field readers shared by the records of planet and settings files. Each
// answers false when the data ends early and throws damage (a const char*
// message) for what no writer produces.

// A tagged string; anything but a string tag where one must be is damage.
bool ReadRecordString(VornInputStream& in, std::string& value, const char* damage);

// A count read from a file: beyond max, negative, or more records of at
// least minBytesEach than the bytes left, is damage.
void CheckRecordCount(VornInputStream& in, std::int64_t count, std::int64_t max, std::uint64_t minBytesEach,
                      const char* damage);

// Reads a double the program keeps as a float (a time of day or year, say):
// one a float cannot hold would be kept as infinity, which no reader takes
// back, so it is damage.
float ReadFloatField(VornInputStream& in, const char* damage);
// The same value before it becomes a float, for one kept in another form.
double ReadFloatRangeField(VornInputStream& in, const char* damage);

// width x height pixels, red, green, blue, rows from the top; both sides
// positive. The bytes are read before the image is made, so a false size
// costs only what the data holds; too few bytes is damage.
std::unique_ptr<wxImage> ReadRgbPixels(VornInputStream& in, int width, int height, const char* damage);
void WriteRgbPixels(VornOutputStream& out, const wxImage& image);

// Thumbnails: i32 width, i32 height, then height rows from the top of width
// pixels, red, green, blue. A side of 0 or less stores no pixels.
constexpr int MaxThumbnailSide = 4096;
// Sets thumbnail (null for an empty one).
bool ReadThumbnail(VornInputStream& in, std::unique_ptr<wxImage>& thumbnail);
// Null, an invalid image or one beyond MaxThumbnailSide is written as 0 by 0.
void WriteThumbnail(VornOutputStream& out, const wxImage* thumbnail);
