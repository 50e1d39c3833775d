#pragma once

#include <memory>
#include <string>

#include "edit/editors/VornMUIBaseEditPanel.h"

class MUITreeMonsterBox;
class UplinkJobTable;
class UplinkListBoxCG;
class VornControl;
class VornMonsterBox;
class VornMovieBranchNode;
class VornPushButton;
class VornRenderEntry;
class VornRenderLBBranchNode;
class VornUplinkEntry;
class wxBitmap;

// The edit-mode editor of the application's render queue (editor 109): the
// jobs in a table, the selected job's thumbnail, its render and movie
// settings in two branches, a button that brings the planet to the job and
// a tool button to the render room. Jobs belong to the queue; the editor
// finds them by id and never binds their image writers (the room does).
class VornMUIUplinkEdit : public VornMUIBaseEditPanel
{
public:
    static constexpr int EditorId = 109;
    // Style bit: a frame that cannot be stowed or maximised.
    static constexpr long FixedFrameStyle = 0x800000;
    static constexpr int SidePanelWidth = 180;
    static constexpr int BodyWidth = 550;
    static constexpr int BodyHeight = 400;
    static constexpr double TableHeightShare = 0.4;
    enum : int
    {
        RoomButtonId = 101,
        DeleteId = 104,
        DuplicateId = 105,
        JumpId = 106
    };

    VornMUIUplinkEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                      const wxPoint& position, long style);
    ~VornMUIUplinkEdit() override;

    int GetEditorID() override { return EditorId; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Uplink Queue"; }
    void LayoutContents() override;
    void OnToolCommand(int id) override;

    // A new job of that kind from the settings, named and placed in the
    // user's output folder, appended and selected.
    void AddEntry(int kind, const VornRenderEntry& settings);
    // Thumbnail, branches and jump button of the job with that id; -1 (or
    // an id no longer queued) clears them.
    void ShowEntryDetails(int id);
    void OnCellAction(int row, int column, VornControl* cell);
    void DeleteSelectedEntry();
    void DuplicateSelectedEntry();
    void JumpToSelectedEntry();
    // Tab and Shift+Tab in the table, wrapping at the ends.
    void SelectNextEntry();
    void SelectPreviousEntry();
    // As a click in the row's name.
    void SelectRow(int row);

    // The job shown in a row; null when its id is no longer queued.
    VornUplinkEntry* RowJob(int row) const;
    VornMonsterBox* GetTable() const;
    MUITreeMonsterBox* GetQueueRow() const { return queueRow; }
    UplinkJobTable* GetJobTable() const { return jobTable.get(); }
    VornMainMUITreeControl* GetTreePanel() const { return treePanel; }
    VornRenderLBBranchNode* GetRenderBranch() const { return renderBranch; }
    VornMovieBranchNode* GetMovieBranch() const { return movieBranch; }
    VornThumbNailWindow* GetThumbnail() const { return thumbnail; }
    VornPushButton* GetJumpButton() const { return jumpButton; }
    int GetSelectedRow() const { return selectedRow; }
    bool IsBuilt() const { return built; }

private:
    void BuildContents(long style);
    void FillList();
    // Appends the job's row, lays the table out and selects the row.
    void AppendAndSelect(const VornUplinkEntry& job);
    void RefitTable();
    int TableHeight(int bodyHeight) const;

    // Children of the frame's windows; they go with the frame.
    VornMainMUITreeControl* treePanel = nullptr;
    MUITreeMonsterBox* queueRow = nullptr;
    VornRenderLBBranchNode* renderBranch = nullptr;
    VornMovieBranchNode* movieBranch = nullptr;
    VornThumbNailWindow* thumbnail = nullptr;
    VornPushButton* jumpButton = nullptr;
    std::unique_ptr<UplinkListBoxCG> listGroup;
    std::unique_ptr<UplinkJobTable> jobTable;
    int bodyWidth = BodyWidth;
    int bodyHeight = BodyHeight;
    int selectedRow = -1;
    bool built = false;
};
