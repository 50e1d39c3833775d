#pragma once

#include <cstddef>
#include <string>

struct ExportMesh;

// 3D Studio mesh file. Its vertex and face counts are 16-bit, so a mesh
// past 65535 of either is refused rather than written wrapped.
class ThreeDsMeshWriter
{
public:
    static constexpr std::size_t MaxCount = 65535;

    static bool Write(const ExportMesh& mesh, bool withUvs, const std::string& path, const std::string& textureName,
                      std::string& error);
};
