#pragma once

#include "VornUtil/ColorA.h"

class Filter;

// Drawing on any filter. Where every filter involved is a plain RGB surface
// (IsPlainRGBFilter) the work is done on the bytes directly, with the same
// result as the per-pixel path.

// Every pixel gets the colour (alpha is not stored on plain surfaces).
bool Clear(Filter& target, ColorA colour);
// Recreates the target at the source's size and copies every pixel.
bool Copy(Filter& target, Filter& source);
// Alpha-blends the source into the target with its top-left at (x, y);
// pixels with alpha at or below 0.0005 are skipped.
bool Blit(Filter& target, Filter& source, int x, int y);
// target = background with the overlay blitted at (x, y).
bool Blit(Filter& target, Filter& background, Filter& overlay, int x, int y);
// Recreate the target at the source's size and write it mirrored.
bool FlipHoz(Filter& target, Filter& source);
bool FlipVert(Filter& target, Filter& source);

// Straight line, both ends included; false for an empty target.
bool DrawLine(Filter& target, int x1, int y1, int x2, int y2, ColorA colour);
// The quarter of the axis-parallel ellipse centred at (x1, y2) that joins
// (x1, y1) to (x2, y2); a straight line when the two share a coordinate.
bool DrawArc(Filter& target, int x1, int y1, int x2, int y2, ColorA colour);
// Anti-aliased outline, with fill also the disc; false for an empty target
// or a negative radius.
bool DrawCircle(Filter& target, int cx, int cy, int radius, ColorA colour, bool fill);
