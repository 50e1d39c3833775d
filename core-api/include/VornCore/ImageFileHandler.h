#pragma once

#include <string>
#include <vector>

#include "VornCore/ParamObj.h"
#include "VornOhNo/VornFileType.h"

class Bitmap;

// Registry ids of the writers with a fixed role.
constexpr unsigned StillImageWriterID = 0xa0000;
constexpr unsigned PanoramaWriterID = 0xa0001;
constexpr unsigned MovieWriterID = 0xa0010;

// A writer of rendered images (object type 15), made through the plug-in
// registry. The program asks every registered one what it writes to build
// its save dialogs; the capability queries keep this slot order.
class ImageFileHandler : public ParamObj
{
public:
    ~ImageFileHandler() override;
    OTYPE ObjectType() const override;

    // The kinds of file it writes, in the order dialogs offer them.
    virtual std::vector<VornFileType> GetFileTypes() const = 0;
    virtual bool WritesPanoramas() const;
    virtual bool WritesMovies() const;
    virtual bool WritesStills() const;
    // Non-zero when it takes a render tile by tile.
    virtual int WritesTiles() const;
    // False when what it needs to write (a media library) is missing.
    virtual bool IsUsable() const;

    // Writing. Buffers are bottom-up (row 0 is the bottom of the picture) with
    // three channels; files are written top-down, each beside its final name
    // and renamed into place. The output name is a path without extension;
    // the handler adds its own. Writes answer 0 on failure, GetLastError then
    // says why in a sentence naming the file. A writer of another kind
    // refuses every write.
    void SetOutputName(const std::string& pathWithoutExtension);
    const std::string& GetOutputName() const { return outputName; }
    void SetFrameCount(int count);
    int GetFrameCount() const { return frameCount; }
    // Frames a second of a movie; writers of stills keep none (0).
    virtual void SetFrameRate(int rate);
    virtual int GetFrameRate() const;
    virtual int WriteImage(Bitmap* buffer);
    virtual int WriteFrame(Bitmap* buffer, int frame);
    // Closes a sequence; aborted when a frame failed or the render stopped.
    virtual void EndFrames(bool aborted);
    std::string GetLastError() const { return lastError; }

protected:
    void SetLastError(const std::string& message) { lastError = message; }

private:
    std::string outputName;
    int frameCount = 0;
    std::string lastError;
};
