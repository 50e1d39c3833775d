#include "export/ObjMeshWriter.h"

#include "export/AssimpMeshExport.h"
#include "export/ExportMesh.h"

bool ObjMeshWriter::Write(const ExportMesh& mesh, bool withUvs, const std::string& path,
                          const std::string& textureName, std::string& error)
{
    const bool withMaterial = withUvs && !textureName.empty();
    return AssimpMeshExport::Write({mesh}, withMaterial ? "obj" : "objnomtl", withUvs, path,
                                   withMaterial ? textureName : std::string(), error);
}
