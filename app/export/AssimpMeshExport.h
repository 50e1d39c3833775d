#pragma once

#include <string>
#include <vector>

struct ExportMesh;

// Writes an export mesh through the mesh library's exporter. The exporter
// writes into memory; every file it produces (an OBJ's material library
// too) then replaces its final name, so a refused or failed export leaves
// nothing behind.
class AssimpMeshExport
{
public:
    // formatId is the library's exporter id ("obj", "objnomtl", "3ds").
    // Each part becomes one mesh of the file. withUvs puts the texture
    // coordinates in; a non-empty textureName gives the parts a material
    // whose diffuse map is that image.
    static bool Write(const std::vector<ExportMesh>& parts, const char* formatId, bool withUvs, const std::string& path,
                      const std::string& textureName, std::string& error);
};
