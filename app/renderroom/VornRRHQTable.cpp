// The render room's job table: filling, cell actions, row selection, the
// duplicate and delete buttons, the job settings editor and the details.
#include "renderroom/VornRRHQ.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUtil/UserFileFolder.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "renderroom/JobEditMark.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"

namespace
{
// Keeps the rows of the job table in step with the application's job queue and shows the selected
// job in the details panel. A click arrives as a control, is turned into a row and column, and
// ends in OnCellAction or OpenJobSettings; the row's id then leads to the job through FindJob.
// SelectRow moves the highlight, the details and selectedRow together, while filling and deleting
// reset the selection to -1. The settings editor may hold a job and its writer, so it is told to
// forget the job before the job is deleted or a listed job's writer is replaced.
std::vector<std::unique_ptr<VornUplinkEntry>>& Jobs()
{
    return GetVornApp()->GetApplicationData().RenderJobs();
}

// The argument's type picks the overload, so the format must match it: %f with a double here, %d
// with an int below. Text longer than the buffer is cut off, not overrun.
std::string Formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Formatted(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Null entries are passed over. The result still belongs to the list and is valid while its entry
// is.
const VornRenderEntry* FindIn(const std::vector<std::unique_ptr<VornRenderEntry>>& entries, int id)
{
    for (const auto& entry : entries)
        if (entry && entry->GetId() == id)
            return entry.get();
    return nullptr;
}

// Presets first, then the user's own settings.
std::string SourceSettingsName(int id)
{
    VornApp* app = GetVornApp();
    const VornRenderEntry* source = FindIn(app->GetRenderPresets(), id);
    if (source == nullptr)
        source = FindIn(app->GetSettings().renderSettings, id);
    // An id found in neither list reads as "custom".
    return source != nullptr ? source->InstanceName() : "custom";
}

// A movie from frame 10 to 20 counts 11 frames; one from 20 to 10 works out at -9 and is raised to
// 1. A cubic panorama counts its six faces.
int RenderedFrameCount(const VornUplinkEntry& job)
{
    switch (job.GetKind())
    {
    case VornUplinkEntry::Movie:
        // Both ends are rendered; an end before the start renders one frame.
        return std::max(1, job.GetEndFrame() - job.GetStartFrame() + 1);
    case VornUplinkEntry::CubicPanorama:
        return 6;
    default:
        return 1;
    }
}

// A picture cell, not a switch: a click leaves it off.
void PutBackOff(VornControl* cell)
{
    if (auto* button = dynamic_cast<VornButton*>(cell); button != nullptr && button->GetOn())
    {
        button->SetOn(false);
        button->Refresh(false);
    }
}

// The row and column of a table cell; false when the control is no cell.
bool FindCell(VornMonsterBox* table, VornControl* control, int& row, int& column)
{
    if (table == nullptr || control == nullptr)
        return false;
    // Row and column stay negative for a control outside the table's cells; both callers start
    // them at -1.
    table->FindRowColumn(control, row, column);
    return row >= 0 && column >= 0;
}

// Gives a job another writer and renames its row; the settings editor lets
// go of the old writer first and shows the new one if it showed the job.
template <class Rebind>
void RebindWriter(VornMUIUplinkSettingsEdit* editor, UplinkJobTable& table, int row, VornUplinkEntry& job,
                  Rebind rebind)
{
    // Asked before ForgetJob, since afterwards the editor can no longer tell whether it was
    // showing this job.
    const bool shown = editor != nullptr && editor->GetShownJob() == &job;
    if (editor != nullptr)
        editor->ForgetJob(&job);
    rebind(job);
    table.SetName(row, job.GetFileName());
    if (shown)
        editor->SetJob(&job, job.GetImageHandler());
}
} // namespace

// The way from a table row to its job: rows carry ids, not pointers, so a row whose job has gone
// yields null instead of a dangling pointer.
VornUplinkEntry* VornRRHQ::FindJob(int id)
{
    VornApp* app = GetVornApp();
    if (app == nullptr)
        return nullptr;
    for (const auto& job : app->GetApplicationData().RenderJobs())
        if (job && job->GetId() == id)
            return job.get();
    return nullptr;
}

// Adds rows to those already there, so the table must be empty beforehand or the jobs would be
// listed twice.
void VornRRHQ::FillList()
{
    if (!jobTable || GetTable() == nullptr)
        return;
    // The rows are new: none of them is selected.
    selectedRow = -1;
    VornMUIUplinkSettingsEdit* editor = GetJobEditor();
    const std::string outputFolder = UserFileFolder::ForProgram().OutputFolder();
    for (const auto& job : Jobs())
    {
        jobTable->AppendRow(*job);
        // The editor may show the handler about to be replaced.
        if (editor != nullptr)
            editor->ForgetJob(job.get());
        JobOutputBinding::Bind(*job, outputFolder);
    }
    ShowEntryDetails(-1);
    FitTable();
}

void VornRRHQ::FitTable()
{
    // Comes before the checks, so the rendered image is centred again even when there is no table
    // to fit.
    CentreRenderWindow();
    VornMUIGroupWindow* panel = GetControlPanel();
    VornMonsterBox* table = GetTable();
    if (panel == nullptr || table == nullptr)
        return;
    const wxSize client = panel->GetClientSize();
    // A panel with a client area of 1024 x 255 gives a table of 348 x 204; the fractions are cut
    // off.
    tableWidth = static_cast<int>(client.x * TableWidthShare);
    tableHeight = static_cast<int>(client.y * TableHeightShare);
    table->SetSize(tableWidth, tableHeight);
}

// Looks the job up by id on each call, so it can be called with an id whose job has been deleted:
// the edits are then emptied. Edits that have not been built are passed over.
void VornRRHQ::ShowEntryDetails(int id)
{
    const auto show = [this](DetailEdit which, const std::string& text) {
        if (VornEdit* edit = details[which])
            edit->SetText(text, false);
    };
    const VornUplinkEntry* job = FindJob(id);
    // A job that is not in the queue (any more) is never shown.
    if (job == nullptr)
    {
        for (int which = 0; which < DetailEditCount; ++which)
            show(static_cast<DetailEdit>(which), "");
        return;
    }
    show(NameEdit, job->GetFileName());
    show(DetailLevelEdit, Formatted("%f", VornRenderEntry::SliderFromDetail(job->GetGeometryDetail())));
    show(AntialiasEdit, Formatted("%d", job->GetAntialiasing()));
    show(ShadowsEdit, job->GetShadows() != 0 ? "true" : "false");
    show(WidthEdit, Formatted("%d", job->GetWidth()));
    show(HeightEdit, Formatted("%d", job->GetHeight()));
    show(FrameCountEdit, Formatted("%d", RenderedFrameCount(*job)));
    // Time and frame belong to the render under way or just ended, not to
    // the job now shown.
    show(TimeEdit, "");
    show(FrameEdit, "");
    show(SettingsEdit, SourceSettingsName(job->GetSourceSettingsId()));
}

void VornRRHQ::OnCellAction(int row, int column, VornControl* cell)
{
    if (!jobTable)
        return;
    VornUplinkEntry* job = FindJob(jobTable->RowId(row));
    if (job == nullptr)
        return;
    // Made before the switch and alive until the method returns, so it spans whichever change the
    // cell makes to the job.
    const JobEditMark mark(job);
    auto* box = dynamic_cast<VornButton*>(cell);
    switch (column)
    {
    case UplinkJobTable::QueuedColumn:
        if (box != nullptr)
            job->SetQueued(box->GetOn());
        break;
    case UplinkJobTable::KindColumn:
    case UplinkJobTable::NameColumn:
        SelectRow(row, column);
        break;
    case UplinkJobTable::CubicColumn:
    {
        // A movie keeps its kind whatever this cell does; the cell switches between still and
        // cubic panorama.
        if (box == nullptr || job->GetKind() == VornUplinkEntry::Movie)
            break;
        job->SetKind(box->GetOn() ? VornUplinkEntry::CubicPanorama : VornUplinkEntry::Still);
        // Without a movie writer the job keeps the output writer it has, and only its kind
        // changes.
        if (GetVornApp()->HasMovieWriter())
            RebindWriter(GetJobEditor(), *jobTable, row, *job, JobOutputBinding::FollowKind);
        // The frame count follows the kind.
        if (row == selectedRow)
            ShowEntryDetails(job->GetId());
        break;
    }
    case UplinkJobTable::OutputColumn:
    {
        PutBackOff(cell);
        RebindWriter(GetJobEditor(), *jobTable, row, *job, JobOutputBinding::ChooseOutputFile);
        // The new file name shows in the details too, but they are left alone when they show
        // another row's job.
        if (row == selectedRow)
            ShowEntryDetails(job->GetId());
        break;
    }
    default:
        break;
    }
}

void VornRRHQ::SelectRow(int row, int column)
{
    VornMonsterBox* table = GetTable();
    if (!jobTable || table == nullptr)
        return;
    // A row that leads to no job leaves the old selection, highlight and details as they were.
    const VornUplinkEntry* job = FindJob(jobTable->RowId(row));
    if (job == nullptr)
        return;
    if (column == UplinkJobTable::KindColumn)
        PutBackOff(table->GetRowColumn(row, column));
    // The old row loses its highlight before the new one gets it. Selecting the same row again
    // skips this step.
    if (selectedRow >= 0 && selectedRow != row)
        jobTable->ShowSelected(selectedRow, false);
    // The row the details show is in sight, during a run too.
    table->ScrollRowIntoView(row);
    jobTable->ShowSelected(row, true);
    ShowEntryDetails(job->GetId());
    selectedRow = row;
    table->Refresh(false);
}

void VornRRHQ::SelectNextEntry(VornControl*)
{
    VornMonsterBox* table = GetTable();
    const int rows = table != nullptr ? table->GetRowCount() : 0;
    if (rows == 0)
        return;
    // Wraps around: with 5 rows, row 4 is followed by row 0. With nothing selected, -1 + 1 gives
    // row 0 as well.
    SelectRow(selectedRow + 1 >= rows ? 0 : selectedRow + 1, UplinkJobTable::NameColumn);
}

void VornRRHQ::SelectPreviousEntry(VornControl*)
{
    VornMonsterBox* table = GetTable();
    const int rows = table != nullptr ? table->GetRowCount() : 0;
    if (rows == 0)
        return;
    // Row 0 and no selection both lead to the last row. The smaller of selection and row count
    // keeps an outdated selection inside the table: 7 with 5 rows gives row 4.
    SelectRow(selectedRow <= 0 ? rows - 1 : std::min(selectedRow, rows) - 1, UplinkJobTable::NameColumn);
}

void VornRRHQ::OnListClick(VornControl* control)
{
    int row = -1;
    int column = -1;
    if (FindCell(GetTable(), control, row, column))
        OnCellAction(row, column, control);
}

void VornRRHQ::OnListDoubleClick(VornControl* control)
{
    int row = -1;
    int column = -1;
    if (FindCell(GetTable(), control, row, column))
        OpenJobSettings(row, column);
}

void VornRRHQ::OpenJobSettings(int row, int column)
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    // A double click on the queued cell opens nothing; that cell is a switch.
    if (main == nullptr || column == UplinkJobTable::QueuedColumn || !jobTable)
        return;
    const wxBusyCursor busy;
    VornUplinkEntry* job = FindJob(jobTable->RowId(row));
    if (job == nullptr)
        return;
    VornMUIUplinkSettingsEdit* editor = GetJobEditor();
    // One editor serves all jobs: it is created on first use, or again after it was closed, and
    // otherwise just given the new job.
    if (editor == nullptr)
    {
        editor = main->CreateUplinkSettingsEdit(-1, nullptr, "Render Settings", true, wxPoint(100, 100),
                                                wxSize(300, 500));
        jobEditor = editor;
    }
    if (editor == nullptr)
        return;
    editor->SetJob(job, job->GetImageHandler());
    editor->Raise();
    editor->Show(true);
}

void VornRRHQ::DuplicateSelectedEntry()
{
    if (!jobTable || selectedRow < 0)
        return;
    const VornUplinkEntry* job = FindJob(jobTable->RowId(selectedRow));
    VornApp* app = GetVornApp();
    // Asked before anything is made, so a full queue leaves the table, the queue and the ids
    // untouched.
    if (job == nullptr || app->GetApplicationData().RefuseRenderJobWhenFull())
        return;
    auto copy = std::make_unique<VornUplinkEntry>(*job);
    // FindJob returns the first job with a matching id, so the copy needs its own or its row could
    // lead to the original.
    copy->SetId(app->GetApplicationData().TakeRenderJobId());
    JobOutputBinding::NameAsNew(*copy);
    // Stays valid after the move below: the pointer changes hands, the job itself does not move,
    // even if the list grows.
    VornUplinkEntry& added = *copy;
    Jobs().push_back(std::move(copy));

    // Goes to the end of the table as the job went to the end of the queue, which keeps row and
    // queue index equal.
    jobTable->AppendRow(added);
    FitTable();
    SelectRow(GetTable()->GetRowCount() - 1, UplinkJobTable::NameColumn);
    if (globalCore != nullptr)
        globalCore->SetModified(true);
    JobOutputBinding::Bind(added);
}

void VornRRHQ::DeleteSelectedEntry()
{
    VornMonsterBox* table = GetTable();
    if (!jobTable || table == nullptr || selectedRow < 0)
        return;
    // Read while the row still exists; the queue entry is found by this id after the row has gone.
    const int id = jobTable->RowId(selectedRow);
    const VornUplinkEntry* job = FindJob(id);
    // Must come before the erase below, which destroys the job the editor may still be pointing
    // at.
    if (VornMUIUplinkSettingsEdit* editor = GetJobEditor(); editor != nullptr && job != nullptr)
        editor->ForgetJob(job);
    table->DeleteRow(selectedRow);
    FitTable();
    auto& jobs = Jobs();
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                              [id](const std::unique_ptr<VornUplinkEntry>& entry) { return entry && entry->GetId() == id; }),
               jobs.end());
    // No neighbouring row takes over the selection, so pressing delete again does nothing until a
    // row is selected.
    selectedRow = -1;
    ShowEntryDetails(-1);
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}
