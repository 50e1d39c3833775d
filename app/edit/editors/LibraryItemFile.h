#pragma once

#include <string>
#include <vector>

class Plugged;
class wxImage;

// What the library browser shows of an item besides its kind: the title
// (empty: the file name stands for it) and the preview picture (none: the
// browser's placeholder).
struct LibraryItemLook
{
    std::string title;
    const wxImage* preview = nullptr;
};

// Writes objects as one library item file: the header (tag of the type code,
// description, extra data) followed by the Core's library body, the whole
// compressed, as LibraryInputHandler and the import dialog read it back.
class LibraryItemFile
{
public:
    // "" on success, else why it failed. The file is written beside the
    // target under a temporary name and renamed over it only once complete,
    // so a failure leaves an existing target as it was.
    static std::string Save(const std::string& path, int libraryTypeCode, const std::vector<Plugged*>& objects,
                            const std::string& description, const std::string& extraData = std::string(),
                            const LibraryItemLook& look = LibraryItemLook());

    // Compresses contents into the file at path, written beside it first and
    // renamed over it once complete; "" on success, else why it failed.
    static std::string WritePacked(const std::string& path, const std::string& contents);

    // The uncompressed contents Save writes, or "" with why set.
    static std::string Contents(int libraryTypeCode, const std::vector<Plugged*>& objects,
                                const std::string& description, const std::string& extraData, std::string& why,
                                const LibraryItemLook& look = LibraryItemLook());
};
