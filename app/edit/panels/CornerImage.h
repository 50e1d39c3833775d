#pragma once

#include "VornUtil/ColorA.h"

#include <memory>

class wxBitmap;

// A 10 by 10 corner of a panel: the background with an anti-aliased quarter
// arc from (x1, y1) to (x2, y2) in the foreground colour.
std::unique_ptr<wxBitmap> MakeCornerImage(ColorA background, ColorA foreground, int x1, int y1, int x2, int y2);
