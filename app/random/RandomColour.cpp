/*
 * Rolls colours in five styles. Apart from the plain RGB style, each works out hue, saturation and
 * value, stores them in the colour's r, g and b fields and converts them there, so the fields hold
 * no RGB until HSVtoRGB has run.
 */
#include "random/RandomColour.h"

#include <cmath>

#include "VornCore/CoreRandom.h"
#include "VornUtil/Color.h"
#include "random/RandomSpread.h"

namespace
{
// Folds values above 1 back below it, so a bell centred on 1 piles up there.
double Fold(double x) { return x > 1.0 ? 2.0 - x : x; }

void FromHSV(Color& colour, double saturation, double value)
{
    // Hue is drawn last, after the caller's saturation and value, and is uniform over the whole
    // circle.
    colour.r = vorndrand48();
    colour.g = saturation;
    colour.b = value;
    colour.HSVtoRGB();
}
} // namespace

void RandomRGBColour(Color& colour)
{
    // Separate statements fix the order of the draws, which C++ leaves open for function
    // arguments. The first draw ends up in the last component.
    const double first = vorndrand48();
    const double second = vorndrand48();
    const double third = vorndrand48();
    colour.Set(third, second, first);
}

void RandomVividColour(Color& colour)
{
    // The bell runs from 0.6 to 1.4 and the fold turns 1.3 into 0.7, so the result stays in 0.6 to
    // 1 and crowds towards 1.
    const double saturation = Fold(RandomSpread(3, 1.0, 0.4));
    const double value = Fold(RandomSpread(3, 1.0, 0.4));
    FromHSV(colour, saturation, value);
}

void RandomPastelColour(Color& colour)
{
    const double saturation = std::fabs(RandomSpread(2, 0.0, 0.5));
    const double value = Fold(RandomSpread(3, 1.0, 0.5));
    FromHSV(colour, saturation, value);
}

void RandomDarkColour(Color& colour)
{
    const double saturation = std::fabs(RandomSpread(2, 0.0, 1.0));
    // The bell gives 0.05 to 0.35, so the value ends between 0.15 and 0.45 and is never quite
    // black.
    const double value = std::fabs(RandomSpread(2, 0.2, 0.15)) + 0.1;
    FromHSV(colour, saturation, value);
}

void RandomNaturalColour(Color& colour)
{
    // The rows have chances of 0.2, 0.2, 0.4 and 0.2. In the third, hue spans 0.07 to 0.57 and
    // value 0.17 to 0.52, since a drawn -0.15 is mirrored to 0.15 before 0.17 is added.
    const double row = vorndrand48();
    double hue, saturation, value;
    if (row < 0.2)
    {
        hue = std::fabs(RandomSpread(5, 0.02, 0.1)) + 0.1;
        saturation = RandomSpread(3, 0.5, 0.5);
        value = RandomSpread(5, 0.3, 0.2);
    }
    else if (row < 0.4)
    {
        hue = RandomSpread(5, 0.1, 0.05);
        saturation = RandomSpread(3, 0.8, 0.2);
        value = RandomSpread(1, 0.45, 0.15);
    }
    else if (row < 0.8)
    {
        hue = RandomSpread(3, 0.32, 0.25);
        saturation = RandomSpread(3, 0.7, 0.2);
        value = std::fabs(RandomSpread(3, 0.1, 0.25)) + 0.17;
    }
    else
    {
        hue = RandomSpread(2, 0.65, 0.15);
        saturation = RandomSpread(5, 0.18, 0.18);
        value = std::fabs(RandomSpread(5, 0.3, 0.3)) + 0.1;
    }
    colour.Set(hue, saturation, value);
    colour.HSVtoRGB();
}

void RandomStyleColour(int style, Color& colour)
{
    switch (style)
    {
    case 0: RandomRGBColour(colour); break;
    case 1: RandomVividColour(colour); break;
    case 2: RandomPastelColour(colour); break;
    case 3: RandomDarkColour(colour); break;
    case 4: RandomNaturalColour(colour); break;
    default: break;
    }
}
