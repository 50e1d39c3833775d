// The browse time panel of the running program under Xvfb, driven by the
// real pointer and keyboard: its dials turn the planet and move it along its
// orbit, its fields take typed degrees, and it follows the core on idle steps.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "BoxText.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/SentInput.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MessageReceiver.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornTimeControl.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornTimePanelWidget.h"
#include "services/GlobalAssets.h"
#include "shell/AppHints.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

using imagepixels::Painted;
using realpointer::PointerTo;

namespace
{
// Counts the idle hints of browse mode, so a test knows idle steps ran.
struct IdleCounter : MessageReceiver
{
    // Hints of several kinds may arrive here; the cast gives null for a hint that is not an
    // IdleHint, and it is not counted.
    void OnUpdate(unsigned, VornControl*, VornControlHint* hint) override
    {
        if (dynamic_cast<IdleHint*>(hint) != nullptr)
            ++idles;
    }
    // Grows and is never reset, so a test compares it with a count read earlier.
    int idles = 0;
};

// The core's record of texture update calls is never cleared by these tests, so they note its size
// first and look at what came after. The start must be such an earlier size, as a larger one would
// reach past the end. In the record, 0 holds texture work back and 1 lets it run.
std::vector<int> CallsSince(std::size_t start)
{
    const std::vector<int>& calls = globalCore->TextureUpdateCalls();
    return std::vector<int>(calls.begin() + static_cast<long>(start), calls.end());
}

// A point on the screen at a direction from the dial's centre.
wxPoint Around(VornTimeControl* dial, int dx, int dy) { return dial->ClientToScreen(wxPoint(75 + dx, 75 + dy)); }

// Leaves the pointer button down once the panel reports a drag; the caller ends it with Release or
// a MouseUp of its own.
void Press(VornTimePanelWidget* panel, const wxPoint& at)
{
    PointerTo(at);
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return panel->IsDragging(); }, EffectWaitMs));
}

// Presses on the dial's marker, where a user takes hold of it.
void PressMarker(VornTimePanelWidget* panel, VornTimeControl* dial)
{
    // The marker's place is asked of the dial, because it moves with the value. Pressing right on
    // it lets a test check that the press alone changes nothing.
    int x = 0;
    int y = 0;
    dial->GetCurPosition(x, y);
    Press(panel, dial->ClientToScreen(wxPoint(x, y)));
}

// Moves the held pointer and waits until the dial shows the turn.
void DragTo(VornTimeControl* dial, const wxPoint& at, float turn)
{
    // The turn is the dial value as a fraction of a full circle: straight up from the centre is
    // 0.25, to the left 0.5 and straight down 0.75. The button must already be held.
    PointerTo(at);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::abs(dial->GetValue() - turn) < 1e-4f; }, EffectWaitMs))
        << dial->GetValue() << " instead of " << turn;
}

// After the drag has ended the loop runs a little longer, so that work following the release is
// done before the counts are read.
void Release(VornTimePanelWidget* panel)
{
    wxUIActionSimulator().MouseUp();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return !panel->IsDragging(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(30);
}

// Runs against the one program and core, so it saves the two times and the modified mark, sets
// known times for the test and puts the old ones back afterwards.
class TimePanelScreen : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in the base returns from the base alone; going on would use a program
        // that may not have started.
        if (HasFatalFailure())
            return;
        browse = app->GetMainWindow()->GetBUIHQ();
        ASSERT_NE(browse, nullptr);
        panel = browse->GetTimePanel();
        ASSERT_NE(panel, nullptr);
        savedDay = globalCore->GetRelativeRotationPosition();
        savedYear = globalCore->GetBUIYearTime();
        savedModified = globalCore->IsModified();
        // From here on the control group holds a pointer to the idle member, which TearDown has to
        // take back.
        browse->GetControlGroup().Register(static_cast<MessageReceiver*>(&idle));
        // Half a turn reads as 180.00 degrees and an eighth of an orbit as 45.00, which is checked
        // below before a test begins.
        globalCore->SetRelativeRotationPosition(0.5f, false);
        globalCore->SetBUIYearTime(0.125f);
        browse->GetMenuPanel()->ShowTimePanel(true);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        ASSERT_EQ(Text(panel->GetDayField()), "180.00");
        ASSERT_EQ(Text(panel->GetYearField()), "45.00");
        // Cleared last, since setting the times raises the mark; a test then sees only changes of
        // its own.
        globalCore->SetModified(false);
    }

    void TearDown() override
    {
        // A test that failed in the middle of a drag leaves the button down, which would disturb
        // the next test's pointer, so it is released before anything else.
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::Pump(30);
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        // The counter dies with the fixture, so the control group must let go of it first.
        browse->GetControlGroup().DeRegister(static_cast<MessageReceiver*>(&idle));
        globalCore->SetRelativeRotationPosition(savedDay, false);
        globalCore->SetBUIYearTime(savedYear);
        // The times set here raise the mark; left raised, the next open or
        // new of the program would ask to save.
        globalCore->SetModified(savedModified);
        // Takes the keyboard away from a dial or field the test left focused.
        app->GetMainWindow()->GetFrame()->SetFocus();
    }

    // Waits for two more idle steps of browse mode.
    void IdleSteps()
    {
        // Counted from the present value, as idle steps have been running since SetUp. A test uses
        // this before claiming that the panel did not react to a change.
        const int target = idle.idles + 2;
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return idle.idles >= target; }, EffectWaitMs));
    }

    // Clicks into the field, replaces its text by typing and ends with the key.
    void Type(VornEdit* field, const std::string& text, int endKey)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(field));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([field] { return field->HasFocus(); }, EffectWaitMs));
        wxUIActionSimulator keys;
        // Ctrl+A selects the old text, so the typed characters replace it instead of being added
        // to it. Enter or Tab then commits the field.
        keys.Char('a', wxMOD_CONTROL);
        keys.Text(text.c_str());
        keys.Char(endKey);
        // The simulated keys travel through the X server; this waits for them to be handled, and
        // the pump after it leaves time for their effects.
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(60);
    }

    VornBUIHQ* browse = nullptr;
    VornTimePanelWidget* panel = nullptr;
    IdleCounter idle;
    float savedDay = 0.25f;
    float savedYear = 0.25f;
    bool savedModified = false;
};
} // namespace

TEST_F(TimePanelScreen, DraggingTheDialsTurnsThePlanetAndMovesItAlongItsOrbit)
{
    VornTimeControl* day = panel->GetDayDial();
    // Counts taken before the press; the expectations below are differences from them, whatever
    // the program did earlier.
    const std::size_t calls = globalCore->TextureUpdateCalls().size();
    const int lightings = globalCore->LightSourceUpdates();

    PressMarker(panel, day);
    EXPECT_EQ(CallsSince(calls), std::vector<int>{0}) << "texture work waits from the press";
    EXPECT_FLOAT_EQ(globalCore->GetRelativeRotationPosition(), 0.5f) << "the press alone moves nothing";
    EXPECT_FALSE(globalCore->IsModified());

    // Straight up is a quarter turn, and 0.25 times 360 gives the 90.00 in the field.
    DragTo(day, Around(day, 0, -40), 0.25f);
    EXPECT_NEAR(globalCore->GetRelativeRotationPosition(), 0.25f, 1e-6);
    EXPECT_EQ(Text(panel->GetDayField()), "90.00");
    EXPECT_TRUE(globalCore->IsModified()) << "the time is saved with the planet";

    // A change made elsewhere does not fight the held dial.
    globalCore->SetRelativeRotationPosition(0.6f, false);
    // Without idle steps in between, the unchanged field would prove nothing, because the panel
    // takes over the core's time on idle.
    IdleSteps();
    EXPECT_EQ(Text(panel->GetDayField()), "90.00");
    EXPECT_NEAR(day->GetValue(), 0.25f, 1e-6);

    DragTo(day, Around(day, 0, 40), 0.75f);
    EXPECT_NEAR(globalCore->GetRelativeRotationPosition(), 0.75f, 1e-6);
    EXPECT_EQ(Text(panel->GetDayField()), "270.00");
    // Back to a quarter turn before the release, so that the value left behind differs from the
    // 0.6 set from outside.
    DragTo(day, Around(day, 0, -40), 0.25f);
    EXPECT_EQ(globalCore->LightSourceUpdates(), lightings) << "no lighting work on drag steps";
    Release(panel);
    EXPECT_NEAR(globalCore->GetRelativeRotationPosition(), 0.25f, 1e-6);
    EXPECT_EQ(Text(panel->GetDayField()), "90.00");
    // One press and one release make one pair: held back, then let run, whatever the number of
    // drag steps between.
    EXPECT_EQ(CallsSince(calls), (std::vector<int>{0, 1}));
    EXPECT_EQ(globalCore->LightSourceUpdates(), lightings + 1) << "the world is lit once, at the release";

    // The held dial took the keyboard: a key step is a whole change of its own.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([day] { return day->HasFocus(); }, EffectWaitMs));
    // One key step is one degree, from 90 to 91. With no release to wait for, it lights the world
    // at once, which makes the second lighting.
    wxUIActionSimulator().Char(WXK_UP);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Text(panel->GetDayField()) == "91.00"; }, EffectWaitMs));
    EXPECT_NEAR(globalCore->GetRelativeRotationPosition(), 91.0f / 360.0f, 1e-6);
    EXPECT_EQ(globalCore->LightSourceUpdates(), lightings + 2);
    EXPECT_EQ(CallsSince(calls), (std::vector<int>{0, 1})) << "a step holds no texture work back";

    // The year dial: the moon to the left of its centre is half an orbit.
    globalCore->SetModified(false);
    VornTimeControl* year = panel->GetYearDial();
    PressMarker(panel, year);
    // The year dial takes turns in the same way: left of the centre is 0.5, shown as 180.00.
    DragTo(year, Around(year, -40, 0), 0.5f);
    Release(panel);
    EXPECT_NEAR(globalCore->GetBUIYearTime(), 0.5f, 1e-6);
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_EQ(Text(panel->GetYearField()), "180.00");
    EXPECT_NEAR(globalCore->GetRelativeRotationPosition(), 91.0f / 360.0f, 1e-6) << "the time of day stays";
    EXPECT_EQ(CallsSince(calls), (std::vector<int>{0, 1, 0, 1}));

    // Released, the panel follows the core again on the next idle step.
    globalCore->SetRelativeRotationPosition(0.6f, false);
    globalCore->SetBUIYearTime(0.9f);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Text(panel->GetDayField()) == "216.00"; }, EffectWaitMs));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Text(panel->GetYearField()) == "324.00"; }, EffectWaitMs));
    EXPECT_NEAR(day->GetValue(), 0.6f, 1e-6);
    EXPECT_NEAR(year->GetValue(), 0.9f, 1e-6);
}

TEST_F(TimePanelScreen, TypedDegreesWrapAndTextThatIsNoNumberChangesNothing)
{
    // Refusals open a dialog; with this recorder installed they are kept in a list the test can
    // read. It is declared before the scope that installs it, so it outlives that scope.
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    VornEdit* dayField = panel->GetDayField();
    VornEdit* yearField = panel->GetYearField();
    // SetUp left the day at 180 degrees, so this commits the value already there and must not
    // raise the mark.
    Type(dayField, "180", WXK_RETURN);
    EXPECT_FALSE(globalCore->IsModified()) << "the time it had";
    // Read after that entry, so the count covers just the changes from here on.
    const int lightings = globalCore->LightSourceUpdates();

    // Whole turns are taken off: 450 less 360 is 90 degrees, a value of 0.25.
    Type(dayField, "450", WXK_RETURN);
    EXPECT_FLOAT_EQ(globalCore->GetRelativeRotationPosition(), 0.25f);
    EXPECT_TRUE(globalCore->IsModified()) << "the time is saved with the planet";
    EXPECT_EQ(Text(dayField), "90.00");
    EXPECT_FLOAT_EQ(panel->GetDayDial()->GetValue(), 0.25f);
    EXPECT_EQ(globalCore->LightSourceUpdates(), lightings + 1);

    globalCore->SetModified(false);
    // A negative angle wraps upwards: -90 plus 360 is 270 degrees, a value of 0.75.
    Type(yearField, "-90", WXK_RETURN);
    EXPECT_FLOAT_EQ(globalCore->GetBUIYearTime(), 0.75f);
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_EQ(Text(yearField), "270.00");
    EXPECT_FLOAT_EQ(panel->GetYearDial()->GetValue(), 0.75f);
    EXPECT_TRUE(ui.Dialogs().empty());

    // Text is refused with a message and changes nothing, whether Enter or
    // Tab (which leaves the year field for the day field) ends it.
    globalCore->SetModified(false);
    // Besides plain letters, two texts that C number parsing takes in: "nan" reads as not-a-number
    // and "1e999" overflows a double to infinity. Neither is an angle, so both must be refused
    // like "abc".
    const struct
    {
        VornEdit* field;
        const char* typed;
        int endKey;
        const char* title;
    } refused[] = {
        {dayField, "abc", WXK_RETURN, "Time of Day"},
        {yearField, "nan", WXK_TAB, "Time of Year"},
        {dayField, "1e999", WXK_RETURN, "Time of Day"},
    };
    for (const auto& r : refused)
    {
        const std::size_t before = ui.Dialogs().size();
        Type(r.field, r.typed, r.endKey);
        // Waits for exactly one more dialog than before, so a text refused twice would not pass
        // unnoticed if both dialogs came together.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ui.Dialogs().size() == before + 1; },
                                               EffectWaitMs)) << r.typed;
        const UIDialogInfo& shown = ui.Dialogs().back().info;
        EXPECT_EQ(shown.title, r.title);
        EXPECT_NE(shown.message.find(std::string("\"") + r.typed + "\" is not a number of degrees"), std::string::npos)
            << shown.message;
        // Both times are checked for each text, as leaving one field must not disturb the other.
        // They are still the 90 and 270 degrees accepted above.
        EXPECT_FLOAT_EQ(globalCore->GetRelativeRotationPosition(), 0.25f) << r.typed;
        EXPECT_FLOAT_EQ(globalCore->GetBUIYearTime(), 0.75f) << r.typed;
        EXPECT_EQ(Text(dayField), "90.00") << r.typed;
        EXPECT_EQ(Text(yearField), "270.00") << r.typed;
        EXPECT_FALSE(globalCore->IsModified()) << r.typed;
    }
    EXPECT_TRUE(dayField->HasFocus()) << "Tab moved from the year field to the day field";
    // The two accepted angles, 450 and -90, lit the world once each; the refused texts added
    // nothing.
    EXPECT_EQ(globalCore->LightSourceUpdates(), lightings + 2);
}

TEST_F(TimePanelScreen, AHiddenPanelReadsTheCoreWhenShownAndItsCloseButtonHidesIt)
{
    MenuPanel* panels = browse->GetMenuPanel();
    panels->ShowDefaultPanel(true);
    globalCore->SetRelativeRotationPosition(0.3f, false);
    // The idle steps on which a shown panel would follow the core have to pass before the old text
    // says anything.
    IdleSteps();
    EXPECT_EQ(Text(panel->GetDayField()), "180.00") << "hidden, it leaves the core alone";
    panels->ShowTimePanel(true);
    // No events are pumped between showing and reading, so the panel must read the core within the
    // call itself: 0.3 times 360 is 108.
    EXPECT_EQ(Text(panel->GetDayField()), "108.00") << "shown, it reads at once";
    EXPECT_FLOAT_EQ(panel->GetDayDial()->GetValue(), 0.3f);

    // The close button is clicked at its place on the screen, so the panel has to be there first.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetCloseButton()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([panels] { return panels->GetCurrent() == panels->GetPanel(MenuPanel::Default); },
                                           EffectWaitMs));
    EXPECT_FALSE(panel->IsShown());
    // Closing by the button must also release the panel's tab, or the tab row would disagree with
    // the panel in view.
    EXPECT_FALSE(browse->GetButtonFrame()->GetTab(1)->GetOn());
}

TEST_F(TimePanelScreen, ADragCutShortStillLetsTextureWorkRunAgain)
{
    VornTimeControl* day = panel->GetDayDial();
    const std::size_t calls = globalCore->TextureUpdateCalls().size();
    const int lightings = globalCore->LightSourceUpdates();
    PressMarker(panel, day);
    DragTo(day, Around(day, 0, -40), 0.25f);
    // A render starting locks the tabs and takes the panel away mid-drag.
    browse->GetButtonFrame()->SetRenderLock(true);
    // Checked without pumping: the lock itself has to end the drag, let texture work run and light
    // the world, since the button is still held and no release has come.
    EXPECT_FALSE(panel->IsDragging());
    EXPECT_EQ(CallsSince(calls), (std::vector<int>{0, 1}));
    EXPECT_EQ(globalCore->LightSourceUpdates(), lightings + 1) << "the world follows the value the drag left";
    // The release now arrives with no drag to end, and must not add a second call that lets
    // texture work run.
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(HandleSentInput());
    // Unlocked again for the tests that follow, as the button frame belongs to the running
    // program.
    browse->GetButtonFrame()->SetRenderLock(false);
    EXPECT_EQ(CallsSince(calls), (std::vector<int>{0, 1})) << "the late release adds nothing";
    EXPECT_NEAR(globalCore->GetRelativeRotationPosition(), 0.25f, 1e-6);
}

// A panel destroyed while its dial is held (browse mode going away) lets
// texture work run again.
TEST(TimePanelWindow, DestroyedWhileADialIsHeldLetsTextureWorkRunAgain)
{
    // Uses a frame and panel of its own, so the program's time panel is not destroyed with them;
    // the core is still the shared one.
    VornApp* app = EmbeddedArvelle::Start();
    ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
    auto* frame = new wxFrame(nullptr, wxID_ANY, "time panel", wxPoint(40, 40), wxSize(700, 280));
    auto* panel = new VornTimePanelWidget(frame, 202, "TIME_COLOR", "darkgrey", "WHITE_COLOR", wxPoint(0, 0), 689, 260,
                                          0);
    frame->Show();
    panel->Show();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return panel->GetDayDial()->IsShownOnScreen(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    // There is no fixture here to restore the time, so the old value is kept for the end of the
    // test.
    const float savedDay = globalCore->GetRelativeRotationPosition();
    const std::size_t calls = globalCore->TextureUpdateCalls().size();
    VornTimeControl* day = panel->GetDayDial();
    PressMarker(panel, day);
    DragTo(day, Around(day, -40, 0), 0.5f);
    // wxWidgets deletes a top-level window later, from the event loop, hence the wait below. After
    // this line the panel and day pointers must not be used.
    frame->Destroy();
    // Two calls are the hold from the press and the one that lets work run again, which here has
    // to come from the destruction, as the button is still down.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return CallsSince(calls).size() == 2; }, EffectWaitMs));
    // Sent after the window is gone: the late release must find nobody to answer it and leave the
    // record at two calls.
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(60);
    EXPECT_EQ(CallsSince(calls), (std::vector<int>{0, 1}));
    // With what the turn lit and moved, as a planet saved later holds it.
    globalCore->SetRelativeRotationPosition(savedDay, true);
    globalCore->UpdateForLightSourceChanges();
}

// The panel's own painting: its frame pictures over the background colour,
// the name in the header and both dial faces.
TEST_F(TimePanelScreen, PaintsItsFrameAndDials)
{
    // The pixel places below are measured for this size, so a different one ends the test here.
    ASSERT_EQ(panel->GetClientSize(), wxSize(689, 260));
    const wxImage painted = Painted(panel);
    wxColour darkgrey;
    ASSERT_TRUE(GlobalAssetManager.GetColour("darkgrey", darkgrey));
    EXPECT_GT(painted.GetRed(300, 15), 80) << "the steel header";
    EXPECT_LT(painted.GetRed(300, 45), 70) << "the dark screen";
    // Looks for one pixel with strong red and little blue in the header's left part, where the
    // name stands. Both loops stop at the first one, so the exact shape of the letters does not
    // matter.
    bool named = false;
    for (int y = 4; y < 22 && !named; ++y)
        for (int x = 14; x < 160 && !named; ++x)
            named = painted.GetRed(x, y) > 200 && painted.GetBlue(x, y) < 140;
    EXPECT_TRUE(named) << "the name in the panel colour";
    // Ten pixels above the lower edge of a panel 260 high, where the frame pictures no longer
    // reach.
    EXPECT_EQ(painted.GetRed(300, 250), darkgrey.Red()) << "below the frame the background colour";
    EXPECT_EQ(panel->GetDayDial()->GetSize(), wxSize(150, 150));
    EXPECT_EQ(panel->GetDayDial()->GetPosition(), wxPoint(85, 56));
    EXPECT_EQ(panel->GetYearDial()->GetPosition(), wxPoint(284, 57));
    EXPECT_EQ(panel->GetDayField()->GetPosition(), wxPoint(585, 100));
    EXPECT_EQ(panel->GetYearField()->GetPosition(), wxPoint(585, 148));
    EXPECT_EQ(panel->GetCloseButton()->GetPosition(), wxPoint(312, 3));
}
