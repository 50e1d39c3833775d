#pragma once

#include <string>

struct ExportMesh;

// Writes an export mesh through the mesh library's exporter. The exporter
// writes into memory; every file it produces (an OBJ's material library
// too) then replaces its final name, so a refused or failed export leaves
// nothing behind.
class AssimpMeshExport
{
public:
    // formatId is the library's exporter id ("obj", "objnomtl", "3ds").
    // withUvs puts the texture coordinates in; a non-empty textureName
    // gives the mesh a material whose diffuse map is that image.
    static bool Write(const ExportMesh& mesh, const char* formatId, bool withUvs, const std::string& path,
                      const std::string& textureName, std::string& error);
};
