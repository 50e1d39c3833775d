// Reads a whole SDTS transfer served from memory: a small sound transfer
// whose module chosen by the first byte (catalogue, DDOM, LDEF, RSDF, CEL0)
// is replaced by the rest of the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../testing/include/VornTesting/ElevationFixtures.h"
#include "LoadSTDSDEM.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const std::map<std::string, std::string> sound =
        ElevationFixtures::SdtsTransfer(4, 5, {-1, 2, 3, 4, 5, 6, -7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, -20});
    static const char* const modules[] = {"TESTCATD.DDF", "TESTDDOM.DDF", "TESTLDEF.DDF", "TESTRSDF.DDF",
                                          "TESTCEL0.DDF"};
    std::map<std::string, std::string> files = sound;
    files[modules[data[0] % 5]] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    MemoryModuleOpener opener(std::move(files));
    HeightGrid grid;
    std::string error;
    ReadSdtsTransfer(opener, "TESTCATD.DDF", grid, error);
    return 0;
}
