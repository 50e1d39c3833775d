/*
 * Carries one export from the size check through sampling and the height file to the optional
 * texture. The grid filled by the sampler feeds either the mesher or a raster writer, then goes on
 * to the texture callback, so the picture is made for the ground that was sampled. A failing step
 * ends the run, and its message is left in error.
 */
#include "export/ExportSteps.h"

#include <cmath>
#include <limits>

#include "VornOhNo/PathHelpers.h"
#include "VornUtil/BtWriter.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/HeightImageWriter.h"
#include "VornUtil/TerragenWriter.h"
#include "VornUtil/UsgsDemWriter.h"
#include "export/ExportMesh.h"
#include "export/ExportSizeLimit.h"

bool ExportSteps::Run(const Job& job, const Sampler& sample, const Mesher& mesh, const TextureWriter& texture,
                      std::string& error)
{
    if (!ExportSizeLimit::CheckExport(job.resolution, job.isMesh, job.writeTexture, job.textureResolution, error))
        return false;
    ElevationGrid grid;
    if (!sample(WholeSamples(job.resolution.x), WholeSamples(job.resolution.y), grid, error))
        return false;
    // A mesh format takes an unset option (-1) as 0. The mesh names its texture before that image
    // exists, since the heights are written first; an empty reference stands for no texture.
    const bool written =
        job.isMesh ? MeshWriter::Write(mesh(grid), job.mesh, job.option < 0 ? 0 : job.option, job.fileName,
                                       job.writeTexture ? TextureReference(job.fileName, job.textureName)
                                                        : std::string(),
                                       error)
                   : WriteRaster(grid, job.raster, job.option, job.fileName, error);
    if (!written)
        return false;
    if (!job.writeTexture)
        return true;
    // The callback's message is kept apart because the heights file already exists by now: false
    // from here on means that only the texture is lacking.
    std::string why;
    if (texture(grid, job.textureName, WholeSamples(job.textureResolution.x),
                WholeSamples(job.textureResolution.y), why))
        return true;
    error = TextureFailure(job.fileName, why);
    return false;
}

int ExportSteps::WholeSamples(double component)
{
    // NaN, infinity and negatives become 0. The clamp below comes before the cast because
    // converting a double beyond int's range is undefined: 5.9 gives 5, 1e50 gives the largest
    // int.
    if (!std::isfinite(component) || component < 0.0)
        return 0;
    return int(std::min(std::floor(component), double(std::numeric_limits<int>::max())));
}

bool ExportSteps::WriteRaster(const ElevationGrid& grid, Raster format, int option, const std::string& path,
                              std::string& error)
{
    const int bits = option == 1 ? 16 : 8;
    switch (format)
    {
    case Raster::Png:
        return HeightImageWriter::Write(grid, HeightImageWriter::Kind::Png, bits, path, error);
    case Raster::Pgm:
        return HeightImageWriter::Write(grid, HeightImageWriter::Kind::Pgm, bits, path, error);
    case Raster::Bt:
        return BtWriter::Write(grid, path, error);
    case Raster::Dem:
        return UsgsDemWriter::Write(grid, path, error);
    case Raster::Terragen:
        return TerragenWriter::Write(grid, path, error);
    }
    error = "Unknown height file format.";
    return false;
}

std::string ExportSteps::TextureReference(const std::string& meshPath, const std::string& texturePath)
{
    // Works on copies because the path helpers edit their argument. For "/a/m.obj" and "/a/t.png"
    // the folders agree and the reference is "t.png"; if no file name can be split off, the path
    // is used as given.
    std::string textureFolder = texturePath;
    std::string meshFolder = meshPath;
    ToPathOnly(textureFolder);
    ToPathOnly(meshFolder);
    std::string name = texturePath;
    return textureFolder == meshFolder && ToFileNameOnly(name) ? name : texturePath;
}

std::string ExportSteps::TextureFailure(const std::string& path, const std::string& why)
{
    return "The heights were written to \"" + path + "\", but the texture was not. " + why;
}
