// The browse settings panel in the running program under Xvfb: saved scene
// states added and removed with the real pointer, numbered, scrolled,
// renamed with the keyboard (every real change marking the planet changed,
// as the settings are saved with it), and recalled onto the blender, which
// applies them to the world.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "BrowseModeTest.h"
#include "PanelFramePaint.h"
#include "RealPointer.h"
#include "TextFit.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSliderA.h"
#include "VornUI/VornTextRadioButton.h"
#include "browse/MenuPanel.h"
#include "browse/VornLogEntry.h"
#include "browse/VornStateEntry.h"
#include "browse/panels/BlendOMatic.h"
#include "browse/panels/VornLogPanelWidget.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "shell/ApplicationData.h"
#include "shell/MainAppWindow.h"
#include "shell/VornApp.h"

using realpointer::ClickAt;
using realpointer::PointerTo;
using realpointer::ScreenCentre;

namespace
{
using SettingsWidget = VornSettingsPanelWidget;

// Returns the box's text by value, since GetText hands it back through a reference and could not
// stand inside an EXPECT_EQ. A template, because the single-line title and number fields and the
// multi-line description field are different types.
template <class Box>
std::string Text(Box* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// Holds the running program's settings panel with one world state name and mark kept per change:
// tests start from a world without scene states, and TearDown takes back what they put into the
// shared core and application data.
class SettingsPanel : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A fatal assertion in the base SetUp merely returns from that function, so without this
        // check the lines below would go on with a browse pointer that may not be set.
        if (HasFatalFailure())
            return;
        panel = browse->GetSettingsPanel();
        ASSERT_NE(panel, nullptr);
        // The tests index States() from 0 and expect Add and Remove to start disabled, which holds
        // just when neither the core nor the application carries states from before.
        ASSERT_EQ(globalCore->SceneStateCount(), 0) << "the world has no named states of its own";
        ASSERT_TRUE(States().empty());
        // Read before the test changes anything; TearDown puts this value back.
        wasModified = globalCore->IsModified();
        main->GetFrame()->Raise();
        browse->GetMenuPanel()->ShowSettingsPanel(true);
        // The tests press real screen positions, so the panel has to be on the screen before the
        // first click is sent.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
    }

    // GoogleTest runs this after a failed assertion too, so it works from the recorded names
    // instead of counting on a test to have finished. The core and the list are emptied before
    // RefreshPanels, so that the panels rebuild from the emptied data, and the modified mark is
    // restored after those changes.
    void TearDown() override
    {
        for (const std::string& name : added)
            globalCore->RemoveSceneState(name);
        States().clear();
        browse->RefreshPanels();
        browse->GetMenuPanel()->ShowDefaultPanel(true);
        globalCore->SetModified(wasModified);
        app->ResetBusy();
    }

    // A reference to the application's own list, not a copy. Clearing it or pushing into it here
    // changes what the panel will read, but the panel's rows stay as they were until a refresh or
    // rebuild.
    std::vector<std::unique_ptr<VornStateEntry>>& States() { return app->GetApplicationData().SceneStates(); }

    // Puts named states with their weights into the core. A name is recorded after its append
    // succeeded, so TearDown removes just what went in, and the closing refresh is what lets Add
    // and Remove become enabled.
    void WorldStates(const std::vector<SceneState>& states)
    {
        for (const SceneState& state : states)
        {
            ASSERT_TRUE(globalCore->AppendSceneState(state));
            added.push_back(state.name);
        }
        browse->RefreshPanels();
    }

    // Sends the click and checks nothing; a caller waits for the effect it expects with PumpUntil.
    void Press(wxWindow* control) { realpointer::ClickOn(control); }

    // The count is the number of settings expected afterwards, not the number to add:
    // AddByButton(2) needs one to exist already. An ASSERT in a helper leaves just the helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void AddByButton(size_t count)
    {
        Press(panel->GetButton(SettingsWidget::AddId));
        // The new state is shown on the blender and the view redrawn before
        // the wait looks again: seconds on a loaded machine.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return States().size() == count; }, EffectWaitMs));
    }

    // Here too the count is what must be left: with three settings, RemoveByButton(2) takes one
    // away.
    void RemoveByButton(size_t count)
    {
        Press(panel->GetButton(SettingsWidget::RemoveId));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return States().size() == count; }, EffectWaitMs));
    }

    // The ids of the pressed state buttons.
    std::vector<int> Pressed() const
    {
        std::vector<int> on;
        // Rows out of view have no button, so a pressed row that is scrolled away is missing from
        // the result. An empty result therefore means that no row in view is pressed.
        for (const SettingsWidget::Row& row : panel->GetRows())
            if (row.button != nullptr && row.button->GetOn())
                on.push_back(row.id);
        return on;
    }

    // A button for every row in view, at its row's place under the scroll
    // offset, and none for the rows out of view.
    void ExpectRowsInStep() const
    {
        const auto& rows = panel->GetRows();
        // The scroll bar counts in pixels, so its page is the height of the visible part of the
        // list.
        const int page = static_cast<int>(panel->GetScrollBar()->GetPage());
        for (size_t i = 0; i < rows.size(); ++i)
        {
            EXPECT_EQ(rows[i].row, static_cast<int>(i));
            // With 30-pixel rows and an offset of 15, row 0 lies at -15 and still shows its lower
            // half, while row 6 lies at 165, inside a page of 195.
            const int y = static_cast<int>(i) * panel->GetRowHeight() - panel->GetScrollOffset();
            // Both comparisons are strict: a row that ends exactly at 0 or starts exactly at the
            // page's end shows no pixel and must have no button.
            const bool inView = y + panel->GetRowHeight() > 0 && y < page;
            // Fatal, because the position check below would otherwise go through a null button.
            ASSERT_EQ(rows[i].button != nullptr, inView) << "row " << i;
            if (inView)
                EXPECT_EQ(rows[i].button->GetPosition().y, y) << "row " << i;
        }
    }

    // With no state shown the title field carries a fixed placeholder text. It must not be
    // editable then, or typing would have no state to go into.
    void ExpectNothingShown() const
    {
        EXPECT_EQ(panel->GetShownState(), nullptr);
        EXPECT_EQ(Text(panel->GetTitleField()), SettingsWidget::NothingShown);
        EXPECT_EQ(Text(panel->GetDescriptionField()), "");
        EXPECT_FALSE(panel->GetNumberField()->IsShown());
        EXPECT_FALSE(panel->GetTitleField()->IsEditable());
        EXPECT_FALSE(panel->GetDescriptionField()->IsEditable());
    }

    // The default planet again, without scene states or saved settings.
    void FreshWorld()
    {
        // The settings belong to the application, not to the core, so they are emptied here apart
        // from the planet being loaded.
        States().clear();
        // The loaded planet does not hold the names recorded so far, so TearDown must not try to
        // remove them.
        added.clear();
        globalCore->SetModified(false);
        app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx");
        // Loading is done from the default planet's file; the empty name keeps that file from
        // standing as the planet's own, and the title is then updated to match.
        app->SetPlanetFileName("");
        app->UpdateWindowTitle();
        // The mark read in SetUp belonged to the world just replaced, so TearDown is to leave the
        // new one unmarked.
        wasModified = false;
        EXPECT_EQ(globalCore->SceneStateCount(), 0);
    }

    SettingsWidget* panel = nullptr;
    // Names that WorldStates put into the core and TearDown removes. A test that removes them
    // itself, or loads another planet, has to clear this list.
    std::vector<std::string> added;
    bool wasModified = false;
};
} // namespace

// Whether the two buttons are enabled follows the world's named states, not the number of saved
// settings: one state, "Summer", enables Remove as well, though there is no setting to remove yet.
TEST_F(SettingsPanel, AddAndRemoveNeedAWorldWithSceneStates)
{
    browse->RefreshPanels();
    EXPECT_FALSE(panel->GetButton(SettingsWidget::AddId)->IsEnabled());
    EXPECT_FALSE(panel->GetButton(SettingsWidget::RemoveId)->IsEnabled());
    ExpectNothingShown();
    WorldStates({{"Summer", 0, 0.5}});
    EXPECT_TRUE(panel->GetButton(SettingsWidget::AddId)->IsEnabled());
    EXPECT_TRUE(panel->GetButton(SettingsWidget::RemoveId)->IsEnabled());
    globalCore->RemoveSceneState("Summer");
    // The state was already removed by hand, so its name is dropped before TearDown would remove
    // it again.
    added.clear();
    browse->RefreshPanels();
    EXPECT_FALSE(panel->GetButton(SettingsWidget::AddId)->IsEnabled()) << "the next refresh follows the world";
}

TEST_F(SettingsPanel, AddedStatesAreNumberedInTwoDigitsAndShown)
{
    // ClearApplicationData below empties more than the settings, so the test first makes sure that
    // no render jobs or log entries of the running program would be lost.
    ASSERT_TRUE(app->GetApplicationData().RenderJobs().empty());
    ASSERT_TRUE(app->GetApplicationData().LogEntries().empty());
    // Numbering from the first id again.
    app->GetApplicationData().ClearApplicationData();
    WorldStates({{"Summer", 0, 0.25}, {"Winter", 0, 0.75}});
    // Cleared after the world states went in, so that the mark seen next can come from the button
    // alone.
    globalCore->SetModified(false);
    ASSERT_NO_FATAL_FAILURE(AddByButton(1));
    EXPECT_TRUE(globalCore->IsModified()) << "a new setting changes the planet";
    VornStateEntry* first = States()[0].get();
    EXPECT_EQ(first->label, "01");
    EXPECT_EQ(first->title, "Untitled");
    EXPECT_EQ(first->description, "Enter Description Here....");
    // A setting keeps one name and weight for each of the world's two states, in the world's
    // order, so index 1 is "Winter".
    ASSERT_EQ(first->values.size(), 2u);
    EXPECT_EQ(first->values[1].name, "Winter");
    EXPECT_DOUBLE_EQ(first->values[1].weight, 0.75) << "the world's weights when it was added";
    EXPECT_EQ(panel->GetShownState(), first);
    EXPECT_TRUE(panel->GetNumberField()->IsShown());
    EXPECT_EQ(Text(panel->GetNumberField()), "01");
    EXPECT_EQ(Text(panel->GetTitleField()), "Untitled");
    EXPECT_EQ(Text(panel->GetDescriptionField()), "Enter Description Here....");
    EXPECT_TRUE(panel->GetTitleField()->IsEditable());
    EXPECT_EQ(Pressed(), std::vector<int>{first->id});

    ASSERT_NO_FATAL_FAILURE(AddByButton(2));
    // Calling AddState directly spares the pointer and the waits. Going on to ten covers both
    // sides of the padding: 9 becomes "09" while 10 already has two digits.
    for (size_t count = 3; count <= 10; ++count)
        panel->AddState();
    ASSERT_EQ(States().size(), 10u);
    EXPECT_EQ(States()[8]->label, "09");
    EXPECT_EQ(States()[9]->label, "10");
    // Pressed() sees rows in view only. Since 6.5 rows fit, the tenth would have no button at
    // offset 0, so this also shows that adding scrolled the list down to it.
    EXPECT_EQ(Pressed(), std::vector<int>{States()[9]->id}) << "the newest is pressed";
    EXPECT_EQ(panel->GetRows().size(), 10u);
    ExpectRowsInStep();
}

TEST_F(SettingsPanel, RemovingShowsTheNeighbourOrNothing)
{
    WorldStates({{"Summer", 0, 0.25}});
    for (size_t count = 1; count <= 3; ++count)
        ASSERT_NO_FATAL_FAILURE(AddByButton(count));
    // Ids are kept because positions shift with each removal: the second setting starts at index 1
    // and ends at index 0.
    const int first = States()[0]->id;
    const int second = States()[1]->id;
    globalCore->SetModified(false);

    // Adding left the third setting shown, so it is the one that goes, and index 1 is now the end
    // of the list.
    ASSERT_NO_FATAL_FAILURE(RemoveByButton(2));
    EXPECT_EQ(panel->GetShownState(), States()[1].get()) << "the last went: the one before it is shown";
    EXPECT_EQ(panel->GetShownState()->id, second);
    EXPECT_EQ(Pressed(), std::vector<int>{second});
    EXPECT_TRUE(globalCore->IsModified()) << "the settings are saved with the planet: a removal changes it";

    // Removing the first moves the second up a row.
    Press(panel->GetRows()[0].button);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetShownState() == States()[0].get(); }, EffectWaitMs));
    ASSERT_NO_FATAL_FAILURE(RemoveByButton(1));
    EXPECT_EQ(States()[0]->id, second);
    EXPECT_EQ(panel->GetShownState(), States()[0].get());
    ExpectRowsInStep();
    // If the two ids were equal, finding the second one at index 0 would not prove that the first
    // was removed.
    EXPECT_NE(second, first);

    ASSERT_NO_FATAL_FAILURE(RemoveByButton(0));
    ExpectNothingShown();
    EXPECT_TRUE(panel->GetRows().empty());
    EXPECT_EQ(panel->GetScrollBar()->GetRange(), 0.0);
    globalCore->SetModified(false);
    // The button can still be pressed with no settings left, because the world has "Summer".
    Press(panel->GetButton(SettingsWidget::RemoveId));
    // The list is empty before and after the press, so there is no change to wait for; the loop
    // runs for a fixed time to let the click be handled.
    EmbeddedArvelle::Pump(50);
    ExpectNothingShown();
    EXPECT_FALSE(globalCore->IsModified()) << "nothing removed, nothing changed";
}

TEST_F(SettingsPanel, SevenRowsScrollByHalfARow)
{
    WorldStates({{"Summer", 0, 0.25}});
    // Seven is the smallest number of rows that does not fit into a page of 6.5, so the bar has
    // just half a row to travel.
    for (int i = 0; i < 7; ++i)
        panel->AddState();
    VornScrollBar* bar = panel->GetScrollBar();
    const int row = panel->GetRowHeight();
    EXPECT_EQ(bar->GetRange(), 7.0 * row);
    EXPECT_EQ(bar->GetPage(), 6.5 * row);
    // Takes hold a few pixels inside the tab, halfway across the bar.
    const wxPoint tab = bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, bar->GetTabPosition() + 6));
    // The drag is as long as the whole bar, further than the tab can travel, so the value has to
    // stop at its upper end.
    realpointer::DragOn(bar, tab, tab + wxPoint(0, bar->GetClientSize().y));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return bar->GetValue() > 0.0; }, EffectWaitMs));
    // The wait above ends at the first movement; the remaining steps of the drag need this time to
    // arrive before the end value is read.
    EmbeddedArvelle::Pump(50);
    EXPECT_NEAR(bar->GetValue(), 0.5 * row, 0.5) << "7 rows less the 6.5 in view (15 pixels for 30-pixel rows)";
    EXPECT_EQ(panel->GetScrollOffset(), static_cast<int>(bar->GetValue()));
    ExpectRowsInStep();

    // Rebuilding starts the panel anew even though the list has not changed: the scroll offset,
    // the shown state and the pressed button are dropped.
    panel->RebuildFromStates();
    EXPECT_EQ(panel->GetScrollOffset(), 0);
    ExpectRowsInStep();
    ExpectNothingShown();
    EXPECT_TRUE(Pressed().empty());
}

// A planet file may carry as many settings as the reader takes (100,000 in
// a few kilobytes): only the rows in view get a button, so the panel is
// built at once, and a row scrolled into view is pressed as any other.
TEST_F(SettingsPanel, AsManySettingsAsAFileHoldsMakeOnlyTheRowsInView)
{
    WorldStates({{"Summer", 0, 0.25}});
    // The entries go straight into the list, past AddState, which would update the panel for each
    // one. The panel learns of them at the single refresh after the loop.
    for (int i = 0; i < ApplicationData::MaxSceneStates; ++i)
    {
        auto state = std::make_unique<VornStateEntry>();
        // Ids come from the application's counter, as Pressed() and the panel's rows tell settings
        // apart by id.
        state->id = app->GetApplicationData().TakeSceneStateId();
        state->label = std::to_string(i + 1);
        States().push_back(std::move(state));
    }
    browse->RefreshPanels();
    const auto& rows = panel->GetRows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(ApplicationData::MaxSceneStates));
    EXPECT_EQ(panel->GetScrollBar()->GetRange(), static_cast<double>(panel->GetRowHeight()) * rows.size());
    ExpectRowsInStep();

    VornScrollBar* bar = panel->GetScrollBar();
    // The largest scroll value is range less page, which puts the last row at the bottom edge.
    // ScrollStates is called after setting the value to bring the rows in step with the bar.
    bar->SetValue(bar->GetRange() - bar->GetPage());
    panel->ScrollStates();
    ExpectRowsInStep();
    // A reference into the panel's rows, so last.button shows the button being dropped and made
    // again as the list scrolls. It must not be used once the row has been removed further down.
    const SettingsWidget::Row& last = rows.back();
    ASSERT_NE(last.button, nullptr);
    Press(last.button);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetShownState() == States().back().get(); },
                                           EffectWaitMs));
    EXPECT_EQ(Pressed(), std::vector<int>{last.id});
    // Six figures are shown whole: in the number field, and on the buttons
    // clear of their right edge, which looks as it does beside "1".
    const std::string number = States().back()->label;
    EXPECT_EQ(Text(panel->GetNumberField()), number);
    EXPECT_TRUE(textfit::ShowsWhole(panel->GetNumberField(), number));
    const auto rightEdgeOf = [](VornTextRadioButton* button) {
        const wxImage painted = imagepixels::Painted(button);
        return painted.GetSubImage(wxRect(painted.GetWidth() - 4, 0, 4, painted.GetHeight()));
    };
    // The row above the last is taken because the last is pressed, and a pressed button could not
    // be compared with the unpressed one of row 0.
    const wxImage longEdge = rightEdgeOf(rows[rows.size() - 2].button);

    // Scrolled away and back, the row's new button is still the pressed one.
    bar->SetValue(0.0);
    panel->ScrollStates();
    EXPECT_EQ(last.button, nullptr);
    const wxImage shortEdge = rightEdgeOf(rows[0].button);
    // std::equal below reads as many bytes from the second image as from the first, so the sizes
    // must match. An image holds three bytes, red, green and blue, for each pixel.
    ASSERT_EQ(longEdge.GetSize(), shortEdge.GetSize());
    EXPECT_TRUE(std::equal(longEdge.GetData(), longEdge.GetData() + longEdge.GetWidth() * longEdge.GetHeight() * 3,
                           shortEdge.GetData()))
        << "the number " << rows.size() - 1 << " reaches the button's edge";
    bar->SetValue(bar->GetRange() - bar->GetPage());
    panel->ScrollStates();
    // The earlier button object is gone, so the pressed look must come from the panel's own record
    // of the shown state.
    EXPECT_EQ(Pressed(), std::vector<int>{last.id});

    // Removing the last brings the row above it into view, pressed.
    const size_t before = States().size();
    ASSERT_NO_FATAL_FAILURE(RemoveByButton(before - 1));
    ExpectRowsInStep();
    EXPECT_EQ(panel->GetShownState(), States().back().get());
    EXPECT_EQ(Pressed(), std::vector<int>{States().back()->id});
}

TEST_F(SettingsPanel, TitleAndDescriptionEditsGoIntoTheShownState)
{
    WorldStates({{"Summer", 0, 0.25}});
    ASSERT_NO_FATAL_FAILURE(AddByButton(1));
    // The second setting is now the shown one, so the typed title must land in States()[1].
    ASSERT_NO_FATAL_FAILURE(AddByButton(2));
    globalCore->SetModified(false);
    realpointer::TypeInto(panel->GetTitleField(), "Deep winter");
    EXPECT_EQ(States()[1]->title, "Deep winter");
    EXPECT_TRUE(globalCore->IsModified()) << "the settings are saved with the planet: a new title changes it";
    globalCore->SetModified(false);
    realpointer::TypeInto(panel->GetTitleField(), "Deep winter");
    EXPECT_FALSE(globalCore->IsModified()) << "the same title again changes nothing";

    // Typed text not yet committed follows its state when another is shown.
    panel->GetDescriptionField()->SetText("Snow on the peaks", false);
    // Showing another row is what commits the waiting text; it must go to the setting it was typed
    // for, not to the one being shown next.
    Press(panel->GetRows()[0].button);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->GetShownState() == States()[0].get(); }, EffectWaitMs));
    EXPECT_EQ(States()[1]->description, "Snow on the peaks");
    EXPECT_TRUE(globalCore->IsModified()) << "so does a new description";
    globalCore->SetModified(false);
    // The field now holds the first setting's own description, so committing it writes nothing new
    // and must leave the mark down.
    panel->CommitDescription();
    EXPECT_FALSE(globalCore->IsModified()) << "the shown description committed as it stands";
    EXPECT_EQ(Text(panel->GetTitleField()), "Untitled");

    // The comparison gives back text about what differs, so an empty string means that the frame
    // pictures match.
    EXPECT_EQ(FrameMismatch(panel, "stngs_frame_top.sts", "stngs_frame.sts"), "");

    Press(panel->GetButton(SettingsWidget::CloseId));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !panel->IsShown(); }, EffectWaitMs));
    EXPECT_EQ(browse->GetMenuPanel()->GetCurrent(), browse->GetMenuPanel()->GetPanel(MenuPanel::Default));
}

// A load replaces the application's list under the panel: an edit finished
// afterwards, or a removal, must not reach the setting that went with it.
TEST_F(SettingsPanel, EditsAfterTheListWasReplacedReachNoState)
{
    WorldStates({{"Summer", 0, 0.25}});
    ASSERT_NO_FATAL_FAILURE(AddByButton(1));
    ASSERT_NE(panel->GetShownState(), nullptr);
    // The list owns its entries through unique_ptr, so clearing it destroys the setting the panel
    // was showing; a pointer to it kept by the panel must not be followed any more.
    States().clear();
    globalCore->SetModified(false);
    panel->GetDescriptionField()->SetText("Lost words", false);
    // The three ways by which the panel would write to or remove its shown setting are tried in
    // turn, without a refresh in between.
    panel->CommitDescription();
    panel->CommitTitle();
    panel->RemoveSelectedState();
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_EQ(panel->GetShownState(), nullptr);
    EXPECT_EQ(panel->GetRows().size(), 1u) << "the rows wait for the refresh that follows a load";
    browse->RefreshPanels();
    EXPECT_TRUE(panel->GetRows().empty());
    ExpectNothingShown();
}

// Two named states over an object of the world: a setting saved at full
// summer is recalled on the blender, which shows it, and applied.
TEST_F(SettingsPanel, RecalledSettingIsAppliedThroughTheBlender)
{
    FunContext* ctx = globalCore->BaseFunContext();
    ParamObj* object = nullptr;
    int index = -1;
    // Looks for the first parameter of type double on an object other than the planet. Both loops
    // also stop once object is set, so index belongs to that object. Entries that are no ParamObj
    // give null from the cast and are skipped.
    for (int i = 0; i < globalCore->WorldObjects().Count() && object == nullptr; ++i)
    {
        auto* candidate = dynamic_cast<ParamObj*>(globalCore->WorldObjects().GetAt(i));
        if (candidate == nullptr || candidate == dynamic_cast<ParamObj*>(globalCore->PlanetObject()))
            continue;
        for (int p = 0; p < candidate->NumParams() && object == nullptr; ++p)
            if (candidate->GetParam(p)->Type() == PT_DOUBLE)
            {
                object = candidate;
                index = p;
            }
    }
    ASSERT_NE(object, nullptr) << "the default world has an object with a number besides the planet";
    // The test defines a base state of its own, which must not replace one the object already had.
    ASSERT_FALSE(object->HasBaseState());
    Param* param = object->GetParam(index);
    const double base = param->GetDouble(ctx);
    // The order matters: the base is recorded first, then the value is changed and recorded as
    // "Summer", and then the object goes back to its base, so the test starts with the number at
    // base.
    object->DefineBaseState();
    param->Set(base + 0.5, ctx);
    // Read back instead of computed, so the later comparison uses the value the parameter really
    // took.
    const double summer = param->GetDouble(ctx);
    ASSERT_NE(summer, base);
    object->DefineNamedState("Summer");
    object->RevertToBaseState();
    WorldStates({{"Summer", 0, 1.0}, {"Winter", 0, 0.0}});

    ASSERT_NO_FATAL_FAILURE(AddByButton(1));
    // The setting was saved at weight 1.0. Taking the world to 0.0 makes the recall visible, as
    // the slider has to move from 0 to 1.
    globalCore->SetSceneStateValues({{"Summer", 0, 0.0}});
    browse->RefreshPanels();
    BlendOMatic* blender = browse->GetBlendOMatic();
    ASSERT_DOUBLE_EQ(blender->GetSliders()[0]->GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(param->GetDouble(ctx), base);

    Press(panel->GetRows()[0].button);
    // Recalling moves the sliders and leaves the blender pending; the world follows when Apply is
    // pressed.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return blender->IsPending(); }, EffectWaitMs));
    EXPECT_DOUBLE_EQ(blender->GetSliders()[0]->GetValue(), 1.0);
    EXPECT_TRUE(blender->GetButton(BlendOMatic::ApplyId)->GetOn());
    EXPECT_DOUBLE_EQ(param->GetDouble(ctx), base) << "recalling alone leaves the world";

    Press(blender->GetButton(BlendOMatic::ApplyId));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !blender->IsPending(); }, EffectWaitMs));
    // The blended value is the result of arithmetic with the weight, so a tiny rounding difference
    // is allowed.
    EXPECT_NEAR(param->GetDouble(ctx), summer, 1e-12) << "the object at full summer";

    // A fresh world drops the object's states.
    FreshWorld();
}

// A jump to a log entry brings the entry's world back: the blender shows
// its weights and the settings panel lets go of what it showed.
TEST_F(SettingsPanel, JumpToALogEntryRebuildsBlenderAndSettings)
{
    WorldStates({{"Summer", 0, 0.25}});
    VornLogPanelWidget* log = browse->GetLogPanel();
    ASSERT_TRUE(app->GetApplicationData().LogEntries().empty());
    // Logs the world while "Summer" stands at 0.25, the weight the jump has to bring back.
    ASSERT_TRUE(log->AddEntry(100));
    ASSERT_NO_FATAL_FAILURE(AddByButton(1));
    // Moves the world away from the logged weight. The core is changed directly, so the blender
    // has to be refreshed by hand to show 0.75.
    globalCore->SetSceneStateValues({{"Summer", 0, 0.75}});
    BlendOMatic* blender = browse->GetBlendOMatic();
    blender->RefreshFromCore();
    ASSERT_DOUBLE_EQ(blender->GetSliders()[0]->GetValue(), 0.75);
    ASSERT_NE(panel->GetShownState(), nullptr);
    globalCore->SetModified(false);

    // Called directly, not through the pointer, so the results are checked without waiting.
    log->JumpToSelectedEntry();
    ASSERT_EQ(blender->GetSliders().size(), 1u);
    EXPECT_DOUBLE_EQ(blender->GetSliders()[0]->GetValue(), 0.25) << "the logged world's weight";
    EXPECT_FALSE(blender->IsPending());
    ExpectNothingShown();
    EXPECT_EQ(panel->GetRows().size(), 1u) << "the saved settings stay";

    // Other tests demand an empty log at their start, so the entry is taken out and the log panel
    // rebuilt before the fresh world is loaded.
    app->GetApplicationData().LogEntries().clear();
    log->RebuildFromLog();
    FreshWorld();
}
