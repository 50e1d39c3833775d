#pragma once

#include "images/CoreImageWriter.h"

// Writes still pictures in one of the whitelisted formats, PNG unless told
// otherwise: WriteImage to <name>.<ext>, WriteFrame to <name>_<frame>.<ext>
// (the cube faces of a panorama saved as stills). "JPEG Quality" is used for
// JPEG files.
class StillImageWriter : public CoreImageWriter
{
public:
    static constexpr unsigned ID = StillImageWriterID;
    StillImageWriter();

    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<VornFileType> GetFileTypes() const override;
    bool WritesStills() const override;

    // A lower-case extension the writer offers; false leaves the format.
    bool SetFormat(const std::string& extension);
    const std::string& GetFormat() const { return format; }
    int JpegQuality() const;

    int WriteImage(Bitmap* buffer) override;
    int WriteFrame(Bitmap* buffer, int frame) override;

private:
    int Write(const std::string& suffix, const Bitmap* buffer);

    std::string format = "png";
};
