#pragma once

class Bitmap;
class wxBitmap;

// Turns a region of a render buffer (3 channels, rows bottom-up) into a
// screen bitmap at a zoom. x is a column and y a row counted from the top of
// the picture; w and h are the region in image pixels, clipped to the
// buffer. The result is ceil(zoom x w) by ceil(zoom x h) (exactly w by h at
// zoom 1), each limited by maxW and maxH unless these are -1. Output pixel
// (j, i) shows image pixel (x + j / zoom, y + i / zoom), nearest below, so
// zoom 1/n takes every n-th pixel and zoom n makes n x n blocks; output that
// falls outside the buffer stays black. False, with out untouched, for an
// empty buffer, a non-positive zoom or a region that lies outside it.
bool ConvertImageRegion(const Bitmap& source, int x, int y, int w, int h, float zoom, wxBitmap& out, int maxW,
                        int maxH);
