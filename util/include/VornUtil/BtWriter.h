#ifndef VORNUTIL_BTWRITER_H
#define VORNUTIL_BTWRITER_H

#include <string>

struct ElevationGrid;

// Binary Terrain 1.3: a 256-byte header ("binterr1.3", columns, rows, 4-byte
// float samples, horizontal units, no UTM zone, the WGS 84 datum, the
// extents of the cells' outer edges, no projection file, metres), then the
// heights as 32-bit floats column after column west to east, each column
// south to north. All numbers least significant byte first.
class BtWriter
{
public:
    static constexpr int HeaderSize = 256;

    // False, with why as a sentence, for a grid that fails its check.
    static bool Encode(const ElevationGrid& grid, std::string& bytes, std::string& error);
    // Written beside path and renamed into place.
    static bool Write(const ElevationGrid& grid, const std::string& path, std::string& error);
};

#endif
