#pragma once

#include <cstddef>
#include <string>

struct ExportMesh;

// 3D Studio mesh file. An object counts its vertices and faces in 16 bits,
// so a mesh past MaxCount of either is written as several objects.
class ThreeDsMeshWriter
{
public:
    static constexpr std::size_t MaxCount = 65535;

    static bool Write(const ExportMesh& mesh, bool withUvs, const std::string& path, const std::string& textureName,
                      std::string& error);
};
