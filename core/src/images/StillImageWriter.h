#pragma once

#include "VornCore/ImageFileHandler.h"

// The still-image writer: PNG first, then the other whitelisted formats.
class StillImageWriter : public ImageFileHandler
{
public:
    static constexpr unsigned ID = StillImageWriterID;

    StillImageWriter();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<VornFileType> GetFileTypes() const override;
    bool WritesStills() const override;
};
