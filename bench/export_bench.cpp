// Export writers on a 1024 x 1024 height map: each raster format written to
// a file (beside its name, flushed and renamed, as the exporters write), and
// the same map as a sheet mesh in each mesh format where the format can
// hold it; 3DS and Lightwave before 6.0 take the terrain dialog's limits
// (32768 and 65536 samples: 181 x 181 and 256 x 256). Counters give the
// file size. The peer: Magick++ encoding the same 16-bit grey PNG in memory
// beside our encoder. Sampling the default planet's ground for a map shows
// what the formats' writing costs beside it.
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <Magick++.h>
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VornCore/Core.h"
#include "VornUtil/BtWriter.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/HeightImageWriter.h"
#include "VornUtil/TerragenWriter.h"
#include "VornUtil/UsgsDemWriter.h"
#include "export/ExportMesh.h"
#include "export/HeightMeshBuilder.h"
#include "export/MeshWriter.h"
#include "export/PlanetHeightSampler.h"

namespace
{
constexpr int kSide = 1024;

// Rolling hills of a few hundred metres, 1 m apart.
ElevationGrid Hills(int side)
{
    ElevationGrid grid;
    grid.width = grid.height = side;
    grid.spacingX = grid.spacingY = 1.0;
    grid.west = -0.5 * (side - 1);
    grid.north = 0.5 * (side - 1);
    grid.heights.reserve(std::size_t(side) * side);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            grid.heights.push_back(300.0 * std::sin(c * 0.013) * std::cos(r * 0.021) + 0.05 * ((c * 7919 + r * 104729) % 97));
    return grid;
}

const ElevationGrid& Map()
{
    static const ElevationGrid grid = Hills(kSide);
    return grid;
}

std::string TempName(const char* extension)
{
    return "/tmp/arvelle_export_bench_" + std::to_string(::getpid()) + extension;
}

double FileSize(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? double(info.st_size) : 0.0;
}

template <typename Write>
void WriteFile(benchmark::State& state, const char* extension, Write write)
{
    const std::string path = TempName(extension);
    std::string error;
    for (auto _ : state)
        if (!write(path, error))
        {
            state.SkipWithError(error.c_str());
            break;
        }
    state.counters["file_bytes"] = FileSize(path);
    // Speed per byte written, to set formats of different sizes side by side.
    state.counters["file_bytes_per_s"] =
        benchmark::Counter(FileSize(path), benchmark::Counter::kIsIterationInvariantRate);
    std::remove(path.c_str());
}

void Png8(benchmark::State& state)
{
    WriteFile(state, ".png", [](const std::string& p, std::string& e) {
        return HeightImageWriter::Write(Map(), HeightImageWriter::Kind::Png, 8, p, e);
    });
}
BENCHMARK(Png8)->Unit(benchmark::kMillisecond);

void Png16(benchmark::State& state)
{
    WriteFile(state, ".png", [](const std::string& p, std::string& e) {
        return HeightImageWriter::Write(Map(), HeightImageWriter::Kind::Png, 16, p, e);
    });
}
BENCHMARK(Png16)->Unit(benchmark::kMillisecond);

void Pgm8(benchmark::State& state)
{
    WriteFile(state, ".pgm", [](const std::string& p, std::string& e) {
        return HeightImageWriter::Write(Map(), HeightImageWriter::Kind::Pgm, 8, p, e);
    });
}
BENCHMARK(Pgm8)->Unit(benchmark::kMillisecond);

void Pgm16(benchmark::State& state)
{
    WriteFile(state, ".pgm", [](const std::string& p, std::string& e) {
        return HeightImageWriter::Write(Map(), HeightImageWriter::Kind::Pgm, 16, p, e);
    });
}
BENCHMARK(Pgm16)->Unit(benchmark::kMillisecond);

void Bt(benchmark::State& state)
{
    WriteFile(state, ".bt", [](const std::string& p, std::string& e) { return BtWriter::Write(Map(), p, e); });
}
BENCHMARK(Bt)->Unit(benchmark::kMillisecond);

void Dem(benchmark::State& state)
{
    WriteFile(state, ".dem", [](const std::string& p, std::string& e) { return UsgsDemWriter::Write(Map(), p, e); });
}
BENCHMARK(Dem)->Unit(benchmark::kMillisecond);

void Terragen(benchmark::State& state)
{
    WriteFile(state, ".ter", [](const std::string& p, std::string& e) { return TerragenWriter::Write(Map(), p, e); });
}
BENCHMARK(Terragen)->Unit(benchmark::kMillisecond);

// In memory, the same work on both sides: heights to 16-bit samples, then PNG.
void Png16EncodeOurs(benchmark::State& state)
{
    std::vector<unsigned char> bytes;
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(HeightImageWriter::Encode(Map(), HeightImageWriter::Kind::Png, 16, bytes, error));
    state.counters["bytes_out"] = double(bytes.size());
}
BENCHMARK(Png16EncodeOurs)->Unit(benchmark::kMillisecond);

void Png16EncodeMagick(benchmark::State& state)
{
    Magick::InitializeMagick(nullptr);
    double lowest = 0.0;
    double highest = 0.0;
    Map().Range(lowest, highest);
    std::vector<unsigned short> samples(Map().heights.size());
    std::size_t length = 0;
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<unsigned short>(QuantiseHeight(Map().heights[i], lowest, highest, 65535));
        Magick::Image image;
        image.read(kSide, kSide, "I", Magick::ShortPixel, samples.data());
        image.type(Magick::GrayscaleType);
        image.depth(16);
        Magick::Blob blob;
        image.write(&blob, "PNG");
        length = blob.length();
    }
    state.counters["bytes_out"] = double(length);
}
BENCHMARK(Png16EncodeMagick)->Unit(benchmark::kMillisecond);

// The sheet mesh of a side x side corner of the map in one format, naming
// a texture when one is given (an OBJ then writes its material library too).
void Mesh(benchmark::State& state, MeshWriter::Format format, int option, int side, const char* extension,
          const char* texture = "")
{
    ElevationGrid grid = Hills(side);
    const ExportMesh mesh = HeightMeshBuilder::Sheet(grid);
    state.counters["samples"] = double(side) * side;
    WriteFile(state, extension, [&](const std::string& p, std::string& e) {
        return MeshWriter::Write(mesh, format, option, p, texture, e);
    });
    if (*texture != '\0')
        std::remove((TempName(extension).substr(0, TempName(extension).rfind('.')) + ".mtl").c_str());
}
BENCHMARK_CAPTURE(Mesh, ObjTextured, MeshWriter::Format::Obj, 0, kSide, ".obj")->Unit(benchmark::kMillisecond);
// The terrain dialog's 1025 x 1025 area with its texture named: uvs, faces
// with texture vertices and the material library.
BENCHMARK_CAPTURE(Mesh, ObjWithMaterial1025, MeshWriter::Format::Obj, 0, 1025, ".obj", "hills.png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, ObjRaw, MeshWriter::Format::Obj, 1, kSide, ".obj")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, DxfFaces, MeshWriter::Format::Dxf, 0, kSide, ".dxf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, DxfPolyface, MeshWriter::Format::Dxf, 1, kSide, ".dxf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, Lwo2, MeshWriter::Format::Lightwave, 1, kSide, ".lwo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, Vrml2Textured, MeshWriter::Format::Vrml, 2, kSide, ".wrl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, ThreeDsAt181, MeshWriter::Format::ThreeDs, 0, 181, ".3ds")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesh, LwobAt256, MeshWriter::Format::Lightwave, 0, 256, ".lwo")->Unit(benchmark::kMillisecond);

// The default world's planet sampled on a 2:1 map of the argument's width.
void SamplePlanet(benchmark::State& state)
{
    static Core* core = [] {
        Core* made = VornInitialize();
        made->Initialize(nullptr);
        return made;
    }();
    const int width = int(state.range(0));
    ElevationGrid grid;
    std::string error;
    for (auto _ : state)
        if (!PlanetHeightSampler::Sample(width, width / 2, grid, error))
        {
            state.SkipWithError(error.c_str());
            break;
        }
    state.counters["samples"] = double(width) * (width / 2);
    state.counters["per_sample"] =
        benchmark::Counter(double(width) * (width / 2), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(core);
}
BENCHMARK(SamplePlanet)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
