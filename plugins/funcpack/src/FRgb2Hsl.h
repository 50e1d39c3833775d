#pragma once

#include "ColourConversionNode.h"
#include "FuncPlug.h"

// RGB to hexcone HSL: (hue, saturation, lightness) in the three channels of a
// colour, hue a fraction of a full turn in [0, 1). Greys have no hue or
// saturation: (0, 0, lightness).
class FRgb2Hsl : public ColourConversionNode<FRgb2Hsl>
{
public:
    static constexpr NodeIdentity Identity{0x10013, "Rgb to Hsl", "Rgb to Hsl", Utilities, 0};
    static constexpr FollowingInput Inputs[] = {{0, "RGB"}};
    // Below this spread of the components a colour counts as grey.
    static constexpr double GreySpread = 1e-6;

    static void Convert(Color& c);
};

class FRgb2HslPlug final : public FuncPlug<FRgb2Hsl>
{
};
