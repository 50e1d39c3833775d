// The skinned dialog base inside the running program under Xvfb: the real
// pointer and keyboard end its modal runs, move it by the title band and
// resize it by the grip; its frame is checked in pixels read off the screen.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornUI/AssetManager.h"
#include "VornUI/StateImage.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"
#include "materialeditors/ResizeOutline.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "shell/EmbeddedArvelle.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/SentInput.h"

namespace
{
using imagepixels::ColourDistance;
using imagepixels::PixelOf;
using imagepixels::ScreenImage;
using realpointer::PointerTo;

// Counts the hooks the base calls.
class CountingDialog : public VornMUIBaseDialogEdit
{
public:
    // Stands in for the dialog's own check before OK. With okAllowed false a click on OK must
    // neither end the run nor reach OnOk, so oks stays where it was.
    bool CanOk() override { return okAllowed; }
    // Goes up by one for a modal run whichever way it is started: ShowModal brings it to 1 and the
    // ShowModalAtMouse after it to 2.
    void PrepareToShow() override { ++prepared; }
    void OnOk() override { ++oks; }
    void OnCancel() override { ++cancels; }
    void OnMenuCommand(int id) override { commands.push_back(id); }
    void LayoutContents() override { ++layouts; }

    bool okAllowed = true;
    int prepared = 0;
    int oks = 0;
    int cancels = 0;
    // Checked only as greater than zero after a resize, so the tests do not fix how many layout
    // passes a release costs.
    int layouts = 0;
    // The ids are kept in order and not just counted, so an entry reported twice shows up as a
    // second element.
    std::vector<int> commands;
};


// The skin's image for a state, as a wxImage.
wxImage SkinImage(const char* name, VORNIMAGETYPE state)
{
    // EXPECT is used because gtest's ASSERT macros return void and cannot stand in a function that
    // returns a value.
    const VornwxBitmapCache* cache = nullptr;
    EXPECT_TRUE(GlobalAssetManager.LoadImagesCached(name, cache)) << name;
    WallpaperImageInfo<wxBitmap> info;
    // A state the skin does not have gives an invalid wxImage. The caller has to check IsOk before
    // it reads pixels.
    if (!FindStateImage(cache, state, info))
        return wxImage();
    // The found state is a rectangle inside a larger bitmap. Cutting it out makes its pixels start
    // at (0, 0), so they can be compared with a place on the screen by adding the piece's own
    // offset.
    return info.bitmap->GetSubBitmap(wxRect(info.x, info.y, info.width, info.height)).ConvertToImage();
}

// Width and Height lie strictly inside the range Make gives a resizable dialog, 200 x 150 to 500 x
// 400, so a grip drag can run into both limits.
constexpr int Width = 320;
constexpr int Height = 240;
const wxPoint Origin(200, 150);

// Holds the one dialog a test works on and brackets the test with a busy count of zero. Real
// pointer events travel through the display and arrive later, so Press and Release wait for the
// dialog's drag state instead of assuming that the event has already been handled.
class SkinnedDialog : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in the base's SetUp returns only from that function. Without this check
        // the next line would use an app that may not have started.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(app->GetBusyCount(), 0);
    }
    void TearDown() override
    {
        // A test that fails between Press and Release leaves the real button down, and the next
        // test would begin in the middle of a drag. The button is therefore let go before anything
        // else.
        wxUIActionSimulator().MouseUp();
        if (dialog != nullptr)
            dialog->Destroy();
        // wxWidgets puts off deleting a destroyed top-level window until the event loop comes
        // round, so the loop has to run before the busy count is read.
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), 0);
    }

    // The size range goes in before Create because the frame and its grip are settled there. A
    // range set afterwards leaves the dialog not resizable, as
    // SizeRangeAfterTheChromeAndTheDirectConstructorAreNotResizable shows.
    CountingDialog* Make(bool resizable)
    {
        dialog = new CountingDialog;
        if (resizable)
            dialog->SetSizeRange(200, 150, 500, 400);
        EXPECT_TRUE(dialog->Create(app->GetMainWindow()->GetFrame(), wxID_ANY, "Skinned", "", Origin,
                                   wxSize(Width, Height)));
        return dialog;
    }
    // Shows the dialog without a modal loop, so the test itself can drive the pointer and pump
    // events between its checks.
    void ShowModeless()
    {
        dialog->Show();
        dialog->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return dialog->IsShownOnScreen(); }, EffectWaitMs));
        // Pointer targets are worked out from the screen position, which can lag behind the
        // position the dialog was given until the display has placed the window. The result is not
        // checked: this wait only gives the window time to settle.
        EmbeddedArvelle::PumpUntil([this] { return dialog->GetScreenPosition() == dialog->GetPosition(); },
                                   2000);
        EmbeddedArvelle::Pump(100);
    }
    // Takes client coordinates and gives a screen point for the dialog's present place, so it has
    // to be called again after a move.
    wxPoint Screen(int x, int y) const { return dialog->ClientToScreen(wxPoint(x, y)); }
    // The ASSERT here ends only Press and not the test that called it. Tests therefore check
    // IsMoving, IsResizing or IsDragging themselves before they go on.
    void Press(const wxPoint& at)
    {
        PointerTo(at);
        wxUIActionSimulator().MouseDown();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return dialog->IsDragging(); }, EffectWaitMs));
    }
    void Release()
    {
        wxUIActionSimulator().MouseUp();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !dialog->IsDragging(); }, EffectWaitMs));
        // The drag is over at this point, but the layout and painting it set off may still be
        // waiting in the queue.
        EmbeddedArvelle::Pump(50);
    }
    // The centre is worked out when the step runs and not when the script is built. The dialog may
    // be moved as it is shown, so a point taken earlier could miss the button. The window must
    // outlive the closure.
    static std::function<void()> ClickOn(wxWindow* window)
    {
        return [window] { realpointer::ClickAt(realpointer::ScreenCentre(window)); };
    }

    // Null until Make has run. The window goes through Destroy in TearDown and must not be deleted
    // directly.
    CountingDialog* dialog = nullptr;
};
} // namespace

TEST_F(SkinnedDialog, OkAndCancelEndTheModalRunWithTheirCodes)
{
    Make(false);
    {
        // The script has to exist before ShowModal, which does not return until the run ends; the
        // steps act from inside that loop. The block ends the script before the next run begins
        // with its own.
        ModalScript script(dialog, {ClickOn(dialog->GetOkButton())});
        EXPECT_EQ(dialog->ShowModal(), 1);
    }
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_EQ(dialog->cancels, 0);
    EXPECT_EQ(dialog->prepared, 1);
    EXPECT_EQ(app->GetBusyCount(), 0);

    {
        ModalScript script(dialog, {ClickOn(dialog->GetCancelButton())});
        // ShowModalAtMouse answers with a bool where ShowModal gives the code: OK is 1 and Cancel
        // is 0, so a cancelled run is false here.
        EXPECT_FALSE(dialog->ShowModalAtMouse());
    }
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_EQ(dialog->cancels, 1);
    EXPECT_EQ(dialog->prepared, 2);

    // A vetoed OK leaves the dialog open; Cancel still ends it.
    dialog->okAllowed = false;
    // No real busy count is -1, so a script step that never ran fails the check below instead of
    // passing by chance.
    int busyInside = -1;
    {
        // The middle step runs after the refused OK. It finds the loop still going and the busy
        // count still held at 1; Cancel then lets go of it.
        ModalScript script(dialog, {ClickOn(dialog->GetOkButton()), [&] { busyInside = app->GetBusyCount(); },
                                    ClickOn(dialog->GetCancelButton())});
        EXPECT_EQ(dialog->ShowModal(), 0);
    }
    EXPECT_EQ(busyInside, 1);
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_EQ(dialog->cancels, 2);
    EXPECT_EQ(app->GetBusyCount(), 0);
}

// The window manager's close ends the run as Cancel does, never with a
// code the caller would take for OK; a vetoed Cancel keeps it open.
TEST_F(SkinnedDialog, ClosingIsCancel)
{
    Make(false);
    {
        // Close sends the same close event that a window manager's close button leads to, so no
        // real title bar is needed.
        ModalScript script(dialog, {[this] { dialog->Close(); }});
        EXPECT_FALSE(dialog->ShowModalAtMouse());
    }
    EXPECT_EQ(dialog->cancels, 1);
    EXPECT_EQ(dialog->oks, 0);

    // Only Cancel is refused here. OK stays allowed and is the way out of the run; with both
    // refused, ShowModal would not return.
    class Stubborn : public CountingDialog
    {
    public:
        bool CanCancel() override { return false; }
    };
    // This dialog is not the fixture's, so TearDown does not know of it and the test destroys it
    // itself.
    auto* stubborn = new Stubborn;
    ASSERT_TRUE(stubborn->Create(nullptr, wxID_ANY, "Stubborn", "", Origin, wxSize(Width, Height)));
    // Starts false so that the check after the run also proves the middle step was reached.
    bool stillOpen = false;
    {
        ModalScript script(stubborn, {[&] { stubborn->Close(); }, [&] { stillOpen = stubborn->IsModal(); },
                                      ClickOn(stubborn->GetOkButton())});
        EXPECT_EQ(stubborn->ShowModal(), 1);
    }
    EXPECT_TRUE(stillOpen);
    // The refusal comes before the hook: a vetoed close must not reach OnCancel at all.
    EXPECT_EQ(stubborn->cancels, 0);
    stubborn->Destroy();
}

// Escape presses Cancel, with its veto; a dialog showing no Cancel button
// has nothing for it to press.
TEST_F(SkinnedDialog, EscapeIsCancelWhileTheDialogShowsCancel)
{
    Make(false);
    // A simulated key goes to whichever window has the keyboard, so the focus is set on the dialog
    // right before the key is sent.
    const auto escape = [this] {
        dialog->SetFocus();
        wxUIActionSimulator().Char(WXK_ESCAPE);
    };
    {
        ModalScript script(dialog, {escape});
        EXPECT_EQ(dialog->ShowModal(), 0);
    }
    EXPECT_EQ(dialog->cancels, 1);
    EXPECT_EQ(dialog->oks, 0);

    bool stillOpen = false;
    {
        // Cancel is hidden from inside the run, after the dialog has been shown. Escape then has
        // to leave the loop alone, and OK is used to get out.
        ModalScript script(dialog, {[this] { dialog->GetCancelButton()->Hide(); }, escape,
                                    [&] { stillOpen = dialog->IsModal(); }, ClickOn(dialog->GetOkButton())});
        EXPECT_EQ(dialog->ShowModal(), 1);
    }
    EXPECT_TRUE(stillOpen);
    // Still 1 from the first run, so the second Escape did not reach OnCancel.
    EXPECT_EQ(dialog->cancels, 1);
}

// Enter presses OK, with its veto, unless a text box has the keyboard: it
// takes Enter for its own line.
TEST_F(SkinnedDialog, EnterIsOkUnlessATextBoxHasTheKeyboard)
{
    Make(false);
    // Builds a script step for a given window. The inner closure sets the focus only when the step
    // runs, because the dialog is not yet on the screen while the script is being put together.
    const auto enterOn = [](wxWindow* focus) {
        return [focus] {
            focus->SetFocus();
            wxUIActionSimulator().Char(WXK_RETURN);
        };
    };
    {
        ModalScript script(dialog, {enterOn(dialog)});
        EXPECT_EQ(dialog->ShowModal(), 1);
    }
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_EQ(dialog->cancels, 0);

    const wxBitmap* field = nullptr;
    VornEditInfo skin;
    GlobalAssetManager.LoadEditWidgetCached("mui_textdialog_edit.sts", field, skin);
    // Made after the first run, so that run had no text box that could take Enter.
    auto* edit = new VornEdit(field, skin, 20, 80, dialog, wxID_ANY, true, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    bool stillOpen = false;
    {
        // The Escape step does not move the focus, so the key is sent while the text box still has
        // the keyboard. The run ending with 0 shows that Escape gets past the box where Enter does
        // not.
        ModalScript script(dialog, {enterOn(edit), [&] { stillOpen = dialog->IsModal(); },
                                    [] { wxUIActionSimulator().Char(WXK_ESCAPE); }});
        EXPECT_EQ(dialog->ShowModal(), 0);
    }
    EXPECT_TRUE(stillOpen) << "Enter in the text box";
    EXPECT_EQ(dialog->oks, 1);
    edit->Destroy();
}

// The dialog is placed with the pointer at the middle of its width and 12 pixels below its top
// edge, then pushed back onto the display. For the pointer at (600, 500) that gives (440, 488)
// with no push. At (3, 3) it would give (-157, -9), which becomes (0, 0).
TEST_F(SkinnedDialog, ShowAtMouseKeepsTheDialogOnTheDisplay)
{
    Make(false);
    const wxSize display = wxGetDisplaySize();
    struct Case
    {
        wxPoint mouse;
        wxPoint expected;
    };
    const Case cases[] = {
        {{display.x - 3, display.y - 3}, {display.x - Width, display.y - Height}},
        {{3, 3}, {0, 0}},
        {{600, 500}, {600 - Width / 2, 500 - 12}},
    };
    for (const Case& c : cases)
    {
        PointerTo(c.mouse);
        wxPoint placed;
        // The position is read in the first step, while the dialog is on the screen, and Cancel
        // then ends the run so that the next case can show the same dialog again.
        ModalScript script(dialog, {[&] { placed = dialog->GetPosition(); }, ClickOn(dialog->GetCancelButton())});
        EXPECT_FALSE(dialog->ShowModalAtMouse());
        EXPECT_EQ(placed, c.expected) << c.mouse.x << "," << c.mouse.y;
    }
}

TEST_F(SkinnedDialog, TitleBandDragMovesByTheDragDistance)
{
    Make(false);
    ShowModeless();
    // Rows 5 to 29 are the title band; 4 and 30 are not.
    for (const int y : {4, 30})
    {
        PointerTo(Screen(150, y));
        wxUIActionSimulator().MouseDown();
        // Nothing is expected to change here, so there is no state to wait for. The sent press has
        // to be known as handled before IsMoving being false means anything.
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(100);
        EXPECT_FALSE(dialog->IsMoving()) << "row " << y;
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::Pump(50);
    }
    for (const int y : {5, 29})
    {
        // Read anew in each pass, because the drag from the first row has already moved the
        // dialog.
        const wxPoint start = dialog->GetPosition();
        Press(Screen(150, y));
        ASSERT_TRUE(dialog->IsMoving()) << "row " << y;
        EXPECT_TRUE(dialog->HasCapture());
        EXPECT_EQ(app->GetBusyCount(), 1);
        // The distance is measured from where the pointer really is after the press, so a small
        // difference from the requested point does not enter the result.
        const wxPoint grabbed = wxGetMousePosition();
        // Five steps of (12, 7) end at (60, 35). A move that counted the whole distance again on
        // each motion would overshoot, which a single step could not show.
        for (int k = 1; k <= 5; ++k)
            PointerTo(grabbed + wxPoint(12 * k, 7 * k));
        Release();
        EXPECT_FALSE(dialog->HasCapture());
        EXPECT_EQ(app->GetBusyCount(), 0);
        EXPECT_EQ(dialog->GetPosition(), start + wxPoint(60, 35));
        // The dialog knows its new position at once, but the display moves the window a little
        // later, so the screen position is waited for.
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return dialog->GetScreenPosition() == start + wxPoint(60, 35); }, EffectWaitMs));
        EXPECT_EQ(dialog->GetSize(), wxSize(Width, Height));
    }
}

TEST_F(SkinnedDialog, GripDragShowsTheOutlineAndResizesWithinTheRangeOnRelease)
{
    Make(true);
    ShowModeless();
    ASSERT_TRUE(dialog->IsResizable());
    const wxPoint position = dialog->GetPosition();

    // With a size of 320 x 240 this is client point (316, 236), inside the grip in the lower right
    // corner.
    Press(Screen(Width - 4, Height - 4));
    ASSERT_TRUE(dialog->IsResizing());
    EXPECT_EQ(dialog->GetGripState(), 9);
    EXPECT_EQ(app->GetBusyCount(), 1);
    const wxPoint grabbed = wxGetMousePosition();
    PointerTo(grabbed + wxPoint(100, 80));
    // 320 + 100 by 240 + 80 gives 420 x 320, still inside the range, so the band follows the
    // pointer exactly.
    EXPECT_EQ(dialog->GetBandSize(), wxSize(Width + 100, Height + 80));
    ASSERT_NE(dialog->GetOutline(), nullptr);
    EXPECT_TRUE(dialog->GetOutline()->IsShown());
    EXPECT_EQ(dialog->GetOutline()->GetRect(), wxRect(position, wxSize(Width + 100, Height + 80)));
    EXPECT_EQ(dialog->GetSize(), wxSize(Width, Height)) << "the window itself waits for the release";
    // Past the maximum the band stops at it.
    PointerTo(grabbed + wxPoint(400, 400));
    // The pointer asks for 720 x 640, and both directions are cut to the maximum.
    EXPECT_EQ(dialog->GetBandSize(), wxSize(500, 400));
    Release();
    EXPECT_EQ(dialog->GetOutline(), nullptr);
    EXPECT_EQ(dialog->GetSize(), wxSize(500, 400));
    EXPECT_EQ(dialog->GetPosition(), position);
    EXPECT_EQ(dialog->GetGripState(), 2);
    EXPECT_GT(dialog->layouts, 0);
    EmbeddedArvelle::Pump(100);
    // OK and Cancel follow the right edge.
    EXPECT_EQ(dialog->GetOkButton()->GetPosition().x + dialog->GetOkButton()->GetSize().x, 500 - 6);

    // Below the minimum the band stops at it, and moving back right does
    // not grow it until the pointer has passed the grip again.
    Press(Screen(500 - 4, 400 - 4));
    const wxPoint second = wxGetMousePosition();
    // From 500 x 400 this asks for 100 x 50, which is raised to the minimum of 200 x 150.
    PointerTo(second - wxPoint(400, 350));
    EXPECT_EQ(dialog->GetBandSize(), wxSize(200, 150));
    // 50 pixels back to the right asks for 500 - 350 = 150, still under 200. A band that added
    // motion to its already limited size would wrongly show 250 here.
    PointerTo(second - wxPoint(350, 350));
    EXPECT_EQ(dialog->GetBandSize(), wxSize(200, 150));
    Release();
    EXPECT_EQ(dialog->GetSize(), wxSize(200, 150));
    EXPECT_EQ(app->GetBusyCount(), 0);
}

TEST_F(SkinnedDialog, LostCaptureEndsAMoveOrResizeCleanly)
{
    Make(true);
    ShowModeless();
    const wxPoint position = dialog->GetPosition();
    // The first pass loses the capture during a move, the second during a resize. Both have to
    // clean up fully, but they differ in what is kept of the drag.
    for (const bool resize : {false, true})
    {
        Press(resize ? Screen(Width - 4, Height - 4) : Screen(100, 15));
        ASSERT_TRUE(dialog->IsDragging());
        PointerTo(wxGetMousePosition() + wxPoint(30, 20));
        // The loss is told to the dialog by hand, since nothing in the test really takes the
        // pointer away. The real button therefore stays down until the MouseUp below.
        wxMouseCaptureLostEvent lost(dialog->GetId());
        lost.SetEventObject(dialog);
        dialog->GetEventHandler()->ProcessEvent(lost);
        EXPECT_FALSE(dialog->IsDragging());
        EXPECT_FALSE(dialog->IsMoving());
        EXPECT_FALSE(dialog->IsResizing());
        EXPECT_FALSE(dialog->HasCapture());
        EXPECT_EQ(dialog->GetOutline(), nullptr);
        EXPECT_EQ(dialog->GetGripState(), 2);
        EXPECT_EQ(app->GetBusyCount(), 0);
        // Later motion and the release do nothing more.
        PointerTo(wxGetMousePosition() + wxPoint(30, 20));
        wxUIActionSimulator().MouseUp();
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), 0);
        EXPECT_EQ(dialog->GetSize(), wxSize(Width, Height)) << "a resize without its release is dropped";
        if (!resize)
        {
            // A move takes effect while dragging, so the distance up to the loss stays. The second
            // motion must add nothing: (60, 40) here would mean the dialog was still following the
            // pointer.
            EXPECT_EQ(dialog->GetPosition(), position + wxPoint(30, 20));
        }
        // Puts the dialog back so that the resize pass starts from the same place.
        dialog->Move(position);
        EmbeddedArvelle::Pump(100);
    }
}

TEST_F(SkinnedDialog, SizeRangeAfterTheChromeAndTheDirectConstructorAreNotResizable)
{
    Make(false);
    // The chrome already exists, so the range is not taken: the limits read back are 100 and 1000
    // and not 10 and 20.
    dialog->SetSizeRange(10, 10, 20, 20);
    EXPECT_FALSE(dialog->IsResizable());
    EXPECT_EQ(dialog->GetMinimumSize(), wxSize(100, 100));
    EXPECT_EQ(dialog->GetMaximumSize(), wxSize(1000, 1000));

    // This constructor creates the window at once, which leaves no moment to set a range before
    // the chrome is built.
    auto* direct = new VornMUIBaseDialogEdit(app->GetMainWindow()->GetFrame(), wxID_ANY, "Direct", "", Origin,
                                             wxSize(Width, Height));
    direct->SetSizeRange(10, 10, 20, 20);
    EXPECT_FALSE(direct->IsResizable());
    EXPECT_EQ(direct->GetTitleText(), "Direct");
    ASSERT_NE(direct->GetOkButton(), nullptr);
    // OK ends 6 pixels from the right edge and Cancel touches its left side, both in row 30, just
    // below the title band.
    EXPECT_EQ(direct->GetOkButton()->GetPosition(), wxPoint(Width - 6 - direct->GetOkButton()->GetSize().x, 30));
    EXPECT_EQ(direct->GetCancelButton()->GetPosition(),
              wxPoint(direct->GetOkButton()->GetPosition().x - direct->GetCancelButton()->GetSize().x, 30));
    direct->Destroy();
}

TEST_F(SkinnedDialog, FrameButtonsAndGripArePaintedFromTheSkin)
{
    Make(true);
    ShowModeless();
    // Moves the pointer off the dialog, so no button is painted in a state other than the off
    // state that it is compared with below.
    PointerTo(wxPoint(5, 1000));
    dialog->Refresh();
    dialog->Update();
    // Update paints at once, but the pixels are read back from the screen and need time to arrive
    // there.
    EmbeddedArvelle::Pump(200);
    const wxImage shot = ScreenImage(wxRect(dialog->GetScreenPosition(), dialog->GetClientSize()));
    wxColour background, foreground;
    ASSERT_TRUE(GlobalAssetManager.GetColour("mui_editor_bg", background));
    ASSERT_TRUE(GlobalAssetManager.GetColour("mui_editor_fg", foreground));

    EXPECT_LE(ColourDistance(PixelOf(shot, 150, 120), background), 3) << "the body";
    // The frame lines run 5 pixels inside the edges: column 5 and column 314 of 320, row 5 and row
    // 234 of 240. Rows 29 and 54 are the lines across the dialog.
    for (const wxPoint line : {wxPoint(150, 5), wxPoint(150, 29), wxPoint(150, 54), wxPoint(5, 120),
                               wxPoint(Width - 6, 120), wxPoint(150, Height - 6)})
        EXPECT_LE(ColourDistance(PixelOf(shot, line.x, line.y), foreground), 3) << line.x << "," << line.y;
    // The rounded corner: outside the arc is background, on it the line shows.
    EXPECT_LE(ColourDistance(PixelOf(shot, 6, 6), background), 3);
    // The two points mirror each other across the corner's diagonal. A smoothed arc may put its
    // weight on either of them, so their distances are added before the comparison.
    EXPECT_GT(ColourDistance(PixelOf(shot, 10, 11), background) + ColourDistance(PixelOf(shot, 11, 10), background), 150);
    // The title is written in the foreground colour.
    int lit = 0;
    // Counts the pixels close to the foreground in a box that stays between the lines at rows 5
    // and 29, so the lines cannot be counted as text. The wide limit of 120 lets in smoothed glyph
    // edges, and each match adds 1.
    for (int y = 8; y < 26; ++y)
        for (int x = 30; x < 80; ++x)
            lit += ColourDistance(PixelOf(shot, x, y), foreground) < 120;
    EXPECT_GT(lit, 15);

    struct Piece
    {
        const char* skin;
        wxPoint at;
    };
    const wxImage ok = SkinImage("mui_dialog_ok_states.sts", VORNIMAGE_OFF);
    const wxImage cancel = SkinImage("mui_dialog_can_states.sts", VORNIMAGE_OFF);
    const wxImage grip = SkinImage("mui_dlg_resize_states.sts", VORNIMAGE_OFF);
    ASSERT_TRUE(ok.IsOk() && cancel.IsOk() && grip.IsOk());
    // The order must match that of images below, since both are read with the same index. The
    // grip's place is worked out from its image size and the lower right corner.
    const Piece pieces[] = {
        {"ok", dialog->GetOkButton()->GetPosition()},
        {"cancel", dialog->GetCancelButton()->GetPosition()},
        {"grip", wxPoint(Width - grip.GetWidth(), Height - grip.GetHeight())},
    };
    const wxImage* images[] = {&ok, &cancel, &grip};
    for (int i = 0; i < 3; ++i)
    {
        const wxImage& image = *images[i];
        // Sums the distance over the whole piece and divides by its area. A few pixels may differ,
        // but a wrong state or a shifted piece raises the average.
        long difference = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                difference += ColourDistance(PixelOf(shot, pieces[i].at.x + x, pieces[i].at.y + y), PixelOf(image, x, y));
        EXPECT_LT(difference / (image.GetWidth() * image.GetHeight()), 3) << pieces[i].skin;
    }
}

TEST_F(SkinnedDialog, PopupMenuReportsTheChosenEntryOnceAndCloses)
{
    Make(false);
    dialog->BuildPopupMenu({{0, "@Actions"}, {20, "%Reset"}, {21, "%Flip"}});
    VornPopUpButton* button = dialog->GetMenuButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetPosition(), wxPoint(90, 30));
    // The second call must not build another menu: the button is the same one and still has the 3
    // entries of the first call.
    dialog->BuildPopupMenu({{30, "%Other"}});
    EXPECT_EQ(dialog->GetMenuButton(), button);
    EXPECT_EQ(button->GetCount(), 3);
    ShowModeless();

    PointerTo(realpointer::ScreenCentre(button));
    wxUIActionSimulator().MouseClick();
    VornMenu* menu = button->GetMenu();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
    const int row = 2 * menu->GetLineHeight() + menu->GetLineHeight() / 2;
    PointerTo(menu->GetScreenPosition() + wxPoint(20, row));
    wxUIActionSimulator().MouseClick();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !dialog->commands.empty(); }, EffectWaitMs));
    // Leaves time for a second report of the same click, which the comparison with the whole list
    // below would then catch.
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(dialog->commands, std::vector<int>{21});
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(button->GetOn());
}
