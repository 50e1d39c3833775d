#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUI/MessageReceiver.h"
#include "VornUtil/EnumStringParser.h"
#include "VornUtil/Vec2d.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "terraindialogs/ExportTextureRows.h"
#include "terraindialogs/TerrainDialogFrame.h"

class MUITreeCheckBox;
class MUITreeEnumLB;
class MUITreeFileText;
class MUITreeTextEdits;

// What the planet and terrain export dialogs have in common: the file
// whose extension picks the format and its option list, a resolution held
// within the format's limit, optional "Preserve Aspect Ratio?" switches, and
// the texture rows that leave the tree while "Write Texture File?" is off.
// A dialog supplies its formats, limits and the coupling of the boxes.
class VornMUIExportDialog : public VornMUIBaseDialogEdit, public MessageReceiver
{
public:
    ~VornMUIExportDialog() override;
    VornMUIExportDialog(const VornMUIExportDialog&) = delete;
    VornMUIExportDialog& operator=(const VornMUIExportDialog&) = delete;

    // The names, then the question before replacing a file.
    bool CanOk() override;
    // The frame and its rows; the dialog opens with the texture rows out.
    virtual bool BuildContents(wxWindow* parent, int id, wxString title, wxString iconImage, wxPoint position);
    // After any row's change: the option list, the two resolutions and the
    // texture rows brought into line, in that order.
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // For tests.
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

protected:
    // The dialog's size, the label of its resolution row, y over x of both
    // resolutions at opening, and whether each resolution has its
    // "Preserve Aspect Ratio?" switch.
    VornMUIExportDialog(const wxSize& size, const char* resolutionLabel, double startAspect, bool aspectSwitches);

    virtual int FormatOf(const std::string& name) const = 0;
    virtual int TextureFormatOf(const std::string& name) const = 0;
    // Whether a format code is OBJ, which writes a material library beside.
    virtual bool IsObj(int format) const = 0;
    virtual EnumStringParser OptionsOf(int format) const = 0;
    virtual void Limit(Vec2d& resolution, int format, int option) const = 0;
    virtual UIFileDialogInfo ExportFileInfo() const = 0;
    // The boxes after an edit, from their last values; keep tells whether
    // the resolution's aspect switch is on (always off without switches).
    virtual Vec2d Coupled(const Vec2d& value, const Vec2d& last, bool keep) const = 0;

    // The choices both exporters take, as OK hands them over.
    template <class Request>
    Request Choices()
    {
        Request request;
        request.fileName = FileName();
        request.format = FormatOf(request.fileName);
        request.option = Option(&request.optionTexts);
        request.resolution = Samples(resolution);
        request.writeTexture = WritesTexture();
        if (request.writeTexture)
        {
            request.textureName = TextureName();
            request.textureResolution = Samples(textureResolution);
        }
        return request;
    }
    bool IsBuilt() const { return built; }
    bool KeepsAspect(MUITreeCheckBox* aspect) const;

private:
    void AddRows();
    std::string FileName() const;
    std::string TextureName() const;
    bool WritesTexture() const;
    int Option(std::vector<std::string>* texts) const;
    static Vec2d Samples(MUITreeTextEdits* row);

    const wxSize size;
    const char* const resolutionLabel;
    const double startAspect;
    const bool aspectSwitches;
    TerrainDialogFrame frame;
    MUITreeFileText* fileName = nullptr;
    MUITreeTextEdits* resolution = nullptr;
    MUITreeEnumLB* options = nullptr;
    MUITreeCheckBox* aspectSwitch = nullptr;
    MUITreeCheckBox* textureSwitch = nullptr;
    MUITreeFileText* textureName = nullptr;
    MUITreeTextEdits* textureResolution = nullptr;
    MUITreeCheckBox* textureAspectSwitch = nullptr;
    ExportTextureRows hiddenTextureRows;
    Vec2d lastResolution{128.0};
    Vec2d lastTextureResolution{128.0};
    int formatCode = -1;
    bool built = false;
};
