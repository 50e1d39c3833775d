/*
 * Holds what the concrete writers share: one clamped integer setting kept as parameter 0, the
 * checks on output name and frame number, and the writing of a buffer to disk. A writer runs the
 * checks, builds the path and ends in WriteBuffer, which picks the coder from the path. Failures
 * come back as false or 0 with the reason kept as the last error.
 */
#include "images/CoreImageWriter.h"

#include <algorithm>
#include <vector>

#include "VornCore/Param.h"

#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/NameHelpers.h"
#include "VornUtil/PngEncoder.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
bool IsPngName(const std::string& path)
{
    const std::string lower = ToLower(path);
    // The length test keeps the subtraction from wrapping round on names shorter than four
    // characters.
    return lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".png") == 0;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Our PNG writer directly, so a failure is told to the caller, never shown.
bool WritePng(const std::string& path, const Bitmap& buffer, std::string& error)
{
    std::vector<unsigned char> encoded;
    if (!PngEncoder::EncodeRgb(buffer, encoded))
    {
        error = "The picture for " + Quoted(path) + " could not be encoded as PNG.";
        return false;
    }
    std::string why;
    if (WriteFileReplacing(path, encoded.data(), encoded.size(), why) == FileWriteStatus::Written)
        return true;
    error = "Could not write " + Quoted(path) + ": " + why;
    return false;
}
} // namespace

CoreImageWriter::CoreImageWriter(const IntSetting& setting) : setting(setting)
{
    SetNumParams(1);
    auto* p = new SParam<int>(this, setting.value, setting.minimum, setting.maximum);
    p->SetName(setting.name);
    SetParam(0, p);
}

CoreImageWriter::~CoreImageWriter() = default;

int CoreImageWriter::Setting() const
{
    const Param* p = GetParam(0);
    // Clamped on reading too, since the parameter can be changed without going through SetSetting.
    // A writer built without a setting has the range 0 to 0 and gets 0.
    return std::clamp(p ? p->GetInt(ReadContext()) : setting.value, setting.minimum, setting.maximum);
}

void CoreImageWriter::SetSetting(int value)
{
    if (Param* p = GetParam(0))
        p->Set(std::clamp(value, setting.minimum, setting.maximum), ReadContext());
}

bool CoreImageWriter::HasOutputName()
{
    if (!GetOutputName().empty())
        return true;
    SetLastError("No file name was given for the rendered image.");
    return false;
}

bool CoreImageWriter::IsFrameNumber(int frame)
{
    if (frame >= 0)
        return true;
    SetLastError("Frame " + std::to_string(frame) + " has no file name; frames count from 0.");
    return false;
}

int CoreImageWriter::WriteBuffer(const std::string& path, const Bitmap* buffer, int quality)
{
    // The null test must come first, as the later tests read through the pointer.
    if (buffer == nullptr || !*buffer || buffer->GetWidth() <= 0 || buffer->GetHeight() <= 0)
    {
        SetLastError("There is no rendered image to write to " + Quoted(path) + ".");
        return 0;
    }
    // Both must be 3, so that pixels are packed colour triples; three channels spaced four apart
    // are refused as well.
    if (buffer->GetNumChannels() != 3 || buffer->GetPixelStride() != 3)
    {
        SetLastError("The image for " + Quoted(path) + " is not a three-channel colour picture.");
        return 0;
    }
    std::string error;
    if (IsPngName(path))
    {
        if (!WritePng(path, *buffer, error))
        {
            SetLastError(error);
            return 0;
        }
    }
    else
    {
        // Only this branch uses quality; the PNG branch ignores it.
        ImageSettings settings;
        settings.quality = quality;
        if (!SaveBitmap(path, *buffer, settings, true))
        {
            SetLastError("Could not write " + Quoted(path) +
                         ": the folder may be missing or read-only, or the disk full.");
            return 0;
        }
    }
    // Clears the reason left by an earlier failure, so a success does not leave an old message
    // behind.
    SetLastError(std::string());
    return 1;
}
