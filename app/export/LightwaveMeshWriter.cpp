/*
 * Builds a Lightwave object in memory as nested IFF chunks, in either the LWOB or the LWO2 layout,
 * and writes it out in one go. Both share the point list and Finish, which closes the outer FORM
 * and refuses a mesh that overflowed a field. Points have y and z exchanged for Lightwave's y-up
 * frame, and triangles are listed backwards for its clockwise order, so the two conventions must
 * be kept together. Chunks refer to each other by name or number, which ties the order and the
 * constants of the separate helpers.
 */
#include "export/LightwaveMeshWriter.h"

#include <algorithm>

#include "VornUtil/ReplacingFile.h"
#include "export/ExportMesh.h"
#include "export/IffBytes.h"

namespace
{
// Written both in the list of surface names (SRFS or TAGS) and at the head of SURF; the two must
// match for the polygons to find their surface.
const char* const SurfaceName = "Terrain";
const char* const UvMapName = "Texture";

// Swaps y and z because Lightwave's frame is left-handed with y up. The shape keeps its handedness
// there, so the swap alone does not change which way a triangle turns.
void Points(IffBytes& iff, const ExportMesh& mesh)
{
    const std::size_t chunk = iff.BeginChunk("PNTS");
    for (const Vec3d& p : mesh.positions)
    {
        iff.F4(static_cast<float>(p.x));
        iff.F4(static_cast<float>(p.z));
        iff.F4(static_cast<float>(p.y));
    }
    iff.EndChunk(chunk);
}

void U2SubChunk(IffBytes& iff, const char (&id)[5], std::uint16_t value)
{
    const std::size_t chunk = iff.BeginSubChunk(id);
    iff.U2(value);
    iff.EndSubChunk(chunk);
}

// Writes the components in the order given, so the caller must already have exchanged y and z.
void Vec12SubChunk(IffBytes& iff, const char (&id)[5], const Vec3d& v)
{
    const std::size_t chunk = iff.BeginSubChunk(id);
    iff.F4(static_cast<float>(v.x));
    iff.F4(static_cast<float>(v.y));
    iff.F4(static_cast<float>(v.z));
    iff.EndSubChunk(chunk);
}

// The colour texture of a pre-6.0 surface: the image projected along
// Lightwave's y axis (the mesh's z) over the mesh's bounding box.
void LwobImageTexture(IffBytes& iff, const ExportMesh& mesh, const std::string& textureName)
{
    // Starts the bounding box from the first point, so the mesh must have at least one.
    Vec3d low = mesh.positions.front();
    Vec3d high = low;
    for (const Vec3d& p : mesh.positions)
    {
        low = Vec3d(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Vec3d(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    const std::size_t kind = iff.BeginSubChunk("CTEX");
    iff.S0(mesh.projection == ExportMesh::Projection::Spherical ? "Spherical Image Map" : "Planar Image Map");
    iff.EndSubChunk(kind);
    const std::size_t image = iff.BeginSubChunk("TIMG");
    iff.S0(textureName);
    iff.EndSubChunk(image);
    // The planar image is projected along this axis, and the spherical one has its poles on it;
    // after the swap it is the mesh's vertical.
    const std::uint16_t yAxis = 2;
    U2SubChunk(iff, "TFLG", yAxis);
    const Vec3d size = high - low;
    const Vec3d centre = (low + high) * 0.5;
    // Size and centre are exchanged like the points: a mesh 1000 by 2000 on the ground and 300
    // high gives 1000, 300, 2000.
    Vec12SubChunk(iff, "TSIZ", Vec3d(size.x, size.z, size.y));
    Vec12SubChunk(iff, "TCTR", Vec3d(centre.x, centre.z, centre.y));
}

// A grey surface, as the pre-6.0 SURF sub-chunks give it, coloured by the
// texture when there is one.
void LwobSurface(IffBytes& iff, const ExportMesh& mesh, const std::string& textureName)
{
    const std::size_t chunk = iff.BeginChunk("SURF");
    iff.S0(SurfaceName);
    const std::size_t colour = iff.BeginSubChunk("COLR");
    // Red, green and blue of 200 (0xC8) and a zero fill byte, the same grey that Lwo2Surface
    // writes as 200 / 255.
    iff.U4(0xC8C8C800u);
    iff.EndSubChunk(colour);
    if (!textureName.empty())
        LwobImageTexture(iff, mesh, textureName);
    iff.EndChunk(chunk);
}

// The still image of clip 1.
void Lwo2Clip(IffBytes& iff, const std::string& textureName)
{
    const std::size_t chunk = iff.BeginChunk("CLIP");
    // The image block refers to this clip by the same number in its IMAG sub-chunk, so the two
    // must change together.
    iff.U4(1);
    const std::size_t still = iff.BeginSubChunk("STIL");
    iff.S0(textureName);
    iff.EndSubChunk(still);
    iff.EndChunk(chunk);
}

// An image map block: the surface's colour from clip 1 through the uv map.
void Lwo2ImageBlock(IffBytes& iff)
{
    const std::size_t block = iff.BeginSubChunk("BLOK");
    // The header is closed before PROJ is written, so the projection, image, wrap and map
    // sub-chunks belong to the block and not to its header.
    const std::size_t header = iff.BeginSubChunk("IMAP");
    iff.S0("\x80");
    const std::size_t channel = iff.BeginSubChunk("CHAN");
    iff.Id("COLR");
    iff.EndSubChunk(channel);
    U2SubChunk(iff, "ENAB", 1);
    iff.EndSubChunk(header);
    U2SubChunk(iff, "PROJ", 5);
    const std::size_t image = iff.BeginSubChunk("IMAG");
    iff.Vx(1);
    iff.EndSubChunk(image);
    const std::size_t wrap = iff.BeginSubChunk("WRAP");
    iff.U2(1);
    iff.U2(1);
    iff.EndSubChunk(wrap);
    const std::size_t map = iff.BeginSubChunk("VMAP");
    // Must be the name WriteLwo2 gives its TXUV map, or the image finds no coordinates.
    iff.S0(UvMapName);
    iff.EndSubChunk(map);
    iff.EndSubChunk(block);
}

void Lwo2Surface(IffBytes& iff, bool textured)
{
    const std::size_t chunk = iff.BeginChunk("SURF");
    iff.S0(SurfaceName);
    iff.S0("");
    const std::size_t colour = iff.BeginSubChunk("COLR");
    for (int i = 0; i < 3; ++i)
        iff.F4(200.0f / 255.0f);
    iff.Vx(0);
    iff.EndSubChunk(colour);
    const std::size_t diffuse = iff.BeginSubChunk("DIFF");
    iff.F4(1.0f);
    iff.Vx(0);
    iff.EndSubChunk(diffuse);
    if (textured)
        Lwo2ImageBlock(iff);
    iff.EndChunk(chunk);
}

// The helpers ignore what EndChunk and EndSubChunk return; an overflow in any of them is still
// remembered by Fits and stops the write here, before the target path is touched.
bool Finish(IffBytes& iff, std::size_t form, const std::string& path, std::string& error)
{
    // Points and polygons past 24-bit indices, or a chunk past its size
    // field, would be written wrong.
    if (!iff.EndChunk(form) || !iff.Fits())
    {
        error = "The mesh is too large for a Lightwave file: " + path + " was not written.";
        return false;
    }
    return WriteFileReplacing(path, iff.Bytes(), error) == FileWriteStatus::Written;
}
}

bool LightwaveMeshWriter::WriteLwob(const ExportMesh& mesh, const std::string& path, const std::string& textureName,
                                    std::string& error)
{
    // LWOB polygons hold 2-byte point indices, so the count is checked before the narrowing casts
    // below could cut an index short.
    if (mesh.positions.size() > MaxLwobPoints)
    {
        error = "A Lightwave file before version 6.0 holds at most " + std::to_string(MaxLwobPoints) +
                " points; this mesh has " + std::to_string(mesh.positions.size()) +
                ". Export at a lower resolution or as LWO v6.0.";
        return false;
    }
    IffBytes iff;
    const std::size_t form = iff.BeginChunk("FORM");
    iff.Id("LWOB");
    Points(iff, mesh);
    const std::size_t names = iff.BeginChunk("SRFS");
    iff.S0(SurfaceName);
    iff.EndChunk(names);
    const std::size_t polygons = iff.BeginChunk("POLS");
    for (const auto& triangle : mesh.triangles)
    {
        iff.U2(3);
        // Runs k through 2, 1, 0, so a triangle (a, b, c) is written c, b, a: counter-clockwise in
        // the mesh, clockwise as Lightwave expects of the visible side. The test before the
        // decrement ends the loop at 0 although k is unsigned.
        for (std::size_t k = 3; k-- > 0;)
            iff.U2(static_cast<std::uint16_t>(triangle[k]));
        // Surfaces are numbered from 1 in the order of SRFS, unlike the tag indices of LWO2, which
        // start at 0.
        iff.U2(1);
    }
    iff.EndChunk(polygons);
    LwobSurface(iff, mesh, textureName);
    return Finish(iff, form, path, error);
}

bool LightwaveMeshWriter::WriteLwo2(const ExportMesh& mesh, bool withUvs, const std::string& path,
                                    const std::string& textureName, std::string& error)
{
    IffBytes iff;
    const std::size_t form = iff.BeginChunk("FORM");
    iff.Id("LWO2");
    const std::size_t tags = iff.BeginChunk("TAGS");
    iff.S0(SurfaceName);
    iff.EndChunk(tags);
    // The layer comes before the points because the data that follows belongs to it. In the same
    // way VMAP has to follow PNTS, and PTAG has to follow POLS, as each refers to the latest list
    // before it.
    const std::size_t layer = iff.BeginChunk("LAYR");
    iff.U2(0);
    iff.U2(0);
    for (int i = 0; i < 3; ++i)
        iff.F4(0.0f);
    iff.S0("");
    iff.EndChunk(layer);
    Points(iff, mesh);
    if (withUvs)
    {
        const std::size_t map = iff.BeginChunk("VMAP");
        iff.Id("TXUV");
        // Two values follow each point index. The index of a uv is also that of its position, so
        // the mesh must keep one uv per position.
        iff.U2(2);
        iff.S0(UvMapName);
        for (std::size_t i = 0; i < mesh.uvs.size(); ++i)
        {
            iff.Vx(static_cast<std::uint32_t>(i));
            iff.F4(static_cast<float>(mesh.uvs[i].x));
            iff.F4(static_cast<float>(mesh.uvs[i].y));
        }
        iff.EndChunk(map);
    }
    const std::size_t polygons = iff.BeginChunk("POLS");
    iff.Id("FACE");
    for (const auto& triangle : mesh.triangles)
    {
        iff.U2(3);
        for (std::size_t k = 3; k-- > 0;)
            iff.Vx(static_cast<std::uint32_t>(triangle[k]));
    }
    iff.EndChunk(polygons);
    const std::size_t surfaces = iff.BeginChunk("PTAG");
    iff.Id("SURF");
    // Gives each polygon tag 0, the only name in TAGS. A large sheet has nearly two triangles per
    // point, so these indices reach the 24-bit limit of Vx before the point indices do.
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
    {
        iff.Vx(static_cast<std::uint32_t>(i));
        iff.U2(0);
    }
    iff.EndChunk(surfaces);
    // The image block looks up its coordinates in the uv map, so a texture name without uvs is
    // dropped and the surface stays plain grey.
    const bool textured = withUvs && !textureName.empty();
    if (textured)
        Lwo2Clip(iff, textureName);
    Lwo2Surface(iff, textured);
    return Finish(iff, form, path, error);
}
