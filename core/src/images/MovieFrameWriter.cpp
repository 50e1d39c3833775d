#include "images/MovieFrameWriter.h"

#include <algorithm>

#include "VornCore/Param.h"

namespace
{
constexpr int RateParam = 0;
constexpr int DefaultRate = 30;
constexpr int MinRate = 1;
constexpr int MaxRate = 1000;
constexpr std::size_t MinDigits = 4;
} // namespace

MovieFrameWriter::MovieFrameWriter()
{
    SetNumParams(1);
    auto* rate = new SParam<int>(this, DefaultRate, MinRate, MaxRate);
    rate->SetName("Frame Rate");
    SetParam(RateParam, rate);
    SetName(TypeName());
}

unsigned MovieFrameWriter::ObjectID() const { return ID; }

std::string MovieFrameWriter::TypeName() const { return "Movie Writer"; }

std::vector<VornFileType> MovieFrameWriter::GetFileTypes() const
{
    return {VornFileType("mov", "Movies as numbered PNG frames (*.mov)")};
}

bool MovieFrameWriter::WritesMovies() const { return true; }

void MovieFrameWriter::SetFrameRate(int rate)
{
    if (Param* p = GetParam(RateParam))
        p->Set(std::clamp(rate, MinRate, MaxRate), ReadContext());
}

int MovieFrameWriter::GetFrameRate() const
{
    const Param* p = GetParam(RateParam);
    return p ? p->GetInt(ReadContext()) : DefaultRate;
}

int MovieFrameWriter::WriteImage(Bitmap* buffer) { return WriteFrame(buffer, 0); }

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
