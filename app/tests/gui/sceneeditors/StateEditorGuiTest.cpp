// The scene-state editor in the running program, under Xvfb: opened from
// the Editors menu, states defined, added, blended, reverted, renamed and
// deleted through its pop-up menu, tables and buttons with the real
// pointer and keyboard, saved settings added, shown and edited, and the
// name checks that keep an empty or repeated state name out.
#include "EditModeTest.h"

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/uiaction.h>

#include "DialogDriving.h"
#include "RealPointer.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeExpandToggle.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/MUITreePopControl.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/MonsterScrollBar.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollWindow.h"
#include "browse/VornStateEntry.h"
#include "edit/panels/VornMUITopWindow.h"
#include "log/DetailsWidget.h"
#include "sceneeditors/StateSliderList.h"
#include "sceneeditors/StateSliderScrollBar.h"
#include "sceneeditors/VornMUIStateEdit.h"
#include "shell/ApplicationData.h"
#include "services/GlobalAssets.h"
#include "shell/VornTextEntryDialog.h"

namespace
{
constexpr unsigned SphereId = 0x20001;
const char* const StateSystem = "BUI State System";
// What the details' title box shows while no setting is selected. It cannot be edited then.
const char* const NoSetting = "No Settings Selected";

// Looks through the toolkit's top-level windows, since the dialog is made inside the editor and no
// pointer to it reaches the tests. Hidden dialogs are passed over, so one that has been answered
// counts as gone.
VornTextEntryDialog* NameDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<VornTextEntryDialog*>(window); dialog != nullptr && dialog->IsShown())
            return dialog;
    return nullptr;
}

// A cell without a VornEdit reads as an empty string. That includes rows scrolled out of view,
// which have no boxes, so such a row must be brought into view before its text is checked.
std::string TextInCell(VornMonsterBox* table, int row, int column)
{
    std::string text;
    if (auto* box = dynamic_cast<VornEdit*>(table->GetRowColumn(row, column)))
        box->GetText(text);
    return text;
}

std::vector<std::string> ColumnTexts(VornMonsterBox* table, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < table->GetRowCount(); ++row)
        texts.push_back(TextInCell(table, row, column));
    return texts;
}

// Returns copies of the names, so a caller may remove states while going through the result, as
// TearDown does.
std::vector<std::string> CoreStateNames()
{
    std::vector<std::string> names;
    for (const SceneState& state : globalCore->NamedSceneStates())
        names.push_back(state.name);
    return names;
}

// Gives the labels in the order of the rows. With more states than fit, these are only the states
// in view.
std::vector<std::string> SliderLabels(const VornMUIStateEdit* editor)
{
    std::vector<std::string> labels;
    for (const MUITreeSlider* slider : editor->GetSliders())
        labels.push_back(slider->GetRowLabel());
    return labels;
}

// Judges by the colour in the row's table entry, not by the box on the screen. The row must exist,
// since its entry is used without a check.
bool Selected(VornMonsterBox* table, int row)
{
    return table->GetRowColumnEntry(row, 0)->backgroundColour == SkinColour("blue");
}

void ExpectColour(const Color& is, const Color& expected, const char* what)
{
    // A blend of decimal fractions is seldom exact in binary, so the channels are compared with a
    // small tolerance.
    EXPECT_NEAR(is.r, expected.r, 1e-9) << what;
    EXPECT_NEAR(is.g, expected.g, 1e-9) << what;
    EXPECT_NEAR(is.b, expected.b, 1e-9) << what;
}

// Where the program has put the window, on the screen.
wxPoint LaidOutAt(const wxWindow* window)
{
    wxPoint at;
    const wxWindow* w = window;
    // Adds up the positions within each parent and stops at the top-level window, whose client
    // area is then turned into screen coordinates. A cell at (10, 20) in a panel at (5, 100) gives
    // (15, 120) within the window.
    for (; !w->IsTopLevel(); w = w->GetParent())
        at += w->GetPosition();
    return w->ClientToScreen(at);
}

// The toolkit moves windows on the screen some time after the program laid
// them out anew; on a loaded machine a section's toggle was still at its old
// place, under the table that had grown over it, and took no click.
void WaitInPlace(const wxWindow* window)
{
    // Two things must hold: the window has arrived where it was laid out, and it is the topmost
    // one at its centre, so that the click reaches it. A timeout is recorded as a failure, but the
    // caller still goes on.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([window] {
        return window->GetScreenPosition() == LaidOutAt(window) &&
               wxFindWindowAtPoint(realpointer::ScreenCentre(window)) == window;
    }, EffectWaitMs)) << "the window is on the screen where it was laid out";
}

void ClickInPlace(const wxWindow* window)
{
    WaitInPlace(window);
    realpointer::ClickAt(realpointer::ScreenCentre(window));
}

void ClickRow(VornMonsterBox* table, int row, int column = 0) { ClickInPlace(table->GetRowColumn(row, column)); }

// Ends with the click itself and does not run the event loop, which is what AnswerName asks of an
// action that opens the modal name dialog.
void DoubleClickRow(VornMonsterBox* table, int row)
{
    WaitInPlace(table->GetRowColumn(row, 0));
    realpointer::PointerTo(realpointer::ScreenCentre(table->GetRowColumn(row, 0)));
    wxUIActionSimulator().MouseDblClick();
}

std::string Text(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

std::string Text(VornMultiEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// The world, the application's saved settings and their id counter set
// aside for each test (no settings to start with); what a test did to the
// world's states goes with the world put back from its snapshot.
class StateEditor : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        // The flag set stays false on this way out, so TearDown does not put back values that were
        // not saved.
        if (HasFatalFailure())
            return;
        ApplicationData& data = app->GetApplicationData();
        // Moving takes over ownership of the entries. A vector that has been moved from is not
        // promised to be empty, hence the clear that follows.
        savedSettings = std::move(data.SceneStates());
        data.SceneStates().clear();
        // Reading the counter uses up an id, so the value is put back at once: a counter at 9
        // gives 9 and is set to 9 again.
        nextId = data.TakeSceneStateId();
        data.SetNextSceneStateId(nextId);
        world = globalCore->SaveSnapshot();
        objectsBefore = WorldObjectsWithBase();
        // From here on the program's dialogs go to the recorder, where tests can read them, and do
        // not stop the run.
        scoped.emplace(ui);
        // Set only when all that TearDown restores has been saved, and before the next assertions,
        // so a failure in those is still cleaned up.
        set = true;
        ASSERT_TRUE(globalCore->NamedSceneStates().empty()) << "a suite before left named states";
        main->GetFrame()->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return hq->GetTopWindow()->IsShownOnScreen(); }, EffectWaitMs));
    }

    void TearDown() override
    {
        if (set)
        {
            // Editors hold on to states, settings and objects, so they are closed before any of
            // these are replaced.
            hq->CloseEditorsExcept(nullptr);
            EmbeddedArvelle::Pump(30);
            // The snapshot is loaded only when a helper has changed the world. The mode's
            // interface is then refreshed to go with the loaded world.
            if (worldTouched)
            {
                EXPECT_EQ(globalCore->LoadSnapshot(world), 1) << globalCore->FileError();
                main->RefreshModeUI();
            }
            EXPECT_EQ(WorldObjectsWithBase(), objectsBefore) << "the world's objects and base states are back";
            // Tests that append states directly to the core leave worldTouched false, so no
            // snapshot is loaded and their states are removed here by name. After a load this loop
            // normally finds nothing.
            for (const std::string& name : CoreStateNames())
                globalCore->RemoveSceneState(name);
            ApplicationData& data = app->GetApplicationData();
            data.SceneStates() = std::move(savedSettings);
            data.SetNextSceneStateId(nextId);
        }
        // Taken out before the base tear-down and while the recorder still exists. If SetUp
        // returned early the optional is empty, and the reset does nothing.
        scoped.reset();
        EditModeTest::TearDown();
    }

    // The world's object count and how many of them have a base state.
    static std::pair<int, int> WorldObjectsWithBase()
    {
        const TList<Plugged*>& objects = globalCore->WorldObjects();
        int withBase = 0;
        // Objects that are not a ParamObj count only towards the total. Numbers are compared, not
        // pointers, so the check also holds if loading the snapshot makes the objects anew.
        for (int i = 0; i < objects.Count(); ++i)
            if (const auto* object = dynamic_cast<const ParamObj*>(objects.GetAt(i)); object && object->HasBaseState())
                ++withBase;
        return {objects.Count(), withBase};
    }

    // The live list, not a copy: tests fill and alter the saved settings through it, and the
    // editor works on the same entries.
    std::vector<std::unique_ptr<VornStateEntry>>& Settings() { return app->GetApplicationData().SceneStates(); }

    VornMUIStateEdit* Editor() const
    {
        return dynamic_cast<VornMUIStateEdit*>(hq->FindEditor(VornMUIStateEdit::EditorId));
    }

    // The editor opened by the Editors menu's command, standing on the screen.
    VornMUIStateEdit* OpenEditor()
    {
        // The command is only posted, so the editor appears during the wait that follows. If it
        // does not, null is returned and the test's own assertion reports it.
        main->PostCommand(CMD_STATES_EDITOR);
        EmbeddedArvelle::PumpUntil([this] { return Editor() != nullptr && Editor()->IsShownOnScreen(); }, 5000);
        VornMUIStateEdit* editor = Editor();
        if (editor != nullptr)
        {
            editor->Raise();
            EmbeddedArvelle::Pump(50);
        }
        return editor;
    }

    // A sphere in the world and its colour, the parameter a state blends.
    Param* SphereColour()
    {
        // Set before the sphere is created, so the world is restored even if a check below fails.
        worldTouched = true;
        auto* sphere = dynamic_cast<ParamObj*>(globalCore->Create(SphereId));
        // The blend tests rely on the first parameter being a colour. Any other result gives null,
        // which the tests assert against.
        if (sphere == nullptr || sphere->NumParams() == 0 || sphere->GetParam(0)->Type() != PT_COLOR)
            return nullptr;
        return sphere->GetParam(0);
    }

    void Choose(VornMUIStateEdit* editor, int id)
    {
        // Menu entries such as defining the base change the world's nodes, which only the snapshot
        // can undo.
        worldTouched = true;
        ChooseMenuEntry(editor->GetMenuButton(), id);
        EmbeddedArvelle::Pump(50);
    }

    // Runs the action that asks for a state name (its last step a click,
    // with no turn of the event loop after it) and types the name into the
    // dialog with the real keyboard; Enter answers it. A dialog the steps
    // never reached is cancelled, so a failure cannot hang the suite.
    void AnswerName(const std::function<void()>& action, const std::string& name)
    {
        worldTouched = true;
        action();
        // Stays false if the step below is not reached, so that a dialog which failed to open is
        // told from one that was answered.
        bool closed = false;
        // The steps must be in place before the event loop runs. The dialog opens within the wait
        // below and runs a loop of its own, and only the steps can act in there.
        ModalSteps steps([] { return NameDialog(); }, {ModalSteps::Do([name, &closed] {
                             VornTextEntryDialog* dialog = NameDialog();
                             realpointer::TypeInto(dialog->GetEdit(), name);
                             // Enter has ended the dialog if it is no longer modal. Otherwise it
                             // is cancelled here, and the assertion after the wait reports it.
                             closed = !dialog->IsModal();
                             if (!closed)
                                 dialog->EndModal(wxID_CANCEL);
                         })});
        // Waits for the dialog to disappear as well as for the steps, so that the next action does
        // not find the old one.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished() && NameDialog() == nullptr; },
                                               EffectWaitMs));
        ASSERT_TRUE(closed) << "Enter did not answer the name dialog";
        EmbeddedArvelle::Pump(50);
    }

    void AddState(VornMUIStateEdit* editor, const std::string& name)
    {
        AnswerName([editor] { ChooseMenuEntry(editor->GetMenuButton(), VornMUIStateEdit::AddStateMenu); }, name);
    }

    void RenameRow(VornMUIStateEdit* editor, int row, const std::string& name)
    {
        // A double click on a state's row asks for its new name. Refused names come this way too,
        // since the check follows the dialog.
        AnswerName([editor, row] { DoubleClickRow(editor->GetStatesTable(), row); }, name);
    }

    // Buttons are addressed by their order: in the states table 0 deletes, in the settings table 0
    // adds and 1 deletes.
    void PressButton(VornMonsterBox* table, std::size_t index)
    {
        ASSERT_LT(index, table->GetButtons().size()) << "a table button's skin is missing";
        VornPushButton* button = table->GetButtons()[index];
        // Made before the click, so that the release it waits for cannot be missed.
        realpointer::SeenClick click(button);
        ClickInPlace(button);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&click] { return click.released; }, EffectWaitMs));
        EmbeddedArvelle::Pump(30);
    }

    // Returns all warnings since the test began, so the expected lists grow from one check to the
    // next. Each title is checked along the way.
    std::vector<std::string> WarningTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& dialog : ui.Dialogs())
        {
            EXPECT_EQ(dialog.info.title, StateSystem);
            texts.push_back(dialog.info.message);
        }
        return texts;
    }

    // Declared before scoped, so it is destroyed after it. The installed services therefore do not
    // outlive the recorder they point to.
    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    // Set by the helpers that change the world's objects or their states. It decides whether
    // TearDown loads the snapshot.
    bool worldTouched = false;

private:
    std::vector<std::unique_ptr<VornStateEntry>> savedSettings;
    std::string world;
    std::pair<int, int> objectsBefore;
    int nextId = 1;
    // True once SetUp has saved everything TearDown puts back.
    bool set = false;
};
} // namespace

// Opened from the Editors menu on a world without named states: empty
// tables, no sliders, no setting shown, and "Add New entry" adds nothing.
TEST_F(StateEditor, AWorldWithoutStatesShowsNothingToSet)
{
    ASSERT_TRUE(main->GetFrame()->GetMenuBar()->IsEnabled(CMD_STATES_EDITOR));
    VornMUIStateEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt()) << "a skin of the editor is missing";
    EXPECT_EQ(editor->GetTitleText(), "STATES EDITOR");
    EXPECT_EQ(editor->GetStatesTable()->GetRowCount(), 0);
    EXPECT_EQ(editor->GetSettingsTable()->GetRowCount(), 0);
    EXPECT_TRUE(editor->GetSliders().empty());
    EXPECT_NE(editor->GetSliderPanel(), nullptr);
    EXPECT_EQ(Text(editor->GetDetails()->GetTitleEdit()), NoSetting);
    EXPECT_FALSE(editor->GetDetails()->GetTitleEdit()->IsEditable());
    EXPECT_FALSE(editor->GetDetails()->GetDescriptionEdit()->IsEditable());
    ASSERT_EQ(editor->GetSettingsTable()->GetButtons().size(), 2u);
    EXPECT_EQ(editor->GetSettingsTable()->GetButtons()[0]->GetToolTipText(), "Add New entry");

    // Takes an id just to learn the counter's value and puts it back, as SetUp does.
    const int nextId = app->GetApplicationData().TakeSceneStateId();
    app->GetApplicationData().SetNextSceneStateId(nextId);
    // Cleared so that the check at the end speaks only for the press on the button.
    globalCore->SetModified(false);
    PressButton(editor->GetSettingsTable(), 0);
    EXPECT_TRUE(Settings().empty());
    EXPECT_EQ(editor->GetSettingsTable()->GetRowCount(), 0);
    // If the press had used an id, this would give nextId + 1.
    EXPECT_EQ(app->GetApplicationData().TakeSceneStateId(), nextId) << "no id taken";
    app->GetApplicationData().SetNextSceneStateId(nextId);
    EXPECT_FALSE(globalCore->IsModified());
}

// A name of spaces is refused before anything is recorded; a state for
// which no node had a base state is refused with the warning that says so.
TEST_F(StateEditor, AStateWithoutABaseIsNotAdded)
{
    VornMUIStateEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    // The sphere is a node without a base state, which is what makes the second addition below
    // fail.
    ASSERT_NE(SphereColour(), nullptr);

    AddState(editor, "   ");
    EXPECT_EQ(WarningTexts(), std::vector<std::string>{"A state needs a name."});
    // The refusal must leave by a path that also ends the busy state.
    EXPECT_FALSE(app->IsBusy());

    AddState(editor, "Winter");
    // The list still starts with the first warning, since the recorder is not emptied between
    // additions.
    EXPECT_EQ(WarningTexts(),
              (std::vector<std::string>{"A state needs a name.", "No nodes had a base state defined.\nThe base "
                                                                 "state has been defined as the current state"}));
    // The warning says that the current state is now the base, yet "Winter" itself must not have
    // been recorded in any of the three places.
    EXPECT_TRUE(globalCore->NamedSceneStates().empty());
    EXPECT_EQ(editor->GetStatesTable()->GetRowCount(), 0);
    EXPECT_TRUE(editor->GetSliders().empty());
    EXPECT_FALSE(app->IsBusy());
}

// Define the base, change a value, add "Winter": a row and a slider at 1.
// Applied at 0.5 the value is half-way; revert puts the base value back
// and zeroes the weights; deleting the state empties everything again.
TEST_F(StateEditor, BlendRevertAndDelete)
{
    VornMUIStateEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    Param* value = SphereColour();
    ASSERT_NE(value, nullptr);
    FunContext* ctx = globalCore->BaseFunContext();
    const Color base(0.8, 0.2, 0.4);
    // The order makes the blend: the base is defined while the sphere has this colour, then the
    // colour changes, and the state added afterwards stands for the new one.
    value->Set(base, ctx);
    Choose(editor, VornMUIStateEdit::DefineBaseMenu);
    value->Set(Color(0.2, 0.6, 1.0), ctx);
    AddState(editor, "Winter");
    EXPECT_TRUE(ui.Dialogs().empty()) << "every node had its base";
    EXPECT_EQ(CoreStateNames(), std::vector<std::string>{"Winter"});
    EXPECT_EQ(ColumnTexts(editor->GetStatesTable(), 0), std::vector<std::string>{"Winter"});
    ASSERT_EQ(SliderLabels(editor), std::vector<std::string>{"Winter"});
    // The world shows the new state in full at this moment, so its slider starts at 1.
    EXPECT_DOUBLE_EQ(editor->GetSliders()[0]->GetVal(), 1.0);
    EXPECT_TRUE(value->GetOwner()->HasMorphState("Winter"));

    auto* box = dynamic_cast<VornEdit*>(editor->GetSliders()[0]->GetEditBox());
    ASSERT_NE(box, nullptr);
    realpointer::TypeInto(box, "0.5");
    // Typing changes the slider only. The world follows when the tool button is clicked, which the
    // wait below looks for in the core's weight.
    EXPECT_DOUBLE_EQ(editor->GetSliders()[0]->GetVal(), 0.5);
    ASSERT_FALSE(editor->GetToolButtons().empty());
    ClickInPlace(editor->GetToolButtons().front());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [] { return globalCore->NamedSceneStates().front().weight == 0.5; }, EffectWaitMs));
    // Each channel lies midway between base and state: 0.8 and 0.2 give 0.5, 0.2 and 0.6 give 0.4,
    // 0.4 and 1.0 give 0.7.
    ExpectColour(value->GetColor(ctx), Color(0.5, 0.4, 0.7), "half-way between base and Winter");

    Choose(editor, VornMUIStateEdit::RevertMenu);
    ExpectColour(value->GetColor(ctx), base, "the base again");
    // Core and slider are checked separately, since either could be reset without the other.
    EXPECT_EQ(globalCore->NamedSceneStates().front().weight, 0.0);
    EXPECT_EQ(editor->GetSliders()[0]->GetVal(), 0.0);

    PressButton(editor->GetStatesTable(), 0);
    EXPECT_EQ(CoreStateNames().size(), 1u) << "nothing selected: nothing deleted";
    ClickRow(editor->GetStatesTable(), 0);
    // The click is handled some time after it is sent. Pressing delete before the row is selected
    // would repeat the case above, where nothing happens.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedStateRow() == 0; }, EffectWaitMs));
    EXPECT_TRUE(Selected(editor->GetStatesTable(), 0));
    PressButton(editor->GetStatesTable(), 0);
    EXPECT_TRUE(globalCore->NamedSceneStates().empty());
    EXPECT_EQ(editor->GetStatesTable()->GetRowCount(), 0);
    EXPECT_TRUE(editor->GetSliders().empty());
    EXPECT_EQ(editor->GetSelectedStateRow(), -1);
    // Deleting must reach the nodes as well: a state left on the sphere's owner would outlive its
    // entry in the core's list.
    EXPECT_FALSE(value->GetOwner()->HasMorphState("Winter"));
}

// Settings numbered 09 and 10 capture the weights; a rename reaches the
// saved settings, repeated and empty names are refused, a setting fills
// only the sliders of the states it has, and its title edit renames it.
TEST_F(StateEditor, SettingsFollowRenamesAndFillTheirSliders)
{
    VornMUIStateEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    // Without a base the first AddState would be refused, as the test before this one shows.
    Choose(editor, VornMUIStateEdit::DefineBaseMenu);
    AddState(editor, "Winter");
    AddState(editor, "Summer");
    AddState(editor, "Summer");
    EXPECT_EQ(WarningTexts(), std::vector<std::string>{"A state named \"Summer\" already exists."});
    ASSERT_EQ(CoreStateNames(), (std::vector<std::string>{"Winter", "Summer"}));
    ASSERT_EQ(editor->GetSliders().size(), 2u);
    // The weights are set in the core, not through the sliders. The settings made below must pick
    // them up from there.
    globalCore->SetSceneStateValues({{"Winter", 0, 0.25}, {"Summer", 0, 0.75}});

    // Starting at 9 lets two additions cross from one digit to two, which shows the padding: "09",
    // then "10".
    app->GetApplicationData().SetNextSceneStateId(9);
    VornMonsterBox* settings = editor->GetSettingsTable();
    PressButton(settings, 0);
    PressButton(settings, 0);
    ASSERT_EQ(Settings().size(), 2u);
    EXPECT_EQ(ColumnTexts(settings, 0), (std::vector<std::string>{"09", "10"}));
    EXPECT_EQ(ColumnTexts(settings, 1), (std::vector<std::string>{"Untitled", "Untitled"}));
    EXPECT_EQ(Settings()[1]->id, 10);
    EXPECT_EQ(editor->GetSelectedSettingRow(), -1) << "a new setting is not selected";
    // A setting keeps one value per state, in the order of the states, so index 0 is Winter with
    // 0.25.
    ASSERT_EQ(Settings()[0]->values.size(), 2u);
    EXPECT_EQ(Settings()[0]->values[0].weight, 0.25);

    RenameRow(editor, 0, "Frost");
    EXPECT_EQ(CoreStateNames(), (std::vector<std::string>{"Frost", "Summer"}));
    EXPECT_EQ(ColumnTexts(editor->GetStatesTable(), 0), (std::vector<std::string>{"Frost", "Summer"}));
    EXPECT_EQ(SliderLabels(editor), (std::vector<std::string>{"Frost", "Summer"}));
    // The saved setting refers to the state by name. Without the rename it would no longer find
    // its slider.
    EXPECT_EQ(Settings()[0]->values[0].name, "Frost");
    RenameRow(editor, 0, "Summer");
    RenameRow(editor, 0, "");
    // The first entry comes from the repeated AddState above, the other two from the renames just
    // refused.
    EXPECT_EQ(WarningTexts(), (std::vector<std::string>{"A state named \"Summer\" already exists.",
                                                        "A state named \"Summer\" already exists.",
                                                        "A state needs a name."}));
    EXPECT_EQ(CoreStateNames(), (std::vector<std::string>{"Frost", "Summer"}));

    // The second setting lacks Summer: its slider stays where it was.
    Settings()[1]->values = {{"Frost", 0, 0.9}};
    // Puts both sliders on a value neither setting has, so that what a setting fills in can be
    // seen.
    for (MUITreeSlider* slider : editor->GetSliders())
        slider->SetVal(0.5, true, 0);
    ClickRow(settings, 0, 1);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedSettingRow() == 0; }, EffectWaitMs));
    EXPECT_TRUE(Selected(settings, 0));
    EXPECT_EQ(editor->GetSliders()[0]->GetVal(), 0.25);
    EXPECT_EQ(editor->GetSliders()[1]->GetVal(), 0.75);
    // Moved to 0.6 so that the slider differs both from the first setting's 0.75 and from its
    // former 0.5. If it still shows 0.6 later, the second setting has left it alone.
    editor->GetSliders()[1]->SetVal(0.6, true, 0);
    ClickRow(settings, 1);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedSettingRow() == 1; }, EffectWaitMs));
    EXPECT_FALSE(Selected(settings, 0));
    // Frost takes the second setting's 0.9, while Summer keeps 0.6.
    EXPECT_EQ(editor->GetSliders()[0]->GetVal(), 0.9);
    EXPECT_EQ(editor->GetSliders()[1]->GetVal(), 0.6);

    DetailsWidget* details = editor->GetDetails();
    EXPECT_EQ(Text(details->GetTitleEdit()), "Untitled");
    EXPECT_TRUE(details->GetTitleEdit()->IsEditable());
    EXPECT_EQ(Text(details->GetDescriptionEdit()), "Enter Description Here....");
    realpointer::TypeInto(details->GetTitleEdit(), "Deep frost");
    // The title goes both into the saved entry and into the table's cell, which would otherwise go
    // on showing "Untitled".
    EXPECT_EQ(Settings()[1]->title, "Deep frost");
    EXPECT_EQ(TextInCell(settings, 1, 1), "Deep frost");

    PressButton(settings, 1);
    // The selected setting, row 1 with id 10, is the one removed. Id 9 keeps its number, and the
    // details go back to showing no setting.
    ASSERT_EQ(Settings().size(), 1u);
    EXPECT_EQ(Settings()[0]->id, 9);
    EXPECT_EQ(ColumnTexts(settings, 0), std::vector<std::string>{"09"});
    EXPECT_EQ(editor->GetSelectedSettingRow(), -1);
    EXPECT_EQ(Text(details->GetTitleEdit()), NoSetting);
    EXPECT_FALSE(details->GetTitleEdit()->IsEditable());
}

// Tab after the last row selects the first and Shift+Tab before the first
// the last, in each table; collapsing two sections gives the third the
// height of the body less 120 at the next layout.
TEST_F(StateEditor, TabbingWrapsAndAnOpenSectionTakesTheRoom)
{
    // The states go straight into the core before the editor opens, so it has to build its rows
    // from what it finds. TearDown removes them by name.
    for (const char* name : {"Dawn", "Noon", "Dusk"})
        ASSERT_TRUE(globalCore->AppendSceneState(SceneState{name, 0, 0.0}));
    for (int i = 0; i < 2; ++i)
    {
        Settings().push_back(std::make_unique<VornStateEntry>());
        Settings().back()->id = 100 + i;
        // The label is stored with the entry, so a setting not made by the editor has to be given
        // one.
        Settings().back()->label = VornMUIStateEdit::NumberText(100 + i);
    }
    VornMUIStateEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    VornMonsterBox* states = editor->GetStatesTable();
    VornMonsterBox* settings = editor->GetSettingsTable();
    ASSERT_EQ(ColumnTexts(states, 0), (std::vector<std::string>{"Dawn", "Noon", "Dusk"}));
    EXPECT_EQ(ColumnTexts(settings, 0), (std::vector<std::string>{"100", "101"}));
    EXPECT_EQ(SliderLabels(editor), (std::vector<std::string>{"Dawn", "Noon", "Dusk"}));

    // The group takes an unsigned control id. The values -1 and -2 cast to it stand for Tab and
    // Shift+Tab, and are sent directly in place of real key presses.
    const auto tab = static_cast<unsigned>(-1);
    const auto backTab = static_cast<unsigned>(-2);
    ClickRow(states, 2);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedStateRow() == 2; }, EffectWaitMs));
    states->GetGroup()->ControlSelected(tab, states);
    EXPECT_EQ(editor->GetSelectedStateRow(), 0);
    EXPECT_TRUE(Selected(states, 0));
    EXPECT_FALSE(Selected(states, 2));
    states->GetGroup()->ControlSelected(backTab, states);
    EXPECT_EQ(editor->GetSelectedStateRow(), 2);
    // Nothing is selected in this table yet. Going back must land on the last row, 1, and the Tab
    // after it wraps to 0.
    settings->GetGroup()->ControlSelected(backTab, settings);
    EXPECT_EQ(editor->GetSelectedSettingRow(), 1) << "from no selection back to the last";
    settings->GetGroup()->ControlSelected(tab, settings);
    EXPECT_EQ(editor->GetSelectedSettingRow(), 0);
    EXPECT_EQ(editor->GetSelectedStateRow(), 2) << "each table keeps its own selection";

    ClickInPlace(editor->GetDetailsSection()->GetToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->GetDetailsSection()->GetExpanded(); },
                                           EffectWaitMs));
    ClickInPlace(editor->GetSettingsSection()->GetToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->GetSettingsSection()->GetExpanded(); },
                                           EffectWaitMs));
    // Remembered with the section already closed, to compare after the new layout.
    const int settingsHeight = editor->GetSettingsHeight();
    // Collapsing alone does not hand out the freed room. A new size brings on the layout that
    // does.
    editor->SetBodySize(820, 600);
    ASSERT_TRUE(
        EmbeddedArvelle::PumpUntil([editor] { return editor->GetBodyPanel()->GetClientSize().x == 820; },
                                   EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    // The expected sizes are worked out from the body's real client size. A body of 820 by 600
    // would give a states table of 295 by 480 and a slider panel starting at x 410.
    const wxSize body = editor->GetBodyPanel()->GetClientSize();
    EXPECT_EQ(editor->GetStatesHeight(), body.y - 120);
    EXPECT_EQ(states->GetSize(), wxSize(body.x / 2 - 115, body.y - 120));
    EXPECT_EQ(editor->GetSettingsHeight(), settingsHeight) << "a closed section keeps its height";
    EXPECT_EQ(editor->GetSliderPanel()->GetPosition(), wxPoint(body.x / 2, 0));

    // A double click on a setting selects it and opens the details again.
    settings->GetGroup()->ControlSelected(tab, settings);
    // The Tab moves the selection from row 0 to row 1, so the double click on row 0 below has a
    // change to make.
    ASSERT_EQ(editor->GetSelectedSettingRow(), 1);
    // The settings section was closed above, and its rows must be on the screen again before one
    // can be clicked.
    ClickInPlace(editor->GetSettingsSection()->GetToggle());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSettingsSection()->GetExpanded(); },
                                           EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    DoubleClickRow(settings, 0);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetDetailsSection()->GetExpanded(); },
                                           EffectWaitMs));
    EXPECT_EQ(editor->GetSelectedSettingRow(), 0);
    EXPECT_EQ(Text(editor->GetDetails()->GetTitleEdit()), "Untitled");
}

// A planet may carry as many saved settings as the reader takes: only the
// rows in view have their cells' boxes, so the editor opens at once. The
// bar's tab dragged to the end shows the last rows; one far down is chosen
// with the pointer and retitled in the details, keeps its title and colour
// when scrolled away and back, and Tab steps on from it and wraps.
TEST_F(StateEditor, AsManySettingsAsAFileHoldsHaveBoxesOnlyInView)
{
    ASSERT_TRUE(globalCore->AppendSceneState(SceneState{"Dawn", 0, 0.0}));
    const int count = static_cast<int>(ApplicationData::MaxSceneStates);
    // Ids start at 1, so row r shows the number and title of r + 1.
    for (int id = 1; id <= count; ++id)
    {
        Settings().push_back(std::make_unique<VornStateEntry>());
        Settings().back()->id = id;
        Settings().back()->label = VornMUIStateEdit::NumberText(id);
        Settings().back()->title = "Setting " + std::to_string(id);
    }
    VornMUIStateEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    VornMonsterBox* settings = editor->GetSettingsTable();
    ASSERT_EQ(settings->GetRowCount(), count);
    const auto boxesInStep = [this, settings] {
        // The range includes first and leaves out last. With two columns there may be at most two
        // boxes for each of its rows: 2 * (10 - 0) = 20 for rows 0 to 9.
        const auto [first, last] = settings->RowsInView();
        EXPECT_GT(last, first);
        EXPECT_LE(settings->GetRowPanel()->GetChildren().size(), static_cast<std::size_t>(2 * (last - first)))
            << "boxes for the rows in view only";
        for (int row = first; row < last; ++row)
        {
            EXPECT_EQ(TextInCell(settings, row, 0), VornMUIStateEdit::NumberText(row + 1));
            EXPECT_EQ(TextInCell(settings, row, 1), Settings()[static_cast<std::size_t>(row)]->title);
        }
    };
    boxesInStep();
    EXPECT_EQ(settings->RowsInView().first, 0);

    MonsterScrollBar* bar = settings->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsShown());
    // The middle of the bar's tab on the screen: a tab starting at 100 with a length of 20 is
    // gripped at height 110. It is worked out again for each drag, since the tab moves.
    const auto tab = [bar] {
        return bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, bar->GetTabTop() + bar->GetTabLength() / 2));
    };
    const auto dragTab = [&](int by, const std::function<bool()>& arrived) {
        WaitInPlace(bar);
        const wxPoint from = tab();
        realpointer::DragOn(bar, from, from + wxPoint(0, by));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(arrived, EffectWaitMs));
        EmbeddedArvelle::Pump(30);
    };
    // The whole height of the bar is further than the tab can travel, so the drag ends at the last
    // rows whatever the tab's length.
    dragTab(bar->GetClientSize().y, [settings] { return settings->RowsInView().second == count; });
    boxesInStep();
    EXPECT_EQ(settings->GetRowColumn(0, 1), nullptr) << "a row out of view has no box";

    // The row before the last, so that one Tab reaches the last row and a second one wraps to the
    // first.
    const int far = count - 2;
    ClickRow(settings, far, 1);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedSettingRow() == far; }, EffectWaitMs));
    EXPECT_TRUE(Selected(settings, far));
    EXPECT_EQ(Text(editor->GetDetails()->GetTitleEdit()), "Setting " + std::to_string(far + 1));
    realpointer::TypeInto(editor->GetDetails()->GetTitleEdit(), "Far down");
    EXPECT_EQ(Settings()[static_cast<std::size_t>(far)]->title, "Far down");
    EXPECT_EQ(TextInCell(settings, far, 1), "Far down");

    dragTab(-bar->GetClientSize().y, [settings] { return settings->RowsInView().first == 0; });
    boxesInStep();
    // The box is gone while the row is out of view, so the title found after scrolling back must
    // come from the table's data.
    EXPECT_EQ(settings->GetRowColumn(far, 1), nullptr);
    dragTab(bar->GetClientSize().y, [settings] { return settings->RowsInView().second == count; });
    boxesInStep();
    EXPECT_EQ(TextInCell(settings, far, 1), "Far down");
    EXPECT_TRUE(Selected(settings, far));
    for (int column = 0; column < 2; ++column)
    {
        auto* box = dynamic_cast<VornEdit*>(settings->GetRowColumn(far, column));
        ASSERT_NE(box, nullptr);
        // Selected looks at the table's entry. This looks at the box made when the row came back,
        // which has to be given the colour anew.
        EXPECT_EQ(box->GetBackgroundCol(), SkinColour("blue")) << "the chosen row's new box is marked too";
    }

    const auto tabKey = static_cast<unsigned>(-1);
    settings->GetGroup()->ControlSelected(tabKey, settings);
    EXPECT_EQ(editor->GetSelectedSettingRow(), count - 1);
    EXPECT_FALSE(Selected(settings, far));
    settings->GetGroup()->ControlSelected(tabKey, settings);
    EXPECT_EQ(editor->GetSelectedSettingRow(), 0) << "Tab on the last row wraps to the first";
    EXPECT_EQ(Text(editor->GetDetails()->GetTitleEdit()), "Setting 1");
}

// A world may carry as many named states as a planet holds: the slider
// panel has rows for the states in view only, so the editor opens at once.
// The bar's tab dragged to the end shows the last states; a slider far down
// dragged with the pointer changes its state's weight, which the rows keep
// through scrolling away and back, and the tool button gives to the world.
TEST_F(StateEditor, AsManyStatesAsAPlanetHoldsHaveSlidersOnlyInView)
{
    constexpr std::size_t count = 4096;
    // State names count from 1 while indices count from 0, so index i is called "State i+1".
    for (std::size_t i = 1; i <= count; ++i)
        ASSERT_TRUE(globalCore->AppendSceneState(SceneState{"State " + std::to_string(i), 0, 0.0}));
    VornMUIStateEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    StateSliderList* list = editor->GetSliderList();
    // A reference to the editor's own rows, so it stays current while scrolling. An index here is
    // a place in the panel, not a state.
    const std::vector<MUITreeSlider*>& rows = editor->GetSliders();
    ASSERT_GT(rows.size(), 2u);
    EXPECT_LT(rows.size(), 40u) << "rows for the states in view only";
    EXPECT_EQ(editor->GetSliderPanel()->HiddenRowsHeight(), 0) << "every row stands in the panel";
    const auto rowsShow = [&](std::size_t first) {
        EXPECT_EQ(list->FirstInView(), first);
        // A row's state is the first one in view plus its place: with first at 4076, row 0 must
        // read "State 4077".
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->GetRowLabel(), "State " + std::to_string(first + i + 1)) << i;
    };
    rowsShow(0);

    StateSliderScrollBar* bar = list->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsShown());
    // The first state in view when scrolled to the end: with 20 rows this is 4096 - 20 = 4076.
    const std::size_t last = count - rows.size();
    const auto dragTab = [&](int by, std::size_t first) {
        WaitInPlace(bar);
        const wxPoint from =
            bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, bar->GetTabTop() + bar->GetTabLength() / 2));
        realpointer::DragOn(bar, from, from + wxPoint(0, by));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list, first] { return list->FirstInView() == first; }, EffectWaitMs));
        EmbeddedArvelle::Pump(30);
    };
    dragTab(bar->GetClientSize().y, last);
    rowsShow(last);

    constexpr std::size_t far = count - 2;
    // Turns the state's index into its place in the panel. With 20 rows, state index 4094 stands
    // in row 4094 - 4076 = 18.
    MUITreeSlider* row = rows[far - last];
    MUITreeSubSlider* slider = row->GetSlider();
    WaitInPlace(slider);
    const wxRect track = slider->GetScreenRect();
    const int y = track.y + track.height / 2;
    // Starts two pixels inside the left end and lets go at three quarters of the width, well past
    // the 0.5 that is waited for.
    realpointer::DragOn(slider, wxPoint(track.x + 2, y), wxPoint(track.x + track.width * 3 / 4, y));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([row] { return row->GetVal() > 0.5; }, EffectWaitMs));
    // The exact value depends on the slider's width in pixels, so it is read here and used as the
    // expected value from now on.
    const double dragged = row->GetVal();
    EXPECT_EQ(list->States()[far].weight, dragged);
    EXPECT_EQ(list->States()[far - 1].weight, 0.0) << "its neighbour is left alone";

    dragTab(-bar->GetClientSize().y, 0);
    rowsShow(0);
    // The same rows now stand for other states. They must show those states' weights, not the one
    // dragged in their place.
    for (const MUITreeSlider* shown : rows)
        EXPECT_EQ(shown->GetVal(), 0.0) << "the rows show the first states' weights";
    dragTab(bar->GetClientSize().y, last);
    rowsShow(last);
    EXPECT_EQ(rows[far - last]->GetVal(), dragged) << "the dragged weight is kept";
    EXPECT_EQ(rows[far - last - 1]->GetVal(), 0.0);

    ClickInPlace(editor->GetToolButtons().front());
    // The states are reached by stepping an iterator from the beginning, so no indexed access is
    // needed.
    const auto farWeight = [] { return std::next(globalCore->NamedSceneStates().begin(), far)->weight; };
    // Exact equality is meant: the weight is handed on to the world as it is, without rounding
    // through the text of the edit box.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return farWeight() == dragged; }, EffectWaitMs));
    EXPECT_EQ(std::next(globalCore->NamedSceneStates().begin(), far - 1)->weight, 0.0);
}
