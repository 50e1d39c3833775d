#include "VornCore/FunContext.h"

#include <algorithm>

namespace
{
template <class P>
double Distance(const P& a, const P& b)
{
    return (a - b).Length();
}

// The neighbour of element i along one axis (index of count, elements step
// apart): the next one, else the previous one, skipping elements that are
// not evaluated (their positions are zeros, not places); -1 when neither is
// usable.
int Neighbour(int i, int index, int count, int step, const FunContext* block)
{
    if (count <= 1)
        return -1;
    if (index + 1 < count && block[i + step].evaluate)
        return i + step;
    if (index > 0 && block[i - step].evaluate)
        return i - step;
    return -1;
}

template <class P>
double BestdP(int column, int nx, int row, int ny, const P* positions, const FunContext* block)
{
    const int i = row * nx + column;
    const int across = Neighbour(i, column, nx, 1, block);
    const int down = Neighbour(i, row, ny, nx, block);
    if (across < 0 && down < 0)
        return block[i].dP;
    double best = 0.0;
    if (across >= 0)
        best = Distance(positions[i], positions[across]);
    if (down >= 0)
        best = std::max(best, Distance(positions[i], positions[down]));
    return best;
}
} // namespace

bool FunContext::HasEvaluatedNeighbour(int column, int nx, int row, int ny, const FunContext* block)
{
    const int i = row * nx + column;
    return Neighbour(i, column, nx, 1, block) >= 0 || Neighbour(i, row, ny, nx, block) >= 0;
}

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
