#pragma once

#include "VornCore/ImageFileHandler.h"

// The cubic-panorama writer: six face images, name_0.png to name_5.png.
class PanoramaWriter : public ImageFileHandler
{
public:
    static constexpr unsigned ID = PanoramaWriterID;

    PanoramaWriter();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<VornFileType> GetFileTypes() const override;
    bool WritesPanoramas() const override;
};
