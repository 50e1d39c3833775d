#pragma once

#include <algorithm>
#include <cmath>

#include "VornUtil/Matrix.h"

// The largest difference between two matrices, element by element.
inline double LargestDifference(const Matrix& a, const Matrix& b)
{
    double worst = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            worst = std::max(worst, std::fabs(a.m[i][j] - b.m[i][j]));
    return worst;
}
