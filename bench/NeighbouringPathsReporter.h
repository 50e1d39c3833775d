#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "VornCore/SimdDispatch.h"

// The console report, then for every benchmark run on several kernel paths
// (labelled by UsePathOf) each path's median time beside its narrower
// neighbour's, flagging a wider path that is slower. Medians come from the
// repetitions' "median" aggregate where there is one.
class NeighbouringPathsReporter : public benchmark::ConsoleReporter
{
public:
    // Slower by more than this ratio, beyond run-to-run noise, counts as slower.
    static constexpr double Tolerance = 1.05;

    NeighbouringPathsReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            Record(run);
    }

    void Finalize() override
    {
        std::ostream& out = GetOutputStream();
        if (times.empty())
            return;
        out << "\nNeighbouring paths (median real time; x = the narrower neighbour's time over this one's):\n";
        for (const auto& [benchmarkName, paths] : times)
        {
            out << "  " << benchmarkName;
            const Times* narrower = nullptr;
            for (const auto& [path, t] : paths)
            {
                char text[96];
                std::snprintf(text, sizeof text, "   %s %.1f %s", SimdDispatch::Name(path), t.Median(),
                              benchmark::GetTimeUnitString(t.unit));
                out << text;
                if (narrower != nullptr)
                {
                    const double ratio = narrower->Median() / t.Median();
                    std::snprintf(text, sizeof text, " (%.2fx)", ratio);
                    out << text;
                    if (ratio * Tolerance < 1.0)
                    {
                        out << " SLOWER";
                        ++slower;
                    }
                }
                narrower = &t;
            }
            out << '\n';
        }
        out << (slower == 0 ? "Every path at least as fast as its narrower neighbour.\n"
                            : "A wider path is SLOWER than its narrower neighbour.\n");
    }

    // Wider paths slower than their narrower neighbours.
    int SlowerPaths() const { return slower; }

private:
    struct Times
    {
        std::vector<double> runs;
        double median = -1.0;
        benchmark::TimeUnit unit = benchmark::kNanosecond;

        double Median() const
        {
            if (median >= 0.0 || runs.empty())
                return median;
            std::vector<double> sorted = runs;
            std::sort(sorted.begin(), sorted.end());
            const std::size_t half = sorted.size() / 2;
            return sorted.size() % 2 ? sorted[half] : 0.5 * (sorted[half - 1] + sorted[half]);
        }
    };

    static bool PathOf(const std::string& label, SimdPath& path)
    {
        for (const SimdPath p : {SimdPath::Baseline, SimdPath::Avx2, SimdPath::Avx512})
            if (label == SimdDispatch::Name(p))
            {
                path = p;
                return true;
            }
        return false;
    }

    void Record(const Run& run)
    {
        SimdPath path;
        if (run.error_occurred || !PathOf(run.report_label, path))
            return;
        // The family's name: the path argument and any aggregate's suffix after it.
        const std::string name = run.run_name.function_name;
        Times& t = times[name][path];
        t.unit = run.time_unit;
        if (run.run_type == Run::RT_Aggregate)
        {
            if (run.aggregate_name == "median")
                t.median = run.GetAdjustedRealTime();
        }
        else
        {
            t.runs.push_back(run.GetAdjustedRealTime());
        }
    }

    std::map<std::string, std::map<SimdPath, Times>> times;
    int slower = 0;
};

// A benchmark executable's main with the neighbouring paths compared at its
// end: answers 1 where a wider path was slower.
inline int RunComparingPaths(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    NeighbouringPathsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.SlowerPaths() == 0 ? 0 : 1;
}
