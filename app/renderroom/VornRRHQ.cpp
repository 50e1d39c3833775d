/*
 * Runs the render room: its menu bar, the panel with the job table and detail fields, the strip of
 * run buttons and messages, and the floating job editor. Create builds the menu and panels once,
 * and Show then lays them out and displays or hides them as the mode changes. The queue run
 * reports through the status, progress, frame and time setters. queueRunning decides whether the
 * message line speaks of the run or of the idle state, and jobsLeftQueued supplies the reasons
 * shown when idle. Windows are destroyed in a fixed order because the table, the menu bar and the
 * control groups are shared with other objects.
 */
#include "renderroom/VornRRHQ.h"

#include <cstdio>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "VornOhNo/CheckGL.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "renderroom/RenderRoomListBoxCG.h"
#include "renderroom/RenderRoomRadioBtnCG.h"
#include "shell/VornApp.h"
#include "shell/WindowLayout.h"

namespace
{
constexpr const char* PanelImage = "mui_renderroom_bg.sts";
constexpr const char* TableBitmap = "mui_monster_button_bar.sts";
constexpr const char* DetailSkin = "mui_renderroom_edit.sts";
constexpr int FirstColumnX = 555;
constexpr int FirstColumnY = 55;
constexpr int SecondColumnX = 813;
constexpr int SecondColumnY = 56;
constexpr int PauseRightGap = 100;
constexpr int MessageX = 20;
constexpr int ScaleGap = 40;
// Format modes of VornEdit.
constexpr int IntegerMode = 0;
constexpr int TextMode = 2;
constexpr int RealMode = 4;
constexpr long PercentStyle = 512;

MainWindow* TheMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

// LoadEditWidgetCached fills both backing and info, which the new edit is then built from. The
// parent window owns the edit, as is usual for child windows in wxWidgets.
VornEdit* MakeEdit(const char* skin, int x, int y, wxWindow* parent, bool editable, int mode, long style)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached(skin, backing, info);
    return new VornEdit(backing, info, x, y, parent, -1, editable, mode, nullptr, style);
}

// Accepts null, so callers can pass windows that were not built or are already gone.
void ShowWindow(wxWindow* window, bool show)
{
    if (window != nullptr)
        window->Show(show);
}

// The text of an elapsed time as minutes, seconds and hundredths. The time
// is taken to hundredths first, so that 59.999 s shows as 1:00.00 and not
// as 0:60.00.
std::string RenderTimeText(int milliseconds)
{
    // Adding 5 rounds to the nearest hundredth: 59999 ms becomes 6000, so 60.00 s. Zero and
    // negative times both show as zero.
    const int hundredths = milliseconds > 0 ? (milliseconds + 5) / 10 : 0;
    const double seconds = hundredths / 100.0;
    // The factor is a 32-bit float: it makes a whole minute come out whole.
    const int minutes = static_cast<int>(seconds * 0.016666668f);
    const double rest = seconds - 60.0 * minutes;
    char text[64];
    // Rests below ten seconds get a leading zero: 65430 ms gives one minute and 5.43 s, shown as
    // 1:05.43.
    std::snprintf(text, sizeof text, rest < 10.0 ? "%d:0%0.2f" : "%d:%0.2f", minutes, rest);
    return text;
}
} // namespace

VornRRHQ::VornRRHQ() = default;

// The panel goes after DestroyPanels, which still needs it to decide about the table. wxWidgets
// may defer the deletion of top-level windows, so the pending ones are deleted here, while the
// room they refer to still exists.
VornRRHQ::~VornRRHQ()
{
    if (wxWindow* editor = jobEditor.get())
        editor->Destroy();
    DestroyPanels();
    if (VornMUIGroupWindow* panel = controlPanel.get())
        panel->Destroy();
    if (VornApp* app = GetVornApp())
        app->DeletePendingWindows();
}

// The result of BuildPanels is not passed on: the room counts as created even when the table
// picture is missing and the build stops early. Many methods check their controls for null for
// this reason.
bool VornRRHQ::Create(wxWindow* parent)
{
    if (!VornHQBase::Create(parent) || TheMainWindow() == nullptr)
        return false;
    parentWindow = parent;
    BuildMenuBar();
    BuildPanels(parent);
    return true;
}

// In wxWidgets the text behind the tab is the menu item's shortcut key. The bar takes over the
// file menu, while the room owns the bar and lends it to the frame in Show.
void VornRRHQ::BuildMenuBar()
{
    auto* file = new wxMenu;
    file->Append(CMD_NEW_PLANET, "&New...\tCtrl-N");
    file->Append(CMD_OPEN_PLANET, "&Open...\tCtrl-O");
    file->Append(CMD_OPEN_FROM_LIBRARY, "Open using browser...");
    file->Append(CMD_SAVE, "&Save...\tCtrl-S");
    file->Append(CMD_SAVE_AS, "S&ave As...\tCtrl-Shift-S");
    file->AppendSeparator();
    file->Append(CMD_ABOUT, "&Info\tCtrl-I");
    file->Append(CMD_PLANET_INFO, "&Planet Info");
    file->AppendSeparator();
    file->Append(CMD_BROWSE_MODE, "Go To &Roamex\tCtrl-T");
    file->Append(CMD_EDIT_MODE, "Go To &Kilnard\tCtrl-G");
    file->AppendSeparator();
    // The frame's accelerator table never sees Ctrl+Q in the room; the menu's own key does.
    file->Append(CMD_QUIT, "E&xit\tCtrl-Q");
    menuBar = std::make_unique<wxMenuBar>();
    menuBar->Append(file, "&File");
}

bool VornRRHQ::BuildPanels(wxWindow* parent)
{
    // The client window is painted in the background colour even when the
    // build stops early.
    backgroundColour = SkinColour("mui_editor_bg");
    lineColour = SkinColour("mui_editor_line");
    detailColour = SkinColour("mui_editor_detail");
    selectionColour = SkinColour("blue");
    const wxSize client = parent->GetClientSize();
    // The panel sits at the bottom edge of the client area and the strip directly on top of it.
    // LayoutPanels repeats the same sums after a resize, so the two must be changed together.
    auto* panel = new VornMUIGroupWindow(parent, -1, PanelImage, wxPoint(0, client.y - PanelHeight));
    controlPanel = panel;
    auto* bar = new VornWindow(0, client.y - PanelHeight - StripHeight, client.x, StripHeight, parent, -1, 0);
    bar->SetBackgroundColour(SkinColour("black"));
    strip = bar;

    // Without this picture there is no table, and neither the detail fields nor the strip buttons
    // get built.
    const wxBitmap* tableBitmap = SkinPicture(TableBitmap);
    if (tableBitmap == nullptr)
        return false;
    const wxSize panelSize = panel->GetClientSize();
    tableWidth = static_cast<int>(TableWidthShare * panelSize.x);
    tableHeight = static_cast<int>(TableHeightShare * panelSize.y);
    // The group must exist before the table and its buttons, which are given a plain pointer to
    // it.
    listGroup = std::make_unique<RenderRoomListBoxCG>(this);
    std::string title = "Entries";
    auto* table = new VornMonsterBox(tableBitmap, 28, 28, tableWidth, tableHeight, title, panel, TableId,
                                     listGroup.get(), VornMonsterBox::PlainFrameStyle);

    table->SetColors(backgroundColour, lineColour, detailColour);
    wxColour footer = SkinColour("mui_monoster_footer");
    table->SetSepColour(footer);

    // The names in the editors' text colour: the line colour is the grey of
    // a disabled text.
    jobTable = std::make_unique<UplinkJobTable>(table, SkinColour("mui_editor_fg"));
    // The third column takes what the fixed ones leave. They use 180 and a further 48 stays free:
    // a table 500 wide gives it 272, and the columns add up to 452.
    jobTable->AddColumns({20, 40, tableWidth - 228, 60, 30, 30});
    if (jobTable->HasAllImages())
    {
        table->AddButton(SkinImages("mui_minus_button.sts"), DeleteId, "Delete entry", listGroup.get());
        table->AddButton(SkinImages("mui_renderque_batchrender.sts"), DuplicateId, "Duplicate entry",
                         listGroup.get());
    }
    // Comes after jobTable is set, because GetTable finds the table through it.
    FillList();
    BuildDetailsPanel();
    BuildStrip();
    return true;
}

// Fills two columns from top to bottom, each edit placed below the previous one by that edit's
// height. The index TimeEdit starts the second column. The entries of Modes follow the order of
// the detail indices, and an index added without a mode would silently get 0, which is
// IntegerMode.
void VornRRHQ::BuildDetailsPanel()
{
    static constexpr int Modes[DetailEditCount] = {TextMode,    TextMode,  IntegerMode, RealMode,    TextMode,
                                                   IntegerMode, IntegerMode, TextMode,  IntegerMode, IntegerMode};
    wxWindow* panel = controlPanel.get();
    int y = FirstColumnY;
    for (int i = 0; i < DetailEditCount; ++i)
    {
        const bool second = i >= TimeEdit;
        if (i == TimeEdit)
            y = SecondColumnY;
        details[i] = MakeEdit(DetailSkin, second ? SecondColumnX : FirstColumnX, y, panel, false, Modes[i], 0);
        y += details[i]->GetSize().y;
    }
}

void VornRRHQ::BuildStrip()
{
    VornWindow* bar = strip.get();
    buttonGroup = std::make_unique<RenderRoomRadioBtnCG>(this);
    // The buttons are created at the origin because their places depend on their sizes;
    // PlaceStripButtons moves them.
    pauseToggle = new VornButtonToggle(SkinImages("mui_renroom_pausebtn.sts"), 0, 0, bar, PauseId, buttonGroup.get(), 0);
    stopButton = new VornPushButton(SkinImages("mui_renroom_stop_states.sts"), 0, 0, bar, StopId, buttonGroup.get(), 0);
    skipButton = new VornPushButton(SkinImages("mui_renroom_pause_states.sts"), 0, 0, bar, SkipId, buttonGroup.get(), 0);
    startButton = new VornPushButton(SkinImages("mui_renroom_rend_states.sts"), 0, 0, bar, StartId, buttonGroup.get(), 0);
    pauseToggle->SetToolTip(GlobalAssetManager.GetMessage("Pause Current Render"));
    stopButton->SetToolTip(GlobalAssetManager.GetMessage("Stop Current Render"));
    skipButton->SetToolTip(GlobalAssetManager.GetMessage("Skip Current Render"));
    startButton->SetToolTip(GlobalAssetManager.GetMessage("Start Render"));

    messageEdit = MakeEdit("mui_renrroom_mssg_edit.sts", MessageX, 0, bar, true, TextMode, 0);
    messageEdit->SetEditable(false);
    percentEdit = MakeEdit("mui_renrroom_precen_edit.sts", MessageX + messageEdit->GetSize().x, 0, bar, true,
                           TextMode, PercentStyle);
    percentEdit->SetEditable(false);
    scaleEdit = MakeEdit("mui_renroom_scale.sts", 0, 0, bar, true, TextMode, 0);
    scaleEdit->SetEditable(false);
    // Needs the scale edit as well as the buttons, so it cannot come earlier.
    PlaceStripButtons(bar->GetClientSize().x);

    scaleEdit->SetText("", false);
    // With nothing rendering, skip, stop and pause have nothing to act on, and only the start
    // button is left enabled.
    skipButton->SetEnabled(false);
    stopButton->SetEnabled(false);
    pauseToggle->SetOn(false);
    pauseToggle->SetEnabled(false);
    messageEdit->SetText("Ready", false);
    percentEdit->SetText("", false);
    scaleEdit->Hide();
    percentEdit->Hide();
    messageEdit->Show();
}

void VornRRHQ::PlaceStripButtons(int width)
{
    // The strip's controls are built together and cleared together, so this one pointer stands for
    // all of them.
    if (pauseToggle == nullptr)
        return;
    // Right to left, each touching its right neighbour.
    int x = width - PauseRightGap;
    pauseToggle->Move(x, 0);
    for (VornPushButton* button : {stopButton, skipButton, startButton})
    {
        x -= button->GetSize().x;
        button->Move(x, 0);
    }
    scaleEdit->Move(x - scaleEdit->GetSize().x - ScaleGap, 0);
}

bool VornRRHQ::Show(bool show)
{
    MainWindow* main = TheMainWindow();
    if (!show)
    {
        // The casts give the list a single element type. Entries may be null, which ShowWindow
        // skips.
        for (wxWindow* window : {renderWindow.get(), static_cast<wxWindow*>(strip.get()),
                                 static_cast<wxWindow*>(controlPanel.get()), static_cast<wxWindow*>(GetTable()),
                                 static_cast<wxWindow*>(percentEdit)})
            ShowWindow(window, false);
        CloseJobEditor();
        // The next mode sizes the frame without this mode's menu bar, and
        // the frame, which deletes the bar it keeps, lets go of it.
        MainAppWindow* frame = main != nullptr ? main->GetFrame() : nullptr;
        if (frame != nullptr && menuBar && frame->GetKeptMenuBar() == menuBar.get())
        {
            // Read before the bar is taken away, so that the same enabled state can be applied
            // afterwards. main cannot be null here, since frame was obtained from it.
            const bool commands = frame->CommandsEnabled();
            main->SetMenuBar(nullptr);
            main->EnableMenuBar(commands);
        }
        return true;
    }
    WindowLayout layout;
    // Nothing has been moved or shown yet when this fails, so the caller gets false with the
    // room's windows untouched.
    if (!LayoutInOwnStyle(main, menuBar.get(), layout))
        return false;
    WindowLayout wanted = layout;
    ApplyMinimumSize(&wanted);
    // The frame is resized only when the minimum size really changed the layout.
    if (WindowLayoutDiffers(wanted, layout))
        main->SetFrameRect(wanted.frameX, wanted.frameY, wanted.frameWidth, wanted.frameHeight);
    main->SetGLWindowRect(10, 10, 5, 5);
    CentreRenderWindow();
    LayoutPanels();
    main->SetMenuBar(menuBar.get());
    main->ShowMenuBar(true);
    main->EnableMenuBar(true);
    for (wxWindow* window : {renderWindow.get(), static_cast<wxWindow*>(strip.get()),
                             static_cast<wxWindow*>(controlPanel.get()), static_cast<wxWindow*>(GetTable()),
                             static_cast<wxWindow*>(percentEdit)})
        ShowWindow(window, true);
    main->ShowGLWindow(true);
    // Lets waiting paint and size events run before OpenGL is used. The context is made current
    // next, since OpenGL calls act on the current context.
    wxYield();
    main->MakeGLCurrent();
    CheckGL();
    // Entering the room reloads the table from the queue, which may have changed while another
    // mode was active.
    RebuildList();
    return true;
}

// The passed size is not used; the layout reads the client size of the parent window itself.
void VornRRHQ::OnSize(int, int)
{
    if (!IsCreated())
        return;
    CentreRenderWindow();
    LayoutPanels();
}

void VornRRHQ::LayoutPanels()
{
    if (parentWindow == nullptr)
        return;
    const wxSize client = parentWindow->GetClientSize();
    if (VornMUIGroupWindow* panel = controlPanel.get())
        panel->Move(0, client.y - PanelHeight);
    if (VornWindow* bar = strip.get())
    {
        bar->SetWindowPos(0, client.y - PanelHeight - StripHeight, client.x, StripHeight);
        // The buttons keep their place from the right edge.
        PlaceStripButtons(client.x);
    }
}

// The height left above the strip and the panel.
int VornRRHQ::FreeHeight(int clientHeight) const { return clientHeight - StripHeight - PanelHeight; }

void VornRRHQ::OnDraw(int, int, wxDC& dc)
{
    dc.SetBackground(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    // Takes the brush out of the device context again, so later drawing does not inherit it.
    dc.SetBackground(wxNullBrush);
}

void VornRRHQ::GetMinSize(int* width, int* height)
{
    *width = MinWidth;
    *height = MinHeight;
}

// During a run an empty text does blank the line. With yield set, waiting events are handled
// before this returns, so other handlers of the room may run in between.
void VornRRHQ::SetStatusText(std::string text, bool yield)
{
    // An empty text (a save, a load) leaves the idle room ready, not blank.
    if (text.empty() && !queueRunning)
        ShowReadyMessage();
    else if (messageEdit != nullptr)
        messageEdit->SetText(text, false);
    if (yield)
        wxYield();
}

void VornRRHQ::SetProgress(float percent, bool yield)
{
    if (percentEdit != nullptr)
    {
        if (percent < 0)
            percentEdit->SetText("", false);
        else
        {
            char text[32];
            // The fraction is cut off, so 42.9 shows as "42 %". A negative percentage empties the
            // field instead.
            std::snprintf(text, sizeof text, "%d %s", static_cast<int>(percent), "%");
            percentEdit->SetText(text, false);
        }
    }
    if (yield)
        wxYield();
}

void VornRRHQ::SetFrameCounter(int frame, int count)
{
    // The detail edits are created in one loop, so checking one of them covers both used here.
    if (details[FrameEdit] == nullptr)
        return;
    details[FrameEdit]->SetText(std::to_string(frame), false);
    details[FrameCountEdit]->SetText(std::to_string(count), false);
}

void VornRRHQ::SetRenderTime(int milliseconds)
{
    if (details[TimeEdit] != nullptr)
        details[TimeEdit]->SetText(RenderTimeText(milliseconds), false);
}

void VornRRHQ::UpdateScaleText()
{
    if (scaleEdit == nullptr)
        return;
    const ZoomRenderImageWindow* window = GetRenderWindow();
    if (window == nullptr)
    {
        scaleEdit->Hide();
        return;
    }
    char text[64];
    // Adding 0.5 rounds to the nearest whole percent: a zoom of 0.125 is 12.5 and shows as 13%.
    std::snprintf(text, sizeof text, "Scale:  %i%s", static_cast<int>(window->GetZoom() * 100 + 0.5), "%");
    scaleEdit->SetText(text, false);
    scaleEdit->Show();
}

// The end of a run passes through here with starting false. While queueRunning is still set the
// line says that cleaning up is under way, and the ready text appears only once it has been
// cleared.
void VornRRHQ::ShowRunState(bool starting)
{
    UpdateScaleText();
    if (messageEdit == nullptr)
        return;
    messageEdit->Show();
    percentEdit->Show(starting);
    percentEdit->SetText("", false);
    if (queueRunning)
        messageEdit->SetText(starting ? "Rendering..." : "Cleaning Up...", false);
    else
        ShowReadyMessage();
}

void VornRRHQ::ShowReadyMessage()
{
    if (messageEdit == nullptr)
        return;
    // One left job gives "Ready. " and its reason. Three give the count, the hint to point at the
    // line, and the first reason only.
    std::string text = "Ready";
    if (jobsLeftQueued.Count() == 1)
        text += ". " + jobsLeftQueued.First();
    else if (!jobsLeftQueued.Empty())
        text += ". " + std::to_string(jobsLeftQueued.Count()) + " jobs left queued (point here for why): " +
                jobsLeftQueued.First();
    messageEdit->SetText(text, false);
    // The whole of each reason, where the line is too short for it.
    messageEdit->SetToolTip(jobsLeftQueued.Text());
}

void VornRRHQ::SetBusyCursor()
{
    // Returning before the count is raised keeps busyCursorCount equal to the number of cursors
    // begun, which the end of the run relies on.
    if (TheMainWindow() == nullptr)
        return;
    // Nested: the hour-glass comes with the first call, and the queue run
    // ends one busy cursor per count when it is done.
    wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    ++busyCursorCount;
}

void VornRRHQ::RebuildList()
{
    if (VornMonsterBox* table = GetTable())
    {
        // The old rows must go first, or FillList would add the queue's jobs to them a second
        // time.
        table->ClearAll();
        table->Refresh();
        FillList();
    }
    // The editor may show a job of the old queue, so it does not outlive a rebuild.
    CloseJobEditor();
    // What the last run left queued was said of the queue now replaced.
    if (!queueRunning)
    {
        jobsLeftQueued.Clear();
        ShowReadyMessage();
    }
}

// The window is hidden at once because its deletion may be deferred. The reference is cleared
// before yielding, so that an event handled during the yield finds no editor and cannot destroy it
// twice. Pending windows are then deleted, so the editor is gone when this returns.
void VornRRHQ::CloseJobEditor()
{
    wxWindow* editor = jobEditor.get();
    if (editor == nullptr)
        return;
    editor->Hide();
    editor->Destroy();
    jobEditor = nullptr;
    wxSafeYield();
    GetVornApp()->DeletePendingWindows();
}

// The frame has to let go of the menu bar before the room deletes it. The table is destroyed
// before jobTable is reset, because GetTable reaches it only through jobTable.
void VornRRHQ::DestroyPanels()
{
    MainWindow* main = TheMainWindow();
    if (menuBar && main != nullptr && main->GetFrame() != nullptr &&
        main->GetFrame()->GetKeptMenuBar() == menuBar.get())
        main->SetMenuBar(nullptr);
    menuBar.reset();
    // The table goes with its panel when the client window went first.
    if (VornMonsterBox* table = GetTable(); table != nullptr && controlPanel)
        table->Destroy();
    jobTable.reset();
    selectedRow = -1;
    if (VornWindow* bar = strip.get())
        bar->Destroy();
    strip = nullptr;
    // These controls are children of the strip and die with it. Clearing the pointers makes the
    // null checks in the layout and status methods take effect.
    pauseToggle = nullptr;
    startButton = nullptr;
    skipButton = nullptr;
    stopButton = nullptr;
    messageEdit = nullptr;
    percentEdit = nullptr;
    scaleEdit = nullptr;
    if (wxWindow* window = renderWindow.get())
        window->Destroy();
    renderWindow = nullptr;
}

void VornRRHQ::OnIdle()
{
    GetVornApp()->BeginBusy();
}

// The settings editor calls this after a change. The selected row is turned into a job id first,
// and without a selection or a table nothing happens.
void VornRRHQ::RefreshSelectedEntry()
{
    if (selectedRow < 0 || !jobTable)
        return;
    ShowEntryDetails(jobTable->RowId(selectedRow));
}

VornMonsterBox* VornRRHQ::GetTable() const { return jobTable ? jobTable->GetTable() : nullptr; }

ZoomRenderImageWindow* VornRRHQ::GetRenderWindow() const
{
    // The cast is unchecked, so renderWindow must never hold any other kind of window. The same
    // rule applies to jobEditor below.
    return static_cast<ZoomRenderImageWindow*>(renderWindow.get());
}

VornMUIUplinkSettingsEdit* VornRRHQ::GetJobEditor() const
{
    return static_cast<VornMUIUplinkSettingsEdit*>(jobEditor.get());
}

VornMUIGroupWindow* VornRRHQ::GetControlPanel() const { return controlPanel.get(); }

VornWindow* VornRRHQ::GetStrip() const { return strip.get(); }
