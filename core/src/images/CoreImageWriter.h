#pragma once

#include <string>

#include "VornCore/ImageFileHandler.h"

// The core's own writers of rendered images. With no media library here, a
// movie is its numbered PNG frames and a cubic panorama its six face images.
// Written files are never taken back: a sequence that ends aborted leaves the
// frames or faces already written.
class CoreImageWriter : public ImageFileHandler
{
public:
    ~CoreImageWriter() override;

protected:
    // A writer's one setting, parameter 0 ("JPEG Quality", "Frame Rate").
    struct IntSetting
    {
        const char* name;
        int value, minimum, maximum;
    };

    CoreImageWriter() = default;
    explicit CoreImageWriter(const IntSetting& setting);
    // The setting kept within its range.
    int Setting() const;
    void SetSetting(int value);

    // False, with the reason kept, when there is no output name or the
    // frame number is negative.
    bool HasOutputName();
    bool IsFrameNumber(int frame);
    // Writes the buffer to path (coder by its extension, quality for JPEG)
    // through a file beside it renamed into place. 0, with a sentence naming
    // the file kept as the last error, for a missing, empty or other than
    // three-channel buffer and for any failure to encode or write.
    int WriteBuffer(const std::string& path, const Bitmap* buffer, int quality);

private:
    IntSetting setting{"", 0, 0, 0};
};
