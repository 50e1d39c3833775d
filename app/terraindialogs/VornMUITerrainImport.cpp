#include "terraindialogs/VornMUITerrainImport.h"

#include <wx/statbmp.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornCore/Plugged.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/VornFileType.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/FileDialogParamObj.h"
#include "edit/binding/MUITreeFileText.h"
#include "services/GlobalAssets.h"
#include "terraindialogs/ScatterfallImport.h"
#include "terraindialogs/TerrainDialogRows.h"

namespace
{
constexpr unsigned TerrainFileNodeId = 0x10018;
constexpr unsigned TextureFileNodeId = 0x1000c;
// The terrain file row stands right below its switch.
constexpr int TerrainFileIndex = 1;
const char* const InvalidTitle = "Invalid Filename";

} // namespace

const wxSize VornMUITerrainImport::DefaultSize(450, 380);

VornMUITerrainImport::VornMUITerrainImport(HelperObject* area) : area(area) {}

VornMUITerrainImport::~VornMUITerrainImport()
{
    // The held rows' windows are children of the tree panel: they go first.
    hiddenTerrainRow.reset();
    hiddenTextureRow.reset();
    frame.DestroyWindows();
}

bool VornMUITerrainImport::BuildContents(wxWindow* parent, int id, wxString title, wxString iconImage,
                                         wxPoint position)
{
    const bool made =
        frame.Build(*this, parent, id, title, iconImage, position, DefaultSize, "mui_dialog_import_states.sts");
    VornMainMUITreeControl* panel = frame.GetTreePanel();
    terrainSwitch = TerrainDialogRows::NewSwitch("Import Terrain?");
    terrainFile = new MUITreeFileText(&GlobalAssetManager, "Terrain File Name");
    textureSwitch = TerrainDialogRows::NewSwitch("Import Texture?");
    textureFile = new MUITreeFileText(&GlobalAssetManager, "Texture File Name");
    AddToEnd(panel, terrainSwitch);
    AddToEnd(panel, terrainFile);
    TerrainDialogRows::AddSeparator(panel);
    AddToEnd(panel, textureSwitch);
    AddToEnd(panel, textureFile);
    AddToEnd(panel, new VornTerminatorControl());
    terrainSwitch->SetValue(1);
    textureSwitch->SetValue(1);
    static_cast<VornStringVal*>(terrainFile)->SetValue(std::string());
    static_cast<VornStringVal*>(textureFile)->SetValue(std::string());
    terrainFile->SetFileDialogInfo(GetTerrainFileInfo());
    textureFile->SetFileDialogInfo(GetTextureFileInfo());
    frame.Finish(this);
    built = made;
    return made;
}

UIFileDialogInfo VornMUITerrainImport::FileInfoOf(unsigned nodeId, MUITreeFileText* row) const
{
    const std::string text = row != nullptr ? TerrainDialogRows::TextOf(row) : std::string();
    Core* core = GlobalCore();
    const std::unique_ptr<Plugged> node(core != nullptr ? core->Registry().Create(nodeId) : nullptr);
    auto* describing = dynamic_cast<FileDialogParamObj*>(node.get());
    if (describing == nullptr)
        return UIFileDialogInfo();
    UIFileDialogInfo info = describing->GetFileDialogInfo(-1);
    info.defaultFile.clear();
    info.defaultFolder.clear();
    std::string file = text;
    if (ToFileNameOnly(file))
        info.defaultFile = file;
    std::string folder = text;
    if (ToPathOnly(folder))
        info.defaultFolder = folder;
    return info;
}

UIFileDialogInfo VornMUITerrainImport::GetTerrainFileInfo() { return FileInfoOf(TerrainFileNodeId, terrainFile); }

UIFileDialogInfo VornMUITerrainImport::GetTextureFileInfo() { return FileInfoOf(TextureFileNodeId, textureFile); }

int VornMUITerrainImport::FileType(const UIFileDialogInfo& info, const std::string& name, int accepted)
{
    return ContainsExtention(info.types, name.substr(name.size() - 3)) ? accepted : -1;
}

int VornMUITerrainImport::TerrainFileType(const std::string& name)
{
    return name.size() < 5 ? -1 : FileType(GetTerrainFileInfo(), name, 0);
}

int VornMUITerrainImport::TextureFileType(const std::string& name)
{
    return name.size() < 5 ? -1 : FileType(GetTextureFileInfo(), name, 1);
}

void VornMUITerrainImport::FollowTextureSwitch(bool on)
{
    VornMainMUITreeControl* panel = frame.GetTreePanel();
    VornTreeRootNode* root = panel->GetTreeRoot();
    VornLeafNode* marker = nullptr;
    if (on && hiddenTextureRow)
    {
        root->RemoveFromEnd(marker);
        VornLeafNode* row = hiddenTextureRow.release();
        root->AddToEnd(row);
        root->AddToEnd(marker);
        row->GetVornMUIControl()->Show(true);
    }
    else if (!on && !hiddenTextureRow)
    {
        root->RemoveFromEnd(marker);
        VornLeafNode* row = nullptr;
        root->RemoveFromEnd(row);
        hiddenTextureRow.reset(row);
        root->AddToEnd(marker);
    }
    else
        return;
    panel->RefreshTree();
}

void VornMUITerrainImport::FollowTerrainSwitch(bool on)
{
    VornMainMUITreeControl* panel = frame.GetTreePanel();
    VornTreeRootNode* root = panel->GetTreeRoot();
    if (on && hiddenTerrainRow)
    {
        VornLeafNode* row = hiddenTerrainRow.release();
        root->AddAtPosition(row, TerrainFileIndex);
        row->GetVornMUIControl()->Show(true);
    }
    else if (!on && !hiddenTerrainRow)
    {
        VornLeafNode* row = nullptr;
        root->RemoveAtPosition(row, TerrainFileIndex);
        hiddenTerrainRow.reset(row);
    }
    else
        return;
    panel->RefreshTree();
}

void VornMUITerrainImport::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (!built)
        return;
    FollowTextureSwitch(TerrainDialogRows::IsOn(textureSwitch));
    FollowTerrainSwitch(TerrainDialogRows::IsOn(terrainSwitch));
}

VornMUITerrainImport::Choice VornMUITerrainImport::Read() const
{
    Choice choice;
    choice.terrainName = TerrainDialogRows::TextOf(terrainFile);
    choice.terrain = TerrainDialogRows::IsOn(terrainSwitch);
    choice.textureName = TerrainDialogRows::TextOf(textureFile);
    choice.texture = TerrainDialogRows::IsOn(textureSwitch);
    return choice;
}

std::string VornMUITerrainImport::Refusal(const Choice& choice)
{
    if ((choice.terrain && choice.terrainName.empty()) || (choice.texture && choice.textureName.empty()))
        return "Not All Required Filenames Have Been Specified.";
    if (choice.terrain && TerrainFileType(choice.terrainName) == -1)
        return "Invalid Terrain FileType [" + choice.terrainName + "].";
    if (choice.texture && TextureFileType(choice.textureName) == -1)
        return "Invalid Texture FileType [" + choice.textureName + "].";
    return std::string();
}

bool VornMUITerrainImport::CanOk()
{
    const std::string refusal = Refusal(Read());
    if (refusal.empty())
        return true;
    TerrainDialogRows::ShowMessage(refusal, InvalidTitle);
    return false;
}

void VornMUITerrainImport::OnOk()
{
    const Choice choice = Read();
    if (!Refusal(choice).empty())
        return;
    wxBeginBusyCursor();
    if (choice.terrain && !ImportTerrain(choice.terrainName))
    {
        const std::string message = "An Error occurred while Importing the Terrain";
        TerrainDialogRows::ShowMessage(terrainFailure.empty() ? message : message + "\n\n" + terrainFailure,
                                       "Terrain Import Error");
    }
    if (choice.texture && !ImportTexture(choice.textureName))
        TerrainDialogRows::ShowMessage("An Error occurred while Importing the Texture", "Texture Import Error");
    wxEndBusyCursor();
}

bool VornMUITerrainImport::ImportTerrain(const std::string& fileName)
{
    return ScatterfallImport::Terrain(area, fileName, terrainFailure);
}

bool VornMUITerrainImport::ImportTexture(const std::string& fileName)
{
    return ScatterfallImport::Texture(area, fileName);
}
