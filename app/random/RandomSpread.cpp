#include "random/RandomSpread.h"

#include <cmath>

#include "VornCore/CoreRandom.h"
#include "services/VornUserPreferences.h"

namespace
{
constexpr double ReducedScaleFactor = 0.21666666666666667;
constexpr double DefaultScale = 60000.0;
// Every random fractal is sized from the scale, so it has to stay a usable
// positive number whatever the preferences file says.
constexpr double LargestScale = 1e50;

double randomizeScale = DefaultScale;
double reducedRandomizeScale = ReducedScaleFactor * DefaultScale;
} // namespace

double RandomSpread(int n, double centre, double spread)
{
    if (n == 1)
        return centre + spread * (2.0 * vorndrand48() - 1.0);
    if (n < 2 || n > 5)
        return 0.0;
    // Partial sums stay single precision, only the last addition does not:
    // a seed must give these very values wherever it is replayed.
    float partial = vorndrand48();
    for (int i = 2; i < n; ++i)
        partial += vorndrand48();
    const double total = static_cast<double>(partial) + vorndrand48();
    static constexpr double scaleOfSum[] = {1.0, 0.666667, 0.5, 0.4};
    return centre + spread * (total * scaleOfSum[n - 2] - 1.0);
}

void SetRandomizeScale(double scale)
{
    if (!std::isfinite(scale) || scale <= 0.0)
        scale = DefaultScale;
    else if (scale > LargestScale)
        scale = LargestScale;
    randomizeScale = scale;
    reducedRandomizeScale = ReducedScaleFactor * scale;
}

double GetRandomizeScale() { return randomizeScale; }

double GetReducedRandomizeScale() { return reducedRandomizeScale; }

bool RandomizerSimpleMode() { return GlobalUserPreferences.randomizeMode; }
