// The browse blender in the running program under Xvfb: one slider per named
// scene state of the world, moved with the real pointer, randomised and
// perturbed, applied to the world with its button, and showing saved
// settings without applying them.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "BrowseModeTest.h"
#include "PanelFramePaint.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSliderA.h"
#include "VornUI/VornTextRadioButton.h"
#include "browse/BUIInterfaceFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornStateEntry.h"
#include "browse/panels/BlendOMatic.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "shell/ApplicationData.h"
#include "shell/MainAppWindow.h"

using realpointer::ClickAt;
using realpointer::PointerTo;
using realpointer::ScreenCentre;

namespace
{
std::string FieldText(VornEdit* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// An unknown name records a failure without stopping the test. The -1.0 returned then lies outside
// the 0 to 1 range of the weights used here, so it cannot pass for a real one.
double WorldWeight(const std::string& name)
{
    std::vector<SceneState> values;
    globalCore->GetSceneStateValues(values);
    for (const SceneState& value : values)
        if (value.name == name)
            return value.weight;
    ADD_FAILURE() << "no scene state " << name;
    return -1.0;
}

class Blender : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check keeps
        // the lines below from using a browse mode that never came up.
        if (HasFatalFailure())
            return;
        blender = browse->GetBlendOMatic();
        ASSERT_NE(blender, nullptr);
        settings = browse->GetSettingsPanel();
        ASSERT_NE(settings, nullptr);
        // TearDown removes only the states listed in added and clears all saved settings, so each
        // test has to start with none of either.
        ASSERT_EQ(globalCore->SceneStateCount(), 0) << "the world has no named states of its own";
        ASSERT_TRUE(app->GetApplicationData().SceneStates().empty());
        wasModified = globalCore->IsModified();
        // Real pointer clicks go to whichever window is on top at that point of the screen.
        main->GetFrame()->Raise();
        blender->RefreshFromCore();
    }

    void TearDown() override
    {
        // The states go first, so that the panel refresh below no longer finds them. The modified
        // flag is put back after these steps, since they may change it.
        for (const std::string& name : added)
            globalCore->RemoveSceneState(name);
        app->GetApplicationData().SceneStates().clear();
        browse->RefreshPanels();
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        globalCore->SetModified(wasModified);
        app->ResetBusy();
    }

    // Named states of the world at these weights, shown on the blender.
    void WorldStates(const std::vector<SceneState>& states)
    {
        for (const SceneState& state : states)
        {
            ASSERT_TRUE(globalCore->AppendSceneState(state));
            // Noted only after the append succeeded, so TearDown removes exactly what the test
            // added.
            added.push_back(state.name);
        }
        blender->RefreshFromCore();
    }

    std::vector<double> SliderValues() const
    {
        std::vector<double> values;
        for (const VornSliderA* slider : blender->GetSliders())
            values.push_back(slider->GetValue());
        return values;
    }

    VornPushButton* Apply() const { return blender->GetButton(BlendOMatic::ApplyId); }

    // A click on the slider's track, right of its knob, as far as the
    // column shows it.
    void ClickTrack(VornSliderA* slider)
    {
        // A slider can be wider than the column that shows it, so x is taken from the column and y
        // from the slider. A column from x 100 with width 200 has its right edge at 299 and is
        // clicked at 289; a track at y 50 with height 20 is clicked at 60.
        const wxRect column = blender->GetSliderColumn()->GetScreenRect();
        const wxRect track = slider->GetScreenRect();
        ClickAt(wxPoint(column.GetRight() - 10, track.y + track.height / 2));
    }

    BlendOMatic* blender = nullptr;
    VornSettingsPanelWidget* settings = nullptr;
    // Names of the states this test has put into the world, kept for TearDown.
    std::vector<std::string> added;
    bool wasModified = false;
};
} // namespace

TEST_F(Blender, BuildsOneRowPerWorldStateWithStackedSliderCaps)
{
    for (const VornPushButton* button : {Apply(), blender->GetButton(BlendOMatic::PerturbId),
                                         blender->GetButton(BlendOMatic::RandomiseId)})
        EXPECT_FALSE(button->IsEnabled()) << "nothing to act on without a scene state";

    struct Case
    {
        std::vector<SceneState> states;
        std::vector<SliderType> types;
    };
    // Each case repeats the states of the one before and adds one, so the same blender grows from
    // one row to three. A single row has its own slider type; with more rows, the first and last
    // differ from those between.
    const Case cases[] = {
        {{{"Summer", 0, 0.25}}, {SLIDER_SINGLE}},
        {{{"Summer", 0, 0.25}, {"Winter", 0, 0.75}}, {SLIDER_TOP, SLIDER_BOTTOM}},
        {{{"Summer", 0, 0.25}, {"Winter", 0, 0.75}, {"Autumn", 0, 1.0}}, {SLIDER_TOP, SLIDER_MIDDLE, SLIDER_BOTTOM}},
    };
    for (const Case& c : cases)
    {
        // Nothing is removed between cases, so Summer is offered again in the second and third.
        // Only accepted appends are noted, and the count check below requires that a repeated name
        // makes no second row.
        for (const SceneState& state : c.states)
            if (globalCore->AppendSceneState(state))
                added.push_back(state.name);
        blender->RefreshFromCore();
        ASSERT_EQ(blender->GetCount(), static_cast<int>(c.states.size()));
        ASSERT_EQ(blender->GetSliders().size(), c.states.size());
        for (size_t i = 0; i < c.states.size(); ++i)
        {
            VornSliderA* slider = blender->GetSliders()[i];
            VornEdit* name = blender->GetNameBoxes()[i];
            EXPECT_EQ(slider->GetSliderType(), c.types[i]) << c.states.size() << " states, row " << i;
            EXPECT_EQ(FieldText(name), c.states[i].name);
            EXPECT_DOUBLE_EQ(slider->GetValue(), c.states[i].weight);
            // Ids run on from FirstSliderId in row order, so the third slider has FirstSliderId +
            // 2.
            EXPECT_EQ(slider->GetId(), static_cast<unsigned>(BlendOMatic::FirstSliderId + i));
            // Rows are stacked without gaps: at a row height of 20, the third starts at y 40.
            EXPECT_EQ(slider->GetPosition().y, static_cast<int>(i) * blender->GetRowHeight());
            EXPECT_EQ(name->GetPosition().y, slider->GetPosition().y) << "a name sits beside its slider";
        }
        EXPECT_EQ(blender->GetScrollBar()->GetRange(), c.states.size() * blender->GetRowHeight());
        EXPECT_TRUE(Apply()->IsEnabled());
        EXPECT_FALSE(Apply()->GetOn()) << "a rebuilt blender shows the world: nothing to apply";
    }
}

TEST_F(Blender, DraggedSliderWaitsForApplyWhichAppliesOnce)
{
    WorldStates({{"Summer", 0, 0.25}, {"Winter", 0, 0.5}});
    browse->GetMenuPanel()->ShowSettingsPanel(true);
    settings->RebuildFromStates();
    // Adding a setting leaves its row selected, which gives the slider click below a selection to
    // release.
    settings->AddState();
    ASSERT_EQ(settings->GetRows().size(), 1u);
    VornStateEntry* saved = settings->GetShownState();
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(settings->GetRows()[0].button->GetOn());
    // Adding the states and the setting may have marked the planet modified. Clearing the flag
    // here ties the later checks to the slider and to apply.
    globalCore->SetModified(false);

    ClickTrack(blender->GetSliders()[0]);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Apply()->GetOn(); }, EffectWaitMs)) << "apply lights";
    EXPECT_TRUE(blender->IsPending());
    EXPECT_GT(blender->GetSliders()[0]->GetValue(), 0.25);
    EXPECT_FALSE(settings->GetRows()[0].button->GetOn()) << "the settings panel lets go of its selection";
    EXPECT_EQ(settings->GetShownState(), saved) << "its texts stay shown";
    EXPECT_TRUE(settings->GetTitleField()->IsEditable());
    EXPECT_EQ(FieldText(settings->GetTitleField()), "Untitled");
    EXPECT_DOUBLE_EQ(WorldWeight("Summer"), 0.25) << "the world waits for apply";
    EXPECT_FALSE(globalCore->IsModified());

    // Where the click puts the knob depends on the layout, so the value is read back instead of
    // being calculated, and the world must receive exactly this value.
    const double moved = blender->GetSliders()[0]->GetValue();
    ClickAt(ScreenCentre(Apply()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !blender->IsPending(); }, EffectWaitMs));
    // Pumps on after the pending state ends, so that late events are handled before the world, the
    // button and the busy count are checked.
    EmbeddedArvelle::Pump(50);
    EXPECT_DOUBLE_EQ(WorldWeight("Summer"), moved);
    EXPECT_DOUBLE_EQ(WorldWeight("Winter"), 0.5);
    EXPECT_FALSE(Apply()->GetOn());
    EXPECT_TRUE(globalCore->IsModified()) << "a changed weight changes the planet";
    EXPECT_EQ(app->GetBusyCount(), 0);

    // The world moves elsewhere; a second press has nothing to apply.
    globalCore->SetSceneStateValues({{"Summer", 0, 0.125}});
    ClickAt(ScreenCentre(Apply()));
    // The press should change nothing, so there is no effect to wait for. The sent input is worked
    // through first, and the extra pumping gives a wrong application time to show.
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_DOUBLE_EQ(WorldWeight("Summer"), 0.125);
}

TEST_F(Blender, PerturbStaysWithinTenthAndClampsAtTheEnds)
{
    // Two weights start close to the ends: a step of 0.1 up from 0.98 would give 1.08 and must
    // stop at 1.0, and one down from 0.03 would give -0.07 and must stop at 0.0.
    WorldStates({{"High", 0, 0.98}, {"Low", 0, 0.03}, {"Middle", 0, 0.5}});
    // A fixed seed makes the random steps the same on every run.
    vornsrand48(41);
    ClickAt(ScreenCentre(blender->GetButton(BlendOMatic::PerturbId)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return Apply()->GetOn(); }, EffectWaitMs));
    std::vector<double> before = SliderValues();
    EXPECT_NE(before, (std::vector<double>{0.98, 0.03, 0.5})) << "the button perturbs";
    bool reachedTop = false;
    bool reachedBottom = false;
    // Steps add up from round to round, so each round is compared with the one before it and not
    // with the starting weights. The many rounds give the values time to reach both ends.
    for (int round = 0; round < 300; ++round)
    {
        blender->Perturb(BlendOMatic::PerturbAmount);
        const std::vector<double> after = SliderValues();
        for (size_t i = 0; i < after.size(); ++i)
        {
            ASSERT_GE(after[i], 0.0);
            ASSERT_LE(after[i], 1.0);
            // Clamping can only shorten a step, so the limit holds at the ends too, while wrapping
            // 1.08 round to 0.08 would break it. The 1e-9 allows for rounding.
            EXPECT_LE(std::abs(after[i] - before[i]), BlendOMatic::PerturbAmount + 1e-9);
            reachedTop = reachedTop || after[i] == 1.0;
            reachedBottom = reachedBottom || after[i] == 0.0;
        }
        before = after;
    }
    EXPECT_TRUE(reachedTop && reachedBottom) << "values past the ends are clamped, not wrapped";
    EXPECT_DOUBLE_EQ(WorldWeight("High"), 0.98) << "perturbing does not apply";

    vornsrand48(7);
    // A braced list is evaluated from left to right, so these are the first three draws after the
    // seed, in slider order. Seeding again with 7 lets the button repeat them; an extra draw or
    // another order would not match.
    const std::vector<double> expected{vorndrand48(), vorndrand48(), vorndrand48()};
    vornsrand48(7);
    ClickAt(ScreenCentre(blender->GetButton(BlendOMatic::RandomiseId)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return SliderValues() == expected; }, EffectWaitMs))
        << "randomise draws each slider from the core's random source";
    EXPECT_TRUE(Apply()->GetOn());
}

TEST_F(Blender, RecalledSettingMovesSlidersAndLightsApplyOnlyWhenItDiffers)
{
    WorldStates({{"Summer", 0, 0.25}, {"Winter", 0, 0.5}});
    // Lights apply first, so that the recall below has to turn it off and cannot pass on a button
    // that was never on.
    blender->Randomise();
    ASSERT_TRUE(Apply()->GetOn());

    // The records come in the opposite order to the rows, so the values only land correctly if
    // they are matched by name.
    blender->ShowSceneState({{"Winter", 0, 0.5}, {"Summer", 0, 0.25}});
    EXPECT_FALSE(Apply()->GetOn()) << "the world already holds it";
    EXPECT_FALSE(blender->IsPending());
    EXPECT_EQ(SliderValues(), (std::vector<double>{0.25, 0.5}));

    // Covers three cases at once: Gone has no row and is skipped, the second Summer replaces 0.75
    // with 0.875, and Winter is not mentioned and keeps its 0.5.
    blender->ShowSceneState({{"Summer", 0, 0.75}, {"Gone", 0, 0.1}, {"Summer", 0, 0.875}});
    EXPECT_TRUE(Apply()->GetOn());
    EXPECT_TRUE(blender->IsPending());
    EXPECT_EQ(SliderValues(), (std::vector<double>{0.875, 0.5})) << "the last record of a name wins";
    EXPECT_DOUBLE_EQ(WorldWeight("Summer"), 0.25) << "recalling does not apply";
}

TEST_F(Blender, ScrollBarMovesNamesAndSlidersTogether)
{
    std::vector<SceneState> states;
    // Ten rows with weights from 0.0 to 0.9 make a list meant to be taller than the column, so
    // that there is something to scroll.
    for (int i = 0; i < 10; ++i)
        states.push_back({"State " + std::to_string(i), 0, i / 10.0});
    WorldStates(states);
    VornScrollBar* bar = blender->GetScrollBar();
    ASSERT_EQ(bar->GetRange(), 10.0 * blender->GetRowHeight());
    // Six pixels below the top of the tab, so that the press takes hold of the tab itself and not
    // the track around it.
    const wxPoint tab = bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, bar->GetTabPosition() + 6));
    PointerTo(tab);
    wxUIActionSimulator().MouseDown();
    // Moves by the full height of the bar, so the drag does not depend on the size of the tab. The
    // checks below use whatever value results.
    PointerTo(tab + wxPoint(0, bar->GetClientSize().y));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return bar->GetValue() > 0.0; }, EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    // The bar's value is in pixels and is cut to a whole number. At a row height of 20, a value of
    // 35.6 gives an offset of 35 and puts row 3 at y 25.
    const int offset = static_cast<int>(bar->GetValue());
    for (size_t i = 0; i < states.size(); ++i)
    {
        const int y = static_cast<int>(i) * blender->GetRowHeight() - offset;
        EXPECT_EQ(blender->GetSliders()[i]->GetPosition().y, y) << i;
        EXPECT_EQ(blender->GetNameBoxes()[i]->GetPosition().y, y) << i;
    }
    EXPECT_FALSE(Apply()->GetOn()) << "scrolling changes no slider";

    blender->RefreshFromCore();
    // The bar was scrolled above, so a first row at 0 shows that the rebuild dropped the old
    // offset.
    EXPECT_EQ(blender->GetSliders()[0]->GetPosition().y, 0) << "a rebuild starts at the top";
    EXPECT_EQ(blender->GetNameBoxes()[0]->GetPosition().y, 0);
}

TEST_F(Blender, DisabledWhileRenderingAndPaintsItsFrame)
{
    WorldStates({{"Summer", 0, 0.25}});
    BUIInterfaceFrame* frame = browse->GetInterfaceFrame();
    // One call on the frame has to both hide the blender and disable its controls, and the
    // opposite call has to undo both.
    frame->EnableBlender(false);
    EXPECT_FALSE(blender->IsShown());
    EXPECT_FALSE(Apply()->IsEnabled());
    EXPECT_FALSE(blender->GetSliders()[0]->IsEnabled());
    frame->EnableBlender(true);
    EXPECT_TRUE(blender->IsShown());
    EXPECT_TRUE(Apply()->IsEnabled());
    EXPECT_TRUE(blender->GetSliders()[0]->IsEnabled());

    // Compared only after the blender is shown again, since a hidden window paints nothing.
    EXPECT_EQ(FrameMismatch(blender, "bui_blender_frame_top.sts", "bui_blender_frame.sts"), "")
        << "the heading on top, the screen right under it";
}
