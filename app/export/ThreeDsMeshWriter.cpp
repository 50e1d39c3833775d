/*
 * Cuts the mesh into objects that fit the format's 16-bit counts and gives them all to
 * AssimpMeshExport for one file.
 */
#include "export/ThreeDsMeshWriter.h"

#include <vector>

#include "export/AssimpMeshExport.h"
#include "export/ExportMesh.h"
#include "export/MeshSplitter.h"

namespace
{
std::vector<ExportMesh> ThreeDsObjects(const ExportMesh& mesh)
{
    // 65535 is the largest 16-bit count, and it limits vertices and faces alike.
    const int most = static_cast<int>(ThreeDsMeshWriter::MaxCount);
    std::vector<ExportMesh> objects;
    for (const MeshPart& part : MeshSplitter::Split(mesh, most, most))
    {
        ExportMesh& object = objects.emplace_back();
        object.positions.reserve(part.vertices.size());
        for (const int index : part.vertices)
        {
            object.positions.push_back(mesh.positions[static_cast<std::size_t>(index)]);
            if (!mesh.uvs.empty())
                object.uvs.push_back(mesh.uvs[static_cast<std::size_t>(index)]);
        }
        // Split numbered these faces from 0 in the order of part.vertices, the order the positions
        // and uvs were just copied in, so they fit without renumbering.
        object.triangles = part.faces;
    }
    return objects;
}
} // namespace

bool ThreeDsMeshWriter::Write(const ExportMesh& mesh, bool withUvs, const std::string& path,
                              const std::string& textureName, std::string& error)
{
    // Without uvs the texture name is withheld too, as nothing would place the image.
    return AssimpMeshExport::Write(ThreeDsObjects(mesh), "3ds", withUvs, path, withUvs ? textureName : std::string(),
                                   error);
}
