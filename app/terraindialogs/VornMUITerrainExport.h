#pragma once

#include <string>

#include "export/ExportRequests.h"
#include "terraindialogs/VornMUIExportDialog.h"

class HelperObject;

// The modal dialog in which the user chooses how the ground inside one
// Scatterfall area is exported: the file (its extension picks the format),
// the format's option, the sample resolution, which may keep the area's
// proportions, and optionally a texture image beside it. OK hands the
// choices to the terrain exporter.
class VornMUITerrainExport : public VornMUIExportDialog
{
public:
    static const wxSize DefaultSize;

    // Not owned; the area and its proportions stay fixed while the dialog
    // lives.
    explicit VornMUITerrainExport(HelperObject* area);

    void OnOk() override;

    static int FormatOfName(const std::string& name);
    static int TextureFormatOfName(const std::string& name);
    static EnumStringParser FormatOptions(int format);
    static void LimitResolution(Vec2d& resolution, int format, int option);
    static UIFileDialogInfo GetExportFileInfo();
    static UIFileDialogInfo GetTextureFileInfo();
    // Samples across over samples along the area: its height over its width,
    // 1 where that cannot couple the boxes.
    static double AspectOf(const HelperObject* area);

    // What OK hands to the exporter for the rows as they stand.
    TerrainExportRequest MakeRequest();
    double GetAspect() const { return aspect; }

protected:
    int FormatOf(const std::string& name) const override { return FormatOfName(name); }
    int TextureFormatOf(const std::string& name) const override { return TextureFormatOfName(name); }
    bool IsObj(int format) const override { return format == TerrainExportRequest::Obj; }
    EnumStringParser OptionsOf(int format) const override { return FormatOptions(format); }
    void Limit(Vec2d& value, int format, int option) const override { LimitResolution(value, format, option); }
    UIFileDialogInfo ExportFileInfo() const override { return GetExportFileInfo(); }
    // In the area's proportions while kept: y follows x unless y changed.
    Vec2d Coupled(const Vec2d& value, const Vec2d& last, bool keep) const override;

private:
    HelperObject* const area;
    const double aspect;
};
