#pragma once

#include <string>

struct ElevationGrid;
struct ExportMesh;

// What the planet and terrain exporters share once they have sampled the
// heights: the sample counts the dialogs hand over and writing a grid in one
// of the raster formats.
class ExportSteps
{
public:
    enum class Raster
    {
        Png,
        Pgm,
        Bt,
        Dem,
        Terragen
    };

    // A dialog's resolution component as a whole number of samples (the
    // fraction a format limit leaves is dropped); 0 when not a number.
    static int WholeSamples(double component);
    // option 1 of the image formats is 16 bits, anything else 8.
    static bool WriteRaster(const ElevationGrid& grid, Raster format, int option, const std::string& path,
                            std::string& error);
    // How a mesh at meshPath names its texture: the bare file name when both
    // lie in the same folder, the path as given otherwise.
    static std::string TextureReference(const std::string& meshPath, const std::string& texturePath);
    // The message when the heights were written but the texture was not.
    static std::string TextureFailure(const std::string& path, const std::string& why);
};
