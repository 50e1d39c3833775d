/*
 * Reads both colour inputs for each point and keeps the absolute difference per channel, so input
 * order does not matter: 0.2 and 0.7 give 0.5.
 */
#include "ZarnDiffBlend.h"

#include <cmath>

#include "ValueOps.h"

ZarnDiffBlend::ZarnDiffBlend() : PointNode(Identity, 2)
{
    AddFixedInput(Color1, "Color 1", Color(0.0, 0.0, 0.0));
    AddFixedInput(Color2, "Color 2", Color(0.0, 0.0, 0.0));
}

void ZarnDiffBlend::Natural(Color& r, FunContext* c)
{
    const Color a = ReadInput<Color>(GetParam(Color1), c);
    const Color b = ReadInput<Color>(GetParam(Color2), c);
    r = Color(std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b));
}
