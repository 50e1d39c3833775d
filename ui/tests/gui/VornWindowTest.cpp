/*
 * Exercises a custom wxWidgets window inside a test frame: background painting, show and hide
 * hooks, geometry, mouse capture, wheel and key routing, and tooltips. Each test creates its
 * window, calls a setter or feeds in a hand-built event, then reads the result back at once,
 * because ProcessEvent runs the handlers before it returns. Recording helpers stand in for the
 * scroll handler and the hooks, so calls can be counted and compared. The tests never delete a
 * window themselves: wxWidgets destroys children with their parent, and a single test destroys its
 * window on purpose.
 */
#include "ControlTestSupport.h"

#include "VornUI/VornScrollBase.h"
#include "VornUI/VornWindow.h"
#include "VornUI/VornWindowKeyEvent.h"

#include <wx/panel.h>
#include <wx/tooltip.h>

#include <memory>
#include <vector>

using namespace controltest;

namespace
{
// Sums steps instead of counting calls, so one call with 2 steps and two calls with 1 step give
// the same total.
class CountingScroll : public VornScrollBase
{
public:
    void ScrollUp(int steps) override { ups += steps; }
    void ScrollDown(int steps) override { downs += steps; }
    int ups = 0;
    int downs = 0;
};

// Keeps the hooks in the order they ran, so that a hook run twice, or in the wrong order, shows up
// in the comparison.
class HookWindow : public VornWindow
{
public:
    using VornWindow::VornWindow;
    void OnShow() override { calls.push_back("show"); }
    void OnHide() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// Sends one vertical wheel event straight to the window's handler. With a delta of 120 per notch,
// a rotation of 120 is one notch away from the user and -240 is two notches towards them.
void Wheel(wxWindow* window, int rotation)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.SetEventObject(window);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    window->GetEventHandler()->ProcessEvent(event);
}

// Calls OnDraw directly on a memory bitmap, so the window need not be on screen. The bitmap is
// white beforehand: a window that painted nothing would return white, which no caller expects.
wxColour PaintedColour(VornWindow* window)
{
    wxBitmap target(8, 8, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    window->OnDraw(&dc);
    wxColour pixel;
    dc.GetPixel(4, 4, &pixel);
    return pixel;
}

using VornWindowTest = FrameTest;
} // namespace

TEST_F(VornWindowTest, BackgroundComesFromTheParentOrIsYellowGreen)
{
    // This test sets no background on the frame, so the fallback colour is expected here.
    auto* plain = new VornWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    EXPECT_EQ(PaintedColour(plain), wxColour(153, 204, 50));

    auto* panel = new wxPanel(frame, wxID_ANY);
    panel->SetBackgroundColour(wxColour(200, 10, 30));
    auto* inherited = new VornWindow(0, 0, 20, 20, panel, wxID_ANY, 0);
    EXPECT_EQ(PaintedColour(inherited), wxColour(200, 10, 30));
    EXPECT_EQ(inherited->GetBgColour(), wxColour(200, 10, 30));

    inherited->SetBgColour(wxString("BLUE"));
    EXPECT_EQ(PaintedColour(inherited), wxColour(0, 0, 255));
    EXPECT_TRUE(inherited->HasFlag(wxCLIP_CHILDREN));
}

TEST_F(VornWindowTest, VisibleFlagFollowsOwnCallsAndRunsHooks)
{
    auto* window = new HookWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    // Plain wxWidgets child windows start out shown, but this flag has to start false and change
    // only through the window's own calls.
    EXPECT_FALSE(window->IsVisible());
    window->Show();
    EXPECT_TRUE(window->IsVisible());
    window->Hide();
    EXPECT_FALSE(window->IsVisible());
    window->Show(true);
    EXPECT_TRUE(window->IsVisible());
    window->Show(false);
    EXPECT_FALSE(window->IsVisible());
    // Four calls, four entries: Show(true) and Show(false) must run their hook once, even if they
    // share code with Show() and Hide().
    EXPECT_EQ(window->calls, (std::vector<std::string>{"show", "hide", "show", "hide"}));
}

TEST_F(VornWindowTest, GeometryKeepsMinusOneExceptInSetWindowPos)
{
    auto* window = new VornWindow(10, 20, 30, 40, frame, wxID_ANY, 0);
    int x = 0, y = 0, w = 0, h = 0;
    window->GetWindowPos(x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({10, 20, 30, 40}));

    // A width of -1 keeps the 30 while the height becomes 50; the -1 position on the next line
    // likewise keeps 10 and 20.
    window->SetSize(-1, 50);
    window->SetPosition(-1, -1);
    window->GetWindowPos(x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({10, 20, 30, 50}));

    // Here -1 is a real coordinate for x and y, yet still means "keep" for the width, so the
    // result is -1, -1, 30, 60.
    window->SetWindowPos(-1, -1, -1, 60);
    window->GetWindowPos(x, y, w, h);
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({-1, -1, 30, 60}));
}

TEST_F(VornWindowTest, CaptureIsTakenAndReleasedOnce)
{
    ShowFrame();
    auto* window = new VornWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    window->Show();
    window->CaptureMouse();
    // wxWidgets keeps a stack of captures. The repeated call must not add to it, because the
    // single release below has to free the mouse completely.
    window->CaptureMouse();
    EXPECT_TRUE(window->IsMouseCaptive());
    EXPECT_EQ(wxWindow::GetCapture(), window);
    window->ReleaseMouse();
    EXPECT_FALSE(window->IsMouseCaptive());
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    window->ReleaseMouse(); // without capture: nothing, and no assertion

    window->CaptureMouse();
    window->Destroy(); // must hand the capture back first
    // Destroy deletes a child window at once, so from here on only the static GetCapture may be
    // asked, not the window pointer.
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(VornWindowTest, LostCaptureClearsTheFlag)
{
    ShowFrame();
    auto* window = new VornWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    window->Show();
    window->CaptureMouse();
    // The system takes the capture away: the GUI library drops it, then tells.
    static_cast<wxWindow*>(window)->ReleaseMouse();
    // The cast above selects the non-virtual wxWindow version of ReleaseMouse, which leaves the
    // window's own flag set; this event is what has to clear it.
    wxMouseCaptureLostEvent lost(window->wxWindow::GetId());
    lost.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(window->IsMouseCaptive());
    // With a stale flag this call would look like a repeat and be skipped, leaving no window with
    // the capture.
    window->CaptureMouse(); // taken again for real
    EXPECT_EQ(wxWindow::GetCapture(), window);
    window->ReleaseMouse();
}

TEST_F(VornWindowTest, WheelGoesToTheOneRegisteredHandler)
{
    auto* window = new VornWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    CountingScroll first;
    CountingScroll second;

    window->RemoveScrollHandler(); // never had one: harmless
    Wheel(window, 120);
    window->RegisterScrollHandler(&first);
    Wheel(window, 120);
    Wheel(window, -240); // two notches towards the user
    // The wheel event sent before registration is lost, not kept for later, so the count is 1 and
    // not 2.
    EXPECT_EQ(first.ups, 1);
    EXPECT_EQ(first.downs, 2);

    window->RegisterScrollHandler(&second);
    EXPECT_EQ(window->GetScrollHandler(), &second);
    Wheel(window, 120);
    EXPECT_EQ(first.ups, 1);
    EXPECT_EQ(second.ups, 1);

    // Registering null removes the handler. It also matters for lifetime: the window lives on
    // after this test body, while both handlers are locals.
    window->RegisterScrollHandler(nullptr);
    Wheel(window, 120);
    Wheel(window, -120);
    EXPECT_EQ(second.ups, 1);
    EXPECT_EQ(second.downs, 0);
}

TEST_F(VornWindowTest, KeysClimbToTheParentAsVornKeyEvents)
{
    auto* window = new VornWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    std::vector<VornWindowKeyEvent> seen;
    std::vector<wxEventType> types;
    auto record = [&](VornWindowKeyEvent& event) {
        seen.push_back(event);
        types.push_back(event.GetEventType());
    };
    // Bound on the frame, not on the window, so the events are seen only if they propagate
    // upwards.
    frame->Bind(VORN_EVT_KEY_PRESS, record);
    frame->Bind(VORN_EVT_KEY_RELEASE, record);

    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DELETE;
    down.SetShiftDown(true);
    down.SetAltDown(true);
    down.SetEventObject(window);
    EXPECT_TRUE(window->GetEventHandler()->ProcessEvent(down)); // handled, not skipped
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = WXK_BACK;
    up.SetControlDown(true);
    window->GetEventHandler()->ProcessEvent(up);

    // Must be an ASSERT: the checks below index both vectors and would read past the end if an
    // event were missing.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(types[0], VORN_EVT_KEY_PRESS);
    EXPECT_EQ(types[1], VORN_EVT_KEY_RELEASE);
    EXPECT_EQ(seen[0].GetKeyCode(), WXK_DELETE);
    EXPECT_TRUE(seen[0].ShiftDown());
    EXPECT_TRUE(seen[0].AltDown());
    EXPECT_FALSE(seen[0].ControlDown());
    EXPECT_EQ(seen[0].GetX(), down.GetX());
    EXPECT_EQ(seen[0].GetY(), down.GetY());
    EXPECT_EQ(seen[0].GetId(), 0);
    EXPECT_EQ(seen[1].GetKeyCode(), WXK_BACK);
    EXPECT_TRUE(seen[1].ControlDown());

    // A queued copy keeps the key, and the values go back into a key event.
    std::unique_ptr<wxEvent> copy(seen[0].Clone());
    // A Clone inherited from a base event class would cut the copy down to that class, and this
    // cast would then give null.
    auto* cloned = dynamic_cast<VornWindowKeyEvent*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    wxKeyEvent rebuilt(wxEVT_KEY_DOWN);
    cloned->CopyTo(rebuilt);
    EXPECT_EQ(rebuilt.GetKeyCode(), WXK_DELETE);
    EXPECT_TRUE(rebuilt.ShiftDown());
    EXPECT_TRUE(rebuilt.AltDown());
}

TEST_F(VornWindowTest, KeysWithoutHandlerDoNothing)
{
    auto* window = new VornWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = 'A';
    // Nobody listens on the frame here, yet the key still counts as handled.
    EXPECT_TRUE(window->GetEventHandler()->ProcessEvent(down));
}

TEST_F(VornWindowTest, ToolTipIsMadeOnceThenRetexted)
{
    auto* window = new VornWindow(0, 0, 20, 20, frame, wxID_ANY, 0);
    window->SetToolTip(std::string("first"));
    wxToolTip* tip = window->GetToolTip();
    ASSERT_NE(tip, nullptr);
    // The bytes C2 B0 are the degree sign in UTF-8, so this also checks that the text is decoded
    // as UTF-8.
    window->SetToolTip("second \xC2\xB0");
    EXPECT_EQ(window->GetToolTip(), tip);
    EXPECT_EQ(tip->GetTip(), wxString::FromUTF8("second \xC2\xB0"));
    // Empty text must keep the tip object alive, since the next line still reads through the old
    // pointer.
    window->SetToolTip("");
    EXPECT_EQ(tip->GetTip(), wxString());
}
