/*
 * Combines a grey image with a BitmapA pixel by pixel, so the grey level can act as alpha, as a
 * tint strength or as a blend weight. The public functions are thin wrappers that pick one rule
 * for colour and one for alpha and hand both to FromGrey, which does all the work. Each comes in a
 * wxImage and a BitmapA form. They return false, with the target untouched, when the two images
 * don't fit together.
 */
#include "VornUI/GreyMask.h"

#include "VornUI/ColourBytes.h"
#include "VornUI/RasterView.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/Color.h"

#include <wx/image.h>

namespace
{

enum class ColourRule
{
    Keep,
    Set,
    Map
};

enum class AlphaRule
{
    Keep,
    Set,
    Map
};

// A wxImage stores three RGB bytes per pixel and keeps its alpha in a separate array, so the count
// is fixed.
int GreyChannels(const wxImage&)
{
    return 3;
}

int GreyChannels(const BitmapA& grey)
{
    return grey.GetNumChannels();
}

// Walks every pixel pair, applying the colour and alpha rules.
template <typename GreySource>
bool FromGrey(BitmapA& target, const GreySource& grey, const Color* colour, ColourRule colourRule,
              AlphaRule alphaRule)
{
    const RasterView out = ViewOf(target);
    const ConstRasterView in = ViewOf(grey);
    // Checked before any write: the loop indexes both images with the same x and y, and t[3] is
    // the alpha byte only when three colour bytes precede it.
    if (out.Empty() || in.Empty() || out.width != in.width || out.height != in.height ||
        target.GetNumChannels() != 3 || GreyChannels(grey) != 3)
        return false;
    // A null colour is passed only with ColourRule::Keep, so these zeros are never drawn.
    const double channels[3] = {colour ? colour->r : 0.0, colour ? colour->g : 0.0, colour ? colour->b : 0.0};
    for (int y = 0; y < out.height; ++y)
    {
        for (int x = 0; x < out.width; ++x)
        {
            const unsigned char* g = in.Pixel(x, y);
            unsigned char* t = out.Pixel(x, y);
            // Integer division drops the remainder: 10, 10 and 12 give 10.
            const int m = (g[0] + g[1] + g[2]) / 3;
            const double share = m * ByteToChannelScale;
            for (int c = 0; c < 3; ++c)
            {
                // Set replaces the old colour: a channel of 0.5 at grey 200 becomes 100.
                if (colourRule == ColourRule::Set)
                    t[c] = RoundedByte(channels[c] * m);
                else if (colourRule == ColourRule::Map)
                {
                    // Map blends over the old colour: with channel 1.0, share 0.2 and an old byte
                    // of 100, covered is 51 and the result 51 + 80 = 131.
                    const unsigned char covered = RoundedByte(channels[c] * share * 255.0);
                    t[c] = TruncatedByte(covered + (1.0 - share) * t[c]);
                }
            }
            if (alphaRule == AlphaRule::Set)
                t[3] = static_cast<unsigned char>(m);
            else if (alphaRule == AlphaRule::Map)
                t[3] = m != 0 ? 255 : 0;
        }
    }
    return true;
}

} // namespace

bool SetAlphaFromGrey(BitmapA& target, const wxImage& grey)
{
    return FromGrey(target, grey, nullptr, ColourRule::Keep, AlphaRule::Set);
}

bool SetAlphaFromGrey(BitmapA& target, const BitmapA& grey)
{
    return FromGrey(target, grey, nullptr, ColourRule::Keep, AlphaRule::Set);
}

bool MapAlphaFromGrey(BitmapA& target, const wxImage& grey)
{
    return FromGrey(target, grey, nullptr, ColourRule::Keep, AlphaRule::Map);
}

bool MapAlphaFromGrey(BitmapA& target, const BitmapA& grey)
{
    return FromGrey(target, grey, nullptr, ColourRule::Keep, AlphaRule::Map);
}

bool SetColoursFromGrey(BitmapA& target, const wxImage& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Set, AlphaRule::Keep);
}

bool SetColoursFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Set, AlphaRule::Keep);
}

bool SetAllFromGrey(BitmapA& target, const wxImage& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Set, AlphaRule::Set);
}

bool SetAllFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Set, AlphaRule::Set);
}

bool MapColoursFromGrey(BitmapA& target, const wxImage& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Map, AlphaRule::Keep);
}

bool MapColoursFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Map, AlphaRule::Keep);
}

bool MapAllFromGrey(BitmapA& target, const wxImage& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Map, AlphaRule::Map);
}

bool MapAllFromGrey(BitmapA& target, const BitmapA& grey, const Color& colour)
{
    return FromGrey(target, grey, &colour, ColourRule::Map, AlphaRule::Map);
}
