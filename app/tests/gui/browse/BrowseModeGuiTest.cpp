// The browse screen of the running program under Xvfb: its layout at the
// default size, the undecorated frame moved by its title strip, the tool
// strip's navigation, view-mode, crop and real-time buttons, the panel tabs
// and the status and title strips.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "BoxText.h"
#include "BrowseModeTest.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/SyntheticMouse.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "browse/BUIInterfaceFrame.h"
#include "browse/BrowsePanelPage.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/BlendOMatic.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "browse/panels/VornStatusBarWidget.h"
#include "browse/panels/VornStatusWidget.h"
#include "browse/panels/VornTitleWidget.h"
#include "edit/panels/VornNavModeButton.h"
#include "services/App.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/FrameDecoration.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

using syntheticmouse::Click;
using syntheticmouse::SendMouse;
using imagepixels::Painted;

namespace
{
// Fixture for the browse-screen tests. They share one running program, reached through main,
// browse and app, so state left by one test is still there for the next. Setup brings the screen
// up through the base class, and teardown puts back what many tests change: the navigation mode,
// the buttons that follow it and the busy count.
class BrowseScreen : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base setup returns from that function alone, so the check
        // after it is needed to stop this one from going on with a screen that did not come up.
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Window events queued while the screen came up are handled here, before a test measures,
        // paints or clicks.
        EmbeddedArvelle::Pump(50);
    }

    void TearDown() override
    {
        // Mode 1 is walking. It has to be set before the refresh, because RefreshPanels picks the
        // button to turn on from the mode the view has at that moment.
        main->SetNavMode(1);
        browse->RefreshPanels();
        // A test that stops between taking and giving back a busy level would leave the count
        // raised, and other tests compare it with exact values such as 0 and 1.
        app->ResetBusy();
    }

};
} // namespace

TEST_F(BrowseScreen, LayoutMatchesTheTableAtTheDefaultSize)
{
    EXPECT_EQ(main->GetFrameClientSize(), wxSize(1024, 768));
    // These widths are measured because neighbours are placed edge to edge. If walk were 40 wide,
    // fly would be expected at x 135 + 40 = 175, and UFO one fly width further right.
    const int walkWidth = browse->GetWalkButton()->GetWidth();
    const int flyWidth = browse->GetFlyButton()->GetWidth();
    const int closeWidth = browse->GetCloseButton()->GetWidth();
    struct Placed
    {
        const char* what;
        wxWindow* window;
        // Position is relative to the window's parent, as GetRect reports it, so rows for nested
        // controls do not use frame coordinates.
        wxRect rect;
    };
    // The strips stack without gaps: 16 + 465 = 481, 481 + 42 = 523, and 523 + 244 = 767, one row
    // short of the client height. Across, 479 + 545 and 335 + 689 both give 1024. The blender and
    // menu panel are 260 high inside a frame of 244, so their last 16 rows are cut off. Rows that
    // take the size from the control itself check its position alone.
    const Placed table[] = {
        {"title strip", browse->GetTitleWidget(), wxRect(0, 0, 1024, 16)},
        {"3-D view", main->GetGLWindow(), wxRect(0, 16, 1024, 465)},
        {"status strip", browse->GetStatusWidget(), wxRect(0, 481, 479, 42)},
        {"button frame", browse->GetButtonFrame(), wxRect(479, 481, 545, 42)},
        {"panel frame", browse->GetInterfaceFrame(), wxRect(0, 523, 1024, 244)},
        {"blender", browse->GetInterfaceFrame()->GetBlender(), wxRect(0, 0, 314, 260)},
        {"menu panel", browse->GetMenuPanel(), wxRect(335, 0, 689, 260)},
        {"default panel", browse->GetMenuPanel()->GetPanel(MenuPanel::Default), wxRect(0, 0, 689, 260)},
        {"file menu", browse->GetFileMenuButton(), wxRect(wxPoint(30, 0), browse->GetFileMenuButton()->GetSize())},
        {"help menu", browse->GetHelpMenuButton(), wxRect(wxPoint(80, 0), browse->GetHelpMenuButton()->GetSize())},
        {"close", browse->GetCloseButton(), wxRect(wxPoint(999, 0), browse->GetCloseButton()->GetSize())},
        {"minimise", browse->GetMinimiseButton(),
         wxRect(wxPoint(999 - closeWidth, 0), browse->GetMinimiseButton()->GetSize())},
        {"view-mode list", browse->GetViewModeList(), wxRect(wxPoint(10, 3), browse->GetViewModeList()->GetSize())},
        {"walk", browse->GetWalkButton(), wxRect(wxPoint(135, 0), browse->GetWalkButton()->GetSize())},
        {"fly", browse->GetFlyButton(), wxRect(wxPoint(135 + walkWidth, 0), browse->GetFlyButton()->GetSize())},
        {"UFO", browse->GetUFOButton(),
         wxRect(wxPoint(135 + walkWidth + flyWidth, 0), browse->GetUFOButton()->GetSize())},
        {"crop", browse->GetCropToggle(), wxRect(wxPoint(350, 0), browse->GetCropToggle()->GetSize())},
        {"render", browse->GetRenderButton(), wxRect(wxPoint(382, 0), browse->GetRenderButton()->GetSize())},
        {"render menu", browse->GetRenderMenuButton(),
         wxRect(wxPoint(430, 0), browse->GetRenderMenuButton()->GetSize())},
    };
    for (const Placed& p : table)
    {
        ASSERT_NE(p.window, nullptr) << p.what;
        EXPECT_EQ(p.window->GetRect(), p.rect) << p.what;
        EXPECT_TRUE(p.window->IsShown()) << p.what;
    }
    // Tabs are 67 pixels apart, so tab 0 starts at x 103 and tab 4 at 103 + 268 = 371 within the
    // button frame.
    for (int i = 0; i < ButtonFrame::TabCount; ++i)
        EXPECT_EQ(browse->GetButtonFrame()->GetTab(i)->GetPosition(), wxPoint(103 + 67 * i, 12)) << "tab " << i;
    // The tool strip's buttons keep clear of the status row under them.
    for (wxWindow* w : {static_cast<wxWindow*>(browse->GetWalkButton()), static_cast<wxWindow*>(browse->GetFlyButton()),
                        static_cast<wxWindow*>(browse->GetUFOButton()), static_cast<wxWindow*>(browse->GetCropToggle()),
                        static_cast<wxWindow*>(browse->GetRenderButton()),
                        static_cast<wxWindow*>(browse->GetRenderMenuButton())})
        EXPECT_LE(w->GetRect().GetBottom(), 25);
    // GetRight is the last column inside the rectangle, so 478 is the final column of the status
    // strip, which is 479 wide.
    EXPECT_LE(browse->GetRenderMenuButton()->GetRect().GetRight(), 478);
    // Showing again with the layout in place moves nothing.
    const wxRect frameBefore = main->GetFrame()->GetRect();
    EXPECT_TRUE(browse->Show(true));
    EXPECT_EQ(main->GetFrame()->GetRect(), frameBefore);
}

// Drives the drag with synthetic mouse events on the title strip and follows two things through
// each way a drag can end: the frame's position and the busy count, which must return to its old
// value every time.
TEST_F(BrowseScreen, FrameIsUndecoratedAndTheTitleStripMovesIt)
{
    MainAppWindow* frame = main->GetFrame();
    EXPECT_EQ(frame->GetFrameStyle(), VornBUIHQ::FrameStyle);
    EXPECT_FALSE(IsFrameDecorated(*frame));
    EXPECT_EQ(frame->GetMenuBar(), nullptr) << "no menu bar in browse mode";

    VornTitleWidget* title = browse->GetTitleWidget();
    const wxPoint start = frame->GetPosition();
    // A press and release without motion moves nothing and leaves no busy level.
    SendMouse(title, wxEVT_LEFT_DOWN, 300, 5);
    EXPECT_EQ(app->GetBusyCount(), 1) << "navigation pauses while the frame moves";
    SendMouse(title, wxEVT_LEFT_UP, 300, 5);
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_EQ(frame->GetPosition(), start);

    // Mouse positions are local to the strip. Going from x 300 to 310 with y unchanged must shift
    // the frame by (10, 0), and the strip's drag target must agree with where the frame really
    // went.
    SendMouse(title, wxEVT_LEFT_DOWN, 300, 5);
    SendMouse(title, wxEVT_MOTION, 310, 5);
    EXPECT_EQ(frame->GetPosition(), start + wxPoint(10, 0));
    EXPECT_EQ(title->GetDragTarget(), start + wxPoint(10, 0));
    SendMouse(title, wxEVT_LEFT_UP, 310, 5);
    EXPECT_EQ(app->GetBusyCount(), 0);

    // A lost capture ends the drag like a release; a stray release after it
    // takes no busy level that is not the strip's.
    SendMouse(title, wxEVT_LEFT_DOWN, 300, 5);
    // The event is built and dispatched by hand, so the toolkit has not taken the capture away as
    // it would have before a real one.
    wxMouseCaptureLostEvent lost(title->GetId());
    lost.SetEventObject(title);
    title->GetEventHandler()->ProcessEvent(lost);
    // Any capture still held is dropped here, or later mouse input would keep going to the strip.
    // The qualified call goes straight to the wxWindow version, past any version the strip has of
    // its own.
    if (title->HasCapture())
        title->wxWindow::ReleaseMouse();
    EXPECT_FALSE(title->IsDragging());
    EXPECT_EQ(app->GetBusyCount(), 0);
    // This level stands for one held by another part of the program. If the stray release gave
    // back a level without a drag in progress, the count would fall to 0.
    app->BeginBusy();
    SendMouse(title, wxEVT_LEFT_UP, 300, 5);
    EXPECT_EQ(app->GetBusyCount(), 1);
    app->EndBusy();
    // The drag left the frame ten pixels to the right; it goes back because the frame is shared
    // with the other tests.
    main->MoveFrame(start.x, start.y);

    // Edit mode gets its caption back; browse mode drops it again.
    ASSERT_TRUE(main->SetMode(AM_MUI));
    EXPECT_TRUE(IsFrameDecorated(*frame));
    EXPECT_FALSE(browse->GetTitleWidget()->IsShown());
    ASSERT_TRUE(main->SetMode(AM_BUI));
    EXPECT_FALSE(IsFrameDecorated(*frame));
    EXPECT_TRUE(browse->GetTitleWidget()->IsShown());
    // The 3-D view must return to the exact rectangle it had before edit mode, below the 16-row
    // title strip.
    EXPECT_EQ(main->GetGLWindow()->GetRect(), wxRect(0, 16, 1024, 465));
}

TEST_F(BrowseScreen, TitleStripShowsTheWindowTitleFromItsTextColumn)
{
    VornTitleWidget* title = browse->GetTitleWidget();
    EXPECT_EQ(title->GetTitle(), "Arvelle - [Default Planet]");
    // One call on the main window has to reach both the drawn strip and the frame's own title,
    // which the next two checks read separately.
    main->SetTitle("Arvelle - Mars.pkx");
    EXPECT_EQ(title->GetTitle(), "Arvelle - Mars.pkx");
    EXPECT_EQ(main->GetFrame()->GetTitle(), "Arvelle - Mars.pkx");

    const wxImage image = Painted(title);
    const wxColour background = title->GetBackgroundColour();
    // -1 means no text pixel was found; a blank strip then fails the first comparison below
    // instead of passing by accident.
    int firstText = -1;
    int lastText = -1;
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (image.GetRed(x, y) != background.Red() || image.GetGreen(x, y) != background.Green())
            {
                // Columns are the outer loop, so the first hit is the leftmost text column and the
                // last hit the rightmost. A pixel counts as text when its red or green differs
                // from the background; blue is not compared.
                firstText = firstText < 0 ? x : firstText;
                lastText = x;
            }
    EXPECT_GE(firstText, VornTitleWidget::TextLeft);
    // The few pixels of slack allow for the empty space a font may leave to the left of its first
    // letter.
    EXPECT_LT(firstText, VornTitleWidget::TextLeft + 4);
    EXPECT_GT(lastText, firstText + 60) << "the whole title is drawn";
    main->SetTitle("Arvelle");
}

TEST_F(BrowseScreen, StatusStripReportsProgressAsThePartsSay)
{
    VornStatusWidget* status = browse->GetStatusWidget();
    // Tests before in the process may have left their last word in the
    // strip (a planet loaded, an entry refused); with it cleared the strip
    // has nothing to report.
    browse->SetProgress(-1.0f, false);
    // The progress and the text are both cleared, since the strip counts as active while it has
    // something to report.
    browse->SetStatusText("", false);
    EXPECT_FALSE(status->IsActive()) << "nothing to report";
    EXPECT_STREQ(status->BackgroundName(), "base_line_left_darkgrey.sts");
    EXPECT_FALSE(status->GetTextField()->IsShown());

    browse->SetStatusText("Loading File.....", false);
    EXPECT_TRUE(status->IsActive());
    EXPECT_TRUE(status->GetTextField()->IsShown());
    EXPECT_EQ(Text(status->GetTextField()), "Loading File.....");
    EXPECT_STREQ(status->BackgroundName(), "status_processing_bg.sts");

    // One progress value with the percentage text and the number of filled bar cells it must give.
    struct Step
    {
        float percent;
        const char* shown;
        int cells;
    };
    // The text rounds to the nearest whole number, so 42.4 gives 42 and 42.6 gives 43. The bar
    // fills one cell per complete ten percent, so 37 fills 3, not 4. Values outside 0 to 100,
    // infinities included, are clamped, and NaN counts as 0. Clamping matters before any
    // conversion to int, because converting NaN or a float beyond the int range is undefined in
    // C++.
    const Step steps[] = {
        {42.4f, "42 %", 4}, {42.6f, "43 %", 4}, {0.0f, "0 %", 0},    {37.0f, "37 %", 3},
        {100.0f, "100 %", 10}, {140.0f, "100 %", 10}, {-20.0f, "0 %", 0},
        {1e10f, "100 %", 10}, {std::nanf(""), "0 %", 0}, {HUGE_VALF, "100 %", 10}, {-HUGE_VALF, "0 %", 0},
    };
    for (const Step& s : steps)
    {
        browse->SetProgress(s.percent, false);
        EXPECT_EQ(Text(status->GetPercentField()), s.shown) << s.percent;
        EXPECT_EQ(status->GetBar()->FilledCells(), s.cells) << s.percent;
    }
    // The same whole percentage again changes nothing, even after the field
    // was changed behind the strip's back.
    browse->SetProgress(42.0f, false);
    // The "x" reveals whether the strip writes the field again. It survives a second 42 because
    // the strip compares with the percentage it last took, not with the field's contents.
    status->GetPercentField()->SetText("x", false);
    browse->SetProgress(42.0f, false);
    EXPECT_EQ(Text(status->GetPercentField()), "x");
    // 42.6 rounds to 43, which differs from the remembered 42, so the field is written again and
    // the "x" disappears.
    browse->SetProgress(42.6f, false);
    browse->SetProgress(42.6f, false);
    EXPECT_EQ(Text(status->GetPercentField()), "43 %");

    // -1 means no progress at all and empties both field and bar, unlike the -20 in the table,
    // which is clamped and shown as "0 %".
    browse->SetProgress(-1.0f, false);
    EXPECT_EQ(Text(status->GetPercentField()), "");
    EXPECT_TRUE(status->GetBar()->IsEmpty());
    EXPECT_EQ(status->GetBar()->FilledCells(), 0);

    // Rendering shows the frame counter; switching the strip inactive keeps
    // it, and the idle background wins over the rendering one.
    status->SetRendering(true);
    status->SetRenderFrame(3, 6);
    EXPECT_TRUE(status->GetFrameField()->IsShown());
    EXPECT_EQ(Text(status->GetFrameField()), "3");
    EXPECT_EQ(Text(status->GetFrameCountField()), "6");
    EXPECT_STREQ(status->BackgroundName(), "status_rendering_bg.sts");
    status->SetActive(false);
    EXPECT_TRUE(status->GetFrameField()->IsShown());
    EXPECT_STREQ(status->BackgroundName(), "base_line_left_darkgrey.sts");
    status->SetRendering(false);
    EXPECT_FALSE(status->GetFrameField()->IsShown());
    // The strip was switched inactive above, yet a batch still brings up its own background.
    // Ending the batch leaves the strip inactive again.
    status->SetBatch(true);
    EXPECT_STREQ(status->BackgroundName(), "status_batchrender_bg.sts");
    status->SetBatch(false);
    EXPECT_FALSE(status->IsActive());

    // Each background paints its own picture.
    status->SetActive(true);
    // Painted captures the strip as it is now, so each picture has to be taken before the next
    // change of state.
    const wxImage working = Painted(status);
    status->SetActive(false);
    const wxImage idle = Painted(status);
    EXPECT_NE(working.GetRed(20, 34), idle.GetRed(20, 34)) << "a dark well under the status text only while working";
}

TEST_F(BrowseScreen, NavigationButtonsChooseTheNavigationMode)
{
    VornNavModeButton* fly = browse->GetFlyButton();
    VornNavModeButton* ufo = browse->GetUFOButton();
    VornRadioButton* walk = browse->GetWalkButton();
    // The model with its speed; the main window reports a speed's model.
    auto navigating = [this] { return main->GetGLWindow()->GetNavigation()->GetMode(); };
    EXPECT_TRUE(walk->GetOn()) << "browse mode starts walking";
    EXPECT_EQ(navigating(), 1);

    // The first click on a speed button selects its model at the chosen speed.
    Click(fly);
    // Walk, fly and UFO behave as one group: turning one on must turn the previous one off,
    // although walk is of a different button class.
    EXPECT_TRUE(fly->GetOn());
    EXPECT_FALSE(walk->GetOn());
    EXPECT_EQ(navigating(), 4) << "fly on Gentle";
    EXPECT_EQ(main->GetNavMode(), 3);
    fly->SetSelected(1, true);
    // The view's mode is the model plus one plus the speed's index. Fly is model 3, so index 1
    // gives 3 + 1 + 1 = 5, while GetNavMode on the main window still reports 3.
    EXPECT_EQ(navigating(), 5);

    // The speed is chosen before UFO is the active button, and the click then has to apply it:
    // model 7 with index 2 gives 7 + 1 + 2 = 10.
    ufo->SetSelected(2, false);
    Click(ufo);
    EXPECT_TRUE(ufo->GetOn());
    EXPECT_FALSE(fly->GetOn());
    EXPECT_EQ(navigating(), 10) << "UFO on Extreme";
    ufo->SetSelected(0, true);
    EXPECT_EQ(navigating(), 8);

    Click(walk);
    EXPECT_TRUE(walk->GetOn());
    EXPECT_FALSE(ufo->GetOn());
    EXPECT_EQ(navigating(), 1);

    // Refreshing follows the view's model: flight and UFO pick their
    // buttons, the select mode changes no button.
    main->SetNavMode(5);
    browse->RefreshPanels();
    EXPECT_TRUE(fly->GetOn());
    EXPECT_FALSE(walk->GetOn());
    main->SetNavMode(7);
    browse->RefreshPanels();
    EXPECT_TRUE(ufo->GetOn());
    EXPECT_FALSE(fly->GetOn());
    main->SetNavMode(2);
    browse->RefreshPanels();
    EXPECT_TRUE(ufo->GetOn());
    // Puts fly back on its first speed. Teardown does not reset the speed, and a first click on
    // fly is expected to give mode 4, not 5.
    fly->SetSelected(0, false);
}

TEST_F(BrowseScreen, PanelTabsShowOnePanelAtATime)
{
    MenuPanel* panels = browse->GetMenuPanel();
    ButtonFrame* tabs = browse->GetButtonFrame();
    // The steps below assume that no panel is open yet, so the test stops here if another one is
    // showing.
    ASSERT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Default));

    Click(tabs->GetTab(1));
    EXPECT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Time));
    EXPECT_TRUE(panels->GetPanel(MenuPanel::Time)->IsShown());
    EXPECT_FALSE(panels->GetPanel(MenuPanel::Default)->IsShown());
    // The tab of the panel already shown leaves it shown.
    panels->ShowTimePanel(true);
    EXPECT_TRUE(panels->GetPanel(MenuPanel::Time)->IsShown());
    Click(tabs->GetTab(4));
    EXPECT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Queue));
    EXPECT_FALSE(panels->GetPanel(MenuPanel::Time)->IsShown());
    EXPECT_FALSE(tabs->GetTab(1)->GetOn());

    // A panel's close button, under its tab, brings the default panel back
    // and leaves no tab on.
    auto* queue = dynamic_cast<VornProcessPanelWidget*>(panels->GetPanel(MenuPanel::Queue));
    ASSERT_NE(queue, nullptr);
    VornPushButton* close = queue->GetButton(VornProcessPanelWidget::CloseButton);
    // The two controls have different parents, so both sides are brought to frame coordinates. The
    // menu panel starts at x 335 and the button frame at 479; tab 4 gives 479 + 371 - 2 = 848,
    // which puts the close button at x 513 within its panel.
    EXPECT_EQ(close->GetPosition().x + 335, tabs->GetPosition().x + tabs->GetTab(4)->GetPosition().x - 2);
    Click(close);
    EXPECT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Default));
    for (int i = 0; i < ButtonFrame::TabCount; ++i)
        EXPECT_FALSE(tabs->GetTab(i)->GetOn()) << i;

    // Opening a panel from code, without a click, must still turn its tab on and the previous tab
    // off.
    browse->ShowLogPanel();
    EXPECT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Log));
    EXPECT_TRUE(tabs->GetTab(2)->GetOn());
    browse->ShowProcessPanel();
    EXPECT_TRUE(tabs->GetTab(4)->GetOn());
    EXPECT_FALSE(tabs->GetTab(2)->GetOn());

    // A render locks the tabs: the default panel, the black frame, no presses.
    const wxImage open = Painted(tabs);
    // The queue panel is open at this point, so the lock has to close it as well as refuse new
    // presses.
    tabs->SetRenderLock(true);
    EXPECT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Default));
    Click(tabs->GetTab(0));
    EXPECT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Default));
    const wxImage locked = Painted(tabs);
    // The sampled pixel must be more than 60 levels darker in red, a margin wide enough that small
    // drawing differences cannot pass for the locked picture.
    EXPECT_LT(locked.GetRed(40, 20) + 60, open.GetRed(40, 20)) << "the black picture while locked";
    tabs->SetRenderLock(false);
    EXPECT_EQ(Painted(tabs).GetRed(40, 20), open.GetRed(40, 20));
    Click(tabs->GetTab(0));
    EXPECT_EQ(panels->GetCurrent(), panels->GetPanel(MenuPanel::Settings));
    // Leaves the default panel showing, which the tab test requires at its start.
    panels->ShowDefaultPanel(true);
}

// Every control of a browse panel is seen whole: the panel area shows the
// panel's top 244 rows, and nothing may run past its right edge.
TEST_F(BrowseScreen, PanelControlsLieWithinTheShownPanel)
{
    MenuPanel* panels = browse->GetMenuPanel();
    const wxRect shown(0, 0, MenuPanel::PanelWidth, 244);
    // The default panel is left out; the other kinds are checked without being opened. IsShown
    // reads a window's own flag, not its parent's, so controls of a hidden panel still count as
    // shown.
    for (const MenuPanel::Kind kind : {MenuPanel::Settings, MenuPanel::Time, MenuPanel::Log, MenuPanel::Movie,
                                       MenuPanel::Queue, MenuPanel::Gauges})
    {
        const wxWindow* panel = panels->GetPanel(kind);
        // Windows still to be visited, each with its origin in panel coordinates. The panel itself
        // starts the walk at (0, 0).
        std::vector<std::pair<const wxWindow*, wxPoint>> open{{panel, wxPoint(0, 0)}};
        while (!open.empty())
        {
            // The entry is copied, not referenced, because pop_back destroys the original and
            // emplace_back may move the vector's storage.
            const auto [window, origin] = open.back();
            open.pop_back();
            for (const wxWindow* child : window->GetChildren())
            {
                // Skipping a hidden child also skips everything inside it. A top-level child is
                // placed in screen coordinates, so adding the panel origin to its position would
                // mean nothing.
                if (!child->IsShown() || child->IsTopLevel())
                    continue;
                // A child's position is relative to its direct parent. A control at (10, 5) in a
                // container at (100, 20) lies at (110, 25) in the panel, and that sum becomes the
                // origin for its own children.
                const wxRect place(origin + child->GetPosition(), child->GetSize());
                EXPECT_TRUE(shown.Contains(place))
                    << "panel " << kind << ": " << child->GetClassInfo()->GetClassName() << " "
                    << child->GetToolTipText() << " at " << place.x << "," << place.y << " size " << place.width
                    << "x" << place.height;
                open.emplace_back(child, place.GetPosition());
            }
        }
    }
}

TEST_F(BrowseScreen, ViewModeListSetsWireframeAndClosesTheRenderMenu)
{
    VornListBox* list = browse->GetViewModeList();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetShownText(), "Textured");
    VornPopUpButton* renderMenu = browse->GetRenderMenuButton();
    // The render menu is opened first so that the choice in the list has something to close.
    Click(renderMenu);
    EXPECT_TRUE(renderMenu->GetMenu()->IsShown());
    list->SetSelected(1, true);
    EXPECT_EQ(GlobalAppState.WireframeViewFlag, 1);
    EXPECT_FALSE(renderMenu->GetMenu()->IsShown());
    // Wireframe is a flag in global state, so the textured view is chosen again before the test
    // ends.
    list->SetSelected(0, true);
    EXPECT_EQ(GlobalAppState.WireframeViewFlag, 0);
}

TEST_F(BrowseScreen, CropToggleShowsTheViewsCropWindow)
{
    VornButtonToggle* crop = browse->GetCropToggle();
    Click(crop);
    EXPECT_TRUE(crop->GetOn());
    EXPECT_TRUE(main->IsCropWindowShown());
    Click(crop);
    EXPECT_FALSE(main->IsCropWindowShown());
    // The crop window is changed on the main window this time, not through the toggle, so the
    // refresh has to carry the state back to the button.
    main->ShowCropWindow(true);
    browse->RefreshPanels();
    EXPECT_TRUE(crop->GetOn()) << "the toggle follows the view";
    main->ShowCropWindow(false);
    browse->RefreshPanels();
    EXPECT_FALSE(crop->GetOn());
}

TEST_F(BrowseScreen, MenusCarryTheirEntriesAndPostTheirCommands)
{
    VornMenu* file = browse->GetFileMenuButton()->GetMenu();
    VornMenu* help = browse->GetHelpMenuButton()->GetMenu();
    VornMenu* render = browse->GetRenderMenuButton()->GetMenu();
    // FindItem gives the entry's index, and a negative number when the id is absent, so index 0
    // counts as found.
    for (int id : {100, 308, 101, 102, 104, 105, 106, 107, 108, 112, 113})
        EXPECT_GE(file->FindItem(id), 0) << id;
    for (int id : {200, 201, 202})
        EXPECT_GE(help->FindItem(id), 0) << id;
    // The same three ids also appear in the file menu.
    for (int id : {105, 106, 107})
    {
        ASSERT_GE(render->FindItem(id), 0) << id;
        // The entries added in code fit the width the menu text gave.
        EXPECT_LT(render->GetTextExtent(render->GetEntry(render->FindItem(id))->GetText()).x,
                  render->GetMenuSize().x)
            << id;
    }

    std::vector<int> posted;
    MainAppWindow* frame = main->GetFrame();
    auto record = [&posted](wxCommandEvent& event) { posted.push_back(event.GetId()); };
    // The handler does not skip the event, so handlers bound earlier on the frame for these ids do
    // not run and the commands are recorded instead of carried out.
    frame->Bind(wxEVT_MENU, record, 121, 138);
    Click(browse->GetHelpMenuButton());
    EXPECT_TRUE(help->IsShown());
    VornControlGroup* group = help->GetGroup();
    // The group is told of the choice directly, as if the entry had been clicked. Entry 202 must
    // arrive at the frame as command 136, and 107 as 122.
    group->ControlSelected(202u, help->GetEntry(help->FindItem(202)));
    EXPECT_FALSE(help->IsShown()) << "an entry closes its menu first";
    group->ControlSelected(107u, file->GetEntry(file->FindItem(107)));
    // No menu here is expected to carry 999, and it must add nothing to the recorded commands.
    group->ControlSelected(999u, file->GetEntry(0));
    // Commands are queued rather than run at once, so the event loop has to turn before they
    // arrive. The wait ends when two are in, or when the limit is reached.
    EmbeddedArvelle::PumpUntil([&posted] { return posted.size() >= 2; }, 2000);
    // Unbind finds a function object by its address, so it needs the same record variable. It must
    // happen before the test returns, because the handler refers to the local vector.
    frame->Unbind(wxEVT_MENU, record, 121, 138);
    EXPECT_EQ(posted, (std::vector<int>{136, 122}));
}

TEST_F(BrowseScreen, RealTimeButtonsPauseAndResume)
{
    std::vector<VornRadioButton*> rtr;
    // Walk is a radio button in the same strip but sits at y 0. Asking for y above 0 leaves the
    // real-time pair in the lower row.
    for (wxWindow* child : browse->GetStatusWidget()->GetChildren())
        if (auto* radio = dynamic_cast<VornRadioButton*>(child); radio != nullptr && radio->GetPosition().y > 0)
            rtr.push_back(radio);
    ASSERT_EQ(rtr.size(), 2u);
    // The pair is told apart by position, with pause on the left, so the order in which the
    // children were created does not matter.
    VornRadioButton* pause = rtr[0]->GetPosition().x < rtr[1]->GetPosition().x ? rtr[0] : rtr[1];
    VornRadioButton* start = pause == rtr[0] ? rtr[1] : rtr[0];
    EXPECT_FALSE(pause->GetOn());
    EXPECT_TRUE(start->GetOn());
    Click(pause);
    EXPECT_TRUE(app->IsPaused());
    // Pausing holds one level of the same busy count that a title drag uses, and resuming has to
    // give exactly that level back.
    EXPECT_EQ(app->GetBusyCount(), 1);
    EXPECT_TRUE(pause->GetOn());
    EXPECT_FALSE(start->GetOn());
    Click(start);
    EXPECT_FALSE(app->IsPaused());
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(start->GetOn());
    EXPECT_FALSE(pause->GetOn());
}

TEST_F(BrowseScreen, BrowseLettersActOnReleaseAndOtherKeysReachTheView)
{
    // Wraps a plain key event and hands it straight to the main window's handlers, so the result
    // does not depend on which window has the keyboard focus.
    auto send = [this](bool down, int code, bool fromView = false) {
        wxKeyEvent key(down ? wxEVT_KEY_DOWN : wxEVT_KEY_UP);
        key.m_keyCode = code;
        VornWindowKeyEvent event(down ? VORN_EVT_KEY_PRESS : VORN_EVT_KEY_RELEASE, key);
        event.SetFromView(fromView);
        if (down)
            main->OnKeyDown(event);
        else
            main->OnKeyUp(event);
    };
    const VornCameraNavigation* navigation = main->GetGLWindow()->GetNavigation();
    send(true, 'O');
    EXPECT_EQ(main->GetNavMode(), 1) << "key-down of a browse letter does nothing";
    send(false, 'O');
    EXPECT_EQ(main->GetNavMode(), 3);
    EXPECT_TRUE(browse->GetFlyButton()->GetOn());
    EXPECT_FALSE(browse->GetWalkButton()->GetOn());
    // Lower case must work like upper case: 'p' selects UFO here, and 'i' below returns to
    // walking.
    send(false, 'p');
    EXPECT_EQ(main->GetNavMode(), 7);
    EXPECT_TRUE(browse->GetUFOButton()->GetOn());
    // 'G' is not a navigation letter, so the UFO mode must stay as it is.
    send(false, 'G');
    EXPECT_EQ(main->GetNavMode(), 7);
    send(false, 'i');
    EXPECT_EQ(main->GetNavMode(), 1);
    EXPECT_TRUE(browse->GetWalkButton()->GetOn());

    // A key the view passed on itself goes no further; others drive it.
    send(true, 'W', true);
    EXPECT_FALSE(navigation->AnyHeld());
    send(true, 'W');
    EXPECT_TRUE(navigation->AnyHeld());
    // The release is needed as well as the press: a key counts as held until its key-up arrives,
    // and would otherwise stay held after the test.
    send(false, 'W');
    EXPECT_FALSE(navigation->AnyHeld());
}
