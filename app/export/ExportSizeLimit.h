#pragma once

#include <string>

#include "VornUtil/Vec2d.h"

// The largest maps, meshes and textures an export takes on. The resolution
// boxes accept up to 1e50 and the samplers allocate columns x rows at once,
// so a request past these is refused before anything is sampled or written.
//   - Height maps: 2^26 samples (8192 x 8192) are 512 MiB of doubles, with
//     the writers' rows on top; what a desktop holds beside the program.
//   - Meshes: 2^24 samples (4096 x 4096, the largest Lightwave 6.0 terrain
//     the terrain dialog allows) are about 1 GiB of vertices, texture
//     coordinates and triangles before the mesh writer makes its own copy.
//   - Textures: 2^26 pixels, 192 MiB of RGB before the image writer's copy.
//   - Each side at most 65536, so a thin strip cannot pass as a small map.
class ExportSizeLimit
{
public:
    enum class Kind
    {
        Heights,
        Mesh,
        Texture
    };

    static constexpr double LargestSide = 65536.0;

    static double LargestCount(Kind kind);
    // False, with a message naming the resolution asked for ("The map
    // resolution 60000 x 60000 is too large to export: ..."), when it passes
    // the limit of its kind. what names the resolution: "map", "texture".
    static bool Check(const Vec2d& resolution, Kind kind, const std::string& what, std::string& error);
    // An export's map (of heights or a mesh) and, when written, its texture;
    // both before anything is sampled, so a texture too large to make leaves
    // no heights written either.
    static bool CheckExport(const Vec2d& map, bool mesh, bool withTexture, const Vec2d& texture,
                            std::string& error);
};
