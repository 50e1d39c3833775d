/*
 * Drives a VornControl with synthetic mouse events and direct calls, and checks the order of its
 * hooks and the state it reports afterwards. HookControl overrides the hooks and writes a word for
 * each call into one list, so a single comparison covers order, count and the flags seen at that
 * moment. Tests that care about only one phase clear the list first. The later tests leave the
 * mouse aside and check what makes a control tabbable, how it is filed in a group, and how a
 * tabbing machine picks the next control and keeps its membership.
 */
#include "ControlTestSupport.h"

#include "VornUI/VornControl.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornTabbingMachine.h"

#include <string>
#include <vector>

using namespace controltest;

namespace
{
// Records the hooks the mouse-state machine calls, with the flags they see.
class HookControl : public VornControl
{
public:
    using VornControl::VornControl;

    std::vector<std::string> hooks;
    int focusRequests = 0;

    // Counts the request without calling the base, so the tab tests can tell who was chosen
    // without depending on real keyboard focus.
    void TabSetFocus() override { ++focusRequests; }
    using VornControl::CaptureMouse;
    using VornControl::ReleaseMouse;

protected:
    void OnMouseOver() override
    {
        // The flag is read before the base class runs, so the word shows the state the hook was
        // called with: it has to be updated already at that point.
        hooks.push_back(GetMouseOver() ? "over" : "out");
        VornControl::OnMouseOver();
    }
    void OnMouseDownLeft() override
    {
        hooks.push_back(GetMouseDownLeft() ? "left-down" : "left-up");
        VornControl::OnMouseDownLeft();
    }
    void OnMouseDownRight() override
    {
        hooks.push_back(GetMouseDownRight() ? "right-down" : "right-up");
        VornControl::OnMouseDownRight();
    }
    void OnMouseButton() override
    {
        hooks.push_back(GetMouseDown() ? "button:down" : "button:up");
        VornControl::OnMouseButton();
    }
    void OnMouseEntering() override { hooks.push_back("entering"); }
    void OnMouseLeaving() override { hooks.push_back("leaving"); }
    void OnMouseMove(int x, int y) override
    {
        hooks.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void OnEnable(bool enable) override { hooks.push_back(enable ? "enable" : "disable"); }
};

using Hooks = std::vector<std::string>;

class VornControlTest : public FrameTest
{
protected:
    HookControl* Make(int id = wxID_ANY, VornControlGroup* group = nullptr)
    {
        // The control is created as a child of the frame, which owns it as wxWidgets parents do;
        // tests don't delete it.
        return new HookControl(0, 0, 30, 20, frame, id, group, 0);
    }
};
} // namespace

TEST_F(VornControlTest, PressDragOffAndBackRelease)
{
    HookControl* control = Make();
    Enter(control);
    // The last two arguments are the modifier states that GetMetaA and GetMetaB report afterwards.
    SendMouse(control, wxEVT_LEFT_DOWN, 7, 8, true, false);
    EXPECT_TRUE(control->GetMouseDownLeft());
    EXPECT_TRUE(control->GetMetaA());
    EXPECT_TRUE(control->GetMetaKey());
    int x = 0, y = 0;
    control->GetLastDownPos(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);

    // Motion updates the modifiers but not the last position.
    SendMouse(control, wxEVT_MOTION, 12, 13, false, true);
    control->GetLastMousePos(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_FALSE(control->GetMetaA());
    EXPECT_TRUE(control->GetMetaB());

    // Without capture, leaving ends the press before OnMouseLeaving.
    Leave(control);
    Enter(control);
    Release(control); // already up: no hooks
    // The press at 7,8 is closed by Leave with "left-up" and "button:up" between "out" and
    // "leaving". The second Enter starts clean, so the late release adds nothing after the final
    // "entering".
    EXPECT_EQ(control->hooks, (Hooks{"over", "entering", "left-down", "button:down", "move 12,13",
                                     "out", "left-up", "button:up", "leaving", "over", "entering"}));
}

TEST_F(VornControlTest, CapturedPressSurvivesLeaving)
{
    ShowFrame();
    HookControl* control = Make();
    control->Show();
    Enter(control);
    Press(control);
    control->CaptureMouse();
    // With the mouse captured, leaving ends only the hover; the press stays until the release, so
    // "left-up" comes after "leaving" here.
    Leave(control);
    EXPECT_TRUE(control->GetMouseDownLeft());
    EXPECT_FALSE(control->GetMouseOver());
    Release(control);
    control->ReleaseMouse();
    EXPECT_EQ(control->hooks, (Hooks{"over", "entering", "left-down", "button:down", "out",
                                     "leaving", "left-up", "button:up"}));
}

TEST_F(VornControlTest, LostCaptureEndsThePress)
{
    ShowFrame();
    HookControl* control = Make();
    control->Show();
    Enter(control);
    Press(control);
    SendMouse(control, wxEVT_RIGHT_DOWN);
    control->CaptureMouse();
    control->hooks.clear();

    // The cast picks the wxWindow version, bypassing the control's own ReleaseMouse. The native
    // capture goes first, and the control learns of it from the event alone.
    static_cast<wxWindow*>(control)->ReleaseMouse();
    // The qualified call gets the native signed id that the event expects; the control's own GetId
    // returns an unsigned one.
    wxMouseCaptureLostEvent lost(control->wxWindow::GetId());
    control->GetEventHandler()->ProcessEvent(lost);

    EXPECT_FALSE(control->IsMouseCaptive());
    EXPECT_FALSE(control->GetMouseDown());
    // Both buttons are let go one after the other. After "left-up" the right one is still held, so
    // the button hook still sees "down"; only after "right-up" does it see "up". The hover ends
    // too, but without "leaving".
    EXPECT_EQ(control->hooks,
              (Hooks{"out", "left-up", "button:down", "right-up", "button:up"}));
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(VornControlTest, DoublePressCallsTheHooksOnce)
{
    HookControl* control = Make();
    Press(control);
    Press(control);
    SendMouse(control, wxEVT_LEFT_DCLICK);
    Release(control);
    Release(control);
    // A press with no Enter before it still sets the hover, giving "over" but no "entering". The
    // second press, the double click and the second release change no flag and so call no hook.
    EXPECT_EQ(control->hooks, (Hooks{"over", "left-down", "button:down", "left-up", "button:up"}));
}

TEST_F(VornControlTest, RightButtonAndBothHeld)
{
    HookControl* control = Make();
    Press(control);
    SendMouse(control, wxEVT_RIGHT_DOWN);
    Release(control);
    EXPECT_TRUE(control->GetMouseDown());
    SendMouse(control, wxEVT_RIGHT_UP);
    EXPECT_FALSE(control->GetMouseDown());
    // The button hook runs on each change of either button, even when the combined state stays
    // down: four changes give three "button:down" and one "button:up".
    EXPECT_EQ(control->hooks, (Hooks{"over", "left-down", "button:down", "right-down",
                                     "button:down", "left-up", "button:down", "right-up",
                                     "button:up"}));
}

// A pop-up menu opened by a press takes the release: the control is told
// the press ended, once.
TEST_F(VornControlTest, ReleaseButtonsEndsAPressWhoseReleaseWentElsewhere)
{
    HookControl* control = Make();
    Enter(control);
    SendMouse(control, wxEVT_RIGHT_DOWN);
    control->hooks.clear();
    control->ReleaseButtons();
    EXPECT_FALSE(control->GetMouseDown());
    EXPECT_EQ(control->hooks, (Hooks{"right-up", "button:up"}));
    control->ReleaseButtons();
    // With no button held any more, the second call adds nothing to the two words already there.
    EXPECT_EQ(control->hooks.size(), 2u);
}

TEST_F(VornControlTest, DisabledControlIgnoresTheMouseAndForgetsAPress)
{
    HookControl* control = Make();
    Press(control);
    control->hooks.clear();
    control->SetEnabled(false);
    EXPECT_FALSE(control->GetMouseDownLeft());
    EXPECT_FALSE(control->IsDirty()); // RecalcState ran last
    Enter(control);
    Press(control);
    SendMouse(control, wxEVT_MOTION);
    Leave(control);
    // Disabling drops the held press silently: "disable" stands alone, with no "left-up" or
    // "button:up".
    EXPECT_EQ(control->hooks, (Hooks{"disable"}));

    control->SetEnabled(true);
    // Setting the state it already has calls no hook, so "enable" appears once.
    control->SetEnabled(true);
    EXPECT_EQ(control->hooks, (Hooks{"disable", "enable"}));
}

TEST_F(VornControlTest, TabbableNeedsOwnFlagNativeEnabledAndShown)
{
    HookControl* control = Make();
    control->Show();
    EXPECT_TRUE(control->IsTabbable());
    control->Hide();
    EXPECT_FALSE(control->IsTabbable());
    control->Show();
    // Enable sets the native wxWidgets state, SetEnabled the control's own flag. GetEnabled
    // reports only the latter, yet either one being off stops tabbing.
    control->Enable(false);
    EXPECT_TRUE(control->GetEnabled());
    EXPECT_FALSE(control->IsTabbable());
    control->Enable(true);
    control->SetEnabled(false);
    EXPECT_FALSE(control->IsTabbable());
}

TEST_F(VornControlTest, RegistersUnderItsOwnIdOrTheGivenOne)
{
    VornControlGroup group;
    HookControl* automatic = Make(wxID_ANY, &group);
    HookControl* numbered = Make(4321, &group);
    EXPECT_EQ(automatic->GetGroup(), &group);
    // For example, a native id of -2000 becomes 4294965296 as a 32-bit unsigned number.
    EXPECT_GT(automatic->GetId(), 4321u); // a negative native id, large unsigned

    // De-registering by the native ids finds both: they were filed there.
    EXPECT_TRUE(group.DeRegister(automatic->GetId(), true));
    EXPECT_TRUE(group.DeRegister(4321u, true));
    EXPECT_EQ(automatic->GetGroup(), nullptr);
    EXPECT_EQ(numbered->GetGroup(), nullptr);
    EXPECT_TRUE(group.IsEmpty());
}

TEST_F(VornControlTest, TabOrderWrapsAndSkipsUntabbable)
{
    VornTabbingMachine machine;
    HookControl* a = Make();
    HookControl* b = Make();
    HookControl* c = Make();
    for (HookControl* control : {a, b, c})
    {
        control->Show();
        machine.Register(control);
    }
    machine.TabKeyPressed(c); // wraps to a
    EXPECT_EQ(a->focusRequests, 1);
    b->SetEnabled(false);
    machine.TabKeyPressed(a); // skips b
    EXPECT_EQ(c->focusRequests, 1);
    machine.ShiftTabKeyPressed(a); // backwards wraps to c
    EXPECT_EQ(c->focusRequests, 2);
    machine.ShiftTabKeyPressed(c); // b skipped, a
    EXPECT_EQ(a->focusRequests, 2);

    c->Hide();
    machine.TabKeyPressed(a); // nobody else can take it
    // The total is a 2, b 0 and c 2. With b disabled and c hidden, a is the only candidate left
    // and is not asked to focus itself again.
    EXPECT_EQ(a->focusRequests + b->focusRequests + c->focusRequests, 4);

    HookControl* stranger = Make();
    stranger->Show();
    // A control that was never registered has no place in the order, so a gets no request.
    machine.TabKeyPressed(stranger);
    EXPECT_EQ(a->focusRequests, 2);
}

TEST_F(VornControlTest, MachineMembershipMovesAndEndsWithTheControl)
{
    VornTabbingMachine first;
    VornTabbingMachine second;
    HookControl* a = Make();
    EXPECT_FALSE(first.Register(nullptr));
    EXPECT_TRUE(first.Register(a));
    EXPECT_TRUE(first.Register(a));
    // A control belongs to one machine at a time: registering with the second takes it out of the
    // first.
    EXPECT_TRUE(second.Register(a));
    EXPECT_FALSE(first.CurrentlyRegistered(a));
    EXPECT_TRUE(second.CurrentlyRegistered(a));
    EXPECT_EQ(a->GetTabbingMachine(), &second);

    {
        VornTabbingMachine copy(second); // shares the list, a keeps naming second
        EXPECT_TRUE(copy.CurrentlyRegistered(a));
    }
    EXPECT_EQ(a->GetTabbingMachine(), &second);

    // A child window is deleted at once by Destroy, so its entry must be gone from the list by the
    // next check.
    a->Destroy();
    EXPECT_FALSE(second.CurrentlyRegistered(a));

    HookControl* b = Make();
    second.Register(b);
    second.Clear();
    EXPECT_EQ(b->GetTabbingMachine(), nullptr);
    // Clear already removed b, and de-registering an absent control still reports success.
    EXPECT_TRUE(second.DeRegister(b));
}
