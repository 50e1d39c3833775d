#pragma once

#include "ColourConversionNode.h"
#include "FuncPlug.h"

// Hexcone HSL (hue a fraction of a turn, saturation, lightness) back to RGB.
// Hues wrap around by whole turns; black (and any triple whose brightest
// component would be 0) gives the grey of its lightness.
class FHsl2Rgb : public ColourConversionNode<FHsl2Rgb>
{
public:
    static constexpr NodeIdentity Identity{0x10014, "Hsl to Rgb", "Hsl to Rgb", Utilities, 0};
    static constexpr FollowingInput Inputs[] = {{0, "HSL"}};

    static void Convert(Color& c);
};

class FHsl2RgbPlug final : public FuncPlug<FHsl2Rgb>
{
};
