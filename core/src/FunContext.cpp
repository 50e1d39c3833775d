#include "VornCore/FunContext.h"

#include <algorithm>

namespace
{
template <class P>
double Distance(const P& a, const P& b)
{
    return (a - b).Length();
}

template <class P>
double BestdP(int column, int nx, int row, int ny, const P* positions, const FunContext* block)
{
    const int i = row * nx + column;
    if (nx <= 1 && ny <= 1)
        return block[i].dP;
    double best = 0.0;
    if (nx > 1)
    {
        const int neighbour = column + 1 < nx ? i + 1 : i - 1;
        best = std::max(best, Distance(positions[i], positions[neighbour]));
    }
    if (ny > 1)
    {
        const int neighbour = row + 1 < ny ? i + nx : i - nx;
        best = std::max(best, Distance(positions[i], positions[neighbour]));
    }
    return best;
}
} // namespace

double FunContext::FindBestdP(int column, int nx, int row, int ny, const Vec4d* positions,
                              const FunContext* block)
{
    return BestdP(column, nx, row, ny, positions, block);
}

double FunContext::FindBestdP(int column, int nx, int row, int ny, const Vec2d* coords,
                              const FunContext* block)
{
    return BestdP(column, nx, row, ny, coords, block);
}
