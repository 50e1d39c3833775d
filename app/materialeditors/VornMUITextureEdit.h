#pragma once

#include "materialeditors/BlendTreeEditPanel.h"
#include "materialeditors/MUITexParamCallback.h"

#include <memory>
#include <string>
#include <vector>

class EditedTextureWatch;
class Function;
class MUITextureLeaf;
class MUITextureTreePanel;
class NameMessageReceiver;
class Param;
class RandomiseWorldWatch;

// The editor of the texture that drives one parameter: the texture's blend
// tree on the left, the parameters of the selected node in the middle and
// the output and node previews in the side panel. With a texture leaf it
// edits the parameter of that leaf's mask. Its randomise strip rolls random
// textures for the parameter; the rolled states form a history walked by
// Undo and Redo until Commit keeps the one shown or Discard goes back to
// the starting texture.
class VornMUITextureEdit : public BlendTreeEditPanel
{
public:
    static constexpr int EditorId = 1003;
    static constexpr int SaveTextureCommand = 105;
    static constexpr int LoadTextureCommand = 106;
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
    void ShowParams(ParamObj* object) override;
    void ShowBlendName(const std::string& name);
    void SetNodePreviewFunction(ParamObj* object) override;
    void RepaintPreviews() override;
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
    UI_VIEWER_TYPE Type() override { return UIV_EDITOR; }

    Param* GetParam() const { return param; }
    MUITexture* GetTexture() const { return texture; }
    MUITextureLeaf* GetTexLeaf() const { return texLeaf; }
    bool IsTerrain() const { return terrain; }
    bool IsTerrainPreview() const { return terrainPreview; }
    MUITextureTreePanel* GetTreePanel() const { return treePanel; }
    MUITreeBuilder* GetTreeBuilder() const { return treeBuilder.get(); }
    const MUITexParamCallback& GetWatcher() const { return watcher; }

    // The randomise strip.
    void BuildRandomiseStrip();
    void Randomise(bool alter);
    void Undo();
    void Redo();
    void Discard();
    // Commit: keeps the texture shown and forgets the history.
    void LeaveRandomiseMode();
    // Forgets the history and the state's objects without deleting anything.
    void ForgetRandomiseState();
    RandomiseStripButtons* GetRandomiseStrip() const { return strip.get(); }

private:
    void BuildContents();
    void LoadEditedTexture();
    void DropParamView() override;
    // A tree control over the parameter panel beside the tree.
    VornMainMUITreeControl* NewParamTree();
    void WrapPlainFunction();
    void NewTexture();
    void DuplicateTexture();
    void DeleteTexture();
    void DetachTexture();
    void SaveTexture();
    void LoadTexture();
    bool IsColourParam() const;
    void EnterRandomiseMode();
    void DeleteStepObjects();
    // The state's leaves and nested trees are t's, added to those already
    // counted when keep is set.
    void CollectStepObjects(MUITexture* t, bool keep);
    void ConnectTexture(ParamObj* restored);
    // Stores the state on show in the history entry at the position.
    void StoreShownState();
    void DestroyStripButtons();
    // The world is about to go: the editor lets go of its objects while they
    // still exist and closes.
    void LetGoOfWorld();
    // The texture on show is being deleted: nothing here refers to it after.
    void ForgetTexture();

    // A child window of the body panel.
    MUITextureTreePanel* treePanel = nullptr;
    std::unique_ptr<NameMessageReceiver> nameReceiver;
    Param* param = nullptr;
    MUITexture* texture = nullptr;
    MUITextureLeaf* texLeaf = nullptr;
    bool terrain = false;
    bool terrainPreview = false;
    MUITexParamCallback watcher;
    // Sorted: what the starting texture uses, which no step deletes.
    std::vector<MUITextureFunction*> startLeaves;
    std::vector<MUITexture*> startTextures;
    std::vector<Function*> startFunctions;
    std::unique_ptr<RandomiseWorldWatch> worldWatch;
    std::unique_ptr<EditedTextureWatch> textureWatch;
};
