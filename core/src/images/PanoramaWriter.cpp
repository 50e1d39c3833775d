#include "images/PanoramaWriter.h"

PanoramaWriter::PanoramaWriter() { SetName(TypeName()); }

unsigned PanoramaWriter::ObjectID() const { return ID; }

std::string PanoramaWriter::TypeName() const { return "Panorama Writer"; }

std::vector<VornFileType> PanoramaWriter::GetFileTypes() const
{
    return {VornFileType("qtvr", "Cubic panorama, six PNG faces (*.qtvr)")};
}

bool PanoramaWriter::WritesPanoramas() const { return true; }
