/*
 * Turns a terrain export request for one area into a job for ExportSteps::Run, with callbacks that
 * bind the area to the height sampler and the texture writer. Two lookups translate the request's
 * format, meshes first and then rasters, each reporting whether it knew the value. A missing area
 * or an unknown format is refused with a message before Run is called, and Run's own result is
 * returned as it is.
 */
#include "export/TerrainExporter.h"

#include "VornUtil/ElevationGrid.h"
#include "export/ExportRequests.h"
#include "export/ExportSteps.h"
#include "export/ExportTexture.h"
#include "export/AreaHeightSampler.h"
#include "export/HeightMeshBuilder.h"
#include "export/MeshWriter.h"

namespace
{
// An unknown value leaves mesh untouched and tells Export to try the rasters. Unlike the planet's
// lookup, this one accepts Vrml.
bool TerrainMeshFormat(int format, MeshWriter::Format& mesh)
{
    switch (format)
    {
    case TerrainExportRequest::Obj:
        mesh = MeshWriter::Format::Obj;
        return true;
    case TerrainExportRequest::Dxf:
        mesh = MeshWriter::Format::Dxf;
        return true;
    case TerrainExportRequest::ThreeDs:
        mesh = MeshWriter::Format::ThreeDs;
        return true;
    case TerrainExportRequest::Lightwave:
        mesh = MeshWriter::Format::Lightwave;
        return true;
    case TerrainExportRequest::Vrml:
        mesh = MeshWriter::Format::Vrml;
        return true;
    default:
        return false;
    }
}

// Accepts Terragen besides the four rasters the planet export takes; raster keeps its value when
// false is returned.
bool TerrainRasterFormat(int format, ExportSteps::Raster& raster)
{
    switch (format)
    {
    case TerrainExportRequest::Png:
        raster = ExportSteps::Raster::Png;
        return true;
    case TerrainExportRequest::Pgm:
        raster = ExportSteps::Raster::Pgm;
        return true;
    case TerrainExportRequest::Bt:
        raster = ExportSteps::Raster::Bt;
        return true;
    case TerrainExportRequest::Dem:
        raster = ExportSteps::Raster::Dem;
        return true;
    case TerrainExportRequest::Terragen:
        raster = ExportSteps::Raster::Terragen;
        return true;
    default:
        return false;
    }
}
} // namespace

bool TerrainExporter::Export(const TerrainExportRequest& request, std::string& error)
{
    if (request.area == nullptr)
    {
        error = "There is no area whose terrain could be exported.";
        return false;
    }
    // These six values fill Job's members by position, so their order must follow its declaration;
    // the kind and format are set below.
    ExportSteps::Job job{request.fileName,     request.option,      request.resolution,
                         request.writeTexture, request.textureName, request.textureResolution};
    job.isMesh = TerrainMeshFormat(request.format, job.mesh);
    if (!job.isMesh && !TerrainRasterFormat(request.format, job.raster))
    {
        error = "The terrain cannot be exported in the format of \"" + request.fileName + "\".";
        return false;
    }
    // The callbacks capture this reference, so it is taken after the null check and the area must
    // stay alive until Run returns.
    const HelperObject& area = *request.area;
    // Sheet is passed directly because it needs nothing beyond what Run gives it, while the
    // sampler and the texture writer also need the area.
    return ExportSteps::Run(
        job,
        [&area](int columns, int rows, ElevationGrid& grid, std::string& why) {
            return AreaHeightSampler::Sample(area, columns, rows, grid, why);
        },
        HeightMeshBuilder::Sheet,
        [&area](const ElevationGrid& heights, const std::string& path, int width, int height, std::string& why) {
            return ExportTexture::WriteArea(area, heights, path, width, height, why);
        },
        error);
}
