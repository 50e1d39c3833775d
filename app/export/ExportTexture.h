#pragma once

#include <string>

class HelperObject;
struct ElevationGrid;

// The surface colour image written beside an export: the planet's material
// (the sea's where the ground lies at or below sea level) unlit at the
// ground under each pixel centre, written through SaveBitmap in the type of
// the name's extension. The planet's picture is the equirectangular map of
// PlanetHeightSampler; an area's covers the ground its heights span (as
// AreaHeightSampler places them, from the west column to the east one and
// the north row to the south one), north (+v) at the top, so a mesh's
// texture coordinates from corner sample to corner sample fit it.
class ExportTexture
{
public:
    // False, with a message, without a planet or its material, for fewer
    // than one pixel a side, or when the image cannot be made or written.
    static bool WritePlanet(const std::string& name, int width, int height, std::string& error);
    static bool WriteArea(const HelperObject& area, const ElevationGrid& heights, const std::string& name, int width,
                          int height, std::string& error);
};
