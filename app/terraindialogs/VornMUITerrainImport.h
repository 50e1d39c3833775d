#pragma once

#include <memory>
#include <string>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUI/MessageReceiver.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "terraindialogs/TerrainDialogFrame.h"

class HelperObject;
class MUITreeCheckBox;
class MUITreeFileText;
class VornLeafNode;

// The modal dialog that brings terrain from files onto the planet inside
// one Scatterfall area: a height file becomes the ground there and an image
// the surface colour there; either can be switched off, and a switched-off
// file row leaves the tree keeping its text. OK runs the imports.
class VornMUITerrainImport : public VornMUIBaseDialogEdit, public MessageReceiver
{
public:
    static const wxSize DefaultSize;

    // Not owned; everything the import makes is bound to it.
    explicit VornMUITerrainImport(HelperObject* area);
    ~VornMUITerrainImport() override;
    VornMUITerrainImport(const VornMUITerrainImport&) = delete;
    VornMUITerrainImport& operator=(const VornMUITerrainImport&) = delete;

    bool CanOk() override;
    void OnOk() override;
    virtual bool BuildContents(wxWindow* parent, int id, wxString title, wxString iconImage, wxPoint position);
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    UIFileDialogInfo GetTerrainFileInfo();
    UIFileDialogInfo GetTextureFileInfo();
    // 0 when the height node takes the name's last three characters as an
    // extension, -1 when not (and for names shorter than five characters).
    int TerrainFileType(const std::string& name);
    // The same for the bitmap node's images: 1 or -1.
    int TextureFileType(const std::string& name);
    // False (and the message with the reader's reason shown by OnOk) when
    // there is no planet or the file cannot be read.
    bool ImportTerrain(const std::string& fileName);
    bool ImportTexture(const std::string& fileName);

    // For tests.
    VornMainMUITreeControl* GetTreePanel() const { return frame.GetTreePanel(); }
    MUITreeCheckBox* GetTerrainSwitch() const { return terrainSwitch; }
    MUITreeFileText* GetTerrainFileRow() const { return terrainFile; }
    MUITreeCheckBox* GetTextureSwitch() const { return textureSwitch; }
    MUITreeFileText* GetTextureFileRow() const { return textureFile; }

private:
    // What the rows hold, a hidden row's text included.
    struct Choice
    {
        bool terrain = false;
        bool texture = false;
        std::string terrainName;
        std::string textureName;
    };
    Choice Read() const;
    // The first failed check's message, empty when the choice is valid.
    std::string Refusal(const Choice& choice);
    // A temporary node's file chooser for the row's current text.
    UIFileDialogInfo FileInfoOf(unsigned nodeId, MUITreeFileText* row) const;
    // accepted when the types hold the name's last three characters (the
    // name has five or more), else -1.
    static int FileType(const UIFileDialogInfo& info, const std::string& name, int accepted);
    void FollowTextureSwitch(bool on);
    void FollowTerrainSwitch(bool on);

    HelperObject* const area;
    TerrainDialogFrame frame;
    MUITreeCheckBox* terrainSwitch = nullptr;
    MUITreeFileText* terrainFile = nullptr;
    MUITreeCheckBox* textureSwitch = nullptr;
    MUITreeFileText* textureFile = nullptr;
    // A file row out of the tree while its switch is off.
    std::unique_ptr<VornLeafNode> hiddenTerrainRow;
    std::unique_ptr<VornLeafNode> hiddenTextureRow;
    // Why the last terrain import failed, when the reader told.
    std::string terrainFailure;
    bool built = false;
};
