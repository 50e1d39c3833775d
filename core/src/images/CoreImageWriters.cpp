/*
 * Lets one class answer for still, panorama and movie writers. The kind given at construction
 * selects the type name, the file types offered and which of the three Writes queries is true,
 * while the id is stored beside it and only reported back.
 */
#include "images/CoreImageWriters.h"

// TypeName reads kind, so the name can be set only once the members are initialised, here in the
// body.
CoreImageWriter::CoreImageWriter(unsigned id, Kind kind) : id(id), kind(kind) { SetName(TypeName()); }

CoreImageWriter::~CoreImageWriter() = default;

unsigned CoreImageWriter::ObjectID() const { return id; }

std::string CoreImageWriter::TypeName() const
{
    switch (kind)
    {
    case Kind::Still:
        return "Image Writer";
    case Kind::Panorama:
        return "Panorama Writer";
    case Kind::Movie:
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        break;
    }
    return "Movie Writer";
}

std::vector<VornFileType> CoreImageWriter::GetFileTypes() const
{
    switch (kind)
    {
    case Kind::Still:
        return {VornFileType("png", "PNG files (*.png)"), VornFileType("bmp", "BMP files (*.bmp)"),
                VornFileType({"jpg", "jpeg"}, "JPEG files (*.jpg)"), VornFileType("tga", "Targa files (*.tga)"),
                VornFileType({"tif", "tiff"}, "TIFF files (*.tif)")};
    case Kind::Panorama:
        return {VornFileType("qtvr", "Cubic panorama, six PNG faces (*.qtvr)")};
    case Kind::Movie:
        break;
    }
    return {VornFileType("mov", "Movies as numbered PNG frames (*.mov)")};
}

bool CoreImageWriter::WritesPanoramas() const { return kind == Kind::Panorama; }

bool CoreImageWriter::WritesMovies() const { return kind == Kind::Movie; }

bool CoreImageWriter::WritesStills() const { return kind == Kind::Still; }
