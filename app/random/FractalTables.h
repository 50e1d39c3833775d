#pragma once

#include <array>

// The five fractal node types random textures use, in the order the
// randomizers list them.
const std::array<unsigned, 5>& RandomizableFractalTypes();

// Row (fractal) or column (basis) of the factor tables, -1 for other types.
int FractalTableIndex(unsigned type);

// Fractal-by-basis factors; unknown types give each table's default.
double FeatureSizeFactor(unsigned fractal, unsigned basis);
double ResultScaleFactor(unsigned fractal, unsigned basis);
double RoughnessMean(unsigned fractal, unsigned basis);
double RoughnessSpread(unsigned fractal, unsigned basis);

constexpr double ZeroOffsetMean = 0.0;
constexpr double ZeroOffsetSpread = 0.3;
constexpr double GainMean = 0.7;
constexpr double GainSpread = 0.4;
