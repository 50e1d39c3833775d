#pragma once

#include <string>
#include <vector>

#include "VornCore/ParamObj.h"
#include "VornOhNo/VornFileType.h"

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
};
