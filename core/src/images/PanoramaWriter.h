#pragma once

#include "images/CoreImageWriter.h"

// Writes a cubic panorama as six PNG faces, <name>_0.png to <name>_5.png.
// There is no single picture to write: WriteImage refuses.
class PanoramaWriter : public CoreImageWriter
{
public:
    static constexpr unsigned ID = PanoramaWriterID;
    static constexpr int FaceCount = 6;
    PanoramaWriter();

    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<VornFileType> GetFileTypes() const override;
    bool WritesPanoramas() const override;

    int WriteImage(Bitmap* buffer) override;
    int WriteFrame(Bitmap* buffer, int face) override;
};
