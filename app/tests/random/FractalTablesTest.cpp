// Every cell of the four fractal-by-basis tables: a mistyped factor changes
// the size or roughness of every leaf of that kind and nothing else shows it.
#include <gtest/gtest.h>

#include <array>

#include "random/FractalTables.h"

namespace
{
// The order must match the rows of the expected tables, since the test pairs a row with its
// fractal by index alone.
constexpr std::array<unsigned, 5> Fractals = {0x180001, 0x180005, 0x180009, 0x18001F, 0x18001E};
// The order must match the columns of the expected tables in the same way. Reordering either list
// means reordering the cells too.
constexpr std::array<unsigned, 7> Bases = {0x60002, 0x60003, 0x6000C, 0x6000D, 0x6000A, 0x60009, 0x60010};

using FractalTable = std::array<std::array<double, 7>, 5>;

// Ties one lookup function to the values it must return, so that all four tables go through the
// same loops. The name serves only the failure message.
struct Expected
{
    const char* name;
    // The fractal goes first and the basis second; swapped arguments would still compile, as both
    // are unsigned.
    double (*lookup)(unsigned, unsigned);
    FractalTable cells;
};

// Rows FMonofractal, FHeterofractal, FMultifractal, FMountainFrac,
// FNewMultiFrac; columns in the order of Bases.
const Expected Tables[] = {
    {"FeatureSizeFactor",
     FeatureSizeFactor,
     {{{1, 1, 2, 2, 1, 1, 1.4},
       {0.8, 0.5, 1, 0.75, 0.4, 0.6, 0.8},
       {0.5, 0.48, 0.75, 0.75, 0.35, 0.5, 0.7},
       {0.65, 0.6, 1.1, 1.1, 0.4, 0.7, 1},
       {0.5, 0.4, 0.86, 0.7, 0.35, 0.66, 0.53}}}},
    {"ResultScaleFactor",
     ResultScaleFactor,
     {{{0.33, 0.3, 0.09, 0.1, 0.4, 0.25, 0.24},
       {0.48, 0.6, 0.17, 0.17, 0.6, 0.37, 0.4},
       {0.75, 0.75, 0.3, 0.3, 0.6, 0.48, 0.45},
       {0.45, 0.5, 0.16, 0.16, 0.5, 0.32, 0.32},
       {0.6, 0.75, 0.14, 0.16, 0.6, 0.35, 0.5}}}},
    {"RoughnessMean",
     RoughnessMean,
     {{{0.35, 0.35, 0.33, 0.35, 0.35, 0.35, 0.31},
       {0.37, 0.37, 0.37, 0.37, 0.37, 0.37, 0.38},
       {1.1, 1.1, 0.8, 0.8, 1.1, 0.95, 1.1},
       {0.45, 0.45, 0.38, 0.39, 0.43, 0.45, 0.46},
       {1.5, 1.5, 0.52, 0.52, 1.5, 1.2, 1.5}}}},
    {"RoughnessSpread",
     RoughnessSpread,
     {{{0.07, 0.07, 0.08, 0.07, 0.09, 0.07, 0.08},
       {0.05, 0.05, 0.05, 0.05, 0.06, 0.05, 0.06},
       {0.15, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15},
       {0.1, 0.1, 0.075, 0.075, 0.09, 0.11, 0.1},
       {0.45, 0.45, 0.16, 0.16, 0.45, 0.7, 0.45}}}},
};
} // namespace

TEST(FractalTables, EveryCellOfTheFourTables)
{
    // Row 1, column 2 of FeatureSizeFactor, for example, asks for 0x180005 with 0x6000C and
    // expects 1. That makes 4 * 5 * 7 = 140 comparisons, exact ones, because a table value is
    // returned as written and not computed.
    for (const Expected& table : Tables)
        for (std::size_t row = 0; row < Fractals.size(); ++row)
            for (std::size_t column = 0; column < Bases.size(); ++column)
                EXPECT_EQ(table.lookup(Fractals[row], Bases[column]), table.cells[row][column])
                    << table.name << " " << std::hex << Fractals[row] << " x " << Bases[column];
}
