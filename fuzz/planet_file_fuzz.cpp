// Whole planet files as the open command reads them: the header through the
// zip streams, the core's planet body (with the program's node factories),
// the application data chunks. A file refused at its header or body must
// leave the world exactly as it was; one whose body is taken must save as a
// planet file that the open command reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "VornUtil/ReplacingFile.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/ApplicationData.h"
#include "shell/PlanetFileContent.h"
// Last: see there.
#include "FuzzCore.h"

namespace
{
// The handler reads from a path, as the program does.
std::string ScratchPath(const char* what)
{
    return std::string("planet_file_fuzz_") + what + "." + std::to_string(getpid()) + ".pkx";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Core& core = FuzzCore();
    static const std::string input = ScratchPath("input");
    static const std::string saved = ScratchPath("saved");
    {
        std::ofstream file(input, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    LibraryInputHandler handler(input, LibraryTypeTag(PlanetLibraryType));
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

    PlanetFileParts parts;
    std::string error;
    if (!CurrentPlanetParts(core, appData, "fuzz", nullptr, parts, error) ||
        WriteFileReplacing(saved, PlanetFileBytes(parts), error) != FileWriteStatus::Written ||
        !PlanetFileProblem(core, saved).empty())
        std::abort();
    return 0;
}
