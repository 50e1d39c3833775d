#pragma once

#include "VornUI/Filter.h"

#include <memory>

class Bitmap;
class BitmapA;
class wxImage;

// Adapters over images the caller keeps alive.
std::unique_ptr<Filter> CreateFilter(Bitmap& image);
std::unique_ptr<const Filter> CreateFilter(const Bitmap& image);
std::unique_ptr<Filter> CreateFilter(BitmapA& image);
std::unique_ptr<const Filter> CreateFilter(const BitmapA& image);
std::unique_ptr<Filter> CreateFilter(wxImage& image);

// Decorators that take their source over; a chain built with these is freed
// by deleting its head. A null source gives a null result.
std::unique_ptr<Filter> Rotate(double degrees, int x, int y, std::unique_ptr<Filter> source);
std::unique_ptr<Filter> AntiAlias(std::unique_ptr<Filter> source);
std::unique_ptr<Filter> AngleCrop(double from, double to, int x, int y,
                                  std::unique_ptr<Filter> source);
std::unique_ptr<Filter> Crop(int x1, int y1, int x2, int y2, std::unique_ptr<Filter> source);
