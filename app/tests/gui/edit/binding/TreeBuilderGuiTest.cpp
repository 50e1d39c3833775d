// The parameter-tree builder in a real tree panel of its own frame, in the
// running program's edit mode, under Xvfb: the rows it makes for each
// widget id, value changes made with the real pointer and keyboard reaching
// the core's undo system, rows replaced when what drives a parameter
// changes, display order, rebinding and the end of the shown object; the
// function-button menu offering only what the program can open, and the
// colour row through the modal colour dialog.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/ColourPicker.h"
#include "VornUI/ErrorControl.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/MUITreeAngleSelect.h"
#include "VornUI/MUITreeColorButton.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornCore/MUITexture.h"
#include "VornUI/MUITreeTextureButton.h"
#include "edit/binding/MUITreeBuilder.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/VornPUIGraphEdit.h"
#include "materialeditors/VornMUIColourPicker.h"
#include "services/GlobalAssets.h"
#include "services/VornUserPreferences.h"

namespace
{
// These are the parameter indices of TestObject, and their order matters. Height must stay 0,
// because the rebinding test uses an index directly as a position in a vector. Loops over the
// shown parameters run from Height to Driven, so Hidden has to stay after Driven. RowCount is the
// number of parameters and is never an index itself.
enum Row
{
    Height,
    Octaves,
    Roughness,
    Tint,
    Label,
    Strange,
    Spin,
    Driven,
    Hidden,
    RowCount
};

// A function that drives a parameter with a constant.
class ConstantNode : public Function
{
public:
    unsigned ObjectID() const override { return 0x7E570001; }
};

// An object with one parameter for each kind of row, a group of advanced
// parameters, and a display order the test chooses.
class TestObject : public ParamObj
{
public:
    static constexpr unsigned ID = 0x7E570002;

    // Label and Strange get widgets that do not fit them on purpose, so that the builder has
    // misfits to report. The other parameters get a widget that suits their type. SetNumParams
    // comes first because Add puts its parameter into a numbered slot.
    TestObject()
    {
        SetName("Crater field");
        SetNumParams(RowCount);
        // The start value 2.0 in the range 0 to 10 puts the slider knob at 0.2 of its travel. The
        // two drag tests use that fraction to find the knob, so a change to the value or the range
        // has to be made there too.
        Add(Height, new SParam<double>(this, 2.0, 0.0, 10.0), "Height", WIDGET_SLIDER);
        Add(Octaves, new SParam<int>(this, 4, 0, 10), "Octaves", WIDGET_SLIDER);
        Add(Roughness, new SParam<double>(this, 3.0, 0.0, 10.0), "Roughness", WIDGET_TEXTEDIT);
        // Red may go up to 0.8 at most, while green and blue may reach 1.0. The colour dialog test
        // types 1, 0.5 and 0.25 and expects 0.8, 0.5 and 0.25, so this limit is what shows the
        // clamping.
        Add(Tint, new SParam<Color>(this, Color(0.2, 0.4, 0.6), Color(0.0, 0.0, 0.0), Color(0.8, 1.0, 1.0)), "Tint",
            WIDGET_COLORSWATCH);
        Add(Label, new SParam<std::string>(this, std::string("rim")), "Label", WIDGET_SLIDER);
        Add(Strange, new SParam<double>(this, 1.0), "Strange", 12);
        Add(Spin, new SParam<double>(this, 0.5, -2.0, 2.0), "Spin", WIDGET_DIAL);
        Add(Driven, new SParam<double>(this, 1.0, 0.0, 10.0), "Driven", WIDGET_SLIDER);
        Add(Hidden, new SParam<double>(this, 1.0), "Hidden", WIDGET_SLIDER);
        GetParam(Hidden)->SetVisible(0);
    }

    unsigned ObjectID() const override { return ID; }
    // The count is taken before ParamObj does its own work, and the call is passed on so that an
    // update still has its normal effect. Without the forwarding the tests would count updates of
    // an object that no longer behaves like a real one.
    void Update(int index, FunContext* ctx) override
    {
        ++updates[index];
        ParamObj::Update(index, ctx);
    }
    int NumGroups() const override { return 2; }
    // Group -1 stands for the parameters outside any group, here Height to Driven without Spin.
    // Group 0 holds Spin and group 1 holds Hidden. Indices are appended to what the caller's
    // vector already contains, and the result is false from group 2 upwards, which agrees with
    // NumGroups.
    bool GetParamsInGroup(int group, std::vector<int>& indices) const override
    {
        if (group == -1)
            for (int i = Height; i <= Driven; ++i)
                if (i != Spin)
                    indices.push_back(i);
        if (group == 0)
            indices.push_back(Spin);
        if (group == 1)
            indices.push_back(Hidden);
        return group <= 1;
    }
    std::string GetGroupName(int group) const override
    {
        return group == 0 ? "Advanced Settings" : "Never Shown";
    }
    // While order is empty the builder falls back on its own arrangement, with the name row first.
    // A test that wants another order has to fill it before Build, since the rows are laid out
    // then.
    DisplayList GetStackDisplayList() const override { return order; }

    DisplayList order;
    // Update calls by parameter index.
    std::map<int, int> updates;

private:
    void Add(int index, Param* param, const std::string& name, int widget)
    {
        SetParam(index, param);
        param->SetName(name);
        param->SetWidget(widget);
    }
};

// A viewer of the object besides its editor, as the 3-D view is: counts
// what it hears by parameter index.
class OtherViewer : public ParamObjUICallback
{
public:
    void HaveChanged(int index) override { ++heard[index]; }
    std::map<int, int> heard;
};

// The builder, counting what it hears as the object's viewer.
class HearingBuilder : public MUITreeBuilder
{
public:
    // Counting alone would replace the builder's own reaction to a change, so the call goes on to
    // MUITreeBuilder. The tests rely on both parts: the count of notices and the row that shows
    // the new value.
    void HaveChanged(int index) override
    {
        ++heard[index];
        MUITreeBuilder::HaveChanged(index);
    }
    std::map<int, int> heard;
};

class TreeBuilderTest : public EditModeTest
{
protected:
    // The parameter is given its function before any test calls Build, so Driven starts out as a
    // function row. No builder is made here, which lets a test alter parameters or the display
    // order first.
    void SetUp() override
    {
        EditModeTest::SetUp();
        // A failed ASSERT in the base class only leaves the base class's SetUp, not this one. The
        // check stops the frame and the object from being made on top of a program that did not
        // start, and TearDown copes with the null pointers left behind.
        if (HasFatalFailure())
            return;
        object = std::make_unique<TestObject>();
        driver = std::make_unique<ConstantNode>();
        ASSERT_TRUE(object->GetParam(Driven)->SetFunction(driver.get()));
        frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(40, 40), wxSize(560, 760));
        panel = new VornMainMUITreeControl();
        panel->Create(190, &GlobalAssetManager, 0, 0, 540, 740, frame, -1, nullptr, 0);
        frame->Show();
        // The tests click with the real pointer at screen positions, so the frame has to lie on
        // top of the program's other windows.
        frame->Raise();
        // Earlier tests' steps on the world's objects are not this test's to count.
        globalCore->Exchange().Clear();
        globalCore->Exchange().ClearLog();
    }

    // The order follows who refers to whom. The builder goes first because it is registered with
    // the object and works on the panel's tree. The driver goes after the object, since the Driven
    // parameter refers to it by raw pointer. The frame is null if SetUp stopped early, and the
    // base class, which runs the program, comes last.
    void TearDown() override
    {
        builder.reset();
        if (frame != nullptr)
            frame->Destroy();
        object.reset();
        driver.reset();
        EditModeTest::TearDown();
    }

    // Call this after setting up the parameters and the display order. The address of the counter
    // map is taken before the pointer moves into builder, where its concrete type is lost; the map
    // itself stays where it is. Connect makes the builder a viewer of the object, and Lay then
    // gives the rows the screen positions that pointer input needs.
    void Build()
    {
        auto hearing = std::make_unique<HearingBuilder>();
        editorHeard = &hearing->heard;
        builder = std::move(hearing);
        builder->Build(panel->GetTreeRoot(), object.get());
        builder->Connect(true);
        Lay();
    }

    // The root is aligned again from its own current alignment before the panel refreshes, and the
    // pumped events let the windows take their places. Tests read GetScreenRect straight after
    // Build, so these steps have to be finished by then.
    void Lay()
    {
        VornTreeRootNode* root = panel->GetTreeRoot();
        root->ResetAllign(root->GetRealTreeAllign());
        panel->RefreshTree();
        EmbeddedArvelle::Pump(50);
    }

    // The row is looked up anew on every call, because a change in what drives a parameter
    // replaces its node and control. Ask again after such a change instead of keeping an earlier
    // pointer. The result is null if the parameter has no row.
    VornMUIControl* RowOf(int index) const
    {
        VornNode* node = builder->FindNode(MUITreeBuilder::NodeParam, index);
        return node ? node->GetVornMUIControl() : nullptr;
    }

    // The position counts the direct entries of the tree root, so a row inside a branch cannot be
    // reached this way. A control of another type gives null just as a missing leaf does, so a
    // single null check covers both.
    template <class Control>
    Control* Top(int position) const
    {
        VornLeafNode* leaf = panel->GetTreeRoot()->GetAtPos(position);
        return leaf ? dynamic_cast<Control*>(leaf->GetVornMUIControl()) : nullptr;
    }

    // This evaluates the parameter itself and says nothing about what the row displays. Tests that
    // care about both compare this value with the one read from the row.
    double Value(int index) const { return object->GetParam(index)->GetDouble(globalCore->BaseFunContext()); }
    Color ColourValue(int index) const { return object->GetParam(index)->GetColor(globalCore->BaseFunContext()); }

    // A row's function-button menu, opened with the real pointer.
    static ExpandedVornListBox* OpenMenu(MUITreeControlBase* row)
    {
        VornListButton* button = row->GetFunctionButton();
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        // This has to be an EXPECT because an ASSERT cannot be used in a function that returns a
        // value. If the menu does not open in time the result is null, and the caller has to check
        // for that.
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([button] { return button->GetDropDown() != nullptr; }, EffectWaitMs));
        return button->GetDropDown();
    }

    // The screen point in the middle of a menu entry.
    static wxPoint EntryAt(VornListButton* button, int index)
    {
        // The menu must be open already, since its list is used without a check.
        ExpandedVornListBox* list = button->GetDropDown();
        // Heights are summed because entries need not be equally tall. If every entry were 20 high
        // and the list were not scrolled, entry 2 would give 20 + 20 + 10 = 50, the middle of the
        // third entry. The scroll offset is the starting point, so the sum also holds for a
        // scrolled list.
        int y = list->GetScrollOffset();
        for (int i = 0; i < index; ++i)
            y += button->Items()[static_cast<std::size_t>(i)]->GetHeight();
        y += button->Items()[static_cast<std::size_t>(index)]->GetHeight() / 2;
        return list->GetScreenPosition() + wxPoint(list->GetListWidth() / 3, y);
    }

    // Clicks a greyed entry, having passed over an offered one on the way.
    static void ClickGreyedEntry(VornListButton* button, int passed, int greyed)
    {
        ExpandedVornListBox* list = button->GetDropDown();
        realpointer::PointerTo(EntryAt(button, passed));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list, passed] { return list->GetHighlighted() == passed; },
                                               EffectWaitMs));
        realpointer::ClickAt(EntryAt(button, greyed));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(50);
    }

    void CloseMenu(VornListButton* button) const
    {
        realpointer::ClickAt(frame->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([button] { return button->GetDropDown() == nullptr; }, EffectWaitMs));
    }

    static VornMUIColourPicker* ColourDialog()
    {
        // A dialog that has been told to close can stay in the list of top-level windows until it
        // is really deleted. Skipping such a window makes null mean that no usable dialog is open,
        // which the colour test waits for before it opens the next one.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<VornMUIColourPicker*>(window))
                if (!dialog->IsBeingDeleted())
                    return dialog;
        return nullptr;
    }
    // This is a reference to the live log, so a waiting loop that calls it again sees new
    // messages. CountAfresh empties the same log.
    const std::deque<CentralExchange::LogEntry>& Messages() const { return globalCore->Exchange().Log(); }

    // From now on, what the object and its viewers hear is counted afresh.
    void CountAfresh()
    {
        // Tests call this several times, so the viewer is registered on the first call only. Until
        // then the other viewer hears nothing, and a test must call this before it uses
        // ExpectHeard.
        if (!object->CurrentlyRegistered(&viewer))
            object->RegisterCallback(&viewer);
        object->updates.clear();
        // The pointer is null until Build has run, so Build has to come first.
        editorHeard->clear();
        viewer.heard.clear();
        // The log is emptied but the undo steps remain. The undo test depends on that: it calls
        // CountAfresh between typing a value and pressing Ctrl+Z, and the typed step must still be
        // there to undo.
        globalCore->Exchange().ClearLog();
    }

    // The object was updated n times for the parameter, and its editor and
    // its other viewer each heard of it n times.
    void ExpectHeard(int index, int n)
    {
        // Looking up an index that was never counted creates a zero entry, so n may be 0 and no
        // case is needed for a silent parameter.
        EXPECT_EQ(object->updates[index], n) << "updates of the object";
        EXPECT_EQ((*editorHeard)[index], n) << "notices to the editor";
        EXPECT_EQ(viewer.heard[index], n) << "notices to the other viewer";
    }

    // It is a plain member and so outlives the object it registers with, which TearDown destroys.
    OtherViewer viewer;
    std::unique_ptr<TestObject> object;
    // The object, and in the rebinding test a second one, refer to this function without owning
    // it, so it must outlive them both.
    std::unique_ptr<ConstantNode> driver;
    wxFrame* frame = nullptr;
    VornMainMUITreeControl* panel = nullptr;
    std::unique_ptr<MUITreeBuilder> builder;
    // This points into the HearingBuilder that Build made. It is valid only while builder still
    // holds that one, so do not read it after builder has been reset or replaced.
    std::map<int, int>* editorHeard = nullptr;
};
} // namespace

TEST_F(TreeBuilderTest, RowsFollowTheWidgetTableAndMisfitsBecomeErrorRows)
{
    Build();
    ASSERT_NE(Top<MUITreeTextEdits>(0), nullptr) << "the name row comes first";
    std::string name;
    // This kind of row can be read as text or as a number. The cast picks the text reading here,
    // and the Roughness row further down is read through RealVal.
    static_cast<VornStringVal*>(Top<MUITreeTextEdits>(0))->GetValue(name);
    EXPECT_EQ(name, "Crater field");

    auto* height = dynamic_cast<MUITreeSlider*>(RowOf(Height));
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->GetVal(), 2.0);
    auto* octaves = dynamic_cast<MUITreeSlider*>(RowOf(Octaves));
    ASSERT_NE(octaves, nullptr);
    EXPECT_EQ(octaves->GetVal(), 4.0);

    auto* roughness = dynamic_cast<MUITreeTextEdits*>(RowOf(Roughness));
    ASSERT_NE(roughness, nullptr);
    double typed = 0.0;
    static_cast<RealVal*>(roughness)->GetValue(typed);
    EXPECT_EQ(typed, 3.0);
    EXPECT_NE(dynamic_cast<MUITreeColorButton*>(RowOf(Tint)), nullptr);
    EXPECT_NE(dynamic_cast<MUITreeFunctionButton*>(RowOf(Driven)), nullptr);

    const struct
    {
        int param;
        const char* error;
    } misfits[] = {{Label, "Sliders should only be used with param type of Int or Double"},
                   {Strange, "Unknown Widget Type"}};
    for (const auto& misfit : misfits)
    {
        auto* error = dynamic_cast<ErrorControl*>(RowOf(misfit.param));
        ASSERT_NE(error, nullptr) << misfit.error;
        EXPECT_EQ(error->GetErrorText(), misfit.error);
        EXPECT_EQ(error->GetParameterName(), object->GetParam(misfit.param)->GetName());
    }

    // The grouped dial sits in its branch, which ends with a terminator; a
    // group with nothing shown still has its branch.
    VornNode* spinNode = builder->FindNode(MUITreeBuilder::NodeParam, Spin);
    ASSERT_NE(spinNode, nullptr);
    // The parent of a row's node is the tree that holds it, and the parent of that tree is the
    // branch, hence the two steps up.
    auto* advanced = dynamic_cast<VornBranchNode*>(spinNode->GetParent()->GetParent());
    ASSERT_NE(advanced, nullptr);
    // The two entries are the Spin row and the terminator that closes the branch.
    EXPECT_EQ(advanced->GetTree()->GetSize(), 2);
    EXPECT_NE(dynamic_cast<VornTerminatorControl*>(advanced->GetTree()->GetEnd()->GetVornMUIControl()), nullptr);
    EXPECT_EQ(builder->FindNode(MUITreeBuilder::NodeParam, Hidden), nullptr);
    // The root's last entry is its own terminator, so the last branch is one place before it. This
    // is the second group, whose one parameter is invisible, and a size of 1 means that its tree
    // holds the terminator and nothing else.
    auto* empty = dynamic_cast<VornBranchNode*>(panel->GetTreeRoot()->GetAtPos(panel->GetTreeRoot()->GetSize() - 2));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetTree()->GetSize(), 1);
    EXPECT_NE(Top<VornTerminatorControl>(panel->GetTreeRoot()->GetSize() - 1), nullptr);
}

TEST_F(TreeBuilderTest, PointerDragSendsUnrecordedStepsThenOneRecordedStepFromThePreDragValue)
{
    // This is set before Build and separates this test from the live drag test below, where the
    // parameter keeps updating on change. Here only the messages are examined.
    object->GetParam(Height)->SetUpdateOnChange(0);
    Build();
    auto* row = dynamic_cast<MUITreeSlider*>(RowOf(Height));
    ASSERT_NE(row, nullptr);
    MUITreeSubSlider* slider = row->GetSlider();
    ASSERT_NE(slider, nullptr);
    const wxRect r = slider->GetScreenRect();
    // The knob (12 wide) travels the slider's width less its own.
    const wxPoint knob(r.x + 6 + static_cast<int>(0.2 * (r.width - 12)), r.y + r.height / 2);
    const int busyBefore = app->GetBusyCount();

    wxUIActionSimulator mouse;
    realpointer::PointerTo(knob);
    mouse.MouseDown();
    for (const int dx : {8, 16, 24})
        realpointer::PointerTo(knob + wxPoint(dx, 0));
    // Both checks have to stand before the button is released, since the busy state and the halted
    // texture updates last only as long as the drag. The same two values are checked again
    // afterwards to show that they were restored.
    EXPECT_GT(app->GetBusyCount(), busyBefore) << "a drag holds the busy state";
    EXPECT_EQ(globalCore->TextureUpdateEnabled(), 0);
    mouse.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Messages().empty() && Messages().back().record; },
                                           EffectWaitMs));

    ASSERT_GE(Messages().size(), 2u);
    // All messages but the last are unrecorded, and each carries the value from before the drag as
    // its old value, not that of the previous step. With the recorded one built the same way, a
    // single undo goes back to 2.0 whatever number of steps the drag sent.
    for (std::size_t i = 0; i + 1 < Messages().size(); ++i)
    {
        EXPECT_FALSE(Messages()[i].record);
        EXPECT_EQ(Messages()[i].oldValue, "2.000000");
    }
    EXPECT_EQ(Messages().back().oldValue, "2.000000");
    EXPECT_GT(Value(Height), 2.0);
    // The log keeps values as text, so the final value goes through the same converter before the
    // comparison.
    std::string finalText;
    Converter::convert(Value(Height), finalText);
    EXPECT_EQ(Messages().back().newValue, finalText);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
    EXPECT_EQ(globalCore->TextureUpdateEnabled(), 1);
    EXPECT_EQ(globalCore->Exchange().UndoCount(), 1u);
}

TEST_F(TreeBuilderTest, TypedValuesAreOneRecordedStepClampedAndNeverNotANumber)
{
    Build();
    auto* row = dynamic_cast<MUITreeTextEdits*>(RowOf(Roughness));
    ASSERT_NE(row, nullptr);
    realpointer::TypeInto(row->GetBox(0), "7");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Messages().empty(); }, EffectWaitMs));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].record);
    EXPECT_EQ(Messages()[0].oldValue, "3.000000");
    EXPECT_EQ(Messages()[0].newValue, "7.000000");
    EXPECT_EQ(Value(Roughness), 7.0);

    // The order of the cases matters. Typing 25 is clamped to the range's upper end, 10. The text
    // nan is refused, so the 10 left by the first case has to remain.
    const struct
    {
        const char* text;
        double kept;
    } cases[] = {{"25", 10.0}, {"nan", 10.0}};
    for (const auto& typed : cases)
    {
        realpointer::TypeInto(row->GetBox(0), typed.text);
        // A refused entry may send no message, so there is nothing definite to wait for. A fixed
        // stretch of event handling is used instead.
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(Value(Roughness), typed.kept) << typed.text;
        double shown = 0.0;
        static_cast<RealVal*>(row)->GetValue(shown);
        EXPECT_EQ(shown, typed.kept) << typed.text << ": the row shows what the parameter holds";
    }
}

// A value typed into a row, and its undo and redo with the real keys, are
// each one update of the object, heard once by its editor and once by its
// other viewers; the row shows what undo and redo put back.
TEST_F(TreeBuilderTest, TypedValueUndoAndRedoAreEachOneUpdateHeardOnce)
{
    Build();
    auto* row = dynamic_cast<MUITreeTextEdits*>(RowOf(Roughness));
    ASSERT_NE(row, nullptr);
    CountAfresh();
    realpointer::TypeInto(row->GetBox(0), "7");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Messages().empty(); }, EffectWaitMs));
    // The wait ends with the first message. Handling events a little longer lets a surplus notice
    // arrive, so that the count of exactly one means something.
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(Value(Roughness), 7.0);
    ExpectHeard(Roughness, 1);

    // The steps build on each other: undo returns from the typed 7.0 to the initial 3.0, and redo
    // then brings back 7.0. Counting starts afresh before each, so one step's notices are not
    // charged to the next.
    const struct
    {
        int key;
        const char* verb;
        double value;
    } steps[] = {{'z', "Undo", 3.0}, {'y', "Redo", 7.0}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.verb);
        CountAfresh();
        ASSERT_TRUE(Type(step.key, wxMOD_CONTROL));
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(hq->GetMessageText(), std::string(step.verb) + ": Crater field Roughness");
        EXPECT_EQ(Value(Roughness), step.value);
        ExpectHeard(Roughness, 1);
        double shown = 0.0;
        static_cast<RealVal*>(row)->GetValue(shown);
        EXPECT_EQ(shown, step.value);
    }
}

// A drag is shown live: every step the slider sends is one update, heard
// once, and the release one more, for the value it commits.
TEST_F(TreeBuilderTest, DragIsOneUpdatePerLiveStepAndOneForTheCommit)
{
    Build();
    // The live updates depend on this setting, which the object leaves at its default. Checking it
    // here makes a changed default fail plainly and not as a puzzling count.
    ASSERT_NE(object->GetParam(Height)->UpdateOnChange(), 0);
    auto* row = dynamic_cast<MUITreeSlider*>(RowOf(Height));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetSlider(), nullptr);
    const wxRect r = row->GetSlider()->GetScreenRect();
    const wxPoint knob(r.x + 6 + static_cast<int>(0.2 * (r.width - 12)), r.y + r.height / 2);
    // The pointer is put on the knob before counting begins, so that only the drag itself is
    // counted.
    realpointer::PointerTo(knob);
    CountAfresh();

    wxUIActionSimulator mouse;
    mouse.MouseDown();
    for (const int dx : {8, 16, 24})
        realpointer::PointerTo(knob + wxPoint(dx, 0));
    // This is read while the button is still down, because after the release the commit's own
    // update could hide the lack of live ones.
    const int live = object->updates[Height];
    EXPECT_GT(live, 0) << "the change is shown while the knob moves";
    EXPECT_GT(viewer.heard[Height], 0);
    mouse.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Messages().empty() && Messages().back().record; },
                                           EffectWaitMs));
    EmbeddedArvelle::Pump(50);

    const int messages = static_cast<int>(Messages().size());
    ASSERT_GE(messages, 2);
    for (int i = 0; i + 1 < messages; ++i)
        EXPECT_FALSE(Messages()[static_cast<std::size_t>(i)].record);
    // How many steps a drag sends is not fixed, so the count is tied to the log. Three live steps
    // and one commit, for example, make four messages and have to make four updates, with four
    // notices to each viewer.
    ExpectHeard(Height, messages);
    EXPECT_GT(Value(Height), 2.0);
    EXPECT_EQ(row->GetVal(), Value(Height));
}

TEST_F(TreeBuilderTest, NameRowRenamesAndRefusesAnEmptyName)
{
    Build();
    auto* nameRow = Top<MUITreeTextEdits>(0);
    ASSERT_NE(nameRow, nullptr);
    const std::string longName(64, 'k');
    realpointer::TypeInto(nameRow->GetBox(0), longName);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return object->Name() == longName; }, EffectWaitMs))
        << "a long name is kept whole";

    realpointer::TypeInto(nameRow->GetBox(0), "");
    // The name is expected to stay as it was, so no change can be waited for.
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(object->Name(), longName);
    std::string shown;
    static_cast<VornStringVal*>(nameRow)->GetValue(shown);
    EXPECT_EQ(shown, longName) << "the refused empty name is replaced by the kept one";
}

TEST_F(TreeBuilderTest, PlainValueChoiceReplacesTheFunctionRowInPlace)
{
    Build();
    VornNode* before = builder->FindNode(MUITreeBuilder::NodeParam, Driven);
    ASSERT_NE(before, nullptr);
    auto* tree = dynamic_cast<VornTreeNode*>(before->GetParent());
    int position = -1;
    // The place is noted before the choice is made, since the new node has to be found at exactly
    // this position afterwards.
    ASSERT_TRUE(tree->GetNodePos(static_cast<VornLeafNode*>(before), position));
    auto* button = dynamic_cast<MUITreeFunctionButton*>(before->GetVornMUIControl());
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetFunctionButton(), nullptr);

    // The menu is filled as it opens; its third entry on a function row is
    // the plain widget.
    button->UpDateData(button->GetFunctionButton());
    button->GetFunctionButton()->SetSelected(2, true);
    EmbeddedArvelle::Pump(50);

    EXPECT_FALSE(object->GetParam(Driven)->HasFunction());
    VornNode* after = builder->FindNode(MUITreeBuilder::NodeParam, Driven);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(tree->GetAtPos(position), after);
    EXPECT_NE(dynamic_cast<MUITreeSlider*>(after->GetVornMUIControl()), nullptr);
    // The replacement must also be registered with the builder, not merely be present in the tree.
    EXPECT_TRUE(builder->OwnsNode(after->GetNodeID()));
}

TEST_F(TreeBuilderTest, DisplayListOrdersRowsOnceAndInsertsSeparators)
{
    // The list is given before Build and tests several rules at once. Tint is named twice but gets
    // one row. Spin is named but belongs to a group, so it is not moved out of its branch. The
    // result is Tint, separator, Height, separator, name row, and then Octaves as the first
    // parameter that the list leaves out.
    object->order = {{ParamObj::ITEM_PARAM, Tint},
                     {ParamObj::ITEM_SEPARATOR, 0},
                     {ParamObj::ITEM_PARAM, Height},
                     {ParamObj::ITEM_PARAM, Tint},
                     {ParamObj::ITEM_SEPARATOR, 0},
                     {ParamObj::ITEM_NAME, 0},
                     {ParamObj::ITEM_PARAM, Spin}};
    Build();
    VornTreeRootNode* root = panel->GetTreeRoot();
    EXPECT_EQ(root->GetAtPos(0), builder->FindNode(MUITreeBuilder::NodeParam, Tint));
    EXPECT_NE(Top<MUITreeSeperator>(1), nullptr);
    EXPECT_EQ(root->GetAtPos(2), builder->FindNode(MUITreeBuilder::NodeParam, Height));
    EXPECT_NE(Top<MUITreeSeperator>(3), nullptr);
    EXPECT_EQ(root->GetAtPos(4), builder->FindNode(MUITreeBuilder::NodeName, 0));
    EXPECT_EQ(root->GetAtPos(5), builder->FindNode(MUITreeBuilder::NodeParam, Octaves))
        << "rows the list does not name keep their order after it; a grouped row stays in its branch";
}

TEST_F(TreeBuilderTest, RebindShowsAnotherObjectInTheSameRows)
{
    Build();
    auto other = std::make_unique<TestObject>();
    other->SetName("Dune sea");
    other->GetParam(Height)->Set(6.5, globalCore->BaseFunContext());
    // The second object's Driven parameter gets a function too, so that both objects call for the
    // same kinds of rows.
    ASSERT_TRUE(other->GetParam(Driven)->SetFunction(driver.get()));
    std::vector<VornNode*> rows;
    for (int i = Height; i <= Driven; ++i)
        rows.push_back(builder->FindNode(MUITreeBuilder::NodeParam, i));

    // A bare ParamObj has none of the parameters that the rows stand for, so it cannot take over
    // the tree.
    ParamObj stranger;
    EXPECT_FALSE(builder->CanRebind(&stranger));
    ASSERT_TRUE(builder->Rebind(other.get()));
    EXPECT_EQ(builder->GetParamObj(), other.get());
    // Comparing node pointers proves that the rows were kept and given new values, not built again
    // with the same look.
    for (int i = Height; i <= Driven; ++i)
        EXPECT_EQ(builder->FindNode(MUITreeBuilder::NodeParam, i), rows[static_cast<std::size_t>(i)]);
    EXPECT_EQ(dynamic_cast<MUITreeSlider*>(RowOf(Height))->GetVal(), 6.5);
    std::string name;
    static_cast<VornStringVal*>(Top<MUITreeTextEdits>(0))->GetValue(name);
    EXPECT_EQ(name, "Dune sea");
    EXPECT_TRUE(builder->IsConnected());
    EXPECT_TRUE(other->CurrentlyRegistered(builder.get()));
    EXPECT_FALSE(object->CurrentlyRegistered(builder.get()));
    // The builder is now registered with other, which is local to this test and ends before
    // TearDown runs. The builder therefore has to go first.
    builder.reset();
}

TEST_F(TreeBuilderTest, DestroyedObjectLeavesRowsAndMakesRefreshAndStoreNoOps)
{
    Build();
    object.reset();
    EXPECT_EQ(builder->GetParamObj(), nullptr);
    EXPECT_FALSE(builder->IsConnected());
    auto* height = dynamic_cast<MUITreeSlider*>(RowOf(Height));
    EXPECT_EQ(height, nullptr) << "with no object there is no parameter to look the row up by";
    ASSERT_FALSE(builder->GetParamRows().empty());
    // The row is reached through the builder's own list, because FindNode finds nothing once the
    // object is gone. Height is the first parameter, so its row is entry 0.
    auto* row = dynamic_cast<MUITreeSlider*>(builder->GetParamRows()[0].node->GetVornMUIControl());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetVal(), 2.0);
    // Both calls must leave the row at its last value and send nothing, which the empty log
    // confirms at the end.
    builder->Refresh(-1, nullptr);
    builder->StoreValues();
    EXPECT_EQ(row->GetVal(), 2.0);
    TestObject another;
    EXPECT_FALSE(builder->Rebind(&another));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TreeBuilderTest, ParameterSetChangeReplacesRetypedRowsAndABuilderGoneMeanwhileIsForgotten)
{
    Build();
    VornNode* before = builder->FindNode(MUITreeBuilder::NodeParam, Octaves);
    ASSERT_NE(before, nullptr);
    // Replacing a parameter has to be enclosed between this call and ParameterSetChanged. In
    // between, the builder must not touch its rows, since the parameter behind one of them has
    // been exchanged.
    object->PrepareForParameterSetChanged();
    auto* retyped = new SParam<double>(object.get(), 0.25, 0.0, 1.0);
    retyped->SetName("Octaves");
    retyped->SetWidget(WIDGET_THUMBWHEEL);
    object->SetParam(Octaves, retyped);
    // A refresh in this interval must not build the new row yet. The wheel appears only after
    // ParameterSetChanged.
    builder->Refresh(-1, nullptr);
    EXPECT_EQ(builder->FindNode(MUITreeBuilder::NodeParam, Octaves), nullptr) << "frozen while the set changes";
    object->ParameterSetChanged();

    VornNode* after = builder->FindNode(MUITreeBuilder::NodeParam, Octaves);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetParent(), before->GetParent());
    auto* wheel = dynamic_cast<MUITreeThumbWheel*>(after->GetVornMUIControl());
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->GetVal(), 0.25);
    EXPECT_TRUE(builder->IsConnected());

    // This second round destroys the builder inside the interval. The other viewer is not
    // registered in this test, so a callback count of zero means precisely that the builder was
    // removed, and the closing call then has nobody to notify.
    object->PrepareForParameterSetChanged();
    builder.reset();
    EXPECT_EQ(object->NumCallbacks(), 0) << "the object would call a viewer that no longer exists";
    object->ParameterSetChanged();
}

// The function button opens the graph editor on the row's parameter; a
// second press brings that editor forward instead of opening another.
TEST_F(TreeBuilderTest, FunctionButtonOpensTheGraphEditorOnTheParameterOnce)
{
    Build();
    auto* row = dynamic_cast<MUITreeFunctionButton*>(RowOf(Driven));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetPushButton(), nullptr);
    VornMUIEditStowPanel* stow = hq->GetEditStowPanel();
    ASSERT_NE(stow, nullptr);
    // Only graph editors whose root is the Driven parameter are collected, so an editor open on
    // something else does not disturb the count. The panel is asked again on each call, which
    // makes this usable inside a wait.
    const auto graphEditors = [stow, this]() {
        std::vector<VornPUIGraphEdit*> open;
        for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
            if (auto* graph = dynamic_cast<VornPUIGraphEdit*>(frame);
                graph != nullptr && graph->GetGraphPanel()->GetRootParam() == object->GetParam(Driven))
                open.push_back(graph);
        return open;
    };
    ASSERT_TRUE(graphEditors().empty());

    for (int press = 0; press < 2; ++press)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(row->GetPushButton()));
        // On the second press an editor is already open and this wait ends at once. It is the
        // pumping after it that gives a second editor time to appear, which the count of one would
        // then reveal.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !graphEditors().empty(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(graphEditors().size(), 1u) << "press " << press;
    }
    hq->CloseAllEditors();
    EmbeddedArvelle::Pump(50);
}

TEST_F(TreeBuilderTest, FilterFollowsSimpleModeAndTheBuilderOptions)
{
    // The two settings give the filter something to tell apart: Octaves is no longer basic, and
    // Height no longer accepts a function.
    object->GetParam(Octaves)->SetBasic(0);
    object->GetParam(Height)->SetAcceptsFunction(0);
    const bool simpleBefore = GlobalUserPreferences.muiSimpleMode;
    // The first three columns are the settings and the last three say which rows must exist.
    // Simple mode alone drops Octaves, showing all brings back both Octaves and the invisible
    // Hidden, and asking for function parameters only drops Height.
    const struct
    {
        bool simple;
        bool showAll;
        bool functionParamsOnly;
        bool height;
        bool octaves;
        bool hidden;
    } cases[] = {{false, false, false, true, true, false},
                 {true, false, false, true, false, false},
                 {true, true, false, true, true, true},
                 {false, false, true, false, true, false}};
    for (const auto& c : cases)
    {
        GlobalUserPreferences.muiSimpleMode = c.simple;
        // A plain builder is enough here, as nothing is counted and it is never connected. The
        // preference has to be set before Build, which applies the filter.
        builder = std::make_unique<MUITreeBuilder>();
        builder->SetShowAll(c.showAll);
        builder->SetFunctionParamsOnly(c.functionParamsOnly);
        builder->Build(panel->GetTreeRoot(), object.get());
        EXPECT_EQ(builder->FindNode(MUITreeBuilder::NodeParam, Height) != nullptr, c.height);
        EXPECT_EQ(builder->FindNode(MUITreeBuilder::NodeParam, Octaves) != nullptr, c.octaves);
        EXPECT_EQ(builder->FindNode(MUITreeBuilder::NodeParam, Hidden) != nullptr, c.hidden);
        builder.reset();
        VornLeafNode* leaf = nullptr;
        // Removing a node hands it to the caller, who has to delete it. Emptying the root this way
        // keeps one case's rows out of the next, and it happens after the builder that made them
        // has gone.
        while (panel->GetTreeRoot()->RemoveFromEnd(leaf))
            delete leaf;
    }
    // The preference is shared by the whole program, so later tests would see a changed value. The
    // loop uses EXPECT and not ASSERT, so a failed check does not skip this line.
    GlobalUserPreferences.muiSimpleMode = simpleBefore;
}

// Every entry of the function menu is offered. Texture on a plain row gives
// the parameter a new texture and opens the texture editor on it; the row
// becomes a texture button.
TEST_F(TreeBuilderTest, FunctionMenuTextureEntryOpensTheTextureEditor)
{
    Build();
    VornMUIEditStowPanel* stow = hq->GetEditStowPanel();
    ASSERT_NE(stow, nullptr);
    auto* plain = dynamic_cast<MUITreeSlider*>(RowOf(Height));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(OpenMenu(plain), nullptr);
    VornListButton* button = plain->GetFunctionButton();
    ASSERT_EQ(button->GetCount(), 4);
    for (const auto& [index, text] : {std::pair<int, const char*>{0, "Widget"}, {2, "Texture"}, {3, "Function"}})
    {
        EXPECT_EQ(button->GetItemText(index), text);
        EXPECT_FALSE(button->Items()[static_cast<std::size_t>(index)]->IsDisabled()) << text;
    }
    // From here on the slider's row may be replaced, so the earlier plain and button pointers are
    // not used after this click. The final check finds the row again through RowOf.
    realpointer::ClickAt(EntryAt(button, 2));
    VornMUITextureEdit* editor = nullptr;
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] {
        for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
            if (auto* texture = dynamic_cast<VornMUITextureEdit*>(frame))
                editor = texture;
        return editor != nullptr;
    }, EffectWaitMs));
    Function* texture = object->GetParam(Height)->GetFunction();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->ObjectID(), 0x18u);
    EXPECT_EQ(editor->GetParam(), object->GetParam(Height));
    // The cast brings both pointers to the same base type, so that the comparison is about the
    // object itself.
    EXPECT_EQ(static_cast<Function*>(editor->GetTexture()), texture);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [this] { return dynamic_cast<MUITreeTextureButton*>(RowOf(Height)) != nullptr; }, EffectWaitMs));
    // The order matters: the editor closes while its texture still exists, then the parameter lets
    // go of the texture, and only then is the texture deleted.
    stow->CloseAllEditors(nullptr);
    EmbeddedArvelle::Pump(30);
    object->GetParam(Height)->SetFunction(nullptr);
    globalCore->Delete(texture);
}

// A real click on the colour row's swatch runs the modal colour dialog. OK
// submits the picked colour, clamped to the parameter's range, as one
// recorded message from the old colour, one update heard once, and the
// swatch shows it; Cancel
// submits nothing. Either way the busy state held meanwhile is left, and
// the next click on the swatch opens the dialog again.
TEST_F(TreeBuilderTest, ColourRowPicksThroughTheModalColourDialog)
{
    Build();
    auto* row = dynamic_cast<MUITreeColorButton*>(RowOf(Tint));
    ASSERT_NE(row, nullptr);
    const Color start = ColourValue(Tint);
    const int busyBefore = app->GetBusyCount();
    // No dialog exists while the script is being put together, so the steps look it up when they
    // run. The number and the text are captured by value because the step runs after this lambda
    // has returned.
    const auto typeInto = [](int edit, std::string text) {
        return [edit, text] { realpointer::TypeInto(ColourDialog()->GetPicker()->GetEdit(edit), text); };
    };
    const auto press = [](bool ok) {
        return [ok] {
            VornMUIColourPicker* dialog = ColourDialog();
            realpointer::ClickAt(realpointer::ScreenCentre(ok ? dialog->GetOkButton() : dialog->GetCancelButton()));
        };
    };
    // Cancel comes first and has to leave the start colour untouched, although the same numbers
    // were typed. OK comes second, so its message is the one still in the log after the loop. The
    // typed red of 1 is kept as 0.8, the top of its range.
    const struct
    {
        bool ok;
        Color kept;
        std::size_t messages;
    } cases[] = {{false, start, 0}, {true, Color(0.8, 0.5, 0.25), 1}};
    for (const auto& c : cases)
    {
        CountAfresh();
        bool modal = false;
        wxString title;
        int busyInside = busyBefore;
        // The steps run while the dialog is modal, so what can be seen only then, such as the
        // title and the busy count, is stored in local variables and checked after the dialog has
        // closed.
        ModalScript script([] { return ColourDialog(); },
                           {typeInto(0, "1"), typeInto(1, "0.5"), typeInto(2, "0.25"),
                            [&] {
                                modal = ColourDialog()->IsModal();
                                title = ColourDialog()->GetTitleText();
                                busyInside = app->GetBusyCount();
                            },
                            press(c.ok)});
        // The dialog runs inside the click's own event: the steps note it.
        realpointer::ClickAt(realpointer::ScreenCentre(row->GetPushButton()));
        // A missing dialog could also mean that it has not opened yet. The modal flag, set by a
        // step inside the dialog, tells the two situations apart.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return modal && ColourDialog() == nullptr; }, EffectWaitMs))
            << (c.ok ? "OK" : "Cancel");
        EXPECT_FALSE(script.TimedOutOnce());
        EXPECT_TRUE(modal);
        EXPECT_EQ(title, "Color Picker");
        EXPECT_GT(busyInside, busyBefore) << "busy while the dialog runs";
        EXPECT_EQ(app->GetBusyCount(), busyBefore);

        ASSERT_EQ(Messages().size(), c.messages);
        ExpectHeard(Tint, static_cast<int>(c.messages));
        EXPECT_EQ(ColourValue(Tint), c.kept);
        Color shown;
        static_cast<ColorVal*>(row)->GetValue(shown);
        EXPECT_EQ(shown, c.kept);
        // One pixel inside the painted button stands for the swatch. A small difference is allowed
        // because a channel holds whole numbers: 0.5 of 255 is 127.5 and cannot be matched
        // exactly.
        const wxColour swatch = imagepixels::PixelOf(imagepixels::Painted(row->GetPushButton()), 8, 8);
        EXPECT_LE(imagepixels::ColourDistance(swatch, CtoWxC(c.kept)), 3) << swatch.GetAsString(wxC2S_HTML_SYNTAX);
    }
    EXPECT_TRUE(Messages()[0].record);
    std::string oldText;
    std::string newText;
    Converter::convert(start, oldText);
    Converter::convert(Color(0.8, 0.5, 0.25), newText);
    EXPECT_EQ(Messages()[0].oldValue, oldText);
    EXPECT_EQ(Messages()[0].newValue, newText);
    // Undo steps are not cleared between the two cases, so a count of one also shows that Cancel
    // recorded none.
    EXPECT_EQ(globalCore->Exchange().UndoCount(), 1u);
}
