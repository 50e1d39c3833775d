#pragma once

#include <cstddef>
#include <string>

struct ExportMesh;

// Lightwave objects. Lightwave's frame is left-handed with y up and its
// polygons run clockwise seen from the visible side, so a z-up mesh goes in
// as (x, z, y) with each triangle's corners reversed.
// Before version 6.0 (LWOB) points are numbered in 2 bytes, so such a file
// holds at most MaxLwobPoints; it has no uvs, so a texture is projected:
// planar down the height axis onto a sheet, spherical about the pole onto a
// planet, over the mesh's bounding box. Version 6.0 (LWO2) carries the uvs as a
// TXUV map, and with them the texture image as a clip the surface maps by
// those uvs. Its point and polygon indices have 24 bits: a mesh with more
// points or triangles is refused.
class LightwaveMeshWriter
{
public:
    static constexpr std::size_t MaxLwobPoints = 65536;

    static bool WriteLwob(const ExportMesh& mesh, const std::string& path, const std::string& textureName,
                          std::string& error);
    static bool WriteLwo2(const ExportMesh& mesh, bool withUvs, const std::string& path,
                          const std::string& textureName, std::string& error);
};
