#include "export/TerrainExporter.h"

#include "VornUtil/ElevationGrid.h"
#include "export/ExportRequests.h"
#include "export/ExportSizeLimit.h"
#include "export/ExportSteps.h"
#include "export/ExportTexture.h"
#include "export/AreaHeightSampler.h"
#include "export/HeightMeshBuilder.h"
#include "export/MeshWriter.h"

namespace
{
bool MeshFormat(int format, MeshWriter::Format& mesh)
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

bool RasterFormat(int format, ExportSteps::Raster& raster)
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
    MeshWriter::Format mesh = MeshWriter::Format::Obj;
    ExportSteps::Raster raster = ExportSteps::Raster::Png;
    const bool isMesh = MeshFormat(request.format, mesh);
    if (!isMesh && !RasterFormat(request.format, raster))
    {
        error = "The terrain cannot be exported in the format of \"" + request.fileName + "\".";
        return false;
    }
    if (!ExportSizeLimit::CheckExport(request.resolution, isMesh, request.writeTexture, request.textureResolution,
                                      error))
        return false;
    ElevationGrid grid;
    if (!AreaHeightSampler::Sample(*request.area, ExportSteps::WholeSamples(request.resolution.x),
                                   ExportSteps::WholeSamples(request.resolution.y), grid, error))
        return false;
    const bool written =
        isMesh ? MeshWriter::Write(HeightMeshBuilder::Sheet(grid), mesh, request.option < 0 ? 0 : request.option,
                                   request.fileName,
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
    if (ExportTexture::WriteArea(*request.area, request.textureName,
                                 ExportSteps::WholeSamples(request.textureResolution.x),
                                 ExportSteps::WholeSamples(request.textureResolution.y), why))
        return true;
    error = ExportSteps::TextureFailure(request.fileName, why);
    return false;
}
