#include "export/ThreeDsMeshWriter.h"

#include "export/AssimpMeshExport.h"
#include "export/ExportMesh.h"

bool ThreeDsMeshWriter::Write(const ExportMesh& mesh, bool withUvs, const std::string& path,
                              const std::string& textureName, std::string& error)
{
    if (mesh.positions.size() > MaxCount || mesh.triangles.size() > MaxCount)
    {
        error = "A 3DS file holds at most " + std::to_string(MaxCount) + " vertices and " + std::to_string(MaxCount) +
                " triangles; this mesh has " + std::to_string(mesh.positions.size()) + " vertices and " +
                std::to_string(mesh.triangles.size()) + " triangles. Export at a lower resolution.";
        return false;
    }
    return AssimpMeshExport::Write(mesh, "3ds", withUvs, path, withUvs ? textureName : std::string(), error);
}
