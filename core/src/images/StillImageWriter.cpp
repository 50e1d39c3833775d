#include "images/StillImageWriter.h"

StillImageWriter::StillImageWriter() { SetName(TypeName()); }

unsigned StillImageWriter::ObjectID() const { return ID; }

std::string StillImageWriter::TypeName() const { return "Image Writer"; }

std::vector<VornFileType> StillImageWriter::GetFileTypes() const
{
    return {VornFileType("png", "PNG files (*.png)"), VornFileType("bmp", "BMP files (*.bmp)"),
            VornFileType({"jpg", "jpeg"}, "JPEG files (*.jpg)"), VornFileType("tga", "Targa files (*.tga)"),
            VornFileType({"tif", "tiff"}, "TIFF files (*.tif)")};
}

bool StillImageWriter::WritesStills() const { return true; }
