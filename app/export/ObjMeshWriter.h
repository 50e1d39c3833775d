#pragma once

#include <string>

struct ExportMesh;

// Wavefront OBJ as text: with texture vertices the mesh carries its uvs
// (each vertex's texture vertex has its number), and a material library
// beside it (the mesh's name with .mtl) names the texture when there is
// one; raw vertices are positions and faces only. Positions are written
// with the digits that give the double back.
class ObjMeshWriter
{
public:
    static bool Write(const ExportMesh& mesh, bool withUvs, const std::string& path, const std::string& textureName,
                      std::string& error);
    // Whether Write puts a material library beside the mesh, and where.
    static bool WritesMaterialLibrary(bool withUvs, const std::string& textureName);
    static std::string MaterialLibraryPath(const std::string& path);
};
