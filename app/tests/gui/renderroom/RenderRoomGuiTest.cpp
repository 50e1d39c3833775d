// The render room in the running program under Xvfb: its windows laid out
// in the client window, the frame raised to the room's least size, its menu
// bar and the ways back, the status displays of the strip and the details
// panel, and the busy state that comes and goes with the room.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "DuringEventLoop.h"
#include "PanelBackground.h"
#include "RenderRoomTest.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/MainAppWindow.h"
#include "shell/MainClientWindow.h"
#include "shell/MenuCommands.h"
#include "shell/WindowLayout.h"
#include "view/MainGLWindow.h"

namespace
{
// GetText fills a string passed to it; this returns it, so that a text can be compared in one
// expression. The edit must not be null.
std::string TextOf(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

class RenderRoom : public RenderRoomTest
{
protected:
    // Read anew at each call, because the frame changes size within a test and the expected
    // positions are measured from the client's lower and right edges.
    wxSize ClientSize() const { return main->GetClientWindow()->GetClientSize(); }
};
} // namespace

TEST(RenderRoomMinimumSize, RaisesTheFrameToTheLeastSizeAndKeepsTheRest)
{
    // No layout in, no layout out.
    EXPECT_EQ(VornHQBase::ApplyMinimumSize(nullptr), nullptr);
    const struct
    {
        // Width and height are raised independently: 1280 x 500 keeps its width and gets 768 for
        // its height, 800 x 1000 gets 1024 for its width and keeps its height. The last case is
        // exactly the least size and stays as it is.
        int width, height, wantWidth, wantHeight;
    } cases[] = {{640, 480, 1024, 768}, {1280, 500, 1280, 768}, {800, 1000, 1024, 1000}, {1024, 768, 1024, 768}};
    for (const auto& c : cases)
    {
        WindowLayout layout;
        // The other fields get values of their own, so that a change to any of them would show
        // below.
        layout.frameX = 7;
        layout.frameY = 9;
        layout.frameWidth = c.width;
        layout.frameHeight = c.height;
        layout.clientWidth = 3;
        // The layout is changed in place and the same pointer handed back.
        EXPECT_EQ(VornHQBase::ApplyMinimumSize(&layout), &layout);
        EXPECT_EQ(layout.frameWidth, c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(layout.frameHeight, c.wantHeight) << c.width << "x" << c.height;
        EXPECT_EQ(layout.frameX, 7);
        EXPECT_EQ(layout.frameY, 9);
        EXPECT_EQ(layout.clientWidth, 3);
    }
}

TEST_F(RenderRoom, WindowsSitAtTheBottomAndTheViewIsParked)
{
    EXPECT_FALSE(room->IsPlaceholder());
    EXPECT_TRUE(main->HasModeScreen(AM_RENDERROOM));
    int minWidth = 0;
    int minHeight = 0;
    room->GetMinSize(&minWidth, &minHeight);
    EXPECT_EQ(wxSize(minWidth, minHeight), wxSize(1024, 768));

    const wxSize client = ClientSize();
    VornMUIGroupWindow* panel = room->GetControlPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasImage());
    // Everything is stacked up from the bottom edge: the panel takes the last 255 pixels, and the
    // strip of 24 lies right above it, at 255 + 24 = 279 from the bottom.
    EXPECT_EQ(panel->GetPosition(), wxPoint(0, client.y - 255));
    EXPECT_EQ(panel->GetSize(), wxSize(1024, 255));
    ASSERT_NE(room->GetStrip(), nullptr);
    EXPECT_EQ(room->GetStrip()->GetRect(), wxRect(0, client.y - 279, client.x, 24));
    // The view is not hidden but shrunk to 5 x 5 pixels near the corner; the next line holds it to
    // being shown.
    EXPECT_EQ(main->GetGLWindow()->GetRect(), wxRect(10, 10, 5, 5));
    EXPECT_TRUE(main->GetGLWindow()->IsShown());

    VornMonsterBox* table = room->GetTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetParent(), panel);
    // Relative to the panel, which is the table's parent.
    EXPECT_EQ(table->GetRect(), wxRect(28, 28, 348, 204));
    EXPECT_EQ(table->GetColumnCount(), 6);
    EXPECT_EQ(table->GetButtons().size(), 2u);

    // The queue buttons right to left from 100 pixels before the right edge,
    // each touching its neighbour.
    const wxWindow* order[] = {room->GetStartButton(), room->GetSkipButton(), room->GetStopButton(),
                               room->GetPauseToggle()};
    // All four are checked before any is used, as the positions below follow these pointers.
    for (const wxWindow* button : order)
        ASSERT_NE(button, nullptr);
    // The pause toggle is the rightmost and the anchor; the others are found by their neighbours,
    // start button leftmost.
    EXPECT_EQ(order[3]->GetPosition(), wxPoint(client.x - 100, 0));
    // GetRight gives the last pixel inside the rectangle, so one more is the left edge of a button
    // that touches it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(order[i]->GetRect().GetRight() + 1, order[i + 1]->GetPosition().x) << i;
    EXPECT_EQ(room->GetMessageEdit()->GetPosition(), wxPoint(20, 0));
    // The percentage begins where the message ends, with no gap.
    EXPECT_EQ(room->GetPercentEdit()->GetPosition().x, 20 + room->GetMessageEdit()->GetSize().x);
    // The scale text ends 40 pixels before the start button; the 1 again makes up for the
    // inclusive right edge.
    EXPECT_EQ(room->GetScaleEdit()->GetRect().GetRight() + 1 + 40, order[0]->GetPosition().x);

    // The details: two columns of edits stacked without gaps.
    int y = 55;
    // Relies on the edits from NameEdit to HeightEdit having consecutive values in the order they
    // are stacked. The same holds for the second column.
    for (int i = VornRRHQ::NameEdit; i <= VornRRHQ::HeightEdit; ++i)
    {
        VornEdit* edit = room->GetDetailEdit(static_cast<VornRRHQ::DetailEdit>(i));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetPosition(), wxPoint(555, y)) << i;
        EXPECT_FALSE(edit->IsEditable());
        // The next edit starts at the sum of the heights so far, so one wrong height shows in
        // every position after it.
        y += edit->GetSize().y;
    }
    // The second column starts one pixel lower than the first.
    y = 56;
    for (int i = VornRRHQ::TimeEdit; i <= VornRRHQ::FrameCountEdit; ++i)
    {
        VornEdit* edit = room->GetDetailEdit(static_cast<VornRRHQ::DetailEdit>(i));
        EXPECT_EQ(edit->GetPosition(), wxPoint(813, y)) << i;
        y += edit->GetSize().y;
    }
}

TEST_F(RenderRoom, ShowingOnASmallFrameRaisesItToTheLeastSize)
{
    MainAppWindow* frame = main->GetFrame();
    // The frame's own least size is kept for putting back at the end.
    const wxSize minClient = frame->GetMinClientSize();
    const wxRect before = frame->GetRect();
    // Lifted for the test, since it would keep the frame from shrinking to 700 x 500.
    frame->SetMinClientSize(wxDefaultSize);
    main->SetFrameRect(before.x, before.y, 700, 500);
    // A resize takes effect through the event loop, so the smaller size has to be seen before the
    // room is shown; otherwise the check for the raised size could pass on the old one.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return frame->GetSize().x < 1024; }, EffectWaitMs));

    // Showing the room again is what must raise the frame, here without a change of mode.
    ASSERT_TRUE(room->Show(true));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return frame->GetSize().x >= 1024 && frame->GetSize().y >= 768; }, EffectWaitMs))
        << frame->GetSize().x << "x" << frame->GetSize().y;
    // Lets the size events reach the room before its windows are measured.
    EmbeddedArvelle::Pump(50);
    const wxSize client = ClientSize();
    EXPECT_EQ(room->GetControlPanel()->GetPosition(), wxPoint(0, client.y - 255)) << "OnSize follows";
    EXPECT_EQ(room->GetStrip()->GetRect(), wxRect(0, client.y - 279, client.x, 24));
    EXPECT_EQ(room->GetPauseToggle()->GetPosition(), wxPoint(client.x - 100, 0));
    // Least size and frame rectangle go back as they were for the tests that follow.
    frame->SetMinClientSize(minClient);
    main->SetFrameRect(before.x, before.y, before.width, before.height);
}

TEST_F(RenderRoom, StripAndDetailsShowProgressTimesFramesAndState)
{
    VornEdit* percent = room->GetPercentEdit();
    // The fraction is cut off, not rounded: 42.7 gives 42 and 99.9 gives 99. A negative value
    // empties the text, while zero is shown as 0 %.
    const std::pair<float, const char*> progress[] = {{42.7f, "42 %"}, {99.9f, "99 %"}, {0.0f, "0 %"}, {-1.0f, ""}};
    for (const auto& [value, text] : progress)
    {
        // Set through the application and not on the strip, so the way from one to the other is
        // tested too.
        app->SetProgress(value, false);
        EXPECT_EQ(TextOf(percent), text) << value;
    }
    app->SetStatusText("Loading Planet...", false);
    EXPECT_EQ(TextOf(room->GetMessageEdit()), "Loading Planet...");

    VornEdit* time = room->GetDetailEdit(VornRRHQ::TimeEdit);
    // Times are rounded to hundredths before they are split into minutes and seconds, so the carry
    // runs through: 9994 ms is 999 hundredths and shows 0:09.99, 9996 becomes 1000 and shows
    // 0:10.00, and 59999 becomes 6000 and shows 1:00.00 and not 0:60.00. Negative times count as
    // zero.
    const std::pair<int, const char*> times[] = {{65432, "1:05.43"}, {605000, "10:05.00"}, {9994, "0:09.99"},
                                                 {60000, "1:00.00"},  {59999, "1:00.00"},   {9996, "0:10.00"},
                                                 {0, "0:00.00"},      {-30, "0:00.00"},     {3599990, "59:59.99"}};
    for (const auto& [ms, text] : times)
    {
        main->SetRenderTime(ms);
        EXPECT_EQ(TextOf(time), text) << ms;
    }
    // Two different numbers, so that frame and frame count changed about would show.
    main->SetRenderFrame(3, 6);
    EXPECT_EQ(TextOf(room->GetDetailEdit(VornRRHQ::FrameEdit)), "3");
    EXPECT_EQ(TextOf(room->GetDetailEdit(VornRRHQ::FrameCountEdit)), "6");

    // Idle: the ready message, the percentage shown only while starting.
    room->ShowRunState(true);
    EXPECT_TRUE(percent->IsShown());
    EXPECT_EQ(TextOf(room->GetMessageEdit()), "Ready");
    // Ending the start hides the percentage and empties it as well, so an old value cannot
    // reappear when it is shown again.
    room->ShowRunState(false);
    EXPECT_FALSE(percent->IsShown());
    EXPECT_EQ(TextOf(percent), "");
    EXPECT_EQ(TextOf(room->GetMessageEdit()), "Ready");
    EXPECT_TRUE(room->GetMessageEdit()->IsShown());
    // With no run there is nothing to skip, stop or pause, and the toggle must not be left on from
    // an earlier pause; starting is the one choice open.
    EXPECT_FALSE(room->GetSkipButton()->GetEnabled());
    EXPECT_FALSE(room->GetStopButton()->GetEnabled());
    EXPECT_FALSE(room->GetPauseToggle()->GetEnabled());
    EXPECT_FALSE(room->GetPauseToggle()->GetOn());
    EXPECT_TRUE(room->GetStartButton()->GetEnabled());
}

TEST_F(RenderRoom, ScaleTextFollowsTheRenderWindowsZoom)
{
    room->UpdateScaleText();
    EXPECT_FALSE(room->GetScaleEdit()->IsShown()) << "no render window";

    // Twice the client's width is shown at half size.
    VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, "wide.png", 2 * ClientSize().x - 40, 300);
    // The job is 40 pixels short of twice the client's width. With a client 1024 wide it would be
    // 2008, and 1024 / 2008 is about 0.51; the zoom expected is an even 0.5.
    ZoomRenderImageWindow* window = room->CreateRenderWindow(*job);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(room->GetRenderWindow(), window);
    ASSERT_FLOAT_EQ(window->GetZoom(), 0.5f);
    room->UpdateScaleText();
    EXPECT_TRUE(room->GetScaleEdit()->IsShown());
    EXPECT_EQ(TextOf(room->GetScaleEdit()), "Scale:  50%");

    window->Destroy();
    // The room must have let go of the window as soon as Destroy returns, with no event loop in
    // between, or it would keep a pointer to a window that is gone.
    EXPECT_EQ(room->GetRenderWindow(), nullptr);
    room->UpdateScaleText();
    EXPECT_FALSE(room->GetScaleEdit()->IsShown());
}

TEST_F(RenderRoom, ControlPanelShowsItsSkinAboveTheBlackStrip)
{
    VornMUIGroupWindow* panel = room->GetControlPanel();
    // The pixels are read from the screen, so nothing may cover the frame.
    main->GetFrame()->Raise();
    EXPECT_TRUE(ShowsBackground(panel, "mui_renderroom_bg.sts", 20));
    const wxImage shown = imagepixels::ScreenImage(wxRect(panel->GetScreenPosition(), panel->GetSize()));
    // Two distances from the same corner point are added, one across and one down. A panel of one
    // colour gives 0 for both, and a difference in either direction is enough.
    EXPECT_GT(imagepixels::ColourDistance(imagepixels::PixelOf(shown, 10, 10), imagepixels::PixelOf(shown, 500, 10)) +
                  imagepixels::ColourDistance(imagepixels::PixelOf(shown, 10, 10), imagepixels::PixelOf(shown, 10, 240)),
              0)
        << "not one flat colour";
    // The strip left of the message edit is black.
    const wxImage strip = imagepixels::ScreenImage(wxRect(room->GetStrip()->GetScreenPosition(), wxSize(16, 24)));
    // The piece is 16 pixels wide and the message edit starts at 20, so the edit cannot get into
    // it. A small distance from pure black is allowed.
    EXPECT_LE(imagepixels::ColourDistance(imagepixels::PixelOf(strip, 8, 12), *wxBLACK), 6);
}

TEST_F(RenderRoom, MenuBarHasTheFileMenuAndLeadsBackToEitherMode)
{
    wxMenuBar* bar = room->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // The room's bar must be both the one the frame keeps and, in the next check, the one really
    // attached.
    EXPECT_EQ(main->GetFrame()->GetKeptMenuBar(), bar);
    EXPECT_EQ(main->GetFrame()->GetMenuBar(), bar) << "attached";
    EXPECT_TRUE(main->GetFrame()->CommandsEnabled());
    ASSERT_EQ(bar->GetMenuCount(), 1u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    // The entries in their order, with the labels and keys wxWidgets takes from the text after the
    // tab. Separators count as entries, so they are listed to keep the positions in step.
    const std::vector<std::pair<int, std::string>> items = {
        {CMD_NEW_PLANET, "&New...\tCtrl-N"},
        {CMD_OPEN_PLANET, "&Open...\tCtrl-O"},
        {CMD_OPEN_FROM_LIBRARY, "Open using browser..."},
        {CMD_SAVE, "&Save...\tCtrl-S"},
        {CMD_SAVE_AS, "S&ave As...\tCtrl-Shift-S"},
        {wxID_SEPARATOR, ""},
        {CMD_ABOUT, "&Info\tCtrl-I"},
        {CMD_PLANET_INFO, "&Planet Info"},
        {wxID_SEPARATOR, ""},
        {CMD_BROWSE_MODE, "Go To &Roamex\tCtrl-T"},
        {CMD_EDIT_MODE, "Go To &Kilnard\tCtrl-G"},
        {wxID_SEPARATOR, ""},
        {CMD_QUIT, "E&xit\tCtrl-Q"}};
    const wxMenuItemList& list = bar->GetMenu(0)->GetMenuItems();
    // Must hold before the loop, which takes the expected entry by position.
    ASSERT_EQ(list.size(), items.size());
    int i = 0;
    for (const wxMenuItem* item : list)
    {
        EXPECT_EQ(item->GetId(), items[i].first) << i;
        // Separators are known by their id, so their labels are not compared.
        if (!item->IsSeparator())
            EXPECT_EQ(item->GetItemLabel().ToStdString(), items[i].second) << i;
        ++i;
    }

    // Each way back ends the room's busy state.
    for (const auto& way : {std::pair{CMD_BROWSE_MODE, AM_BUI}, std::pair{CMD_EDIT_MODE, AM_MUI}})
    {
        const int command = way.first;
        const int mode = way.second;
        // The first way back leaves the program in browse mode, so the room has to be entered
        // again for the second.
        if (main->GetMode() != AM_RENDERROOM)
            ASSERT_TRUE(main->SetMode(AM_RENDERROOM));
        // The room holds exactly one busy count while it is open; entering it a second time must
        // not leave another behind.
        EXPECT_EQ(app->GetBusyCount(), 1);
        main->PostCommand(command);
        // The command is posted and the mode changes later, from the event loop.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return main->GetMode() == mode; }, EffectWaitMs)) << command;
        EXPECT_EQ(app->GetBusyCount(), 0) << command;
        EXPECT_FALSE(app->IsBusy()) << command;
        // One idle connection after each way back: leaving neither loses it nor adds a second.
        EXPECT_EQ(main->GetFrame()->IdleConnections(), 1) << command;
        EXPECT_FALSE(room->GetControlPanel()->IsShown()) << command;
        EXPECT_FALSE(room->GetStrip()->IsShown()) << command;
        EXPECT_NE(main->GetFrame()->GetMenuBar(), bar) << command;
    }
}

TEST_F(RenderRoom, EditModesRenderRoomEntryAndCtrlRFromBrowseModeLeadIn)
{
    ASSERT_TRUE(main->SetMode(AM_MUI));
    // Taken after the change to edit mode, as each mode has its own bar.
    wxMenuBar* editBar = main->GetFrame()->GetKeptMenuBar();
    ASSERT_NE(editBar, nullptr);
    const wxMenuItem* entry = editBar->FindItem(CMD_RENDER_ROOM);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsEnabled());
    main->PostCommand(CMD_RENDER_ROOM);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return main->GetMode() == AM_RENDERROOM; }, EffectWaitMs));
    EXPECT_EQ(app->GetBusyCount(), 1);
    EXPECT_TRUE(room->GetControlPanel()->IsShown());

    // Back to browse mode, so that the key is tried from a mode other than the one whose menu was
    // just used.
    ASSERT_TRUE(main->SetMode(AM_BUI));
    // The simulated key goes to whichever window has the focus, so the frame is raised, the view
    // focused and the loop run before it is sent.
    main->GetFrame()->Raise();
    main->GetGLWindow()->SetFocus();
    EmbeddedArvelle::Pump(100);
    wxUIActionSimulator().Char('r', wxMOD_CONTROL);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return main->GetMode() == AM_RENDERROOM; }, EffectWaitMs)) << "Ctrl+R";
    // Again a single busy count, however the room was entered.
    EXPECT_EQ(app->GetBusyCount(), 1);
}

TEST_F(RenderRoom, StoredStartUpModeStartsInTheRoom)
{
    // Starting from another mode, so that being in the room afterwards is the work of
    // EnterStartupMode.
    ASSERT_TRUE(main->SetMode(AM_BUI));
    const int stored = app->GetStartupMode();
    app->SetStartupMode(AM_RENDERROOM);
    app->EnterStartupMode();
    EXPECT_EQ(main->GetMode(), AM_RENDERROOM);
    EXPECT_TRUE(room->GetControlPanel()->IsShown());
    // The setting outlives this test, so the old value goes back.
    app->SetStartupMode(stored);
}

// The job settings editor asks the main frame to close, stow or close all,
// as any editor frame does; in the room each of these closes it. Rebuilding
// the list and leaving the room close it too.
TEST_F(RenderRoom, EditorRequestsRebuildAndLeavingCloseTheJobSettingsEditor)
{
    AddJob(VornUplinkEntry::Still, "settings.png");
    room->RebuildList();
    // Opens the editor for the first row and tells whether it is really there. Each round below
    // needs a fresh one, since the round before closed it.
    const auto open = [this] {
        room->OpenJobSettings(0, 2);
        return room->GetJobEditor() != nullptr && room->GetJobEditor()->IsShown();
    };
    for (int kind : {VornBaseEditEvent::CloseEditor, VornBaseEditEvent::StowEditor,
                     VornBaseEditEvent::StowAllEditors, VornBaseEditEvent::CloseAllEditors})
    {
        ASSERT_TRUE(open()) << kind;
        // The event goes to the main frame and carries the editor's id, which is read while the
        // editor still exists. It is handled only when the loop runs, hence the wait that follows.
        wxPostEvent(main->GetFrame(), VornBaseEditEvent::Make(kind, room->GetJobEditor()->GetId()));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return room->GetJobEditor() == nullptr; },
                                               EffectWaitMs)) << kind;
    }
    ASSERT_TRUE(open());
    room->RebuildList();
    // Checked without running the loop: the rebuild itself must close the editor, as its row may
    // no longer be the same job. Leaving the room below is held to the same.
    EXPECT_EQ(room->GetJobEditor(), nullptr);
    EXPECT_EQ(room->GetTable()->GetRowCount(), 1);
    ASSERT_TRUE(open());
    ASSERT_TRUE(main->SetMode(AM_BUI));
    EXPECT_EQ(room->GetJobEditor(), nullptr);
}

// The table's group: Tab and Shift+Tab move the selection, the buttons under
// the table duplicate, the table's own id does nothing; while the queue runs
// nothing it gets changes the rows.
TEST_F(RenderRoom, ListGroupMovesAndDuplicatesButNotWhileTheQueueRuns)
{
    AddJob(VornUplinkEntry::Still, "first.png", 320, 240);
    AddJob(VornUplinkEntry::Still, "second.png", 320, 240);
    room->RebuildList();
    VornControlGroup* group = room->GetTable()->GetGroup();
    ASSERT_NE(group, nullptr);
    // Stands for a call that names no control, so the group has to go by the id alone.
    VornControl* none = nullptr;
    room->SelectRow(0);
    group->ControlSelected(VornMonsterBox::NextRowId, none);
    EXPECT_EQ(room->GetSelectedRow(), 1) << "Tab";
    group->ControlSelected(VornMonsterBox::PreviousRowId, none);
    EXPECT_EQ(room->GetSelectedRow(), 0) << "Shift+Tab";
    group->ControlSelected(VornRRHQ::TableId, room->GetTable());
    group->ControlUnSelected(VornRRHQ::TableId, room->GetTable());
    group->ControlDoubleClick(VornRRHQ::TableId, room->GetTable());
    EXPECT_EQ(room->GetSelectedRow(), 0);
    EXPECT_EQ(room->GetJobEditor(), nullptr);
    // The buttons act on ControlUnSelected, not on ControlSelected, which the row moves above use.
    group->ControlUnSelected(VornRRHQ::DuplicateId, none);
    ASSERT_EQ(Jobs().size(), 3u);
    // Back to two jobs, the count expected to be unchanged by the run below.
    Jobs().pop_back();
    room->RebuildList();

    // Filled in from inside the run and compared after it, since StartQueue returns only when the
    // queue has ended.
    struct
    {
        int rowBefore = -2, rowAfter = -2;
        std::size_t jobsAfter = 0;
    } during;
    // Waits until a row is selected as well, so that the row before and after can be compared.
    DuringEventLoop steps({{[this] { return room->IsQueueRunning() && room->GetSelectedRow() >= 0; },
                            [&] {
                                during.rowBefore = room->GetSelectedRow();
                                group->ControlSelected(VornMonsterBox::NextRowId, none);
                                group->ControlSelected(VornMonsterBox::PreviousRowId, none);
                                group->ControlUnSelected(VornRRHQ::DuplicateId, none);
                                during.rowAfter = room->GetSelectedRow();
                                during.jobsAfter = Jobs().size();
                                // Ends the run once the values are taken, so the test need not
                                // render every job.
                                room->StopQueue();
                            }}});
    room->StartQueue();
    // Without this the checks below would compare the starting values, and the two equal rows of
    // -2 would pass although nothing was tried.
    ASSERT_TRUE(steps.Done()) << "the queue ended before the step";
    EXPECT_EQ(during.rowAfter, during.rowBefore);
    EXPECT_EQ(during.jobsAfter, 2u);
    EXPECT_FALSE(room->IsQueueRunning());
}
