// Library items as the editors and the planet wizard read them, into a core
// with the program's node factories and its default world. The recognisers
// never move a stream they could read. A refused item adds nothing and says why; an
// accepted one saves again to bytes that read back and save to the same
// bytes, and once everything the load made is deleted the world is exactly
// as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
// Last: see there.
#include "FuzzCore.h"

namespace
{
std::string SaveItem(Core& core, const std::vector<Plugged*>& objects)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    return core.SaveToLibrary(objects, out) ? bytes.str() : std::string();
}

// Reads an item; false (and nothing made) when it is refused.
bool LoadItem(Core& core, const std::string& bytes, std::vector<Plugged*>& loaded, std::vector<Plugged*>& created)
{
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    return core.LoadFromLibrary(loaded, s, &created) != 0;
}

void DeleteMade(Core& core, const std::vector<Plugged*>& created)
{
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        if (!core.Delete(*it))
            std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core& core = FuzzCore();
    static const std::string defaultWorld = core.SaveSnapshot();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        core.LibraryType(s);
        core.LibraryCount(s);
        // Junk shorter than a header leaves the stream at its end, failed.
        if (s.good() && s.tellg() != 0)
            std::abort();
    }

    std::vector<Plugged*> loaded, created;
    if (!LoadItem(core, bytes, loaded, created))
    {
        if (core.FileError().empty() || !loaded.empty() || !created.empty() || core.SaveSnapshot() != defaultWorld)
            std::abort();
        return 0;
    }
    const std::string saved = SaveItem(core, loaded);
    std::vector<Plugged*> again, againCreated;
    if (saved.empty() || !LoadItem(core, saved, again, againCreated) || SaveItem(core, again) != saved)
        std::abort();
    DeleteMade(core, againCreated);
    DeleteMade(core, created);
    if (core.SaveSnapshot() != defaultWorld)
        std::abort();
    return 0;
}
