// Planet bodies from planet files, snapshots and library items. A core with
// the program's node factories and its default world loads the bytes as a
// planet body and as a library item. A refused body must leave the world
// exactly as it was; an accepted one must save, load and save again to the
// same bytes, and its planet answer heights; then the default world is put
// back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "VornUtil/VornInputStream.h"
// Last: see there.
#include "FuzzCore.h"

namespace
{
int LoadBody(Core& core, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    return core.LoadTheFile(s);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core* core = &FuzzCore();
    static const std::string defaultWorld = core->SaveSnapshot();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    if (!LoadBody(*core, bytes))
    {
        if (core->FileError().empty() || core->SaveSnapshot() != defaultWorld)
            std::abort();
    }
    else
    {
        const std::string saved = core->SaveSnapshot();
        if (saved.empty() || !LoadBody(*core, saved) || core->SaveSnapshot() != saved)
            std::abort();
        core->PlanetHeight(Vec3d(0.3, -0.8, 0.5) * 6.0e6, 1.0);
        if (!LoadBody(*core, defaultWorld))
            std::abort();
    }

    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    const int objects = core->WorldObjects().Count();
    core->LibraryType(s);
    core->LibraryCount(s);
    std::vector<Plugged*> loaded, created;
    if (core->LoadFromLibrary(loaded, s, &created))
    {
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            if (core->IsWorldObject(*it))
                core->Delete(*it);
    }
    if (core->WorldObjects().Count() != objects)
        std::abort();
    return 0;
}
