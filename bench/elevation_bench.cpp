// Reading elevation files of 1201 x 1201 cells (a one-degree, three-second
// tile): a USGS ASCII DEM and an SDTS raster transfer, both from memory.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../testing/include/VornTesting/ElevationFixtures.h"
#include "LoadDEM.h"
#include "LoadSTDSDEM.h"

namespace
{
// Cells along each side: both edges of the degree are sampled, so 3600 / 3 + 1 = 1201.
constexpr int tile = 1201;

// A smooth surface that depends only on its arguments, so each run reads the same data. Heights
// stay between 300 and 2700, and the cast drops the fraction.
int Elevation(int row, int column)
{
    return static_cast<int>(1500.0 + 1200.0 * std::sin(row * 0.01) * std::cos(column * 0.013));
}

// Built on the first call and kept. ReadDem calls this before its loop, so composing the text is
// not timed.
const std::string& Dem()
{
    static const std::string dem = [] {
        std::vector<ElevationFixtures::DemProfile> profiles(tile);
        for (int p = 0; p < tile; ++p)
        {
            // Arc-seconds: -324000 is -90 degrees, and the last profile lies at -324000 + 3 * 1200
            // = -320400, the east edge given in the corners.
            profiles[p].x = -324000.0 + 3.0 * p;
            profiles[p].y = 165600.0;
            for (int i = 0; i < tile; ++i)
                profiles[p].elevations.push_back(Elevation(p, i));
        }
        // x, y pairs running south-west, north-west, north-east, south-east; 165600 to 169200 is
        // 46 to 47 degrees.
        const double corners[8] = {-324000, 165600, -324000, 169200, -320400, 169200, -320400, 165600};
        return ElevationFixtures::UsgsDem(corners, profiles, true);
    }();
    return dem;
}

const std::map<std::string, std::string>& Transfer()
{
    static const std::map<std::string, std::string> files = [] {
        std::vector<int> cells;
        // Row by row, with the column varying fastest.
        for (int r = 0; r < tile; ++r)
            for (int c = 0; c < tile; ++c)
                cells.push_back(Elevation(r, c));
        return ElevationFixtures::SdtsTransfer(tile, tile, cells);
    }();
    return files;
}

void ReadDem(benchmark::State& state)
{
    const std::string& dem = Dem();
    for (auto _ : state)
    {
        // A new grid for each pass, so its allocation and release count in the time.
        HeightGrid grid;
        std::string error;
        if (!ReadUsgsDem(dem.data(), dem.size(), grid, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(grid.values.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(dem.size()));
    // One pass reads 1201 * 1201 = 1442401 cells; the rate lets the two formats be compared
    // although their byte sizes differ.
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * tile * tile,
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(ReadDem)->Unit(benchmark::kMillisecond);

void ReadSdts(benchmark::State& state)
{
    const std::map<std::string, std::string>& files = Transfer();
    // The sum of the contents of all modules, without their names.
    std::size_t bytes = 0;
    for (const auto& file : files)
        bytes += file.second.size();
    // Served from memory as the DEM is: the opener shares the module bytes.
    MemoryModuleOpener opener(files);
    for (auto _ : state)
    {
        HeightGrid grid;
        std::string error;
        if (!ReadSdtsTransfer(opener, "TESTCATD.DDF", grid, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(grid.values.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * tile * tile,
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(ReadSdts)->Unit(benchmark::kMillisecond);
} // namespace
