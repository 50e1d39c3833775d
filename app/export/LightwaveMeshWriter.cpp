#include "export/LightwaveMeshWriter.h"

#include "VornUtil/ReplacingFile.h"
#include "export/ExportMesh.h"
#include "export/IffBytes.h"

namespace
{
const char* const SurfaceName = "Terrain";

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

// A plain grey surface, as the pre-6.0 SURF sub-chunks give it.
void LwobSurface(IffBytes& iff)
{
    const std::size_t chunk = iff.BeginChunk("SURF");
    iff.S0(SurfaceName);
    const std::size_t colour = iff.BeginSubChunk("COLR");
    iff.U4(0xC8C8C800u);
    iff.EndSubChunk(colour);
    iff.EndChunk(chunk);
}

void Lwo2Surface(IffBytes& iff)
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
    iff.EndChunk(chunk);
}

bool Finish(IffBytes& iff, std::size_t form, const std::string& path, std::string& error)
{
    if (!iff.EndChunk(form))
    {
        error = "The mesh is too large for a Lightwave file: " + path + " was not written.";
        return false;
    }
    return WriteFileReplacing(path, iff.Bytes(), error) == FileWriteStatus::Written;
}
}

bool LightwaveMeshWriter::WriteLwob(const ExportMesh& mesh, const std::string& path, std::string& error)
{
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
        for (std::size_t k = 3; k-- > 0;)
            iff.U2(static_cast<std::uint16_t>(triangle[k]));
        iff.U2(1);
    }
    iff.EndChunk(polygons);
    LwobSurface(iff);
    return Finish(iff, form, path, error);
}

bool LightwaveMeshWriter::WriteLwo2(const ExportMesh& mesh, bool withUvs, const std::string& path,
                                    std::string& error)
{
    IffBytes iff;
    const std::size_t form = iff.BeginChunk("FORM");
    iff.Id("LWO2");
    const std::size_t tags = iff.BeginChunk("TAGS");
    iff.S0(SurfaceName);
    iff.EndChunk(tags);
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
        iff.U2(2);
        iff.S0("Texture");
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
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
    {
        iff.Vx(static_cast<std::uint32_t>(i));
        iff.U2(0);
    }
    iff.EndChunk(surfaces);
    Lwo2Surface(iff);
    return Finish(iff, form, path, error);
}
