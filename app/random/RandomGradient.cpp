/*
 * Makes new gradients and jitters given ones by editing control points. Colours are changed
 * straight through the pointers from GetSortedPoints, while positions are moved by id through
 * GetPoint and SetPoint.
 */
#include "random/RandomGradient.h"

#include <algorithm>
#include <vector>

#include "VornCore/CoreRandom.h"
#include "VornUtil/Gradient.h"
#include "random/RandomColour.h"
#include "random/RandomSpread.h"

namespace
{
// Natural tones most often, then pastel, dark, plain RGB and vivid.
int PickStyle(double r)
{
    if (r < 0.5)
        return 4;
    if (r < 0.7)
        return 2;
    if (r < 0.8)
        return 3;
    if (r < 0.9)
        return 0;
    return 1;
}

double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
} // namespace

Gradient MakeRandomGradient()
{
    Gradient gradient;
    // The cast cuts off the fraction, so a draw of 5.7 gives 5 inner points.
    const int innerPoints = static_cast<int>(RandomSpread(2, 5.0, 5.0));
    for (int i = 0; i < innerPoints; ++i)
        gradient.AddSpuriousPoint(vorndrand48());
    // Drawn once, outside the loop, so that all points of a gradient share one style.
    const int style = PickStyle(vorndrand48());
    for (Gradient::CONTROL_POINT* point : gradient.GetSortedPoints())
        RandomStyleColour(style, point->colour);
    return gradient;
}

Gradient PerturbGradient(Gradient g)
{
    const std::vector<Gradient::CONTROL_POINT*> points = g.GetSortedPoints();
    for (Gradient::CONTROL_POINT* point : points)
        for (int channel = 0; channel < 3; ++channel)
            point->colour[channel] = Clamp01(point->colour[channel] + RandomSpread(5, 0.0, 0.1));
    // With fewer than three points there is no inner point to move.
    if (points.size() < 3)
        return g;
    // Ids are gathered before anything moves, so the second pass does not depend on the sorted
    // order or the pointers staying valid after SetPoint.
    std::vector<unsigned> inner;
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        inner.push_back(points[i]->id);
    for (const unsigned id : inner)
    {
        // This is a copy that already carries the jittered colour; the new position counts only
        // once SetPoint writes it back.
        Gradient::CONTROL_POINT point;
        if (!g.GetPoint(id, point))
            continue;
        point.position = Clamp01(point.position + RandomSpread(5, 0.0, 0.05));
        g.SetPoint(id, point);
    }
    return g;
}
