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

class MUITreeCheckBox;
class MUITreeEnumLB;
class MUITreeFileText;
class MUITreeTextEdits;

// The modal dialog in which the user chooses how the whole planet is
// exported: the file (its extension picks the format), the format's option,
// the square map resolution and optionally a texture image beside it. OK
// hands the choices to the planet exporter.
class VornMUIPlanetExport : public VornMUIBaseDialogEdit, public MessageReceiver
{
public:
    static const wxSize DefaultSize;

    VornMUIPlanetExport();
    ~VornMUIPlanetExport() override;
    VornMUIPlanetExport(const VornMUIPlanetExport&) = delete;
    VornMUIPlanetExport& operator=(const VornMUIPlanetExport&) = delete;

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

    // What OK hands to the exporter for the rows as they stand.
    PlanetExportRequest MakeRequest();

    // For tests.
    VornMainMUITreeControl* GetTreePanel() const { return frame.GetTreePanel(); }
    MUITreeFileText* GetFileNameRow() const { return fileName; }
    MUITreeTextEdits* GetResolutionRow() const { return resolution; }
    MUITreeEnumLB* GetOptionsRow() const { return options; }
    MUITreeCheckBox* GetTextureSwitch() const { return textureSwitch; }
    MUITreeFileText* GetTextureNameRow() const { return textureName; }
    MUITreeTextEdits* GetTextureResolutionRow() const { return textureResolution; }
    int GetFormatCode() const { return formatCode; }

private:
    void AddRows();

    TerrainDialogFrame frame;
    MUITreeFileText* fileName = nullptr;
    MUITreeTextEdits* resolution = nullptr;
    MUITreeEnumLB* options = nullptr;
    MUITreeCheckBox* textureSwitch = nullptr;
    MUITreeFileText* textureName = nullptr;
    MUITreeTextEdits* textureResolution = nullptr;
    ExportTextureRows hiddenTextureRows{2};
    Vec2d lastResolution{128.0};
    Vec2d lastTextureResolution{128.0};
    int formatCode = -1;
    bool built = false;
};
