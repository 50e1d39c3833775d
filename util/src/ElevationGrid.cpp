/*
 * Checks a height grid, finds its height range and turns its placement and heights into whole
 * numbers. Check stops at the first problem and explains it in why; the other functions do not
 * call it, so finite heights and a positive spacing are up to the caller. Range yields a pair of
 * bounds of the kind QuantiseHeight takes.
 */
#include "VornUtil/ElevationGrid.h"

#include <algorithm>
#include <cmath>

bool ElevationGrid::Check(std::string& why) const
{
    if (width < 1 || height < 1)
    {
        why = "The height grid holds no samples.";
        return false;
    }
    // Both factors are widened before multiplying, so a large grid cannot overflow int.
    if (heights.size() != std::size_t(width) * std::size_t(height))
    {
        why = "The height grid holds " + std::to_string(heights.size()) + " heights for " + std::to_string(width) +
              " x " + std::to_string(height) + " samples.";
        return false;
    }
    if (!std::all_of(heights.begin(), heights.end(), [](double h) { return std::isfinite(h); }))
    {
        why = "The height grid holds a height that is not a number.";
        return false;
    }
    if (!std::isfinite(west) || !std::isfinite(north) || !std::isfinite(spacingX) || !std::isfinite(spacingY) ||
        spacingX <= 0.0 || spacingY <= 0.0)
    {
        why = "The height grid's placement is not a usable one.";
        return false;
    }
    return true;
}

void ElevationGrid::Range(double& lowest, double& highest) const
{
    if (heights.empty())
    {
        lowest = highest = 0.0;
        return;
    }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    lowest = *low;
    highest = *high;
}

double ElevationGrid::SouthRowOnSpacing(double spacing) const
{
    const double rowsFromZero = (north - (height - 1) * spacingY) / spacing;
    // A spacing rounded to a file's digits blurs a tie in proportion to the
    // row count.
    return std::floor(rowsFromZero + 0.5 + 1e-6 * (1.0 + std::fabs(rowsFromZero)));
}

unsigned QuantiseHeight(double h, double lowest, double highest, unsigned top)
{
    // A flat range, or a NaN bound, gives 0 and avoids dividing by zero.
    if (!(highest > lowest))
        return 0;
    const double t = std::clamp((h - lowest) / (highest - lowest), 0.0, 1.0);
    // With h 15, bounds 10 to 20 and top 255, t is 0.5 and 127.5 rounds to 128.
    return unsigned(std::lround(t * top));
}
