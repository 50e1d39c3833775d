// Mesh import of a 1,000,000-triangle Wavefront file (a 708 x 708 vertex
// grid written once to a temporary file): our import (read through the
// library, check, copy, fit) beside the library's bare ReadFile with the
// same post-processing as peer; the mesh object's whole update (import,
// normals, search tree) and one pick on the finished mesh.
//
// Memory: each "peak" benchmark forks a fresh process per iteration that
// does the work once; its peak resident size (ru_maxrss from wait4) less
// that of a forked process doing nothing is reported as "peak MB".
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/MeshObject.h"
#include "VornCore/Param.h"
#include "mesh/MeshGeometry.h"
#include "mesh/MeshImporter.h"

namespace
{
constexpr int Side = 708;   // 2 * 707 * 707 = 999,698 triangles

const std::string& MeshFile()
{
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / ("mesh_import_bench_" + std::to_string(getpid()) + ".obj"))
                .string();
        std::ofstream out(p);
        char line[96];
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
            {
                std::snprintf(line, sizeof line, "v %d %.4f %d\n", x, 0.01 * ((x * 7 + y * 13) % 100), y);
                out << line;
            }
        for (int y = 0; y + 1 < Side; ++y)
            for (int x = 0; x + 1 < Side; ++x)
            {
                const int a = y * Side + x + 1, b = a + 1, c = a + Side, d = c + 1;
                std::snprintf(line, sizeof line, "f %d %d %d\nf %d %d %d\n", a, b, d, a, d, c);
                out << line;
            }
        return p;
    }();
    return path;
}

struct RemoveFile
{
    ~RemoveFile()
    {
        std::error_code ignored;
        std::filesystem::remove(MeshFile(), ignored);
    }
} removeAtExit;

constexpr unsigned PeerSteps = aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_SortByPType |
                               aiProcess_PreTransformVertices;

bool OurImport()
{
    MeshGeometry geometry;
    MeshImporter importer;
    return importer.Import(MeshFile(), geometry) && geometry.Triangles() > 0;
}

bool PeerImport()
{
    Assimp::Importer importer;
    return importer.ReadFile(MeshFile(), PeerSteps) != nullptr;
}

// The peak resident kilobytes of a fresh process that runs work once.
long ForkedPeakKb(const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void Peak(benchmark::State& state, const std::function<bool()>& work)
{
    MeshFile();
    double megabytes = 0.0;
    for (auto _ : state)
    {
        const long idle = ForkedPeakKb([] { return true; });
        const long busy = ForkedPeakKb(work);
        if (idle < 0 || busy < 0)
        {
            state.SkipWithError("the import failed");
            return;
        }
        megabytes = (busy - idle) / 1024.0;
    }
    state.counters["peak MB"] = megabytes;
}

void BM_OurImport(benchmark::State& state)
{
    // One untimed run first: the file in the page cache, the heap grown.
    OurImport();
    for (auto _ : state)
        if (!OurImport())
            state.SkipWithError("the import failed");
}

void BM_PeerReadFile(benchmark::State& state)
{
    PeerImport();
    for (auto _ : state)
        if (!PeerImport())
            state.SkipWithError("the read failed");
}

void BM_OurImportPeak(benchmark::State& state) { Peak(state, OurImport); }

void BM_PeerReadFilePeak(benchmark::State& state) { Peak(state, PeerImport); }

// A mesh object in a world of its own, read from the file.
struct MeshWorld
{
    MeshWorld()
    {
        core = VornInitialize(std::string());
        mesh = dynamic_cast<MeshObject*>(core->Create(MeshObject::ID));
    }
    ~MeshWorld() { VornUninitialize(core); }
    bool Read()
    {
        mesh->GetParam(0)->Set(MeshFile(), core->BaseFunContext());
        mesh->Update(0, core->BaseFunContext());
        return mesh->TriangleCount() > 0;
    }

    Core* core = nullptr;
    MeshObject* mesh = nullptr;
};

void BM_MeshObjectUpdate(benchmark::State& state)
{
    MeshFile();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto world = std::make_unique<MeshWorld>();
        state.ResumeTiming();
        const bool read = world->Read();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
        if (!read)
            state.SkipWithError("the import failed");
    }
}

void BM_PickOnTheMesh(benchmark::State& state)
{
    MeshWorld world;
    if (!world.Read())
    {
        state.SkipWithError("the import failed");
        return;
    }
    // Down on the grid from above, sweeping across it.
    int k = 0;
    for (auto _ : state)
    {
        const double u = -0.45 + 0.9 * ((k * 37) % 1000) / 1000.0;
        const double v = -0.45 + 0.9 * ((k * 91) % 1000) / 1000.0;
        ++k;
        Vec3d hit;
        benchmark::DoNotOptimize(world.mesh->RayTest(Vec3d(u, v, 5.0), Vec3d(0.0, 0.0, -1.0), hit));
    }
}
} // namespace

BENCHMARK(BM_OurImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeerReadFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OurImportPeak)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeerReadFilePeak)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MeshObjectUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PickOnTheMesh)->Unit(benchmark::kMicrosecond);
