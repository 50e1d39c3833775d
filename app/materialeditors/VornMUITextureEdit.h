#pragma once

#include "materialeditors/BlendTreeEditor.h"

#include <memory>
#include <string>
#include <vector>

class EditedTextureWatch;
class Function;
class Param;

// The editor of the texture that drives one parameter: the texture's blend
// tree on the left, the parameters of the selected node in the middle and
// the output and node previews in the side panel. With a texture leaf it
// edits the parameter of that leaf's mask. Its randomise strip rolls random
// textures for the parameter; the rolled states form a history walked by
// Undo and Redo until Commit keeps the one shown or Discard goes back to
// the starting texture.
class VornMUITextureEdit : public BlendTreeEditor<TextureEditorKinds>
{
public:
    static constexpr int SaveTextureCommand = 105;
    static constexpr int LoadTextureCommand = 106;

    VornMUITextureEdit();
    VornMUITextureEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName, bool toolBar,
                       const wxPoint& position);
    ~VornMUITextureEdit() override;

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
    void RenameFromNameView() override;
    // The selected blend's object or the selected leaf, for the node
    // preview's title.
    ParamObj* PreviewSelection() const override;

    using VornMUIBaseEditPanel::GetTitle;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void SetEditObject(void* object) override;
    void UpDateData(VornListBox* list) override;

    // Viewer of the shown object.
    void HaveChanged(int index) override;

    Param* GetParam() const { return param; }
    MUITexture* GetTexture() const { return texture; }
    bool IsTerrain() const { return terrain; }
    bool IsTerrainPreview() const { return terrainPreview; }
    MUITreeBuilder* GetTreeBuilder() const { return treeBuilder.get(); }

    // The randomise strip.
    void BuildRandomiseStrip();
    void Randomise(bool alter);
    void LeaveRandomiseMode() override;
    // Forgets the history and the state's objects without deleting anything.
    void ForgetRandomiseState();
    RandomiseStripButtons* GetRandomiseStrip() const { return strip.get(); }

private:
    void BuildContents() override;
    void RunMenuCommand(int id) override;
    void LoadEditedTexture();
    void DropParamView() override;
    // A tree control over the parameter panel beside the tree.
    VornMainMUITreeControl* NewParamTree();
    void WrapPlainFunction();
    void NewTexture();
    void DuplicateTexture();
    void DeleteTexture();
    void DetachTexture();
    // The function on the watched parameter becomes function (none for null).
    void Link(Function* function);
    void SaveTexture();
    void LoadTexture();
    bool IsColourParam() const;
    void EnterRandomiseMode();
    // The state's leaves and nested trees are t's, added to those already
    // counted when keep is set.
    void CollectStepObjects(MUITexture* t, bool keep);
    void ConnectTexture(ParamObj* restored);
    // The history walk's view of a state: a texture on the parameter.
    ParamObj* ShownState() const override;
    void PlugInState(ParamObj* state) override;
    void CollectStateObjects(ParamObj* state) override;
    void DeleteStepObjects() override;
    void DestroyStripButtons();
    // The world is about to go: the editor lets go of its objects while they
    // still exist and closes.
    void LetGoOfWorld();
    // The texture on show is being deleted: nothing here refers to it after.
    void ForgetTexture();

    Param* param = nullptr;
    MUITexture* texture = nullptr;
    bool terrain = false;
    bool terrainPreview = false;
    // Sorted: what the starting texture uses, which no step deletes.
    std::vector<MUITextureFunction*> startLeaves;
    std::vector<MUITexture*> startTextures;
    std::vector<Function*> startFunctions;
    std::unique_ptr<EditedTextureWatch> textureWatch;
};
