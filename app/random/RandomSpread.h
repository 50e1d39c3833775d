#pragma once

// The random numbers every randomizer shares. All draws come from the core's
// vorndrand48, so a seed given with vornsrand48 repeats every result.

// A bell of n summed uniform draws (n = 1 to 5) over [centre - spread,
// centre + spread], peaked at the centre for n of 2 and more; n = 1 is
// uniform. Any other n draws nothing and answers 0.
double RandomSpread(int n, double centre, double spread);

// The size every random fractal is made at, from the "randomize_scale"
// preference; the reduced scale is 13/60 of it. 60000 and 13000 until set.
// A scale that is no positive number gives 60000; one above 1e50 gives 1e50.
void SetRandomizeScale(double scale);
double GetRandomizeScale();
double GetReducedRandomizeScale();

// The "randomize_mode" preference: true for "Fast and Simple".
bool RandomizerSimpleMode();
