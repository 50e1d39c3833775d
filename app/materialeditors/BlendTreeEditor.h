#pragma once

#include "materialeditors/BlendTreeEditPanel.h"
#include "materialeditors/MUIMatParamCallback.h"
#include "materialeditors/MUITexParamCallback.h"

class MUIMaterialTreePanel;
class MUITextureLeaf;
class MUITextureTreePanel;

// The tree panel and the watcher of the material editor and of the texture
// editor, with each one's id and stow images.
struct MaterialEditorKinds
{
    using TreePanel = MUIMaterialTreePanel;
    using Watcher = MUIMatParamCallback;
    static constexpr int EditorId = 1005;
    static constexpr const char* StowImages = "mui_edtstow_material.sts";
};

struct TextureEditorKinds
{
    using TreePanel = MUITextureTreePanel;
    using Watcher = MUITexParamCallback;
    static constexpr int EditorId = 1003;
    static constexpr const char* StowImages = "mui_edtstow_texture.sts";
};

// What the material and texture editors share around their own tree panel
// and watcher: the refusal of menu commands while randomising, and the walk
// of the randomise strip's history. What a state holds and how it is
// plugged in is each editor's own.
template <class Kinds>
class BlendTreeEditor : public BlendTreeEditPanel
{
public:
    using TreePanel = typename Kinds::TreePanel;
    using Watcher = typename Kinds::Watcher;
    static constexpr int EditorId = Kinds::EditorId;

    using BlendTreeEditPanel::BlendTreeEditPanel;

    int GetEditorID() override { return EditorId; }
    const VornwxBitmapCache* GetStowImages() override;
    // A command would swap the tree under the strip's history.
    void OnMenuCommand(int id) final;

    // The randomise strip's history walk. Commit keeps the state on show;
    // Discard goes back to the starting one.
    void Undo();
    void Redo();
    void Commit();
    void Discard();
    virtual void LeaveRandomiseMode() = 0;

    TreePanel* GetTreePanel() const { return treePanel; }
    MUITextureLeaf* GetTexLeaf() const { return texLeaf; }
    const Watcher& GetWatcher() const { return watcher; }

protected:
    virtual void RunMenuCommand(int id) = 0;
    // The tree on show, stored in a history entry.
    virtual ParamObj* ShownState() const = 0;
    // The state plugs in where the edited tree is.
    virtual void PlugInState(ParamObj* state) = 0;
    // The leaves and nested trees of the state are the step's.
    virtual void CollectStateObjects(ParamObj* state) = 0;
    // The step's objects leave the world; the starting state's stay.
    virtual void DeleteStepObjects() = 0;
    virtual void ClearStepObjects();
    // Entry 0 keeps the starting tree itself when live.
    void StoreShownState(bool live);
    // The entry at the position plugs in and its objects become the step's.
    void ShowStoredState();

    // A child of the frame: each editor's Teardown destroys it.
    TreePanel* treePanel = nullptr;
    MUITextureLeaf* texLeaf = nullptr;
    Watcher watcher;
};

extern template class BlendTreeEditor<MaterialEditorKinds>;
extern template class BlendTreeEditor<TextureEditorKinds>;
