/*
 * Gives the factors that belong to a pair of fractal and basis types, and tells which optional
 * parameters a fractal type has. FractalTableIndex maps both kinds of id to small numbers, and
 * Lookup uses them as row and column of one of four constant tables, or returns that table's
 * fallback. The parameter queries compare type ids directly and do not touch the tables.
 */
#include "random/FractalTables.h"

namespace
{
// The row stride of all four tables. Values missing at the end of a table would silently become 0,
// so a new column needs a number in every row.
constexpr int Columns = 7;
constexpr int FractalRows = 5;

// Rows FMonofractal, FHeterofractal, FMultifractal, FMountainFrac,
// FNewMultiFrac; columns 0x60002, 0x60003, 0x6000C, 0x6000D, 0x6000A,
// 0x60009, 0x60010.
constexpr double FeatureSizeTable[FractalRows * Columns] = {
    1,   1,    2,    2,    1,    1,    1.4,
    0.8, 0.5,  1,    0.75, 0.4,  0.6,  0.8,
    0.5, 0.48, 0.75, 0.75, 0.35, 0.5,  0.7,
    0.65, 0.6, 1.1,  1.1,  0.4,  0.7,  1,
    0.5, 0.4,  0.86, 0.7,  0.35, 0.66, 0.53,
};

// This table and the two below keep the row and column order of the first, since Lookup indexes
// them all alike.
constexpr double ResultScaleTable[FractalRows * Columns] = {
    0.33, 0.3,  0.09, 0.1,  0.4, 0.25, 0.24,
    0.48, 0.6,  0.17, 0.17, 0.6, 0.37, 0.4,
    0.75, 0.75, 0.3,  0.3,  0.6, 0.48, 0.45,
    0.45, 0.5,  0.16, 0.16, 0.5, 0.32, 0.32,
    0.6,  0.75, 0.14, 0.16, 0.6, 0.35, 0.5,
};

constexpr double RoughnessMeanTable[FractalRows * Columns] = {
    0.35, 0.35, 0.33, 0.35, 0.35, 0.35, 0.31,
    0.37, 0.37, 0.37, 0.37, 0.37, 0.37, 0.38,
    1.1,  1.1,  0.8,  0.8,  1.1,  0.95, 1.1,
    0.45, 0.45, 0.38, 0.39, 0.43, 0.45, 0.46,
    1.5,  1.5,  0.52, 0.52, 1.5,  1.2,  1.5,
};

// Cell by cell the companion of RoughnessMeanTable: 0x180001 with 0x60002 has mean 0.35 and spread
// 0.07.
constexpr double RoughnessSpreadTable[FractalRows * Columns] = {
    0.07, 0.07, 0.08,  0.07,  0.09, 0.07, 0.08,
    0.05, 0.05, 0.05,  0.05,  0.06, 0.05, 0.06,
    0.15, 0.15, 0.15,  0.15,  0.15, 0.15, 0.15,
    0.1,  0.1,  0.075, 0.075, 0.09, 0.11, 0.1,
    0.45, 0.45, 0.16,  0.16,  0.45, 0.7,  0.45,
};

// A basis id passed as the fractal maps to a row too; rows 5 and 6 are no
// fractal rows and fall back to the default like unknown ids.
double Lookup(const double (&table)[FractalRows * Columns], double fallback, unsigned fractal, unsigned basis)
{
    const int row = FractalTableIndex(fractal);
    const int column = FractalTableIndex(basis);
    // The column needs no upper check, as FractalTableIndex returns 6 at most and there are seven
    // columns.
    if (row < 0 || row >= FractalRows || column < 0)
        return fallback;
    // Fractal 0x180009 with basis 0x6000A is row 2, column 4, so cell 7 * 2 + 4 = 18, a feature
    // size factor of 0.35.
    return table[Columns * row + column];
}
} // namespace

const std::array<unsigned, 5>& RandomizableFractalTypes()
{
    // This is not the row order of the tables: the first entry, 0x18001F, is row 3. Being static,
    // the array outlives the call that returns a reference to it.
    static const std::array<unsigned, 5> types = {0x18001F, 0x18001E, 0x180001, 0x180005, 0x180009};
    return types;
}

// Fractal and basis ids share the numbers 0 to 4, so a result alone does not tell which kind was
// passed; 5 and 6 come from basis ids only. A new id needs matching table entries.
int FractalTableIndex(unsigned type)
{
    switch (type)
    {
    case 0x180001:
    case 0x60002:
        return 0;
    case 0x180005:
    case 0x60003:
        return 1;
    case 0x180009:
    case 0x6000C:
        return 2;
    case 0x18001F:
    case 0x6000D:
        return 3;
    case 0x18001E:
    case 0x6000A:
        return 4;
    case 0x60009:
        return 5;
    case 0x60010:
        return 6;
    default:
        return -1;
    }
}

double FeatureSizeFactor(unsigned fractal, unsigned basis) { return Lookup(FeatureSizeTable, 0.8, fractal, basis); }

double ResultScaleFactor(unsigned fractal, unsigned basis) { return Lookup(ResultScaleTable, 0.2, fractal, basis); }

double RoughnessMean(unsigned fractal, unsigned basis) { return Lookup(RoughnessMeanTable, 0.37, fractal, basis); }

double RoughnessSpread(unsigned fractal, unsigned basis)
{
    return Lookup(RoughnessSpreadTable, 0.07, fractal, basis);
}

// Lists the types one by one, so an unknown id gives false, as 0x180001 does.
bool HasZeroOffset(unsigned fractal)
{
    return fractal == 0x180005 || fractal == 0x180009 || fractal == 0x18001E || fractal == 0x18001F;
}

bool HasGain(unsigned fractal) { return HasZeroOffset(fractal) && fractal != 0x180005; }

// The index depends on the optional parameters in front of it. 0x180001 has Lacunarity at 7, where
// the others keep Zero Offset; 0x180005 has it at 8, where the types with Gain keep that.
int LacunarityParam(unsigned fractal)
{
    switch (fractal)
    {
    case 0x180001:
        return 7;
    case 0x180005:
        return 8;
    case 0x180009:
        return 10;
    case 0x18001E:
    case 0x18001F:
        return 9;
    default:
        return -1;
    }
}
