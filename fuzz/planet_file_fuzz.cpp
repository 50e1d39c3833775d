// Whole planet files as the open command reads them: the header through the
// zip streams, the core's planet body, the application data chunks. A file
// refused at its header or body must leave the world exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "SilentUIServices.h"
#include "VornCore/Core.h"
#include "files/LibraryInputHandler.h"
#include "files/LibraryTypes.h"
#include "shell/ApplicationData.h"

namespace
{
Core& World()
{
    static Core* core = [] {
        static SilentUIServices ui;
        SetGlobalUIServices(&ui);
        Core* made = VornInitialize(std::string());
        made->Initialize(nullptr);
        return made;
    }();
    return *core;
}

// The handler reads from a path, as the program does.
const std::string& InputPath()
{
    static const std::string path = "planet_file_fuzz_input." + std::to_string(getpid()) + ".pkx";
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core& core = World();
    {
        std::ofstream file(InputPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    LibraryInputHandler handler(InputPath(), LibraryTypeTag(PlanetLibraryType));
    if (!handler.HoldsRequestedKind())
        return 0;
    VornInputStream* body = handler.OpenStream();
    if (body == nullptr)
        return 0;
    const std::string before = core.SaveSnapshot();
    if (core.LoadTheFile(*body) == 0)
    {
        if (core.SaveSnapshot() != before)
            std::abort();
        return 0;
    }
    ApplicationData appData;
    appData.ReadAppData(*body);
    return 0;
}
