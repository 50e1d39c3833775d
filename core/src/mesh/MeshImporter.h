#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>

struct MeshGeometry;
struct aiScene;
namespace Assimp
{
class Importer;
}

// Reads a mesh file of the create panel's formats (obj, 3ds, dxf, lwo, lw)
// into geometry. The file is checked before it is read and the result after:
// a refused file leaves the geometry as it was and says why.
class MeshImporter
{
public:
    static constexpr std::uint64_t MaxFileBytes = std::uint64_t(2) << 30;
    static constexpr std::size_t MaxTriangles = 50000000;

    // Whether the path ends in one of the formats' extensions, in any case.
    static bool KnownExtension(const std::string& path);

    MeshImporter();
    ~MeshImporter();
    MeshImporter(const MeshImporter&) = delete;
    MeshImporter& operator=(const MeshImporter&) = delete;

    // True when the geometry now holds the file's triangles, normalised.
    bool Import(const std::string& path, MeshGeometry& geometry);
    // The same for a file's bytes held in memory; extension (one of the
    // formats') says what they are.
    bool ImportBytes(const std::string& bytes, const std::string& extension, MeshGeometry& geometry);
    // Why the last import failed; empty after a success.
    const std::string& Error() const { return error; }

private:
    bool Refuse(const std::string& why);
    bool CheckFile(const std::string& path);
    // LightWave files are walked by a check of our own first: the
    // library's reader reads past the end of damaged ones.
    bool CheckLightWave(const std::string& bytes);
    bool CheckLightWaveFile(const std::string& path);
    bool CheckDxf(std::istream& in);
    bool ReadScene(const std::function<const aiScene*(Assimp::Importer&)>& readScene,
                   const std::string& extension, MeshGeometry& geometry);

    std::string error;
    // Made on the first import and kept: making one registers every reader.
    std::unique_ptr<Assimp::Importer> importer;
};
