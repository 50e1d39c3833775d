/*
 * Writes each movie frame as a PNG file of its own. WriteFrame checks the number and the output
 * name, has FrameName build the path and passes it to the shared WriteBuffer. The frame rate lives
 * in the base class's setting and does not affect the files.
 */
#include "images/MovieFrameWriter.h"

#include <algorithm>

namespace
{
constexpr std::size_t MinDigits = 4;
} // namespace

MovieFrameWriter::MovieFrameWriter() : CoreImageWriter(IntSetting{"Frame Rate", 30, 1, 1000}) { SetName(TypeName()); }

unsigned MovieFrameWriter::ObjectID() const { return ID; }

std::string MovieFrameWriter::TypeName() const { return "Movie Writer"; }

std::vector<VornFileType> MovieFrameWriter::GetFileTypes() const
{
    return {VornFileType("mov", "Movies as numbered PNG frames (*.mov)")};
}

bool MovieFrameWriter::WritesMovies() const { return true; }

void MovieFrameWriter::SetFrameRate(int rate) { SetSetting(rate); }

int MovieFrameWriter::GetFrameRate() const { return Setting(); }

int MovieFrameWriter::WriteImage(Bitmap* buffer) { return WriteFrame(buffer, 0); }

// The width comes from the last frame's number, not the count: 10000 frames end at 9999 and keep
// four digits, while 12000 end at 11999, so frame 7 becomes 00007. The frame count must therefore
// be set before the first frame is written.
std::string MovieFrameWriter::FrameName(int frame) const
{
    // Every frame of a sequence gets the same width, so the names sort.
    const std::size_t width = std::max(MinDigits, std::to_string(std::max(GetFrameCount() - 1, 0)).size());
    std::string digits = std::to_string(frame);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return GetOutputName() + "_" + digits + ".png";
}

int MovieFrameWriter::WriteFrame(Bitmap* buffer, int frame)
{
    if (!IsFrameNumber(frame))
        return 0;
    if (!HasOutputName())
        return 0;
    return WriteBuffer(FrameName(frame), buffer, 100);
}
