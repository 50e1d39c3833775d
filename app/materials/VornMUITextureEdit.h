#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"
#include "materials/MUITexParamCallback.h"
#include "materials/PreviewSelectionSource.h"

#include <memory>
#include <string>

class Function;
class MUIMaterialPreview;
class MUITexture;
class MUITextureLeaf;
class MUITextureTreePanel;
class MUITreeBuilder;
class MUITreeTextEdits;
class NameMessageReceiver;
class Param;
class ParamObj;
class wxPanel;

// The editor of the texture that drives one parameter: the texture's blend
// tree on the left, the parameters of the selected node in the middle and
// the output and node previews in the side panel. With a texture leaf it
// edits the parameter of that leaf's mask.
class VornMUITextureEdit : public VornMUIBaseEditPanel, public PreviewSelectionSource
{
public:
    static constexpr int EditorId = 1003;
    static constexpr int TreePanelWidth = 286;
    static constexpr int TreePanelHeight = 396;
    static constexpr int SidePanelWidth = 200;

    VornMUITextureEdit();
    VornMUITextureEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName, bool toolBar,
                       const wxPoint& position);
    ~VornMUITextureEdit() override;

    using VornMUIBaseEditPanel::Create;
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconName, bool toolBar,
                const wxPoint& position) override;

    // The opener may set these before EditParam; once true they stay true.
    void SetTerrain(bool flag) { terrain = terrain || flag; }
    void SetTerrainPreview(bool flag) { terrainPreview = terrainPreview || flag; }

    void EditParam(Param* p, MUITextureLeaf* leaf);
    void ShowParams(ParamObj* object);
    void ShowBlendName(const std::string& name);
    void SetNodePreviewFunction(ParamObj* object);
    void UpdatePreviews();
    void RepaintPreviews();
    void RefreshView();
    bool IsColour() const;
    // Before a texture leaf is deleted: no slot of the edited tree keeps it.
    bool ForgetTexLeaf(MUITextureLeaf* leaf);
    void PostCloseRequest();
    void RenameFromNameView();
    // The selected blend's object or the selected leaf, for the node
    // preview's title.
    ParamObj* PreviewSelection() const override;

    int GetEditorID() override { return EditorId; }
    const VornwxBitmapCache* GetStowImages() override;
    using VornMUIBaseEditPanel::GetTitle;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;
    void SetEditObject(void* object) override;
    void UpDateData(VornListBox* list) override;

    // Viewer of the shown object.
    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override;
    UI_VIEWER_TYPE Type() override { return UIV_EDITOR; }

    Param* GetParam() const { return param; }
    MUITexture* GetTexture() const { return texture; }
    MUITextureLeaf* GetTexLeaf() const { return texLeaf; }
    bool IsTerrain() const { return terrain; }
    bool IsTerrainPreview() const { return terrainPreview; }
    MUITextureTreePanel* GetTreePanel() const { return treePanel; }
    wxPanel* GetParamPanel() const { return paramPanel; }
    MUIMaterialPreview* GetOutputPreview() const { return outputPreview; }
    MUIMaterialPreview* GetNodePreview() const { return nodePreview; }
    VornMainMUITreeControl* GetParamTree() const { return paramTree; }
    MUITreeBuilder* GetTreeBuilder() const { return treeBuilder.get(); }
    MUITreeTextEdits* GetNameRow() const { return nameRow; }
    ParamObj* GetShownObject() const { return shownObject; }
    const MUITexParamCallback& GetWatcher() const { return watcher; }

private:
    void BuildContents();
    void LoadEditedTexture();
    void DropParamView();
    // A tree control over the parameter panel, blob first.
    VornMainMUITreeControl* NewParamTree();
    void WrapPlainFunction();
    void NewTexture();
    void DuplicateTexture();
    void DeleteTexture();
    void DetachTexture();
    void SaveTexture();
    void LoadTexture();
    bool IsColourParam() const;

    // Child windows of the body and side panels; Teardown destroys them.
    MUITextureTreePanel* treePanel = nullptr;
    wxPanel* paramPanel = nullptr;
    MUIMaterialPreview* outputPreview = nullptr;
    MUIMaterialPreview* nodePreview = nullptr;
    VornMainMUITreeControl* paramTree = nullptr;
    std::unique_ptr<MUITreeBuilder> treeBuilder;
    ParamObj* shownObject = nullptr;
    MUITreeTextEdits* nameRow = nullptr;
    std::unique_ptr<NameMessageReceiver> nameReceiver;
    Param* param = nullptr;
    MUITexture* texture = nullptr;
    MUITextureLeaf* texLeaf = nullptr;
    bool terrain = false;
    bool terrainPreview = false;
    MUITexParamCallback watcher;
};
