/*
 * Sends a mesh to the writer of the requested format once it has passed a common set of checks.
 * The checks run cheapest first and stop at the first failure, whose message names the path. The
 * option number is turned here into a uv flag or a choice between two variants of a format, so the
 * writers never see it. Each writer's result and message go back to the caller unchanged.
 */
#include "export/MeshWriter.h"

#include <cmath>

#include "export/DxfMeshWriter.h"
#include "export/ExportMesh.h"
#include "export/LightwaveMeshWriter.h"
#include "export/ObjMeshWriter.h"
#include "export/ThreeDsMeshWriter.h"
#include "export/VrmlMeshWriter.h"

namespace
{
bool Finite(const Vec3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The writers index the mesh's arrays unchecked; a mesh they cannot write
// whole is refused here, before any file is touched.
bool Writable(const ExportMesh& mesh, const std::string& path, std::string& error)
{
    const std::string refused = "The mesh for " + path + " ";
    if (mesh.positions.empty() || mesh.triangles.empty())
    {
        error = refused + "has no triangles; nothing was written.";
        return false;
    }
    // No uvs at all is allowed; otherwise there must be one per vertex, since a corner's vertex
    // number also picks its uv.
    if (!mesh.uvs.empty() && mesh.uvs.size() != mesh.positions.size())
    {
        error = refused + "has " + std::to_string(mesh.uvs.size()) + " texture coordinates for " +
                std::to_string(mesh.positions.size()) + " vertices; nothing was written.";
        return false;
    }
    for (const Vec3d& p : mesh.positions)
        if (!Finite(p))
        {
            error = refused + "has a vertex that is not a finite number; nothing was written.";
            return false;
        }
    // A signed count lets one comparison handle negative indices too: with 4 vertices, -1 and 4
    // are refused and 3 passes.
    const long long count = static_cast<long long>(mesh.positions.size());
    for (const auto& triangle : mesh.triangles)
        for (const int index : triangle)
            if (index < 0 || index >= count)
            {
                error = refused + "has a triangle naming vertex " + std::to_string(index) + " of " +
                        std::to_string(count) + "; nothing was written.";
                return false;
            }
    return true;
}
}

bool MeshWriter::Write(const ExportMesh& mesh, Format format, int option, const std::string& path,
                       const std::string& textureName, std::string& error)
{
    if (!Writable(mesh, path, error))
        return false;
    const bool hasUvs = !mesh.uvs.empty();
    switch (format)
    {
    case Format::Obj:
        // A mesh without uvs is written raw even when option 0 asks for texture vertices.
        return ObjMeshWriter::Write(mesh, hasUvs && option != 1, path, textureName, error);
    case Format::ThreeDs:
        return ThreeDsMeshWriter::Write(mesh, hasUvs && option != 1, path, textureName, error);
    case Format::Dxf:
        return option == 1 ? DxfMeshWriter::WritePolyface(mesh, path, error)
                           : DxfMeshWriter::WriteFaces(mesh, path, error);
    case Format::Lightwave:
        return option == 1 ? LightwaveMeshWriter::WriteLwo2(mesh, hasUvs, path, textureName, error)
                           : LightwaveMeshWriter::WriteLwob(mesh, path, textureName, error);
    case Format::Vrml:
    {
        // Options 0 and 2 ask for uvs, while 2 and up select VRML2, so option 3 gives VRML2
        // without uvs.
        const bool withUvs = hasUvs && (option == 0 || option == 2);
        return option >= 2 ? VrmlMeshWriter::WriteVrml2(mesh, withUvs, path, textureName, error)
                           : VrmlMeshWriter::WriteVrml1(mesh, withUvs, path, textureName, error);
    }
    }
    // Reached only by a Format value outside the cases above, such as one cast from another
    // integer.
    error = "Unknown mesh format; " + path + " was not written.";
    return false;
}
