/*
 * Turns a planet export request into a job for ExportSteps::Run, with three callbacks that supply
 * the planet's heights, its mesh and its texture image. The request's format is looked up among
 * the mesh formats and then among the rasters, and an unknown one is refused before Run is called.
 * The terrain export uses the same Run, so what is particular to a planet lies in the callbacks.
 */
#include "export/PlanetExporter.h"

#include "VornCore/Core.h"
#include "VornUtil/ElevationGrid.h"
#include "export/ExportRequests.h"
#include "export/ExportSteps.h"
#include "export/ExportTexture.h"
#include "export/HeightMeshBuilder.h"
#include "export/MeshWriter.h"
#include "export/PlanetHeightSampler.h"

namespace
{
// Leaves mesh as it was when it returns false, which sends Export on to RasterFormat.
bool MeshFormat(int format, MeshWriter::Format& mesh)
{
    switch (format)
    {
    case PlanetExportRequest::Obj:
        mesh = MeshWriter::Format::Obj;
        return true;
    case PlanetExportRequest::Dxf:
        mesh = MeshWriter::Format::Dxf;
        return true;
    case PlanetExportRequest::ThreeDs:
        mesh = MeshWriter::Format::ThreeDs;
        return true;
    case PlanetExportRequest::Lightwave:
        mesh = MeshWriter::Format::Lightwave;
        return true;
    default:
        return false;
    }
}

bool RasterFormat(int format, ExportSteps::Raster& raster)
{
    switch (format)
    {
    case PlanetExportRequest::Png:
        raster = ExportSteps::Raster::Png;
        return true;
    case PlanetExportRequest::Pgm:
        raster = ExportSteps::Raster::Pgm;
        return true;
    case PlanetExportRequest::Bt:
        raster = ExportSteps::Raster::Bt;
        return true;
    case PlanetExportRequest::Dem:
        raster = ExportSteps::Raster::Dem;
        return true;
    default:
        return false;
    }
}
} // namespace

bool PlanetExporter::Export(const PlanetExportRequest& request, std::string& error)
{
    ExportSteps::Job job{request.fileName,     request.option,      request.resolution,
                         request.writeTexture, request.textureName, request.textureResolution};
    job.isMesh = MeshFormat(request.format, job.mesh);
    // The raster lookup runs only when the format is no mesh, so a mesh job's raster is not set
    // here.
    if (!job.isMesh && !RasterFormat(request.format, job.raster))
    {
        error = "The planet cannot be exported in the format of \"" + request.fileName + "\".";
        return false;
    }
    // The sphere is built on the same radius the sampler subtracts from its heights, so both
    // measure from one base.
    return ExportSteps::Run(
        job, PlanetHeightSampler::Sample,
        [](const ElevationGrid& grid) { return HeightMeshBuilder::Sphere(grid, globalCore->PlanetRadius()); },
        [](const ElevationGrid&, const std::string& path, int width, int height, std::string& why) {
            return ExportTexture::WritePlanet(path, width, height, why);
        },
        error);
}
