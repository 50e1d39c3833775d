#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>

#include "VornUtil/ParamObjUICallback.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"

class MUITreeBuilder;
class RenderDialogControlGroup;
class VornListBox;
class VornMainMUITreeControl;
class VornRenderEntry;
class wxStaticBitmap;
class wxWindow;

// The modal dialog in which the user manages the user render settings. It
// edits private copies of the application's user list: OK hands the copies
// back in place of the list, Cancel throws them away. The built-in presets
// are never shown here.
class VornMUIRenderDialog : public VornMUIBaseDialogEdit, public ParamObjUICallback
{
public:
    static constexpr int ListId = 106;
    enum MenuCommand
    {
        NewEntryCommand = 101,
        DeleteCommand = 102,
        CopyCommand = 103
    };

    VornMUIRenderDialog(wxWindow* parent, wxWindowID id, const std::string& title, const std::string& icon,
                        const wxPoint& position);
    ~VornMUIRenderDialog() override;
    VornMUIRenderDialog(const VornMUIRenderDialog&) = delete;
    VornMUIRenderDialog& operator=(const VornMUIRenderDialog&) = delete;

    // The entry selected when the dialog is next prepared.
    void SetSelectedId(int id) { selectedId = id; }

    void PrepareToShow() override;
    void OnOk() override;
    void OnCancel() override;
    void OnMenuCommand(int command) override;
    void LayoutContents() override;

    void HaveChanged(int index) override;
    void Destroying() override;
    UI_VIEWER_TYPE Type() override;

    // Makes the working copy at position current; -1 leaves none and drops
    // the parameter tree.
    void Select(int position);

    // For tests and the control group.
    VornListBox* GetEntryList() const { return entryList; }
    VornMainMUITreeControl* GetTreePanel() const { return treePanel; }
    MUITreeBuilder* GetTreeBuilder() const { return treeBuilder.get(); }
    VornRenderEntry* GetCurrentEntry() const { return current; }
    const std::vector<std::unique_ptr<VornRenderEntry>>& GetWorkingCopies() const { return copies; }

private:
    void NewEntry();
    void CopyEntry();
    void DeleteEntry();
    // Appends an entry made here, with the application's next id, and selects it.
    void AppendNew(std::unique_ptr<VornRenderEntry> entry);
    void SetCurrent(VornRenderEntry* entry);
    void Deregister();
    void SetNameRowFlags(int flag);
    void RefreshEntryList();
    void CreateTree();
    void DropTree();
    // Steps shared by OK and Cancel: the rows' values go into the current entry.
    void FinishEditing();

    VornRenderEntry* current = nullptr;
    std::unique_ptr<RenderDialogControlGroup> controlGroup;
    // Child window; destroyed with the dialog's window tree.
    VornListBox* entryList = nullptr;
    std::unique_ptr<MUITreeBuilder> treeBuilder;
    // Child window; DropTree and the destructor destroy it.
    VornMainMUITreeControl* treePanel = nullptr;
    std::vector<std::unique_ptr<VornRenderEntry>> copies;
    wxStaticBitmap* picture = nullptr;
    int pictureHeight = 0;
    int selectedId = -1;
};
