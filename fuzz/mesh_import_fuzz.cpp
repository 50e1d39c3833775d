// Wavefront mesh files through the mesh importer: the bytes are written to
// a file of the harness's own and read back. A refused file must leave the
// geometry as it was and say why; an accepted one must hold only triangles
// over existing vertices with finite coordinates inside the unit box it was
// fitted to.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "mesh/MeshGeometry.h"
#include "mesh/MeshImporter.h"

namespace
{
const std::string& InputPath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("mesh_import_fuzz_" + std::to_string(getpid()) + ".obj")).string();
    return path;
}
} // namespace

// The mesh library's own reader leaks on some damaged files (allocated and
// lost inside it); nothing of ours outlives an import.
extern "C" const char* __lsan_default_suppressions() { return "leak:libassimp.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            return 0;
    }
    MeshGeometry geometry;
    geometry.xyz = {1.0f, 2.0f, 3.0f};
    geometry.indices = {0, 0, 0};
    MeshImporter importer;
    if (!importer.Import(InputPath(), geometry))
    {
        if (importer.Error().empty() || geometry.xyz.size() != 3 || geometry.xyz[2] != 3.0f ||
            geometry.indices.size() != 3)
            std::abort();
        return 0;
    }
    if (geometry.Empty() || geometry.Triangles() > MeshImporter::MaxTriangles || geometry.indices.size() % 3 != 0)
        std::abort();
    for (const std::uint32_t i : geometry.indices)
        if (i >= geometry.Vertices())
            std::abort();
    for (const float c : geometry.xyz)
        if (!std::isfinite(c) || std::fabs(c) > 1.0f + 1e-5f)
            std::abort();
    return 0;
}
