#include "export/PlanetExporter.h"

#include "VornCore/Core.h"
#include "VornUtil/ElevationGrid.h"
#include "export/ExportRequests.h"
#include "export/ExportSizeLimit.h"
#include "export/ExportSteps.h"
#include "export/ExportTexture.h"
#include "export/HeightMeshBuilder.h"
#include "export/MeshWriter.h"
#include "export/PlanetHeightSampler.h"

namespace
{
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
    MeshWriter::Format mesh = MeshWriter::Format::Obj;
    ExportSteps::Raster raster = ExportSteps::Raster::Png;
    const bool isMesh = MeshFormat(request.format, mesh);
    if (!isMesh && !RasterFormat(request.format, raster))
    {
        error = "The planet cannot be exported in the format of \"" + request.fileName + "\".";
        return false;
    }
    if (!ExportSizeLimit::CheckExport(request.resolution, isMesh, request.writeTexture, request.textureResolution,
                                      error))
        return false;
    ElevationGrid grid;
    if (!PlanetHeightSampler::Sample(ExportSteps::WholeSamples(request.resolution.x),
                                     ExportSteps::WholeSamples(request.resolution.y), grid, error))
        return false;
    const bool written =
        isMesh ? MeshWriter::Write(HeightMeshBuilder::Sphere(grid, globalCore->PlanetRadius()), mesh,
                                   request.option < 0 ? 0 : request.option, request.fileName,
                                   request.writeTexture
                                       ? ExportSteps::TextureReference(request.fileName, request.textureName)
                                       : std::string(),
                                   error)
               : ExportSteps::WriteRaster(grid, raster, request.option, request.fileName, error);
    if (!written)
        return false;
    if (!request.writeTexture)
        return true;
    std::string why;
    if (ExportTexture::WritePlanet(request.textureName, ExportSteps::WholeSamples(request.textureResolution.x),
                                   ExportSteps::WholeSamples(request.textureResolution.y), why))
        return true;
    error = ExportSteps::TextureFailure(request.fileName, why);
    return false;
}
