#pragma once

#include <string>

struct ExportMesh;

// Wavefront OBJ: with texture vertices the mesh carries its uvs, and a
// material library beside it names the texture when there is one; raw
// vertices are positions and faces only.
class ObjMeshWriter
{
public:
    static bool Write(const ExportMesh& mesh, bool withUvs, const std::string& path, const std::string& textureName,
                      std::string& error);
    // Whether Write puts a material library beside the mesh, and where.
    static bool WritesMaterialLibrary(bool withUvs, const std::string& textureName);
    static std::string MaterialLibraryPath(const std::string& path);
};
