/*
 * Writes the faces of a cubic panorama, each as a PNG file numbered by its face. WriteFrame takes
 * the face where other writers take a frame number, and WriteImage always fails with a reason.
 */
#include "images/PanoramaWriter.h"

PanoramaWriter::PanoramaWriter() { SetName(TypeName()); }

unsigned PanoramaWriter::ObjectID() const { return ID; }

std::string PanoramaWriter::TypeName() const { return "Panorama Writer"; }

std::vector<VornFileType> PanoramaWriter::GetFileTypes() const
{
    return {VornFileType("qtvr", "Cubic panorama, six PNG faces (*.qtvr)")};
}

bool PanoramaWriter::WritesPanoramas() const { return true; }

int PanoramaWriter::WriteImage(Bitmap*)
{
    SetLastError("A cubic panorama is written as its six faces, not as a single picture.");
    return 0;
}

int PanoramaWriter::WriteFrame(Bitmap* buffer, int face)
{
    // Checked before the name is built, so a seventh face, number 6, creates no extra file.
    if (face < 0 || face >= FaceCount)
    {
        SetLastError("A cubic panorama has faces 0 to 5, not " + std::to_string(face) + ".");
        return 0;
    }
    if (!HasOutputName())
        return 0;
    return WriteBuffer(GetOutputName() + "_" + std::to_string(face) + ".png", buffer, 100);
}
