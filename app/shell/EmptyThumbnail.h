#pragma once

#include <wx/colour.h>
#include <wx/image.h>

// The picture of a preview that has nothing to show yet: a well sunk into
// the base colour (inner shadow, lit lower rim, soft gradient) holding a
// faint landscape outline, so it reads as "no picture" and not as a block.
wxImage EmptyThumbnail(const wxColour& base, int width, int height);
