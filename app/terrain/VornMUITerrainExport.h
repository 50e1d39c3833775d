#pragma once

#include <string>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUI/MessageReceiver.h"
#include "VornUtil/EnumStringParser.h"
#include "VornUtil/Vec2d.h"
#include "export/ExportRequests.h"
#include "materials/VornMUIBaseDialogEdit.h"
#include "terrain/ExportTextureRows.h"
#include "terrain/TerrainDialogFrame.h"

class HelperObject;
class MUITreeCheckBox;
class MUITreeEnumLB;
class MUITreeFileText;
class MUITreeTextEdits;

// The modal dialog in which the user chooses how the ground inside one
// Scatterfall area is exported: the file (its extension picks the format),
// the format's option, the sample resolution, which may keep the area's
// proportions, and optionally a texture image beside it. OK hands the
// choices to the terrain exporter.
class VornMUITerrainExport : public VornMUIBaseDialogEdit, public MessageReceiver
{
public:
    static const wxSize DefaultSize;

    // Not owned; the area and its proportions stay fixed while the dialog
    // lives.
    explicit VornMUITerrainExport(HelperObject* area);
    ~VornMUITerrainExport() override;
    VornMUITerrainExport(const VornMUITerrainExport&) = delete;
    VornMUITerrainExport& operator=(const VornMUITerrainExport&) = delete;

    bool CanOk() override;
    void OnOk() override;
    virtual bool BuildContents(wxWindow* parent, int id, wxString title, wxString iconImage, wxPoint position);
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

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

    // For tests.
    double GetAspect() const { return aspect; }
    VornMainMUITreeControl* GetTreePanel() const { return frame.GetTreePanel(); }
    MUITreeFileText* GetFileNameRow() const { return fileName; }
    MUITreeTextEdits* GetResolutionRow() const { return resolution; }
    MUITreeEnumLB* GetOptionsRow() const { return options; }
    MUITreeCheckBox* GetAspectSwitch() const { return aspectSwitch; }
    MUITreeCheckBox* GetTextureSwitch() const { return textureSwitch; }
    MUITreeFileText* GetTextureNameRow() const { return textureName; }
    MUITreeTextEdits* GetTextureResolutionRow() const { return textureResolution; }
    MUITreeCheckBox* GetTextureAspectSwitch() const { return textureAspectSwitch; }
    int GetFormatCode() const { return formatCode; }

private:
    void AddRows();
    Vec2d Proportioned(const Vec2d& value, const Vec2d& last, MUITreeCheckBox* keep) const;

    HelperObject* const area;
    const double aspect;
    TerrainDialogFrame frame;
    MUITreeFileText* fileName = nullptr;
    MUITreeTextEdits* resolution = nullptr;
    MUITreeEnumLB* options = nullptr;
    MUITreeCheckBox* aspectSwitch = nullptr;
    MUITreeCheckBox* textureSwitch = nullptr;
    MUITreeFileText* textureName = nullptr;
    MUITreeTextEdits* textureResolution = nullptr;
    MUITreeCheckBox* textureAspectSwitch = nullptr;
    ExportTextureRows hiddenTextureRows{3};
    Vec2d lastResolution{128.0};
    Vec2d lastTextureResolution{128.0};
    int formatCode = -1;
    bool built = false;
};
