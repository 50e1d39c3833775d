#pragma once

#include <functional>
#include <string>

#include "VornUtil/Vec2d.h"
#include "export/MeshWriter.h"

struct ElevationGrid;
struct ExportMesh;

// What the planet and terrain exporters share: the run from the size check
// through sampling and writing the heights to the texture beside them, the
// sample counts the dialogs hand over and writing a grid in one of the
// raster formats.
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

    // One export as the exporters hand it over: the heights go to a mesh
    // format when isMesh, else to the raster format.
    struct Job
    {
        std::string fileName;
        int option = -1;
        Vec2d resolution;
        bool writeTexture = false;
        std::string textureName;
        Vec2d textureResolution;
        bool isMesh = false;
        MeshWriter::Format mesh = MeshWriter::Format::Obj;
        Raster raster = Raster::Png;
    };
    using Sampler = std::function<bool(int columns, int rows, ElevationGrid& grid, std::string& error)>;
    using Mesher = std::function<ExportMesh(const ElevationGrid& grid)>;
    // Writes the texture of the ground the heights were sampled from.
    using TextureWriter = std::function<bool(const ElevationGrid& heights, const std::string& path, int width,
                                             int height, std::string& error)>;

    // Refuses sizes too large to hold, then samples, writes the heights and,
    // when asked, the texture beside them.
    static bool Run(const Job& job, const Sampler& sample, const Mesher& mesh, const TextureWriter& texture,
                    std::string& error);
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
