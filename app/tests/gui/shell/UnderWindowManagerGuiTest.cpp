// The program under a window manager that runs before its frame is made, as
// users have it. The suite runs in a CTest entry of its own that starts one
// (VORN_TEST_WINDOW_MANAGER); elsewhere it is skipped.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "DialogDriving.h"
#include "EditModeVisit.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/WxTestApp.h"
#include "WindowManagerRuns.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/VornMUIHQ.h"
#include "edit/panels/VornMUISideWindow.h"
#include "edit/panels/VornMUITopWindow.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornPopUpButton.h"
#include "browse/VornBUIHQ.h"
#include "renderroom/VornMUIRenderDialog.h"
#include "shell/ArvelleSplashScreen.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/SplashBase.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
// Share of a grid of points in the window's screen area that show the
// picture (each channel within 24).
double ShareShowing(const wxWindow& window, const wxImage& picture)
{
    const wxRect area = window.GetScreenRect();
    const wxImage shown = imagepixels::ScreenImage(area);
    int points = 0;
    int showing = 0;
    for (int y = 8; y < std::min(area.height, picture.GetHeight()); y += 16)
        for (int x = 8; x < std::min(area.width, picture.GetWidth()); x += 16)
        {
            ++points;
            showing += std::abs(shown.GetRed(x, y) - picture.GetRed(x, y)) <= 24 &&
                       std::abs(shown.GetGreen(x, y) - picture.GetGreen(x, y)) <= 24 &&
                       std::abs(shown.GetBlue(x, y) - picture.GetBlue(x, y)) <= 24;
        }
    return points == 0 ? 0.0 : static_cast<double>(showing) / points;
}

// Share of a grid of points of the frame's screen area below its title bar
// and outside the covered rectangle that show in the later grab as in the
// earlier one (each channel within 24).
double ShareKept(const wxRect& frame, int titleBarHeight, const wxRect& covered, const wxImage& earlier,
                 const wxImage& later)
{
    int points = 0;
    int kept = 0;
    for (int y = titleBarHeight + 4; y < frame.height; y += 16)
        for (int x = 8; x < frame.width; x += 16)
        {
            if (covered.Contains(frame.x + x, frame.y + y))
                continue;
            ++points;
            kept += std::abs(earlier.GetRed(x, y) - later.GetRed(x, y)) <= 24 &&
                    std::abs(earlier.GetGreen(x, y) - later.GetGreen(x, y)) <= 24 &&
                    std::abs(earlier.GetBlue(x, y) - later.GetBlue(x, y)) <= 24;
        }
    return points == 0 ? 0.0 : static_cast<double>(kept) / points;
}

// Share of a grid of points of the picture that are black.
double ShareBlack(const wxImage& picture)
{
    int points = 0;
    int black = 0;
    for (int y = 8; y < picture.GetHeight(); y += 16)
        for (int x = 8; x < picture.GetWidth(); x += 16)
        {
            ++points;
            black += picture.GetRed(x, y) < 8 && picture.GetGreen(x, y) < 8 && picture.GetBlue(x, y) < 8;
        }
    return points == 0 ? 1.0 : static_cast<double>(black) / points;
}

// Where a click on the frame's own title bar lands.
wxPoint TitleBarPoint(const VornMUIBaseEditPanel* frame)
{
    return frame->GetScreenPosition() + wxPoint(frame->GetSize().x / 2, frame->GetTitleBarHeight() / 2);
}

// Editor frames put back where they stood and closed at the end of a test.
class PlacedEditors
{
public:
    explicit PlacedEditors(VornMUIHQ* hq) : hq(hq) {}
    PlacedEditors(const PlacedEditors&) = delete;
    PlacedEditors& operator=(const PlacedEditors&) = delete;
    ~PlacedEditors()
    {
        for (const auto& [frame, at] : places)
            frame->Move(at);
        hq->CloseEditorsExcept(nullptr);
        EmbeddedArvelle::Pump(50);
    }

    VornMUIBaseEditPanel* Open(int editorId)
    {
        VornMUIBaseEditPanel* frame = hq->OpenEditor(editorId, nullptr, -1, -1);
        if (frame != nullptr)
            places.emplace_back(frame, frame->GetPosition());
        return frame;
    }

private:
    VornMUIHQ* const hq;
    std::vector<std::pair<VornMUIBaseEditPanel*, wxPoint>> places;
};

VornMUIRenderDialog* ModalRenderSettings()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<VornMUIRenderDialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

bool KeyboardIsIn(const wxWindow& top)
{
    for (const wxWindow* window = wxWindow::FindFocus(); window != nullptr; window = window->GetParent())
        if (window == &top)
            return true;
    return false;
}

class UnderWindowManager : public ProgramTest
{
protected:
    void SetUp() override
    {
        FailTestsOnWxAsserts();
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!WindowManagerRuns())
            GTEST_SKIP() << "no window manager runs on this display";
    }

};
} // namespace

TEST_F(UnderWindowManager, BrowseModeKeepsItsLayoutSize)
{
    ASSERT_TRUE(main->SetMode(AM_BUI));
    // The window manager answers the frame's size limits in its own time.
    EmbeddedArvelle::PumpUntil([this] { return main->GetFrameClientSize() == wxSize(1024, 768); }, 2000);
    EXPECT_EQ(main->GetFrameClientSize(), wxSize(1024, 768));
    EXPECT_EQ(main->GetGLWindow()->GetRect(), wxRect(0, 16, 1024, 465));
}

// The browse tool strip's minimise button, clicked for real, iconizes the
// frame; only a window manager can say that it did.
TEST_F(UnderWindowManager, BrowseMinimiseButtonIconizesTheFrame)
{
    ASSERT_TRUE(main->SetMode(AM_BUI));
    MainAppWindow* frame = main->GetFrame();
    frame->Raise();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsShownOnScreen() && !frame->IsIconized(); },
                                           EffectWaitMs));
    realpointer::ClickOn(main->GetBUIHQ()->GetMinimiseButton());
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsIconized(); }, EffectWaitMs));
    frame->Iconize(false);
    frame->Raise();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return !frame->IsIconized(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
}

TEST_F(UnderWindowManager, SplashStaysAboveTheMainFrame)
{
    // At start-up the window manager takes on the main frame only after the
    // splash is up, and puts it on top.
    main->Show(false);
    EmbeddedArvelle::Pump(200);
    ArvelleSplashScreen* splash = main->GetSplashScreen();
    ASSERT_NE(splash, nullptr);
    splash->Show(true);
    splash->Refresh(false);
    EmbeddedArvelle::Pump(200);
    main->Show(true);
    EmbeddedArvelle::Pump(300);
    const wxImage picture = splash->GetSplash()->GetBitmap()->ConvertToImage();
    EmbeddedArvelle::PumpUntil([&] { return ShareShowing(*splash, picture) > 0.9; }, 2000);
    EXPECT_GT(ShareShowing(*splash, picture), 0.9) << "the splash is hidden behind the main frame";
    main->CloseModeUI(AM_STARTUP);
    EmbeddedArvelle::Pump(100);
}

// An editor over the 3-D view was reported going black while another editor
// had the focus. The screen kept it painted: the black came from xwd dumps,
// which piece windows of different visuals (the view's is another) together
// and leave such a frame black; the X server's own picture is read here.
TEST_F(UnderWindowManager, EditorOverTheViewStaysPaintedWhenAnotherEditorIsClicked)
{
    ASSERT_TRUE(main->SetMode(AM_BUI));
    EditModeVisit visit(main);
    ASSERT_TRUE(visit.Entered());
    PlacedEditors editors(main->GetMUIHQ());
    VornMUIBaseEditPanel* const states = editors.Open(VornMUIHQ::StatesEditor);
    VornMUIBaseEditPanel* const sun = editors.Open(VornMUIHQ::SunEditor);
    ASSERT_NE(states, nullptr);
    ASSERT_NE(sun, nullptr);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [states, sun] { return states->IsShownOnScreen() && sun->IsShownOnScreen(); }, EffectWaitMs));
    // As the user had them: the states editor over the 3-D view, the sun
    // editor over its top left corner.
    const wxRect view = main->GetGLWindow()->GetScreenRect();
    const wxPoint statesAt(view.x + 20, view.y + 20);
    states->Move(statesAt);
    sun->Move(std::max(0, statesAt.x - sun->GetSize().x + 120), std::max(0, statesAt.y - sun->GetSize().y + 150));
    EmbeddedArvelle::PumpUntil([&] { return states->GetScreenPosition() == statesAt; }, 2000);
    ASSERT_TRUE(states->GetScreenRect().Intersects(view));

    realpointer::ClickAt(TitleBarPoint(states));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([states] { return states->IsActive() && states->IsDrawnActive(); },
                                           EffectWaitMs));
    EmbeddedArvelle::Pump(300);
    const wxRect area = states->GetScreenRect();
    const wxImage active = imagepixels::ScreenImage(area);
    ASSERT_LT(ShareBlack(active), 0.1) << "the states editor is not on the screen to begin with";

    realpointer::ClickAt(TitleBarPoint(sun));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([states, sun] { return sun->IsActive() && !states->IsDrawnActive(); },
                                           EffectWaitMs));
    EmbeddedArvelle::Pump(300);
    const wxImage inactive = imagepixels::ScreenImage(area);
    EXPECT_GT(ShareKept(area, states->GetTitleBarHeight(), sun->GetScreenRect(), active, inactive), 0.95)
        << "the states editor lost its painting when the sun editor took the focus";
    EXPECT_LT(ShareBlack(inactive), 0.1);
}

// A material editor opened from the side window sharpens its previews while
// another window has the focus: the main window, as after a choice in a
// drop-down or OK in a colour picker. They used to stay blocky until the
// editor itself was clicked.
TEST_F(UnderWindowManager, MaterialPreviewsSharpenWhileAnotherWindowIsActive)
{
    ASSERT_TRUE(main->SetMode(AM_BUI));
    EditModeVisit visit(main);
    ASSERT_TRUE(visit.Entered());
    VornMUIHQ* const hq = main->GetMUIHQ();
    PlacedEditors editors(hq);
    VornMUISideWindow* const side = hq->GetSideWindow();
    ASSERT_NE(side, nullptr);
    VornPushButton* const landMaterial = side->GetButton(MUIMainWindowCG::LandMaterialButton);
    ASSERT_NE(landMaterial, nullptr);
    realpointer::ClickAt(realpointer::ScreenCentre(landMaterial));
    VornMUIMaterialEdit* editor = nullptr;
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            editor = dynamic_cast<VornMUIMaterialEdit*>(hq->FindEditor(VornMUIMaterialEdit::EditorId));
            return editor != nullptr && editor->IsShownOnScreen();
        },
        EffectWaitMs));
    // The main window takes the focus, with a click on its side window
    // beside the buttons.
    const wxRect sideArea = side->GetScreenRect();
    realpointer::ClickAt(wxPoint(sideArea.x + 3, sideArea.GetBottom() - 3));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->IsActive() && !editor->IsDrawnActive(); },
                                           EffectWaitMs))
        << "the editor still has the focus";

    for (MUIMaterialPreview* preview : {editor->GetOutputPreview(), editor->GetNodePreview()})
    {
        if (preview->GetMaterial() == nullptr && preview->GetTexture() == nullptr)
            continue;
        preview->ZoomIn();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [preview] { return preview->GetPicture().IsFinished() && !preview->IsPending(); }, EffectWaitMs))
            << "the preview stays blocky while the editor is not the active window";
        preview->ZoomOut();
    }
    hq->CloseEditorsExcept(nullptr);
    EmbeddedArvelle::Pump(50);
}

// A modal dialog chosen from a pop-up menu in one drag, as users open it, is
// the active window with the keyboard, and its first click counts.
TEST_F(UnderWindowManager, RenderSettingsChosenInOneDragTakeTheFirstClick)
{
    EditModeVisit visit(main);
    ASSERT_TRUE(visit.Entered());
    VornMUITopWindow* top = main->GetMUIHQ()->GetTopWindow();
    ASSERT_NE(top, nullptr);
    bool active = false;
    bool keyboard = false;
    bool opened = false;
    bool closed = false;
    {
        ModalScript script(ModalRenderSettings,
                           {[&] {
                                VornMUIRenderDialog* dialog = ModalRenderSettings();
                                active = EmbeddedArvelle::PumpUntil(
                                    [dialog] { return dialog->IsActive() && KeyboardIsIn(*dialog); }, EffectWaitMs);
                                keyboard = KeyboardIsIn(*dialog);
                                VornMenu* menu = dialog->GetMenuButton()->GetMenu();
                                realpointer::ClickAt(realpointer::ScreenCentre(dialog->GetMenuButton()));
                                opened = EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs);
                            },
                            [&] {
                                VornMUIRenderDialog* dialog = ModalRenderSettings();
                                dialog->GetMenuButton()->Reset();
                                dialog->EndModal(wxID_CANCEL);
                                closed = true;
                            }});
        DragToMenuEntry(top->GetRenderMenuButton(), MUIMainWindowMenuCG::RenderSettingsItem);
        EmbeddedArvelle::PumpUntil([&] { return closed && ModalRenderSettings() == nullptr; }, 2 * EffectWaitMs);
    }
    top->GetRenderMenuButton()->Reset();
    EXPECT_TRUE(closed) << "the release on the menu entry was lost: no dialog came";
    EXPECT_TRUE(active) << "the dialog is not the active window";
    EXPECT_TRUE(keyboard) << "the dialog does not hold the keyboard";
    EXPECT_TRUE(opened) << "the first click on the dialog's menu button was lost";
}
