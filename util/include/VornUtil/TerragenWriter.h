#ifndef VORNUTIL_TERRAGENWRITER_H
#define VORNUTIL_TERRAGENWRITER_H

#include <string>

struct ElevationGrid;

// A Terragen terrain: "TERRAGENTERRAIN " then the chunks SIZE (points on the
// shorter side less one), XPTS, YPTS (each a 16-bit number and two bytes of
// padding), SCAL (metres a terrain unit along x, y and z as floats: the
// format has one scale for all three, so the grid's x spacing thrice; a
// grid spaced otherwise along y is stretched to square cells), ALTW (a 16-bit height scale and base height,
// then the 16-bit samples row after row from the south edge, each west to
// east, padded to four bytes) and "EOF ". A sample s stands for
// (base + s * scale / 65536) terrain units. Little-endian.
class TerragenWriter
{
public:
    // The most points a side may have.
    static constexpr int MaxPoints = 32768;

    // False, with why as a sentence, for a grid that fails its check, one
    // in degrees, a side of one point or more than MaxPoints, or heights
    // the 16-bit base and scale cannot reach at this spacing.
    static bool Encode(const ElevationGrid& grid, std::string& bytes, std::string& error);
    // Written beside path and renamed into place.
    static bool Write(const ElevationGrid& grid, const std::string& path, std::string& error);

    // How the heights are stored: the base and scale Encode chooses for the
    // grid, and the metres one sample step stands for.
    struct Scaling
    {
        int base = 0;
        int scale = 1;
        double metresPerUnit = 1.0;
        double Quantum() const { return scale / 65536.0 * metresPerUnit; }
    };
    static bool ChooseScaling(const ElevationGrid& grid, Scaling& scaling, std::string& error);
};

#endif
