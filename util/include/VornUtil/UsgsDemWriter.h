#ifndef VORNUTIL_USGSDEMWRITER_H
#define VORNUTIL_USGSDEMWRITER_H

#include <string>

struct ElevationGrid;

// A USGS DEM in text: record A in the first 1024-byte block, then one B
// record (profile) per column, west to east, each starting a new block and
// holding the column's heights south to north as whole metres (I6 fields,
// 146 in the first block of a profile and 170 in each further one; no field
// crosses a block). Reals are Fortran D24.15 with a 'D' exponent, the
// spatial resolution E12.6. A grid in degrees is written geographic (ground
// units arc-seconds), one in metres as a plane in its own coordinates
// (state plane code 2 with zone 0, which readers take as a local east/north
// plane), its rows at whole multiples of the spacing from 0 as planar DEM
// readers lay them.
class UsgsDemWriter
{
public:
    static constexpr int BlockSize = 1024;
    // Heights a DEM reader keeps in 16 bits, as whole metres.
    static constexpr int HighestHeight = 32767;

    // False, with why as a sentence, for a grid that fails its check or
    // heights beyond +-HighestHeight metres.
    static bool Encode(const ElevationGrid& grid, std::string& bytes, std::string& error);
    // Written beside path and renamed into place.
    static bool Write(const ElevationGrid& grid, const std::string& path, std::string& error);

    // The field forms, right-justified: "     5", "   0.150000000000000D+02",
    // "0.150000E+02".
    static std::string I6(int value);
    static std::string D24(double value);
    static std::string E12(double value);
};

#endif
