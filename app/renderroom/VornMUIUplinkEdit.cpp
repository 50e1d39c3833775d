/*
 * Shows the planet's render jobs as a table with the selected job's settings, thumbnail and jump
 * button, and edits the queue in place. Rows and jobs are tied together by id: a row gives an id,
 * and the id is looked up in the queue each time, so no job pointer is kept here between calls.
 * New and copied jobs enter the queue first and the table second, because selecting the new row
 * looks its job up. Changes to the set of jobs mark the planet as modified. BuildContents can stop
 * early when pictures fail to load, so the other methods check the parts they use.
 */
#include "renderroom/VornMUIUplinkEdit.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/image.h>

#include "VornCore/Core.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Bitmap.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "renderroom/JobEditMark.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/UplinkListBoxCG.h"
#include "renderroom/VornMovieBranchNode.h"
#include "renderroom/VornRenderLBBranchNode.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/App.h"
#include "services/GlobalAssets.h"
#include "shell/ApplicationData.h"
#include "shell/BusyScope.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
constexpr int UplinkTreeAlignment = 150;
constexpr int TableInset = 170;
constexpr int MinTableHeight = 160;
constexpr int MaxTableHeight = 300;
constexpr int ThumbnailPlace = 40;
constexpr int ThumbnailSize = 100;
const wxPoint JumpButtonPlace(100, 155);

std::vector<std::unique_ptr<VornUplinkEntry>>& Queue()
{
    return GetVornApp()->GetApplicationData().RenderJobs();
}

// A linear search that gives null for an unknown id. The pointer survives growth of the queue, as
// the vector holds owning pointers, but not the removal of the job.
VornUplinkEntry* FindJob(int id)
{
    for (const auto& job : Queue())
        if (job->GetId() == id)
            return job.get();
    return nullptr;
}

void MarkPlanetModified()
{
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}

// Closing the editors from inside one of them would delete the button that
// is still handling its click, so the switch waits for the next turn of the
// event loop.
void SwitchToRenderRoom()
{
    // Looked up again here, because this runs later than the check in OnToolCommand and either may
    // have gone by then.
    MainWindow* main = GetVornApp()->GetMainWindow();
    VornMUIHQ* edit = editorlinks::EditModeManager();
    if (main == nullptr || edit == nullptr)
        return;
    edit->CloseEditorsExcept(nullptr);
    // Cleared before SelectionChanged, so the manager is told while nothing is selected.
    GlobalAppState.selectedObject = nullptr;
    edit->SelectionChanged();
    main->SetMode(AM_RENDERROOM);
}
} // namespace

VornMUIUplinkEdit::VornMUIUplinkEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                     bool toolBarOnTop, const wxPoint& position, long style)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    BuildContents(style);
}

VornMUIUplinkEdit::~VornMUIUplinkEdit()
{
    // The table's rows and the jump button report to the list group, which
    // goes with this object before the frame's children would.
    if (treePanel != nullptr)
        treePanel->Destroy();
    // The table row and both branches hang in this panel's tree, so their pointers are cleared
    // together with it.
    treePanel = nullptr;
    queueRow = nullptr;
    renderBranch = nullptr;
    movieBranch = nullptr;
    if (jumpButton != nullptr)
        jumpButton->Destroy();
    jumpButton = nullptr;
}

const VornwxBitmapCache* VornMUIUplinkEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_uplinkque.sts");
}

void VornMUIUplinkEdit::BuildContents(long style)
{
    CreateSidePanel(SidePanelWidth);
    // Style 0 gets the button to the render room, and the fixed frame cannot be minimised or
    // maximised. Any other style has neither change.
    if (style == 0)
        AddToolButton(RoomButtonId, "mui_frame_renderbtn_states.sts", "");
    else if (style == FixedFrameStyle)
    {
        if (GetMinimiseButton() != nullptr)
            GetMinimiseButton()->SetEnabled(false);
        if (GetMaximiseButton() != nullptr)
            GetMaximiseButton()->SetEnabled(false);
    }
    SetMinBodySize(BodyWidth, BodyHeight);
    SetMaxBodySize(1000, 700);
    SetBodySize(BodyWidth, BodyHeight);

    treePanel = new VornMainMUITreeControl();
    treePanel->Create(UplinkTreeAlignment, &GlobalAssetManager, 0, 0, BodyWidth, BodyHeight, GetBodyPanel(), -1,
                      nullptr, 0);

    const wxBitmap* tableBar = nullptr;
    // Stops before there is a table. GetTable then returns null, jobTable is empty and built stays
    // false, which the other methods test for.
    if (!GlobalAssetManager.LoadImageCached("mui_monster_button_bar.sts", tableBar) || tableBar == nullptr)
        return;
    // Must exist before the table, its buttons and the jump button, which are all given this
    // pointer.
    listGroup = std::make_unique<UplinkListBoxCG>(this);
    std::string title = "Entries";
    queueRow = new MUITreeMonsterBox(&GlobalAssetManager, "Queue", tableBar, false, BodyWidth - TableInset,
                                     TableHeight(BodyHeight), title, listGroup.get());
    AddToBegin(treePanel, queueRow);
    VornMonsterBox* table = queueRow->GetMonsterBox();

    wxColour background = SkinColour("mui_editor_bg");
    wxColour text = SkinColour("mui_editor_fg");
    wxColour detail = SkinColour("mui_editor_detail");
    table->SetColors(background, text, detail);
    wxColour footer = SkinColour("mui_monoster_footer");
    table->SetSepColour(footer);
    jobTable = std::make_unique<UplinkJobTable>(table, text);
    // The fixed columns take 180 pixels and the name gets the width less 230, which leaves 50
    // free. At a width of 400 the name column is 170 wide.
    jobTable->AddColumns({20, 40, table->GetWidth() - 230, 60, 40, 20});
    table->AddButton(SkinImages("mui_minus_button.sts"), DeleteId, "Delete entry", listGroup.get());
    table->AddButton(SkinImages("mui_renderque_batchrender.sts"), DuplicateId, "Duplicate entry", listGroup.get());
    // Filled before the picture check, so the jobs are listed even when the settings branches,
    // thumbnail and jump button below are not made.
    FillList();
    if (!jobTable->HasAllImages())
        return;

    renderBranch = AddRenderBranch(treePanel->GetTreeRoot(), "Render Settings");
    movieBranch = AddMovieBranch(treePanel->GetTreeRoot(), "Movie Settings");
    if (renderBranch != nullptr)
    {
        renderBranch->SetOwner(this);
        // The movie branch is made first, so the render branch can be given it here.
        renderBranch->SetMovieBranch(movieBranch);
    }
    thumbnail = new VornThumbNailWindow(GetSidePanel(), -1, wxPoint(ThumbnailPlace, ThumbnailPlace), ThumbnailSize,
                                        ThumbnailSize, 0);
    thumbnail->SetBackgroundColour(GetBackgroundColour());
    AddToEnd(treePanel, new VornTerminatorControl());
    AddToBegin(treePanel, new VornBlobbyControl(WxCtoC(GetBackgroundColour())));
    RefitTable();
    queueRow->SetExpanded(true, true);
    treePanel->GetTreeRoot()->Refresh();
    jumpButton = new VornPushButton(SkinImages("mui_jumpbtn_states.sts"), JumpButtonPlace.x, JumpButtonPlace.y,
                                    GetSidePanel(), JumpId, listGroup.get(), 0);
    jumpButton->SetToolTip(wxString::FromUTF8(GlobalAssetManager.GetMessage("Jump to Entry").c_str()));
    // Hidden until ShowEntryDetails is given a job to jump to.
    jumpButton->Hide();
    // Set last, so LayoutContents does nothing while parts are still missing.
    built = true;
}

// Applies only the upper limit of 300. A height of 100 gives 0 here, and RefitTable then raises it
// to the minimum of 160.
int VornMUIUplinkEdit::TableHeight(int height) const
{
    return std::min(static_cast<int>((height - 100) * TableHeightShare), MaxTableHeight);
}

void VornMUIUplinkEdit::LayoutContents()
{
    if (!built)
        return;
    const wxSize body = GetBodyPanel()->GetClientSize();
    // Kept because the table is also refitted when rows are added or deleted, with no new layout.
    bodyWidth = body.x;
    bodyHeight = body.y;
    RefitTable();
    treePanel->SetTreeSize(bodyWidth, bodyHeight);
}

void VornMUIUplinkEdit::RefitTable()
{
    VornMonsterBox* table = GetTable();
    if (table == nullptr)
        return;
    const int height = std::max(TableHeight(bodyHeight), MinTableHeight);
    table->SetSize(bodyWidth - TableInset, height);
}

void VornMUIUplinkEdit::OnToolCommand(int id)
{
    if (id != RoomButtonId || GetVornApp()->GetMainWindow() == nullptr || editorlinks::EditModeManager() == nullptr)
        return;
    // The lambda captures nothing, since this editor is among those closed when it runs.
    wxTheApp->CallAfter([] { SwitchToRenderRoom(); });
}

VornMonsterBox* VornMUIUplinkEdit::GetTable() const
{
    return queueRow != nullptr ? queueRow->GetMonsterBox() : nullptr;
}

// Goes from row to id to job, and gives null when there is no table, no such row or no job with
// that id.
VornUplinkEntry* VornMUIUplinkEdit::RowJob(int row) const
{
    return jobTable ? FindJob(jobTable->RowId(row)) : nullptr;
}

void VornMUIUplinkEdit::FillList()
{
    for (const auto& job : Queue())
        jobTable->AppendRow(*job);
    RefitTable();
}

void VornMUIUplinkEdit::AppendAndSelect(const VornUplinkEntry& job)
{
    jobTable->AppendRow(job);
    RefitTable();
    // The row just added is the last one.
    SelectRow(GetTable()->GetRowCount() - 1);
}

void VornMUIUplinkEdit::AddEntry(int kind, const VornRenderEntry& settings)
{
    VornApp* app = GetVornApp();
    MainWindow* main = app->GetMainWindow();
    // Tested before an id is taken, so a refused request uses none up.
    if (main == nullptr || !jobTable || app->GetApplicationData().RefuseRenderJobWhenFull())
        return;
    Bitmap grabbed(ThumbnailSize, ThumbnailSize, 3, 0);
    wxImage preview;
    // When the view cannot be grabbed, preview stays invalid and the job is added without a
    // thumbnail.
    if (main->GrabView(&grabbed))
        ConvertTo(preview, grabbed);

    auto made = std::make_unique<VornUplinkEntry>(settings);
    // Refers to the job itself, not to the pointer, so it stays valid after made is moved into the
    // queue.
    VornUplinkEntry& job = *made;
    job.SetId(app->GetApplicationData().TakeRenderJobId());
    if (preview.IsOk())
        job.SetThumbnail(std::make_unique<wxImage>(preview));
    job.SetKind(kind);
    if (job.GetKind() == VornUplinkEntry::Movie)
    {
        job.SetStartFrame(1);
        // Frames count from 1, and the product is cut to a whole number: a duration of 2.5 at a
        // frame rate of 25 gives 62.5, so the last frame is 62.
        job.SetEndFrame(static_cast<int>(app->GetPathPlaybackDuration() * app->GetPathFrameRate()));
        job.SetCameraPath(app->GetCameraPath());
    }
    JobOutputBinding::NameAsNew(job);
    // The job's own size is already limited to at least one pixel, so the
    // "size of the view" mark is read from the settings.
    if (settings.GetWidth() == -1 || settings.GetHeight() == -1)
    {
        const wxSize view = main->GetGLWindowSize();
        job.SetSize(view.x, view.y, true);
    }
    // Must come before AppendAndSelect, which ends in ShowEntryDetails looking the job up in the
    // queue by id.
    Queue().push_back(std::move(made));
    AppendAndSelect(job);
    MarkPlanetModified();
}

// Points the side parts at a job. An id without a job empties both branches and hides the jump
// button, but leaves the thumbnail as it was.
void VornMUIUplinkEdit::ShowEntryDetails(int id)
{
    VornUplinkEntry* job = FindJob(id);
    if (thumbnail != nullptr && job != nullptr)
        thumbnail->SetImage(job->GetThumbnail());
    if (renderBranch != nullptr)
        renderBranch->SetEntry(job);
    if (movieBranch != nullptr)
        movieBranch->SetEntry(job);
    if (jumpButton != nullptr)
        jumpButton->Show(job != nullptr);
    if (treePanel != nullptr)
        treePanel->GetTreeRoot()->Refresh();
}

void VornMUIUplinkEdit::SelectRow(int row)
{
    VornMonsterBox* table = GetTable();
    if (table == nullptr || row < 0 || row >= table->GetRowCount())
        return;
    // The old row loses its look only when it is another one. Selecting the same row again still
    // reloads its details.
    if (selectedRow >= 0 && selectedRow != row)
        jobTable->ShowSelected(selectedRow, false);
    jobTable->ShowSelected(row, true);
    selectedRow = row;
    ShowEntryDetails(jobTable->RowId(row));
    table->Refresh(false);
}

void VornMUIUplinkEdit::SelectNextEntry()
{
    const int rows = GetTable() != nullptr ? GetTable()->GetRowCount() : 0;
    // Wraps at the end: with three rows, 2 is followed by 0. With nothing selected, -1 also leads
    // to row 0.
    if (rows > 0)
        SelectRow(selectedRow + 1 < rows ? selectedRow + 1 : 0);
}

void VornMUIUplinkEdit::SelectPreviousEntry()
{
    const int rows = GetTable() != nullptr ? GetTable()->GetRowCount() : 0;
    // Wraps the other way: from row 0, or with nothing selected, it goes to the last row.
    if (rows > 0)
        SelectRow(selectedRow > 0 ? selectedRow - 1 : rows - 1);
}

// Applies a cell's report to the row's job. Only the kind and name cells move the selection; the
// others change the job of their own row, selected or not.
void VornMUIUplinkEdit::OnCellAction(int row, int column, VornControl* cell)
{
    VornUplinkEntry* job = RowJob(row);
    if (job == nullptr)
        return;
    const JobEditMark mark(job);
    switch (column)
    {
    case UplinkJobTable::QueuedColumn:
        // The toggle has already changed, so its state is the new value and is only copied to the
        // job.
        if (auto* box = dynamic_cast<VornButtonToggle*>(cell))
            job->SetQueued(box->GetOn());
        break;
    case UplinkJobTable::KindColumn:
    case UplinkJobTable::NameColumn:
        SelectRow(row);
        break;
    case UplinkJobTable::CubicColumn:
    {
        auto* box = dynamic_cast<VornButtonToggle*>(cell);
        // Movies keep their kind. Their box is disabled when the row is made, and this check holds
        // even if a report still arrives.
        if (box == nullptr || job->GetKind() == VornUplinkEntry::Movie)
            break;
        // Switching the box off gives a plain still image.
        job->SetKind(box->GetOn() ? VornUplinkEntry::CubicPanorama : VornUplinkEntry::Still);
        job->Update(-1, globalCore->BaseFunContext());
        // Without a movie writer the file name stays as it is, and so does the name cell.
        if (!GetVornApp()->HasMovieWriter())
            break;
        JobOutputBinding::RenameForKind(*job);
        jobTable->SetName(row, job->GetFileName());
        break;
    }
    case UplinkJobTable::OutputColumn:
    {
        VornApp* app = GetVornApp();
        UIServices* services = GetGlobalUIServices();
        if (app->GetMainWindow() == nullptr || services == nullptr)
            break;
        const BusyScope busy;
        UIFileDialogInfo info = JobOutputBinding::SaveDialogInfo(*job);
        info.defaultFile = job->GetFileName();
        std::string chosen;
        if (services->FileDialog(info, chosen, true))
        {
            // A second string is needed because ToFileNameOnly cuts the path off in place, while
            // chosen must keep the full path for the job.
            std::string name = chosen;
            if (ToFileNameOnly(name))
            {
                // Name and path are set together, so the name in the table and the place of the
                // output agree. A cancelled dialog changes neither.
                job->SetFileName(name);
                job->SetOutputPath(chosen);
                jobTable->SetName(row, name);
            }
        }
        break;
    }
    default:
        break;
    }
}

void VornMUIUplinkEdit::DeleteSelectedEntry()
{
    VornMonsterBox* table = GetTable();
    if (table == nullptr || selectedRow < 0)
        return;
    // Read before the row goes, because the id is stored with the row.
    const int id = jobTable->RowId(selectedRow);
    table->DeleteRow(selectedRow);
    RefitTable();
    // Makes the settings branches let go of the job before it is erased below, which would leave
    // them with a dangling pointer.
    ShowEntryDetails(-1);
    auto& jobs = Queue();
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [id](const auto& job) { return job->GetId() == id; }),
               jobs.end());
    // ShowEntryDetails leaves the picture alone when it finds no job, so it is cleared here.
    if (thumbnail != nullptr)
        thumbnail->SetImage(nullptr);
    // No neighbour is selected, so another delete, duplicate or jump does nothing until a row is
    // chosen.
    selectedRow = -1;
    MarkPlanetModified();
}

void VornMUIUplinkEdit::DuplicateSelectedEntry()
{
    // With no row selected the index is -1, which finds no job.
    const VornUplinkEntry* source = RowJob(selectedRow);
    if (source == nullptr || GetVornApp()->GetApplicationData().RefuseRenderJobWhenFull())
        return;
    auto copy = std::make_unique<VornUplinkEntry>(*source);
    VornUplinkEntry& job = *copy;
    // The copy must not keep the source's id, as rows, lookups and deletion tell jobs apart by it
    // alone.
    job.SetId(GetVornApp()->GetApplicationData().TakeRenderJobId());
    JobOutputBinding::NameAsNew(job);
    Queue().push_back(std::move(copy));
    AppendAndSelect(job);
    MarkPlanetModified();
}

void VornMUIUplinkEdit::JumpToSelectedEntry()
{
    // The id is kept rather than a pointer, since the job has to be found again after the other
    // editors close.
    const int id = jobTable ? jobTable->RowId(selectedRow) : -1;
    if (FindJob(id) == nullptr || globalCore == nullptr)
        return;
    VornApp* app = GetVornApp();
    UIServices* services = GetGlobalUIServices();
    if (globalCore->IsModified() && services != nullptr)
    {
        const int answer = services->ShowDialog(
            UIDialogInfo::YesNoCancelDialog("Do you wish to save the changes you have made to the current planet?",
                                            "Warning"),
            true, "");
        // A save that failed or was cancelled keeps the planet: the jump
        // would replace it unsaved.
        if (answer == 0 && !app->SavePlanet())
            return;
        // Answer 0 is yes and goes on once the save has succeeded, 1 goes on without saving, and
        // anything else gives up the jump.
        if (answer != 0 && answer != 1)
            return;
    }
    // Read after the question, so it holds the state that a save or a "no" has left.
    const bool wasModified = globalCore->IsModified();
    VornMUIHQ* edit = editorlinks::EditModeManager();
    if (app->GetMainWindow() == nullptr || edit == nullptr)
        return;
    edit->CloseEditorsExcept(this);
    // Closing the other editors handled pending events.
    VornUplinkEntry* job = FindJob(id);
    // A job that has gone or a jump that fails ends here, before the camera path or the modified
    // mark is touched.
    if (job == nullptr || !job->JumpTo())
        return;
    if (job->GetKind() == VornUplinkEntry::Movie)
        app->SetCameraPath(job->GetCameraPath());
    // The jump itself should not count as an edit, so a planet that was unmodified before is
    // marked so again. One with unsaved changes keeps its mark.
    if (!wasModified)
        globalCore->SetModified(false);
}
