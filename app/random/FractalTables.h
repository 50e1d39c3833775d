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

// Parameters of the five fractal types.
constexpr int LargestFeatureParam = 1;
constexpr int SmallestFeatureParam = 2;
constexpr int OffsetParam = 3;
constexpr int ResultScaleParam = 4;
constexpr int RoughnessParam = 5;
constexpr int ZeroOffsetParam = 7;
constexpr int GainParam = 8;
// Zero Offset: all but the monofractal. Gain: the multifractals and the
// mountain fractal. Lacunarity: its index, -1 for other types.
bool HasZeroOffset(unsigned fractal);
bool HasGain(unsigned fractal);
int LacunarityParam(unsigned fractal);

constexpr double ZeroOffsetMean = 0.0;
constexpr double ZeroOffsetSpread = 0.3;
constexpr double GainMean = 0.7;
constexpr double GainSpread = 0.4;
