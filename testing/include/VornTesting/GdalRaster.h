#pragma once

#include <string>
#include <vector>

// A raster file read by GDAL, the independent reader of exported height
// files: `gdal_translate -of XYZ -unscale` turns it into text (x, y, value
// per pixel in GDAL's row order, a band's scale and offset applied), which
// is parsed here. The grid text form (AAIGrid) is not used: it turns
// rasters without a north-up placement upside down. Test-only; nothing
// links the library.
struct GdalRaster
{
    int width = 0;
    int height = 0;
    // Row after row, row 0 the top (north) row as GDAL presents it.
    std::vector<double> values;
    // Where GDAL places each column's and each row's sample centres, in the
    // file's own coordinates (degrees east and north for a geographic file).
    std::vector<double> columnX;
    std::vector<double> rowY;

    double At(int column, int row) const { return values[std::size_t(row) * std::size_t(width) + std::size_t(column)]; }

    // Whether gdal_translate can be run here.
    static bool Available();
    // False, with why, when GDAL refuses the file or its text is not a
    // whole grid.
    static bool Read(const std::string& path, GdalRaster& raster, std::string& why);
    // The file's coordinate system as GDAL states it (WKT 2, lower-cased).
    static bool CoordinateSystem(const std::string& path, std::string& system, std::string& why);
};
