/*
 * Turns objects into a compressed library item file. Contents builds the whole item in memory,
 * header first and then the Core's body, and Save passes the result to WritePacked, which
 * compresses it and puts it on disk. Errors travel as text, with an empty string for success, and
 * the disk is not touched until the item is complete in memory.
 */
#include "edit/editors/LibraryItemFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "VornCore/Core.h"
#include "VornUtil/VornOutputStream.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"

namespace
{
// Opens the Core's library-save bracket unless someone else holds it open.
class LibrarySaveBracket
{
public:
    explicit LibrarySaveBracket(Core& core) : core(core), opened(!core.LibrarySaveOpen())
    {
        if (opened)
            core.StartLibrarySave();
    }
    ~LibrarySaveBracket()
    {
        if (opened)
            core.EndLibrarySave();
    }
    LibrarySaveBracket(const LibrarySaveBracket&) = delete;
    LibrarySaveBracket& operator=(const LibrarySaveBracket&) = delete;

private:
    Core& core;
    // Decided once at construction, so a bracket nested in an open save leaves the closing to
    // whoever opened it.
    const bool opened;
};
} // namespace

std::string LibraryItemFile::Contents(int libraryTypeCode, const std::vector<Plugged*>& objects,
                                      const std::string& description, const std::string& extraData, std::string& why,
                                      const LibraryItemLook& look)
{
    if (!IsLibraryItemType(libraryTypeCode))
    {
        why = "There is no library item kind " + std::to_string(libraryTypeCode) + ".";
        return std::string();
    }
    if (globalCore == nullptr)
    {
        why = "There is no world to save from.";
        return std::string();
    }
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    if (!WriteLibraryHeader(out, LibraryTypeTag(libraryTypeCode), description, extraData, look.preview, look.title))
    {
        why = "The library header could not be written.";
        return std::string();
    }
    // Opened only after the header succeeded, and closed by its destructor on each return below.
    const LibrarySaveBracket bracket(*globalCore);
    // The stream is checked too, since a failed write could otherwise pass as a saved item.
    if (globalCore->SaveToLibrary(objects, out) == 0 || !out.good())
    {
        // A reference into the Core, so its text is copied into why before the bracket closes.
        const std::string& error = globalCore->FileError();
        why = error.empty() ? "The item could not be written." : error + ".";
        return std::string();
    }
    why.clear();
    return bytes.str();
}

std::string LibraryItemFile::Save(const std::string& path, int libraryTypeCode, const std::vector<Plugged*>& objects,
                                  const std::string& description, const std::string& extraData,
                                  const LibraryItemLook& look)
{
    std::string why;
    const std::string contents = Contents(libraryTypeCode, objects, description, extraData, why, look);
    // Success is judged by why, which Contents clears at its end, and not by the contents.
    if (!why.empty())
        return why;
    return WritePacked(path, contents);
}

std::string LibraryItemFile::WritePacked(const std::string& path, const std::string& contents)
{
    const std::string packed = ZlibCompress(contents);
    // Kept in the target's folder because a rename generally cannot cross file systems: "a.pkz" is
    // first written as "a.pkz.saving".
    const std::string temporary = path + ".saving";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return "\"" + path + "\" cannot be written.";
        file.write(packed.data(), static_cast<std::streamsize>(packed.size()));
        // Closed by hand so that an error while flushing the last bytes shows in the test below;
        // the destructor would swallow it and a cut-off file would be renamed over the target.
        file.close();
        if (!file)
        {
            std::remove(temporary.c_str());
            return "\"" + path + "\" could not be written completely.";
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return "\"" + path + "\" could not be replaced.";
    }
    return std::string();
}
