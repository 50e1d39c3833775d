#ifndef VORNUTIL_HEIGHTIMAGEWRITER_H
#define VORNUTIL_HEIGHTIMAGEWRITER_H

#include <string>
#include <vector>

struct ElevationGrid;

// Heights as a grey picture: the grid's lowest height black, its highest
// white (8 bits: 0 to 255, 16 bits: 0 to 65535, nearest), a flat grid all
// black; row 0 of the grid (north) is the top of the picture.
class HeightImageWriter
{
public:
    enum class Kind
    {
        Png,
        Pgm // binary "P5"; 16-bit samples most significant byte first
    };

    // bitDepth 8 or 16. False, with why as a sentence, for a grid that
    // fails its check or another depth.
    static bool Encode(const ElevationGrid& grid, Kind kind, int bitDepth, std::vector<unsigned char>& bytes,
                       std::string& error);
    // Written beside path and renamed into place: on failure an existing
    // file is untouched and error names the reason.
    static bool Write(const ElevationGrid& grid, Kind kind, int bitDepth, const std::string& path,
                      std::string& error);
};

#endif
