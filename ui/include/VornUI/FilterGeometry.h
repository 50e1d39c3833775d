#pragma once

class Filter;

// Direction in degrees (0 <= angle < 360) of the vector from (x1, y1) to
// (x2, y2), counter-clockwise from the positive x axis with y pointing down.
double GetAngle(int x1, int y1, int x2, int y2);

// True for a surface of contiguous 3-byte RGB pixels, row-major without
// gaps (a 3-channel Bitmap adapter or a wxImage adapter with data).
bool IsPlainRGBFilter(const Filter* filter);
// The first byte of such a surface; null for any other filter.
unsigned char* GetPlainRGBData(const Filter* filter);
