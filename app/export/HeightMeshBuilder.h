#pragma once

#include "export/ExportMesh.h"

struct ElevationGrid;

// Triangle meshes of sampled heights for the mesh export formats.
class HeightMeshBuilder
{
public:
    // A planet map (degrees, cell centres over the whole globe) as a closed
    // longitude/latitude sphere around the planet centre, in metres: every
    // sample at radius + height, a seam column at longitude 180 holding the
    // mean of its two neighbours (once at u = 0, once at u = 1), and a cap
    // at each pole at the mean height of the nearest row. Texture
    // coordinates follow the equirectangular map.
    static ExportMesh Sphere(const ElevationGrid& grid, double radius);

    // A grid in metres as a sheet in its own frame: x, y as the grid places
    // the samples, z the height; texture coordinates from (0, 0) at the
    // south-west sample to (1, 1) at the north-east one.
    static ExportMesh Sheet(const ElevationGrid& grid);
};
