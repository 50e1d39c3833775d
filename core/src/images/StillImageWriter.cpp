/*
 * Writes single pictures or numbered stills in the format chosen beforehand with SetFormat.
 * WriteImage and WriteFrame differ only in the suffix they give to Write, which checks the output
 * name, joins name, suffix and extension, and passes the path to WriteBuffer.
 */
#include "images/StillImageWriter.h"

#include <algorithm>

StillImageWriter::StillImageWriter() : CoreImageWriter(IntSetting{"JPEG Quality", 90, 1, 100}) { SetName(TypeName()); }

unsigned StillImageWriter::ObjectID() const { return ID; }

std::string StillImageWriter::TypeName() const { return "Image Writer"; }

std::vector<VornFileType> StillImageWriter::GetFileTypes() const
{
    return {VornFileType("png", "PNG files (*.png)"), VornFileType("bmp", "BMP files (*.bmp)"),
            VornFileType({"jpg", "jpeg"}, "JPEG files (*.jpg)"), VornFileType("tga", "Targa files (*.tga)"),
            VornFileType({"tif", "tiff"}, "TIFF files (*.tif)")};
}

bool StillImageWriter::WritesStills() const { return true; }

bool StillImageWriter::SetFormat(const std::string& extension)
{
    const std::vector<std::string> offered = GetAllExtentions(GetFileTypes());
    // The match is exact, so the caller must lower the case and drop the dot first: "jpg" is
    // accepted, "JPG" and ".jpg" are not.
    if (std::find(offered.begin(), offered.end(), extension) == offered.end())
        return false;
    format = extension;
    return true;
}

int StillImageWriter::JpegQuality() const { return Setting(); }

int StillImageWriter::WriteImage(Bitmap* buffer) { return Write(std::string(), buffer); }

int StillImageWriter::WriteFrame(Bitmap* buffer, int frame)
{
    if (!IsFrameNumber(frame))
        return 0;
    // The number is not padded: frame 3 of "out" in PNG becomes out_3.png.
    return Write("_" + std::to_string(frame), buffer);
}

int StillImageWriter::Write(const std::string& suffix, const Bitmap* buffer)
{
    if (!HasOutputName())
        return 0;
    // The extension in the path selects the coder, so format must stay one that SetFormat
    // accepted.
    return WriteBuffer(GetOutputName() + suffix + "." + format, buffer, JpegQuality());
}
