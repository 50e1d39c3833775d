#include "export/ObjMeshWriter.h"

#include "export/AssimpMeshExport.h"
#include "export/ExportMesh.h"

bool ObjMeshWriter::WritesMaterialLibrary(bool withUvs, const std::string& textureName)
{
    return withUvs && !textureName.empty();
}

std::string ObjMeshWriter::MaterialLibraryPath(const std::string& path)
{
    // The mesh's name with its extension, if any, replaced by .mtl.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (extension ? path.substr(0, dot) : path) + ".mtl";
}

bool ObjMeshWriter::Write(const ExportMesh& mesh, bool withUvs, const std::string& path,
                          const std::string& textureName, std::string& error)
{
    const bool withMaterial = WritesMaterialLibrary(withUvs, textureName);
    return AssimpMeshExport::Write({mesh}, withMaterial ? "obj" : "objnomtl", withUvs, path,
                                   withMaterial ? textureName : std::string(), error);
}
