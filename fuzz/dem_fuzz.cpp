// Feeds one input to the USGS ASCII DEM reader as a whole file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "LoadDEM.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HeightGrid grid;
    std::string error;
    ReadUsgsDem(reinterpret_cast<const char*>(data), size, grid, error);
    return 0;
}
