// Feeds one input to the three height-image decoders (plain PGM, TIFF, PNG)
// that the file loader uses.
#include <cstddef>
#include <cstdint>

#include "VornUtil/HeightGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HeightGrid pgm;
    DecodePgmHeights(data, size, pgm);
    HeightGrid tiff;
    DecodeTiffHeights(data, size, tiff);
    HeightGrid png;
    DecodePngHeights(data, size, png);
    return 0;
}
