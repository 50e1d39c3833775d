// The floating editor frame inside the running program under Xvfb: its
// title-bar buttons, moving and resizing with the real pointer, maximising,
// the layout of its tool and title bars, fitting to a tree, and the
// real-time rendering buttons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "EditModeVisit.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/SentInput.h"
#include "VornUI/AssetManager.h"
#include "VornUI/StateImage.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "shell/EmbeddedArvelle.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
using imagepixels::ColourDistance;
using imagepixels::PixelOf;
using imagepixels::ScreenImage;
using realpointer::PointerTo;

// The smallest subclass the tests can build: it supplies a title and nothing else, so what the
// checks below see is the behaviour of the base panel.
class PlainEditor : public VornMUIBaseEditPanel
{
public:
    // The 4242 given to the base here is the id the title-bar test expects to read back from the
    // requests, so the two literals change together.
    PlainEditor(wxWindow* parent, bool onTop, const wxPoint& at)
        : VornMUIBaseEditPanel(parent, 4242, "Plain", onTop, at)
    {
    }
    std::string GetTitle() override { return "Plain"; }
};

// A row whose alignment point sits at a chosen x.
class FixedRow : public VornMUIControl
{
public:
    FixedRow(int alignment, int width, int height) : alignment(alignment), width(width), height(height) {}
    // Two rows that both answer 100 here give the tree an alignment of 100, which the fitting test
    // asserts before it relies on it.
    int GetAllignmentPt() override { return alignment; }
    int GetMaxWidth() override { return width; }
    int GetMaxHeight() override { return height; }

private:
    int alignment;
    int width;
    int height;
};

// The requests a frame sends, caught on the frame before they climb further.
// Unbound when it goes: the frame lives on into the tear-down, where the
// pointer's last release can still send one.
struct Requests
{
    // The caught window must outlive this object, because the destructor unbinds through the same
    // pointer. In the tests this holds: the object is a local of the test body, and the frames are
    // destroyed later, in TearDown.
    explicit Requests(wxWindow* caught) : frame(caught)
    {
        for (const auto* type : Types)
            frame->Bind(*type, &Requests::Note, this);
    }
    ~Requests()
    {
        // Unbind finds a handler by event type, method and object together, so these arguments
        // must stay the same as those given to Bind.
        for (const auto* type : Types)
            frame->Unbind(*type, &Requests::Note, this);
    }
    // The frame's handlers are bound to the address of this object. A copy would have no handlers
    // of its own, yet its destructor would try to unbind some.
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;
    // The handler does not call Skip, so wxWidgets ends the event's processing here and the
    // request goes no further. That lets one frame take a whole series of close and stow requests
    // and still be there for the next.
    void Note(VornBaseEditEvent& event)
    {
        kinds.push_back(event.GetKind());
        ids.push_back(event.GetId());
    }
    // The constructor and the destructor both walk this list, so what is bound is also unbound. A
    // new kind of request has to be added here before a test can see it.
    static constexpr const wxEventTypeTag<VornBaseEditEvent>* Types[] = {
        &VORN_EVT_EDIT_CLOSE, &VORN_EVT_EDIT_STOW, &VORN_EVT_EDIT_RAISE, &VORN_EVT_EDIT_STOW_ALL,
        &VORN_EVT_EDIT_CLOSE_ALL};
    wxWindow* frame;
    // Both lists grow by one entry per request, so the same index in each describes the same
    // request.
    std::vector<int> kinds;
    std::vector<int> ids;
};

class EditorFrame : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone. Without this
        // check the lines below would go on to use a program that may not have started.
        if (HasFatalFailure())
            return;
        // Editor frames live in edit mode.
        visit = std::make_unique<EditModeVisit>(app->GetMainWindow());
        ASSERT_TRUE(visit->Entered());
        // The tests compare the busy count with exact values, 1 during a drag and 0 after it, so a
        // count left over from earlier would shift every one of those checks.
        app->ResetBusy();
        if (app->IsPaused())
            app->SetPaused(false);
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion between Press and Release leaves the mouse
        // button down. Letting go here keeps that press from reaching into the next test.
        wxUIActionSimulator().MouseUp();
        // Destroy on a top-level window does not delete it at once: wxWidgets queues it until the
        // event loop is idle, which is what the pump after the loop is for.
        for (PlainEditor* frame : frames)
            frame->Destroy();
        EmbeddedArvelle::Pump(50);
        // The balance is checked before ResetBusy; the other way round, the reset would hide a
        // busy count that a test had left raised.
        EXPECT_EQ(app->GetBusyCount(), 0);
        app->ResetBusy();
        if (app->IsPaused())
            app->SetPaused(false);
        // Edit mode is left last, once the frames that live in it have been destroyed.
        visit.reset();
    }

    // The frame is made but not shown, which is enough for tests that call its methods directly;
    // those that use the pointer call Show as well. TearDown destroys whatever is recorded here,
    // so a test must not destroy its frame itself.
    PlainEditor* Make(bool onTop = true, const wxPoint& at = wxPoint(200, 150))
    {
        auto* frame = new PlainEditor(app->GetMainWindow()->GetFrame(), onTop, at);
        frames.push_back(frame);
        return frame;
    }
    static void Show(PlainEditor* frame)
    {
        // The ASSERT in this helper returns from the helper and not from the test, which carries
        // on with its next line after a failure here.
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsShownOnScreen(); }, EffectWaitMs));
        // Pointer targets are worked out from the frame's screen position, so the two positions
        // should agree before anyone clicks. The result of this wait is not checked: when the
        // limit runs out, the test simply goes on.
        EmbeddedArvelle::PumpUntil([frame] { return frame->GetScreenPosition() == frame->GetPosition(); },
                                   2000);
        EmbeddedArvelle::Pump(100);
    }
    static void Press(PlainEditor* frame, const wxPoint& client)
    {
        // The point must be one where a press starts a drag, such as the title bar or the grip.
        // Anywhere else the wait below runs out and fails, which is why the body press in the
        // dragging test does not use this helper.
        PointerTo(frame->ClientToScreen(client));
        wxUIActionSimulator().MouseDown();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsDragging(); }, EffectWaitMs));
    }
    static void Release(PlainEditor* frame)
    {
        // Waiting for the drag to end matters because the new size is applied at the release;
        // reading the frame's geometry sooner could still give the old one.
        wxUIActionSimulator().MouseUp();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return !frame->IsDragging(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
    }
    // A click with a modifier key held, as the user does it after a click
    // into the editor's body has given it the keyboard; the pause keeps the
    // two presses from making a double click.
    static void ClickHolding(wxWindow* window, int key)
    {
        // The first click goes to the frame's client point (200, 120), so the frame must be large
        // enough for that point to lie in its body.
        wxWindow* frame = wxGetTopLevelParent(window);
        realpointer::ClickAt(frame->ClientToScreen(wxPoint(200, 120)));
        EmbeddedArvelle::Pump(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 100);
        PointerTo(realpointer::ScreenCentre(window));
        wxUIActionSimulator keys;
        if (key != 0)
        {
            // The key goes down and is pumped through before the click is sent, so that the
            // program already knows of the modifier when the click arrives.
            keys.KeyDown(key);
            EmbeddedArvelle::Pump(30);
        }
        keys.MouseClick();
        // The click has to be handled while the key is still held. The key is released only
        // afterwards, and must be, or the next case would start with it down.
        EXPECT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(30);
        if (key != 0)
            keys.KeyUp(key);
    }

    // Held for the length of the test; resetting it in TearDown ends the visit to edit mode. It is
    // null when the base SetUp failed, and resetting a null pointer does nothing.
    std::unique_ptr<EditModeVisit> visit;
    std::vector<PlainEditor*> frames;
};
} // namespace

TEST_F(EditorFrame, TitleBarButtonsSendTheirRequestsWithTheFrameId)
{
    struct Case
    {
        // True clicks the close button and false the minimise button; a key of 0 means that no
        // modifier is held.
        bool close;
        int key;
        int kind;
    };
    // Shift and Alt must do the same thing: either one turns a request for this editor into a
    // request for all of them.
    const Case cases[] = {
        {true, 0, VornBaseEditEvent::CloseEditor},
        {true, WXK_SHIFT, VornBaseEditEvent::CloseAllEditors},
        {true, WXK_ALT, VornBaseEditEvent::CloseAllEditors},
        {false, 0, VornBaseEditEvent::StowEditor},
        {false, WXK_SHIFT, VornBaseEditEvent::StowAllEditors},
        {false, WXK_ALT, VornBaseEditEvent::StowAllEditors},
    };
    PlainEditor* frame = Make();
    Show(frame);
    Requests requests(frame);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "close " << c.close << " key " << c.key);
        // The wait is for one request more than before this case. In the third case the count is 2
        // beforehand, so the loop waits for 3 and cannot mistake the second case's request for its
        // own.
        const std::size_t before = requests.kinds.size();
        ClickHolding(c.close ? static_cast<wxWindow*>(frame->GetCloseButton()) : frame->GetMinimiseButton(), c.key);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return requests.kinds.size() > before; }, EffectWaitMs));
        EXPECT_EQ(requests.kinds.back(), c.kind);
        EXPECT_EQ(requests.ids.back(), 4242);
        EXPECT_FALSE(frame->IsAutoPlaced());
    }
    // A click that sent two requests could still pass the checks on the last entry; the total of
    // six, one per case, would not.
    EXPECT_EQ(requests.kinds.size(), std::size(cases));
}

TEST_F(EditorFrame, CloseFromOutsideBecomesACloseRequest)
{
    PlainEditor* frame = Make();
    Requests requests(frame);
    // In wxWidgets, Close returns false when the close event is vetoed or left unhandled. The
    // request is checked straight after with no pumping, so it must have been sent from within
    // this call.
    EXPECT_FALSE(static_cast<wxWindow*>(frame)->Close());
    EXPECT_EQ(requests.kinds, std::vector<int>{VornBaseEditEvent::CloseEditor});
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_FALSE(frame->IsAutoPlaced());
}

TEST_F(EditorFrame, MaximiseKeepsTheFrameOnTheDisplayAndRestoreGoesBack)
{
    const wxSize display = wxGetDisplaySize();
    // The frame starts near the bottom right corner so that maximising has to move it as well as
    // enlarge it. On a display of 1280 by 1024 it would start at (780, 724).
    PlainEditor* frame = Make(true, wxPoint(display.x - 500, display.y - 300));
    frame->SetMinBodySize(200, 100);
    frame->SetMaxBodySize(600, 400);
    Show(frame);
    const wxRect before = frame->GetRect();
    ASSERT_TRUE(frame->GetMaximiseButton()->GetEnabled());

    realpointer::ClickAt(realpointer::ScreenCentre(frame->GetMaximiseButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsMaximised(); }, EffectWaitMs));
    // The largest body size leaves out the bars, so their heights are added to get the height of
    // the frame; the width needs no such addition.
    const int height = 400 + frame->GetTitleBarHeight() + frame->GetToolBarHeight();
    // With a 1280 wide display, a frame at 780 that grows to 600 would end at 1380, so it is
    // expected at 1280 - 600 = 680 instead. The height works the same way.
    EXPECT_EQ(frame->GetRect(), wxRect(display.x - 600, display.y - height, 600, height));

    realpointer::ClickAt(realpointer::ScreenCentre(frame->GetMaximiseButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return !frame->IsMaximised(); }, EffectWaitMs));
    EXPECT_EQ(frame->GetRect(), before);
    EXPECT_FALSE(frame->IsAutoPlaced());

    // Wider than the display: it starts at 0, and the display's width stays
    // the largest width.
    frame->SetMaxBodySize(display.x + 100, 400);
    frame->Maximise();
    EXPECT_EQ(frame->GetRect(), wxRect(0, display.y - height, display.x, height));
    EXPECT_EQ(frame->GetLargestSize().x, display.x);
    frame->Restore();
    EXPECT_EQ(frame->GetRect(), before);

    // With equal smallest and largest sizes there is nothing to grow to, so the button is expected
    // to be disabled.
    frame->SetMinBodySize(300, 200);
    frame->SetMaxBodySize(300, 200);
    EXPECT_FALSE(frame->GetMaximiseButton()->GetEnabled());
}

// A frame that grows past the display's edge, as a wide tree makes it, comes
// back onto the display with its title-bar buttons in the pointer's reach.
TEST_F(EditorFrame, GrowingPastTheDisplaysEdgeBringsTheFrameBackOnIt)
{
    const wxSize display = wxGetDisplaySize();
    PlainEditor* frame = Make(true, wxPoint(display.x - 400, display.y - 300));
    frame->SetMinBodySize(200, 100);
    frame->SetMaxBodySize(display.x + 200, display.y + 200);
    Show(frame);
    frame->SetClientSize(700, 350);
    EmbeddedArvelle::Pump(50);
    // On a 1280 by 1024 display the frame starts at (880, 724), and a width of 700 would end at
    // 1580. It is expected at (580, 674), flush with the right and bottom edges. The whole
    // rectangle equals the client size, so the frame has no border of its own.
    EXPECT_EQ(frame->GetRect(), wxRect(display.x - 700, display.y - 350, 700, 350));
    // A real click shows that the button can be reached on the display, which comparing rectangles
    // would not prove.
    realpointer::ClickAt(realpointer::ScreenCentre(frame->GetMaximiseButton()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsMaximised(); }, EffectWaitMs));
    frame->Restore();

    frame->SetClientSize(display.x + 100, 300);
    EmbeddedArvelle::Pump(50);
    // The largest body is wider than the display, so it is the display that limits the width here:
    // the left edge stops at 0.
    EXPECT_EQ(frame->GetRect().GetLeft(), 0);
    EXPECT_EQ(frame->GetRect().GetWidth(), display.x);
}

TEST_F(EditorFrame, DraggingTheTitleBarMovesTheFrame)
{
    PlainEditor* frame = Make();
    Show(frame);
    const wxPoint start = frame->GetPosition();
    Press(frame, wxPoint(120, 8));
    EXPECT_TRUE(frame->IsMoving());
    EXPECT_EQ(app->GetBusyCount(), 1);
    // Taken after the press and before any motion, so it is the screen point the drag started
    // from. Both moves below are measured from it, so the frame ends 70 right and 45 down, not the
    // sum of the two steps.
    const wxPoint grabbed = frame->ClientToScreen(wxPoint(120, 8));
    PointerTo(grabbed + wxPoint(30, 20));
    PointerTo(grabbed + wxPoint(70, 45));
    Release(frame);
    EXPECT_EQ(frame->GetPosition(), start + wxPoint(70, 45));
    EXPECT_FALSE(frame->IsAutoPlaced());
    EXPECT_EQ(app->GetBusyCount(), 0);

    // A press in the body below the title bar neither moves nor resizes.
    PointerTo(frame->ClientToScreen(wxPoint(120, 60)));
    // Sent by hand because Press would fail here: it waits for a drag to begin, and this press
    // must not start one.
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(50);
    EXPECT_FALSE(frame->IsDragging());
    wxUIActionSimulator().MouseUp();
}

TEST_F(EditorFrame, GripDragClampsTheBandAndIgnoresThePointerBackInside)
{
    PlainEditor* frame = Make(true, wxPoint(100, 100));
    frame->SetMinBodySize(300, 150);
    frame->SetMaxBodySize(500, 300);
    frame->SetSize(400, 250);
    Show(frame);
    // The size limits apply to the body, so both bars are added to the heights of the smallest and
    // largest frame.
    const int bars = frame->GetTitleBarHeight() + frame->GetToolBarHeight();
    const wxSize smallest(300, 150 + bars);
    const wxSize largest(500, 300 + bars);

    const wxPoint grip = frame->ClientToScreen(wxPoint(400 - 3, 250 - 3));
    Press(frame, wxPoint(400 - 3, 250 - 3));
    EXPECT_TRUE(frame->IsResizing());
    EXPECT_EQ(frame->GetGripState(), 9);
    // The pull asks for a width of 400 + 200 = 600, and the band stops at the limit of 500.
    PointerTo(grip + wxPoint(200, 200));
    EXPECT_EQ(frame->GetBandSize(), largest);
    // Back inside the frame the band shrinks to the smallest size...
    const wxPoint inside = frame->ClientToScreen(wxPoint(20, 20));
    // Going from x 397 to x 20 asks for a width of 400 - 377 = 23, far below the smallest, so the
    // band holds at 300.
    PointerTo(inside);
    EXPECT_EQ(frame->GetBandSize(), smallest);
    // ...and moving on down and right while still inside it grows nothing.
    PointerTo(inside + wxPoint(60, 40));
    EXPECT_EQ(frame->GetBandSize(), smallest);
    // The frame keeps its size until the release.
    EXPECT_EQ(frame->GetSize(), wxSize(400, 250));
    Release(frame);
    EXPECT_EQ(frame->GetSize(), smallest);
    EXPECT_EQ(frame->GetGripState(), 2);

    // The grip is now expected 3 pixels inside the new, smaller corner. A pull of (90, 40) gives a
    // width of 390, between 300 and 500, so this time the size follows the pointer without being
    // clamped.
    Press(frame, wxPoint(smallest.x - 3, smallest.y - 3));
    PointerTo(frame->ClientToScreen(wxPoint(smallest.x - 3, smallest.y - 3)) + wxPoint(90, 40));
    Release(frame);
    EXPECT_EQ(frame->GetSize(), smallest + wxSize(90, 40));
}

TEST_F(EditorFrame, SizeChangeLaysOutToolBarAndTitleBarButtons)
{
    for (const bool onTop : {true, false})
    {
        SCOPED_TRACE(onTop ? "tool bar on top" : "tool bar at the bottom");
        PlainEditor* frame = Make(onTop);
        // The last argument counts entries from 0 and is not an entry's id: 1 selects "Two", whose
        // id is 2, as the check at the end of the loop shows.
        frame->CreateListBox({{1, "One"}, {2, "Two"}}, 1);
        frame->AddRTRButtons();
        frame->AddToolButton(2001, "mui_frame_applybtn_states.sts", "");
        frame->SetSize(520, 330);
        const wxSize client = frame->GetClientSize();
        // A tool bar on top begins right under the title bar; one at the bottom begins 24 pixels
        // above the client's lower edge.
        const int top = onTop ? frame->GetTitleBarHeight() : client.y - 24;

        // The buttons are walked from right to left, starting 2 pixels beyond the client's edge.
        // With a client 520 wide and a first button 24 wide, that button would stand at 522 - 24 =
        // 498.
        int x = client.x + 2;
        // Two of the three are the pause and start buttons that AddRTRButtons adds; the third is
        // the one added by hand.
        ASSERT_EQ(frame->GetToolButtons().size(), 3u);
        for (VornWindow* button : frame->GetToolButtons())
        {
            x -= button->GetSize().x;
            EXPECT_EQ(button->GetPosition(), wxPoint(x, top));
        }
        const wxRect close = frame->GetCloseButton()->GetRect();
        const wxRect max = frame->GetMaximiseButton()->GetRect();
        const wxRect min = frame->GetMinimiseButton()->GetRect();
        // The right edge of a wxRect is its last column inside, x + width - 1, so adding 1 gives
        // the column where the neighbour begins.
        EXPECT_EQ(close.GetRight() + 1, client.x);
        EXPECT_EQ(max.GetRight() + 1, close.x);
        EXPECT_EQ(min.GetRight() + 1, max.x);
        EXPECT_EQ(close.y, 2);
        EXPECT_EQ(max.y, 2);
        EXPECT_EQ(min.y, 2);
        if (!onTop)
        {
            EXPECT_EQ(frame->GetListBox()->GetPosition(), wxPoint(30, client.y - 22));
        }
        EXPECT_EQ(frame->GetListBox()->GetShownText(), "Two");
    }
}

TEST_F(EditorFrame, FitToTreeIndentsANarrowTreeToItsColumn)
{
    PlainEditor* frame = Make(false);
    auto* tree = new VornMainMUITreeControl();
    tree->Create(200, &GlobalAssetManager, 0, 0, 400, 300, frame->GetBodyPanel(), -1, nullptr, 0);
    AddToEnd(tree, new FixedRow(100, 260, 30));
    AddToEnd(tree, new FixedRow(100, 220, 30));
    VornTreeRootNode* root = tree->GetTreeRoot();
    // The 160 expected below depends on this alignment, so the test stops here if the rows do not
    // produce it.
    ASSERT_EQ(root->GetRealTreeAllign(), 100);
    // The tree's own size is read before FitToTree runs, so the expected frame size comes from the
    // tree and not from the result of the fit.
    const int width = root->GetRealTreeWidth();
    const int height = root->GetRealTreeHeight();

    frame->FitToTree(tree);
    EXPECT_EQ(root->GetAllignmentPoint(), 160);
    EXPECT_EQ(tree->GetPosition().x, 0);
    const int bars = frame->GetTitleBarHeight() + frame->GetToolBarHeight();
    // The client is at least 450 wide and its body at least 110 high; a larger tree wins over
    // either. The widest row is 260, well short of 450.
    EXPECT_EQ(frame->GetClientSize(), wxSize(std::max(width, 450), std::max(height + bars, 110 + bars)));
    EXPECT_EQ(frame->GetSmallestSize(), wxSize(450, 110 + bars));
    EXPECT_EQ(frame->GetLargestSize(), wxSize(1000, 700 + bars));
}

TEST_F(EditorFrame, RTRButtonsFollowAndSetTheProgramsPause)
{
    PlainEditor* first = Make(true, wxPoint(100, 100));
    PlainEditor* second = Make(true, wxPoint(100, 420));
    first->AddRTRButtons();
    second->AddRTRButtons();
    for (PlainEditor* frame : {first, second})
    {
        EXPECT_FALSE(frame->GetPauseButton()->GetOn());
        EXPECT_TRUE(frame->GetStartButton()->GetOn());
    }
    // Set directly and checked without pumping: the buttons of both frames must follow within the
    // call.
    app->SetPaused(true);
    for (PlainEditor* frame : {first, second})
    {
        EXPECT_TRUE(frame->GetPauseButton()->GetOn());
        EXPECT_FALSE(frame->GetStartButton()->GetOn());
    }
    app->SetPaused(false);
    EXPECT_TRUE(first->GetStartButton()->GetOn());

    Show(first);
    realpointer::ClickAt(realpointer::ScreenCentre(first->GetPauseButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->IsPaused(); }, EffectWaitMs));
    // A pause made with the button counts as busy once, and the start button takes that count back
    // to 0. A test that ended paused this way would fail the balance check in TearDown.
    EXPECT_EQ(app->GetBusyCount(), 1);
    // The second frame was never shown, and its buttons must follow all the same.
    EXPECT_TRUE(second->GetPauseButton()->GetOn());
    realpointer::ClickAt(realpointer::ScreenCentre(first->GetStartButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->IsPaused(); }, EffectWaitMs));
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(second->GetStartButton()->GetOn());
}

TEST_F(EditorFrame, PaintsTitleBarToolBarBodyAndGrip)
{
    PlainEditor* frame = Make(true, wxPoint(150, 150));
    Show(frame);
    const wxSize client = frame->GetClientSize();
    // The title bar has one colour when the frame is drawn active and another when it is not, so
    // the expected colour follows the frame's present state.
    const wxColour bar = SkinColour(frame->IsDrawnActive() ? "mui_editor_activetoolbar" : "mui_editor_titlebar");
    const wxColour tools = SkinColour("mui_editor_toolbar");
    const wxColour body = SkinColour("mui_editor_bg");
    ASSERT_GT(ColourDistance(bar, tools), 20) << "the skin's colours must tell the strips apart";
    ASSERT_GT(ColourDistance(tools, body), 20);
    WallpaperImageInfo<wxBitmap> grip;
    // The grip is a part of a larger bitmap, given by an offset and a size, so that part is cut
    // out before its pixels are compared.
    ASSERT_TRUE(frame->GetGripImage(grip));
    const wxImage gripImage = grip.bitmap->GetSubBitmap(wxRect(grip.x, grip.y, grip.width, grip.height)).ConvertToImage();

    wxImage shot;
    // Each poll takes a new picture into shot, and either match ends the wait. The checks after it
    // read the last picture taken, one for each strip.
    const auto painted = [&] {
        shot = ScreenImage(wxRect(frame->GetScreenPosition(), client));
        return ColourDistance(PixelOf(shot, 20, 40), body) < 12 || ColourDistance(PixelOf(shot, 5, 9), bar) < 12;
    };
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(painted, EffectWaitMs));
    EXPECT_LT(ColourDistance(PixelOf(shot, 5, 9), bar), 12);
    EXPECT_LT(ColourDistance(PixelOf(shot, 5, frame->GetTitleBarHeight() + 12), tools), 12);
    EXPECT_LT(ColourDistance(PixelOf(shot, 20, client.y / 2), body), 12);
    // The strips are compared within a tolerance, but these pixels must match exactly. The picture
    // is addressed from its bottom right corner, where the grip sits; a grip of 16 by 16 would be
    // sampled at (1, 1), (14, 14) and (8, 8).
    for (const wxPoint& inGrip : {wxPoint(1, 1), wxPoint(grip.width - 2, grip.height - 2), wxPoint(grip.width / 2, grip.height / 2)})
        EXPECT_EQ(PixelOf(shot, client.x - grip.width + inGrip.x, client.y - grip.height + inGrip.y),
                  PixelOf(gripImage, inGrip));
}
