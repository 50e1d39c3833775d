#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"

#include <memory>

class Backdrop;
class MUITreeBuilder;
class Plugin;

// The editor of the world's backdrop: a "Background Type" row that chooses
// its kind (or none), then the backdrop's rows. It keeps no backdrop of its
// own and reads the world's member whenever it needs it. Its menu saves and
// loads the backdrop as a library item.
class VornMUIStarsEdit : public VornMUIBaseEditPanel
{
public:
    // Menu commands.
    enum
    {
        SaveCommand = 101,
        LoadCommand = 102
    };

    VornMUIStarsEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                     const wxPoint& position);
    ~VornMUIStarsEdit() override;

    int GetEditorID() override { return 115; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override;
    void Teardown() override;
    void LayoutContents() override;
    void OnMenuCommand(int id) override;

    // The backdrop is going: the tree is rebuilt without it.
    void Destroying() override;
    void GainFocus() override;

    // The world's backdrop; null while the one shown is being deleted.
    Backdrop* GetBackdrop() const;
    // Top to bottom: blob row, "Background Type", separator, then the
    // backdrop's rows or a terminator row.
    void BuildTree();
    // The type row's choice, null for "None": the old backdrop goes first.
    // The tree is rebuilt once the row's own handling has returned, since
    // the rebuild replaces the row.
    void ChooseKind(Plugin* kind);

    VornMainMUITreeControl* GetTreePanel() const { return panel; }
    MUITreeBuilder* GetBuilder() const { return builder.get(); }
    bool IsRebuildPending() const { return rebuildPending; }

private:
    void Watch();
    void StopWatching();
    void RequestRebuild(bool fit);
    void Rebuild();
    void Save();
    void Load();

    // While set the world counts as having no backdrop.
    bool rebuilding = false;
    std::unique_ptr<MUITreeBuilder> builder;
    // A child window of the body; Teardown destroys it.
    VornMainMUITreeControl* panel = nullptr;
    // Only to deregister from.
    Backdrop* watched = nullptr;
    bool rebuildPending = false;
    bool fitOnRebuild = false;
};
