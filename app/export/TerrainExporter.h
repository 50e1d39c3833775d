#pragma once

#include <string>

struct TerrainExportRequest;

// Samples the ground inside one Scatterfall area and writes it in the
// requested format, with the texture image beside it when asked; written
// beside the final name and renamed into place like the planet export.
class TerrainExporter
{
public:
    static bool Export(const TerrainExportRequest& request, std::string& error);
};
