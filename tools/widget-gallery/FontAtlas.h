#pragma once

#include "VornUtil/BitmapA.h"

#include <string>

// A glyph texture and its description for glpFont, rendered from the
// system's monospaced font: printable ASCII in 16 x 20 cells of a 256 x 128
// texture, white with the glyph's coverage as alpha.
struct FontAtlas
{
    BitmapA texture;
    std::string description;
};

FontAtlas MakeFontAtlas();
