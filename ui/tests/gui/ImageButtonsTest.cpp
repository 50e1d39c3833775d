/*
 * Drives the image buttons with simulated mouse events and checks what they report to their
 * control group and which state image they draw. A recording group turns each report into a word
 * such as "selected" or "update:1", so a test compares whole sequences, order included. Drawn
 * states are compared by number. The repeating button gets a clock set by hand and has its timer
 * called directly, which makes the repeat counts exact and independent of real time.
 */
#include "ControlTestSupport.h"

#include "VornUI/MessageReceiver.h"
#include "VornUI/VornButtonTimer.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace controltest;
using Words = std::vector<std::string>;

namespace
{
class ImageButtonsTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        skin = MakeFullSkin();
    }

    // Owned by the fixture and lent to the buttons as a raw pointer, so one skin can serve several
    // buttons in a test.
    std::unique_ptr<VornwxBitmapCache> skin;
};
} // namespace

TEST_F(ImageButtonsTest, PushButtonClickAndPressMovedOff)
{
    Recording<VornControlGroup> group;
    // The buttons are never deleted here: the frame is their wx parent and destroys its children.
    auto* button = new VornPushButton(skin.get(), 0, 0, frame, 12, &group, 0);
    Click(button);
    EXPECT_EQ(group.Words(), (Words{"selected", "unselected"}));
    EXPECT_EQ(group.reports[0].id, 12u);
    EXPECT_EQ(group.reports[0].control, button);

    group.reports.clear();
    Press(button);
    EXPECT_EQ(DrawnState(button), 9); // the pressed image shows
    // Leaving cancels the press, so the release that follows adds no "unselected".
    Leave(button);
    Release(button);
    EXPECT_EQ(group.Words(), (Words{"selected"}));
    EXPECT_FALSE(button->GetButtonDown()); // never set by the mouse
}

TEST_F(ImageButtonsTest, PushButtonWithBothMouseButtons)
{
    Recording<VornControlGroup> group;
    auto* button = new VornPushButton(skin.get(), 0, 0, frame, wxID_ANY, &group, 0);
    Enter(button);
    Press(button);
    SendMouse(button, wxEVT_RIGHT_DOWN);
    Release(button);
    SendMouse(button, wxEVT_RIGHT_UP);
    // Four events, four reports: the left release comes while the right button is still held and
    // counts as another "selected"; the press ends with the right release.
    EXPECT_EQ(group.Words(), (Words{"selected", "selected", "selected", "unselected"}));
}

TEST_F(ImageButtonsTest, ToggleFlipsAndReportsItsValue)
{
    Recording<VornControlGroup> group;
    auto* toggle = new VornButtonToggle(skin.get(), 0, 0, frame, 30, &group, 0);
    Click(toggle);
    EXPECT_TRUE(toggle->GetOn());
    Click(toggle);
    EXPECT_FALSE(toggle->GetOn());
    // Each flip gives two reports, the selection first and then the new value as an update.
    EXPECT_EQ(group.Words(), (Words{"selected", "update:1", "unselected", "update:0"}));
    EXPECT_EQ(group.reports[1].id, 30u);

    // Nothing on the press, so the pressed image never shows.
    group.reports.clear();
    Enter(toggle);
    EXPECT_EQ(DrawnState(toggle), 5);
    Press(toggle);
    EXPECT_EQ(DrawnState(toggle), 5);
    EXPECT_TRUE(group.reports.empty());

    // Without a group the state still flips.
    auto* alone = new VornButtonToggle(skin.get(), 0, 0, frame, wxID_ANY, nullptr, 0);
    Click(alone);
    EXPECT_TRUE(alone->GetOn());
}

TEST_F(ImageButtonsTest, RadioGroupKeepsExactlyOneOn)
{
    Recording<VornControlGroup1ofN> group;
    std::vector<VornRadioButton*> radios;
    for (int id = 1; id <= 3; ++id)
        radios.push_back(new VornRadioButton(skin.get(), 0, 0, frame, id, &group, 0));

    // The picks are indexes while the group stores ids, hence pick + 1 below. Five clicks give
    // four reports because the second 2 hits a button that is already on. The button that goes off
    // when another is picked reports nothing of its own.
    for (int pick : {1, 0, 2, 2, 0})
    {
        Click(radios[pick]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(radios[i]->GetOn(), i == pick) << "after picking " << pick;
        EXPECT_EQ(group.GetSelected(), pick + 1);
    }
    // Picking the selected button again reports nothing.
    EXPECT_EQ(group.Words(), (Words{"selected", "selected", "selected", "selected"}));
    EXPECT_EQ(radios[0]->GetGroup(), &group);
}

// Plug-in type ids are beyond what the GUI library takes as window ids; the
// buttons still get a window, register, report and select under them.
TEST_F(ImageButtonsTest, RadioKeepsAnIdTheGuiLibraryCannotTake)
{
    Recording<VornControlGroup1ofN> group;
    auto* sphere = new VornRadioButton(skin.get(), 0, 0, frame, 0x20001, &group, 0);
    auto* box = new VornRadioButton(skin.get(), 40, 0, frame, 0x20009, &group, 0);
    ASSERT_NE(sphere->GetHandle(), nullptr);
    EXPECT_EQ(sphere->GetId(), 0x20001u);
    // The control's own GetId hides the wxWindow one, so the qualified call is needed to see the
    // substitute id that wx was given. Reports and the group's selection carry the full id; cut to
    // 16 bits, 0x20001 would have become 1.
    EXPECT_LT(sphere->wxWindow::GetId(), VornWindow::NativeIdLimit);
    Click(box);
    Click(sphere);
    EXPECT_EQ(group.GetSelected(), 0x20001);
    EXPECT_FALSE(box->GetOn());
    ASSERT_EQ(group.reports.size(), 2u);
    EXPECT_EQ(group.reports[0].id, 0x20009u);
    EXPECT_EQ(group.reports[1].id, 0x20001u);
}

TEST_F(ImageButtonsTest, RadioInToggleModeTurnsOffButKeepsTheSelection)
{
    Recording<VornControlGroup1ofN> group;
    auto* a = new VornRadioButton(skin.get(), 0, 0, frame, 5, &group, 0);
    auto* b = new VornRadioButton(skin.get(), 0, 0, frame, 6, &group, 0);
    // In toggle mode a second click turns the button off. The group still answers 6 and does not
    // switch the other button on, so GetSelected alone does not tell whether a button is on.
    b->SetToggle(true);
    Click(b);
    Click(b);
    EXPECT_FALSE(b->GetOn());
    EXPECT_FALSE(a->GetOn());
    EXPECT_EQ(group.GetSelected(), 6);
    EXPECT_EQ(group.Words(), (Words{"selected", "unselected"}));

    // A press that ends by leaving the window selects as well.
    group.reports.clear();
    Enter(a);
    EXPECT_EQ(DrawnState(a), 5); // painted while hovered
    Press(a);
    EXPECT_EQ(DrawnState(a), 5); // the press marks nothing dirty
    // Unlike the push button, where leaving cancels, this counts as a completed click.
    Leave(a);
    EXPECT_TRUE(a->GetOn());
    EXPECT_EQ(group.Words(), (Words{"selected"}));
}

TEST_F(ImageButtonsTest, RadioOutlivingItsGroupStillWorks)
{
    auto group = std::make_unique<VornControlGroup1ofN>();
    auto* radio = new VornRadioButton(skin.get(), 0, 0, frame, 5, group.get(), 0);
    // The group's end must clear the radio's pointer to it; the click below then works without a
    // group.
    group.reset();
    EXPECT_EQ(radio->GetGroup(), nullptr);
    Click(radio);
    EXPECT_TRUE(radio->GetOn());
}

namespace
{
class MomentTest : public ImageButtonsTest
{
protected:
    void SetUp() override
    {
        ImageButtonsTest::SetUp();
        // The last two arguments are the delay before the first repeat and the interval after it,
        // in milliseconds.
        button = new VornMomentBtn(skin.get(), 0, 0, frame, 40, &group, 0, 500, 50);
        timer = button->GetTimer();
        // The timer reads the fixture's time, which stands still until a test advances it.
        timer->SetClock([this] { return now; });
    }

    // One tick of the repeat timer after the given milliseconds; the real
    // timer it re-arms is stopped again, so only the test's ticks count.
    Words Tick(int milliseconds)
    {
        group.reports.clear();
        now += std::chrono::milliseconds(milliseconds);
        timer->Notify();
        if (timer->IsRunning())
            timer->Stop();
        return group.Words();
    }

    // The expected words for a number of repeats. A repeat carries update 0, which tells it apart
    // from the initial press with update 1.
    static Words Repeats(int count)
    {
        Words words;
        for (int i = 0; i < count; ++i)
        {
            words.push_back("selected");
            words.push_back("update:0");
        }
        return words;
    }

    Recording<VornControlGroup> group;
    VornMomentBtn* button = nullptr;
    VornButtonTimer* timer = nullptr;
    std::chrono::steady_clock::time_point now{};
};
} // namespace

TEST_F(MomentTest, ShortPressReportsOnceThenTheRelease)
{
    Enter(button);
    EXPECT_EQ(DrawnState(button), 5);
    Press(button);
    EXPECT_TRUE(timer->IsRunning());
    // The press arms the timer with the long first delay; released before a tick, the button
    // reports no repeats.
    EXPECT_EQ(timer->GetInterval(), 500);
    EXPECT_EQ(DrawnState(button), 5); // the press marks nothing dirty
    Release(button);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(group.Words(), (Words{"selected", "update:1", "unselected"}));
}

TEST_F(MomentTest, HeldButtonRepeatsKPlusTwoTimesPerTick)
{
    Enter(button);
    Press(button);
    // The first tick gives k = 0 however long it took, and only then does the interval drop from
    // 500 to 50. Later ticks use k = (elapsed + remainder) / 50, rounded down, and carry the rest:
    // 120 / 50 gives 2 with 20 left, so 2 + 2 = 4 repeats.
    EXPECT_EQ(Tick(500), Repeats(2)); // first tick: k = 0
    EXPECT_EQ(timer->GetInterval(), 50);
    EXPECT_EQ(Tick(120), Repeats(4)); // k = 2, 20 carried
    EXPECT_EQ(timer->GetRemainder(), 20);
    EXPECT_EQ(Tick(40), Repeats(3)); // (40 + 20) / 50 = 1, 10 carried
    EXPECT_EQ(Tick(50), Repeats(3)); // (50 + 10) / 50 = 1
    EXPECT_EQ(timer->GetRemainder(), 10);

    // The carried remainder survives a new press; the first tick is k = 0.
    Release(button);
    Press(button);
    EXPECT_TRUE(timer->IsFirstTick());
    // If the 900 milliseconds were divided as on later ticks, (900 + 10) / 50 = 18 would give 20
    // repeats. The first tick ignores them and leaves the remainder at 10.
    EXPECT_EQ(Tick(900), Repeats(2));
    EXPECT_EQ(timer->GetRemainder(), 10);
}

TEST_F(MomentTest, DisablingOrLeavingStopsTheRepeatSilently)
{
    Enter(button);
    Press(button);
    group.reports.clear();
    // Disabling in mid-press stops the timer without the "unselected" that a release would send,
    // so a receiver cannot count on a closing report.
    button->SetEnabled(false);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(group.reports.empty());

    button->SetEnabled(true);
    Enter(button);
    Press(button);
    group.reports.clear();
    Leave(button);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(group.reports.empty());
}

namespace
{
// Destroys a control from inside its own report. The press sends the first update, so the second
// one falls in the first repeat, while the timer's Notify is still running.
class Destroyer : public MessageReceiver
{
public:
    void OnUpdate(unsigned, VornControl*, VornControlHint*) override
    {
        if (++updates == 2 && victim != nullptr)
            victim->Destroy();
    }
    VornControl* victim = nullptr;
    int updates = 0;
};
} // namespace

TEST_F(MomentTest, ReceiverMayDestroyTheButtonDuringARepeat)
{
    Destroyer destroyer;
    destroyer.victim = button;
    group.Register(&destroyer);
    Enter(button);
    Press(button);
    now += std::chrono::milliseconds(500);
    // Tick cannot be used here, because it asks the timer whether it is running after Notify
    // returns, and by then the timer is gone. A first tick normally makes two repeats; the
    // recorded words end after one, as the loop must stop once the button is destroyed. From here
    // on only the group may be touched.
    timer->Notify(); // the button and its timer go during the first repeat
    EXPECT_EQ(group.Words(), (Words{"selected", "update:1", "selected", "update:0"}));
}
