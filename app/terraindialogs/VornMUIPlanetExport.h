#pragma once

#include <string>

#include "export/ExportRequests.h"
#include "terraindialogs/VornMUIExportDialog.h"

// The modal dialog in which the user chooses how the whole planet is
// exported: the file (its extension picks the format), the format's option,
// the square map resolution and optionally a texture image beside it. OK
// hands the choices to the planet exporter.
class VornMUIPlanetExport : public VornMUIExportDialog
{
public:
    static const wxSize DefaultSize;

    VornMUIPlanetExport();

    void OnOk() override;

    static int FormatOfName(const std::string& name);
    static int TextureFormatOfName(const std::string& name);
    static EnumStringParser FormatOptions(int format);
    static void LimitResolution(Vec2d& resolution, int format, int option);
    static UIFileDialogInfo GetExportFileInfo();
    static UIFileDialogInfo GetTextureFileInfo();

    // What OK hands to the exporter for the rows as they stand.
    PlanetExportRequest MakeRequest();

protected:
    int FormatOf(const std::string& name) const override { return FormatOfName(name); }
    int TextureFormatOf(const std::string& name) const override { return TextureFormatOfName(name); }
    bool IsObj(int format) const override { return format == PlanetExportRequest::Obj; }
    EnumStringParser OptionsOf(int format) const override { return FormatOptions(format); }
    void Limit(Vec2d& value, int format, int option) const override { LimitResolution(value, format, option); }
    UIFileDialogInfo ExportFileInfo() const override { return GetExportFileInfo(); }
    // Square: the component the user changed leads.
    Vec2d Coupled(const Vec2d& value, const Vec2d& last, bool keep) const override;
};
