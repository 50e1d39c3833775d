// Mesh files of the create panel's formats through the mesh importer, read
// from memory by one importer kept for the whole run. The first byte
// chooses the format (obj, 3ds, dxf, lwo), the rest are the file. A refused
// file must leave the geometry as it was and say why; an accepted one must
// hold only triangles over existing vertices with finite coordinates inside
// the unit box it was fitted to.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "LineCacheBlock.h"
#include "mesh/MeshGeometry.h"
#include "mesh/MeshImporter.h"

// The mesh library's own reader leaks on some damaged files (allocated and
// lost inside it); nothing of ours outlives an import.
extern "C" const char* __lsan_default_suppressions() { return "leak:libassimp.so\n"; }

namespace
{
LineCacheBlock& Block()
{
    static LineCacheBlock block;
    return block;
}

// A block past the run's memory limit is refused as a machine without that
// memory refuses it: the mesh library asks for gigabytes on some damaged
// files, and the importer's answer to that is a refusal, not a crash.
constexpr std::size_t LargestBlock = std::size_t{2} << 30;

void* Allocate(std::size_t size)
{
    if (size > LargestBlock)
        return nullptr;
    if (void* block = Block().Take(size))
        return block;
    return std::malloc(size == 0 ? 1 : size);
}

void Release(void* start)
{
    if (!Block().Give(start))
        std::free(start);
}

void* AllocateOrThrow(std::size_t size)
{
    void* start = Allocate(size);
    if (start == nullptr)
        throw std::bad_alloc();
    return start;
}
} // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* start) noexcept { Release(start); }
void operator delete[](void* start) noexcept { Release(start); }
void operator delete(void* start, std::size_t) noexcept { Release(start); }
void operator delete[](void* start, std::size_t) noexcept { Release(start); }
void operator delete(void* start, const std::nothrow_t&) noexcept { Release(start); }
void operator delete[](void* start, const std::nothrow_t&) noexcept { Release(start); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MeshImporter importer;
    if (size < 1)
        return 0;
    static const char* const formats[] = {"obj", "3ds", "dxf", "lwo"};
    const std::string extension = formats[data[0] % 4];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    MeshGeometry geometry;
    geometry.xyz = {1.0f, 2.0f, 3.0f};
    geometry.indices = {0, 0, 0};
    if (!importer.ImportBytes(bytes, extension, geometry))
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
