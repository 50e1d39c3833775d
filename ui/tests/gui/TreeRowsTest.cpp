/*
 * Checks the rows of a parameter tree by building real controls in a window, writing values
 * through their interfaces, and driving their boxes, wheels, sliders and buttons. A test usually
 * makes a row, passes it to Add, which lays the tree out and answers the node id, and then
 * compares the hints the fixture's recorder collected with words such as "changed:" plus that id.
 * Values written by the program are expected to leave the recorder empty, while a user's edit
 * leaves one changed hint. Some tests send events straight to a control, and others use the
 * display's own pointer and keyboard, so those first raise the frame and wait for it. The recorder
 * is shared within a test, so counts add up unless its words are cleared.
 */
#include "RealInput.h"
#include "ColourTestSupport.h"
#include "TreeTestSupport.h"
#include "ValueTestSupport.h"

#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/ChildToParentControlGroup.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/DateEditBox.h"
#include "VornUI/ErrorControl.h"
#include "VornUI/MUITreeAngleClippers.h"
#include "VornUI/MUITreeAngleSelect.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeExpandTextEdits.h"
#include "VornUI/MUITreeExpandToggle.h"
#include "VornUI/MUITreePopControl.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/MonSizeChangeHint.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/MUITreeColorButton.h"
#include "VornUI/MUITreeCurveButton.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/MUITreeGradientButton.h"
#include "VornUI/MUITreeMaterialButton.h"
#include "VornUI/MUITreeTextureButton.h"
#include "VornUI/MUITreeSubAngle.h"
#include "VornUI/MUITreeSubAngleClippers.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubButtonToggle.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/MUITreeSubThumbWheel.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/ScaleEditBox.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/EnumStringParser.h"
#include "VornUI/TimeEditBox.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootScrollControl.h"
#include "VornUtil/WidgetNames.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace treetest;
using texttest::Pump;
using texttest::SendFocus;
using texttest::Type;

namespace
{
using Words = std::vector<std::string>;
constexpr double Pi = 3.14159265358979323846;

// Writes down the calls a parent group gets and the texts it is sent.
class ValueGroupRecorder : public VornControlGroupValue
{
public:
    using VornControlGroupValue::ControlSelected;
    using VornControlGroupValue::ControlUnSelected;
    // The using declarations above keep the base class's other overloads of these two names
    // visible, since an override declared here would otherwise hide them.
    void ControlSelected(unsigned id, VornControl*) override { Note("selected", id); }
    void ControlUnSelected(unsigned id, VornControl*) override { Note("unselected", id); }
    void ControlDrag(unsigned id, VornControl*) override { Note("drag", id); }
    void Update(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        // Hints of other kinds fail the cast and are not written down, so texts holds only string
        // values, in the order they came.
        if (auto* text = dynamic_cast<StringValChanged*>(hint))
            texts.push_back(text->value);
        // The base class still gets the hint after it is noted, so recording does not replace the
        // group's normal handling.
        VornControlGroupValue::Update(id, source, hint);
    }
    // Entries have the form "selected:4321", in call order, so a test can check both the sequence
    // and the id that was passed.
    std::vector<std::string> calls;
    std::vector<std::string> texts;

private:
    void Note(const char* what, unsigned id)
    {
        // Calls with ids of 100000 and above are dropped, so a control that should show up in
        // calls needs a smaller id.
        if (id < 100000)
            calls.push_back(std::string(what) + ":" + std::to_string(id));
    }
};

// GetText fills a string it is handed; this wrapper returns it, so a box's text can stand directly
// inside an expectation.
std::string Text(VornEdit* box)
{
    std::string out;
    box->GetText(out);
    return out;
}

// Adds two helpers to the tree fixture, which supplies the panel, assets, frame and recorder used
// below. Add puts a row in the tree; Edit changes a box's text but leaves the commit to the
// caller.
class TreeRowsTest : public TreeTest
{
protected:
    // Adds the row to the tree, lays the tree out and answers the row's
    // node id as the hints carry it.
    std::string Add(VornMUIControl* row)
    {
        // The node id exists only once the row is in the tree, which is why tests keep the string
        // returned here to build the words they expect.
        VornLeafNode* node = AddToEnd(panel, row);
        panel->RefreshTree();
        return std::to_string(node->GetNodeID());
    }

    // Types into the box as a user does: the box has the focus first.
    static void Edit(VornEdit* box, const std::string& typed)
    {
        // Ctrl+A and Backspace empty the box before typing, so an empty string for typed leaves it
        // blank. Nothing here commits: the caller follows with Enter or a loss of focus, and that
        // choice is often the thing under test.
        SendFocus(box, true);
        texttest::Key(box, 'A', 'a', wxMOD_CONTROL);
        texttest::Key(box, WXK_BACK);
        Type(box, typed);
    }
};

// The box count and order of every parameter type, and every interface's
// value back unchanged; writing reports nothing.
TEST_F(TreeRowsTest, TextRowsShowEveryTypeAndGiveItBackUnchanged)
{
    // The rows made from this table are later looked up as rows[PT_INT], rows[PT_VEC3D] and so on,
    // so its order must match the numeric values of the PTYPE enumerators. A type inserted out of
    // order would send values to the wrong row.
    const struct
    {
        PTYPE type;
        int boxes;
    } kinds[] = {{PT_INT, 1},        {PT_DOUBLE, 1}, {PT_VEC2D, 2},  {PT_VEC3D, 3}, {PT_VEC4D, 4},
                 {PT_QUATERNION, 4}, {PT_COLOR, 3},  {PT_COLORA, 4}, {PT_STRING, 1}};
    std::vector<MUITreeTextEdits*> rows;
    for (const auto& kind : kinds)
    {
        rows.push_back(new MUITreeTextEdits(&assets, "Type " + std::to_string(kind.type), false, kind.type));
        // Before the row is created it has no boxes to measure, and it answers its label alignment
        // plus a fixed 50.
        EXPECT_EQ(rows.back()->GetMaxWidth(), rows.back()->GetAllignmentPt() + 50) << "before Create";
        Add(rows.back());
        EXPECT_EQ(rows.back()->GetBoxCount(), kind.boxes) << kind.type;
    }
    rows[PT_INT]->SetValue(3);
    rows[PT_DOUBLE]->SetValue(0.5);
    rows[PT_VEC2D]->SetValue(Vec2d(1.5, -2));
    rows[PT_VEC3D]->SetValue(Vec3d(1, 2, 3));
    rows[PT_VEC4D]->SetValue(Vec4d(1, 2, 3, 4));
    rows[PT_QUATERNION]->SetValue(Quaternion(0.1, 0.2, 0.3, 0.9));
    rows[PT_COLOR]->SetValue(Color(0.25, 0.5, 0.75));
    rows[PT_COLORA]->SetValue(ColorA(0.25, 0.5, 0.75, 0.125));
    rows[PT_STRING]->SetValue(std::string("Planet, one"));
    EXPECT_EQ(Text(rows[PT_INT]->GetBox(0)), "3");
    EXPECT_EQ(Text(rows[PT_DOUBLE]->GetBox(0)), "0.500000");
    // A quaternion is built as x, y, z, w and its boxes follow that order, so box 3 holds the 0.9.
    EXPECT_EQ(Text(rows[PT_QUATERNION]->GetBox(3)), "0.900000") << "w last";

    int i = 0;
    double d = 0;
    Vec2d v2;
    Vec3d v3;
    Vec4d v4;
    Quaternion q;
    Color c;
    ColorA ca;
    std::string s;
    rows[PT_INT]->GetValue(i);
    rows[PT_DOUBLE]->GetValue(d);
    rows[PT_VEC2D]->GetValue(v2);
    rows[PT_VEC3D]->GetValue(v3);
    rows[PT_VEC4D]->GetValue(v4);
    rows[PT_QUATERNION]->GetValue(q);
    rows[PT_COLOR]->GetValue(c);
    rows[PT_COLORA]->GetValue(ca);
    rows[PT_STRING]->GetValue(s);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(d, 0.5);
    // One component is checked per vector type, the last one, which would be wrong if the boxes
    // were read in another order or one were missed.
    EXPECT_EQ(v2.y, -2.0);
    EXPECT_EQ(v3.z, 3.0);
    EXPECT_EQ(v4.w, 4.0);
    EXPECT_EQ(q.w, 0.9);
    EXPECT_EQ(c.b, 0.75);
    EXPECT_EQ(ca.a, 0.125);
    EXPECT_EQ(s, "Planet, one");
    EXPECT_TRUE(recorder.words.empty()) << "a value written by the program reports nothing";

    EXPECT_FALSE(rows[PT_VEC3D]->SetDoExtraLongString(true));
    // Going through the common base makes this a run-time lookup from the row's base to another of
    // its interfaces, the way code holding only a VornMUIControl pointer would find it.
    EXPECT_NE(dynamic_cast<VornStringVal*>(static_cast<VornMUIControl*>(rows[PT_INT])), nullptr);
    // Read-only concerns the user's typing only: a value set by the program still goes in and
    // comes back.
    rows[PT_DOUBLE]->SetEditable(false);
    rows[PT_DOUBLE]->SetValue(0.25);
    rows[PT_DOUBLE]->GetValue(d);
    EXPECT_EQ(d, 0.25) << "a read-only row still shows and returns its value";
}

// A typed value is committed on Enter, on focus loss and on Tab, each with
// one changed hint; text that is no number in the "C" locale is refused
// and the box keeps its old value, with no hint.
TEST_F(TreeRowsTest, TypedValuesCommitOnEnterFocusLossAndTabAndBadTextIsRefused)
{
    auto* row = new MUITreeTextEdits(&assets, "Position", false, PT_VEC3D);
    const std::string id = Add(row);
    row->SetValue(Vec3d(1, 2, 3));
    VornEdit* x = row->GetBox(0);
    VornEdit* y = row->GetBox(1);
    Vec3d v;

    Edit(x, "4.5");
    texttest::Key(x, WXK_RETURN);
    row->GetValue(v);
    EXPECT_EQ(v.x, 4.5);
    // Comparing the whole list, not just its last entry, also proves that typing the characters
    // sent no hints of its own before Enter.
    EXPECT_EQ(recorder.words, Words({"changed:" + id}));

    Edit(y, "-7");
    SendFocus(y, false);
    row->GetValue(v);
    EXPECT_EQ(v.y, -7.0);
    // The count runs on from the first edit: one hint for Enter on x and one for the focus loss on
    // y.
    EXPECT_EQ(recorder.words.size(), 2u);

    const struct
    {
        const char* typed;
        const char* why;
    } refused[] = {{"abc", "letters"}, {"1,5", "a decimal comma"}, {"", "nothing"}, {"2x", "trailing text"},
                   {"nan", "not a finite number"}};
    for (const auto& bad : refused)
    {
        // Each bad text is tried with both kinds of commit, Enter here and focus loss below,
        // because either one must restore the old text.
        Edit(x, bad.typed);
        texttest::Key(x, WXK_RETURN);
        EXPECT_EQ(Text(x), "4.500000") << bad.why;
        Edit(x, bad.typed);
        SendFocus(x, false);
        EXPECT_EQ(Text(x), "4.500000") << bad.why;
    }
    row->GetValue(v);
    EXPECT_EQ(v.x, 4.5);
    EXPECT_EQ(recorder.words.size(), 2u) << "refused text reports nothing";

    // Tab: the real focus moves on and the box it left commits.
    frame->Raise();
    x->SetFocus();
    Pump(30);
    // Tab moves the real keyboard focus, so the rest of the test means nothing unless the box
    // truly has it; stopping here tells a display problem from a fault in the row.
    ASSERT_EQ(wxWindow::FindFocus(), x) << "the display gave the box no keyboard focus";
    texttest::Key(x, 'A', 'a', wxMOD_CONTROL);
    // Blanks around the number and an exponent are accepted, so this text is read as 0.8, while
    // the trailing letter in "2x" above was refused.
    Type(x, "  8e-1 ");
    texttest::Key(x, WXK_TAB);
    Pump(30);
    EXPECT_EQ(wxWindow::FindFocus(), y);
    row->GetValue(v);
    EXPECT_DOUBLE_EQ(v.x, 0.8);
    EXPECT_EQ(recorder.words.size(), 3u);
    // Focus reached y through Tab, so no focus event is sent here as Edit would do; the box is
    // only cleared by selecting all and typing over it.
    texttest::Key(y, 'A', 'a', wxMOD_CONTROL);
    Type(y, "oops");
    texttest::Key(y, WXK_TAB);
    Pump(30);
    EXPECT_EQ(Text(y), "-7.000000") << "refused on Tab too";
    EXPECT_EQ(recorder.words.size(), 3u);
}

// The slider works in positions from 0 to 1 while the row keeps the value in its own units. With a
// range of 0 to 10, the starting 5 sits at 0.5 and a value of 2.5 at 0.25.
TEST_F(TreeRowsTest, SliderRowMapsPositionsAndKeepsUnclampedTypedValues)
{
    auto* row = new MUITreeSlider(&assets, "Height", false, 10.0, 0.0, 5.0, true);
    const std::string id = Add(row);
    EXPECT_EQ(row->GetMaxWidth(), row->GetAllignmentPt() + 143);
    EXPECT_DOUBLE_EQ(row->GetSlider()->GetValue(), 0.5);
    // The row offers its value through more than one interface, and the cast picks the real-number
    // one rather than leaving it to overload choice.
    static_cast<RealVal*>(row)->SetValue(2.5);
    EXPECT_DOUBLE_EQ(row->GetSlider()->GetValue(), 0.25);
    EXPECT_EQ(Text(row->GetEditBox()), "2.500000");
    EXPECT_TRUE(recorder.words.empty());

    // 15 lies beyond the maximum of 10. The range limits only where the slider can point, not what
    // may be typed, so the row must hand back the full 15.
    Edit(row->GetEditBox(), "15");
    texttest::Key(row->GetEditBox(), WXK_RETURN);
    double d = 0;
    static_cast<RealVal*>(row)->GetValue(d);
    EXPECT_DOUBLE_EQ(d, 15.0) << "not clamped";
    EXPECT_EQ(recorder.words, Words({"changed:" + id}));
    Edit(row->GetEditBox(), "fifteen");
    texttest::Key(row->GetEditBox(), WXK_RETURN);
    static_cast<RealVal*>(row)->GetValue(d);
    EXPECT_DOUBLE_EQ(d, 15.0);
    EXPECT_EQ(recorder.words.size(), 1u);

    // With maximum and minimum both 1, a position would be (3 - 1) / (1 - 1), a division by zero.
    // The row has to settle on an end of the slider, here 1, and still show the 3 it was given.
    auto* flat = new MUITreeSlider(&assets, "Flat", false, 1.0, 1.0, 1.0, false);
    Add(flat);
    static_cast<RealVal*>(flat)->SetValue(3.0);
    EXPECT_DOUBLE_EQ(flat->GetSlider()->GetValue(), 1.0) << "an empty range gives a slider end, never NaN";
    EXPECT_EQ(Text(flat->GetEditBox()), "3");
}

// Typed with the real keyboard, a number reaches the row whole whatever the
// display format: the box hands its position on at full precision.
TEST_F(TreeRowsTest, TypedNumbersReachSliderAndAngleRowsWhole)
{
    // The display format is global to all rows. Restoring it in a destructor puts it back even
    // when an ASSERT leaves the test early, so later tests don't inherit the shortened format.
    struct KeepFormat
    {
        const std::string format = VornMUIControl::GetGlobalPrecisionString();
        ~KeepFormat() { VornMUIControl::SetGlobalPrecisionString(format); }
    } keep;
    auto* wide = new MUITreeSlider(&assets, "Wide", false, 1000.0, 0.0, 500.0, true);
    auto* flat = new MUITreeSlider(&assets, "Flat", false, 5.0, 5.0, 5.0, true);
    auto* spread = new MUITreeAngleClippers(&assets, "Spread", false, true);
    auto* heading = new MUITreeAngleSelect(&assets, "Heading", false, true, true);
    for (VornMUIControl* row : std::vector<VornMUIControl*>{wide, flat, spread, heading})
        Add(row);
    // The rows are of different classes, so the value is fetched through a run-time cast to
    // RealVal. Each row in this test has that interface; one without it would give a null pointer
    // here.
    const auto value = [](VornMUIControl* row) {
        double d = 0;
        dynamic_cast<RealVal*>(row)->GetValue(d);
        return d;
    };
    // Slider rows answer in the units typed, while the two angle rows take degrees and answer in
    // radians: 47 becomes 47 * Pi / 180, about 0.82.
    const struct
    {
        VornMUIControl* row;
        VornEdit* box;
        const char* typed;
        double expected;
    } cases[] = {{wide, wide->GetEditBox(), "123", 123.0},
                 {flat, flat->GetEditBox(), "9", 9.0},
                 {spread, spread->GetEditBox(), "47", 47.0 * Pi / 180.0},
                 {heading, heading->GetEditBox(), "123", 123.0 * Pi / 180.0}};
    frame->Raise();
    Pump(30);
    // These formats would spoil a position passed on as displayed text. On the 0 to 1000 slider
    // 123 is position 0.123, which "%.2f" would cut to 0.12, giving 120, and "%.0f" to 0.
    for (const char* shown : {"%.2f", "%.0f"})
    {
        VornMUIControl::SetGlobalPrecisionString(shown);
        for (const auto& c : cases)
        {
            ASSERT_TRUE(realinput::ReplaceText(c.box, c.typed));
            EXPECT_NEAR(value(c.row), c.expected, 1e-6) << c.typed << " shown with " << shown;
        }
    }
}

// The row keeps one real value; the int interface rounds only on reading, and the wheel shows the
// value unrounded.
TEST_F(TreeRowsTest, ThumbWheelRowRoundsItsIntsAndFollowsItsWheel)
{
    auto* row = new MUITreeThumbWheel(&assets, "Octaves", false, 100.0, -100.0, 0.0, 20.0, false);
    const std::string id = Add(row);
    EXPECT_EQ(row->GetMaxWidth(), row->GetAllignmentPt() + std::max(4 + row->GetWheel()->GetWidth(),
                                                                     15 + row->GetEditBox()->GetWidth()));
    // The expected ints fit adding a half and then cutting towards zero: 2.5 gives 3.0 and so 3,
    // while -2.7 gives -2.2 and so -2, not the nearest whole number -3. Plain rounding or a floor
    // would break the negative cases.
    const struct
    {
        double set;
        int read;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {-2.7, -2}, {3.7, 4}};
    for (const auto& c : cases)
    {
        static_cast<RealVal*>(row)->SetValue(c.set);
        int i = 0;
        static_cast<IntVal*>(row)->GetValue(i);
        EXPECT_EQ(i, c.read) << c.set;
        // The wheel stores a float, hence the cast and the float comparison; it follows the real
        // value, not the rounded int.
        EXPECT_FLOAT_EQ(row->GetWheel()->GetCurrentValue(), static_cast<float>(c.set));
    }
    static_cast<IntVal*>(row)->SetValue(7);
    EXPECT_EQ(Text(row->GetEditBox()), "7");
    EXPECT_TRUE(recorder.words.empty());

    // ResetVals changes what the box shows to 50 but leaves the row's value at 7, so the two
    // differ until something is committed or set. A caller who wants the value changed as well
    // must set it.
    row->ResetVals(0, 100, 50);
    EXPECT_EQ(classicnum::ReadReal(Text(row->GetEditBox())), 50.0);
    EXPECT_DOUBLE_EQ(row->GetVal(), 7.0);

    // A commit from the box brings the box, the wheel and the row's value together again at 12.
    Edit(row->GetEditBox(), "12");
    texttest::Key(row->GetEditBox(), WXK_RETURN);
    EXPECT_DOUBLE_EQ(row->GetVal(), 12.0);
    EXPECT_FLOAT_EQ(row->GetWheel()->GetCurrentValue(), 12.0f) << "the wheel follows the box";
    EXPECT_EQ(recorder.words, Words({"changed:" + id}));
}

// The row holds a toggle, not a number, so an int written to it comes back only as 0 or 1.
TEST_F(TreeRowsTest, CheckBoxRowIsZeroOrOne)
{
    auto* row = new MUITreeCheckBox(&assets, "Visible", false);
    // Starting at -1 shows that GetValue writes a definite 0 before the toggle exists, rather than
    // leaving the caller's variable alone.
    int v = -1;
    row->SetValue(1);
    row->GetValue(v);
    EXPECT_EQ(v, 0) << "dropped before Create";
    const std::string id = Add(row);
    EXPECT_EQ(dynamic_cast<RealVal*>(static_cast<VornMUIControl*>(row)), nullptr);
    // 5 turns the toggle on and -3 below turns it off, so the test is for a positive value and not
    // merely for one that isn't zero.
    row->SetValue(5);
    row->GetValue(v);
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(row->GetToggle()->GetOn());
    row->SetValue(-3);
    row->GetValue(v);
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(recorder.words.empty());
    controltest::Click(row->GetToggle());
    row->GetValue(v);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(recorder.words, Words({"changed:" + id})) << "one hint per click";
}

// Collapsing makes the vector uniform on its x and shows it in the one box;
// expanding spreads the value into every box; neither reports.
TEST_F(TreeRowsTest, ExpandableVectorRowSwitchesBetweenOneValueAndItsComponents)
{
    auto* row = new MUITreeExpandTextEdits(&assets, "Scale", false, PT_VEC3D);
    const std::string id = Add(row);
    static_cast<Vec3dVal*>(row)->SetValue(Vec3d(1, 2, 3));
    const int expandedWidth = row->GetMaxWidth();
    // Three boxes, each with 8 pixels beside it, plus 7 and 8 more pixels of fixed room after the
    // label alignment.
    EXPECT_EQ(expandedWidth, row->GetAllignmentPt() + 8 * 3 + 7 + 3 * row->GetBox(0)->GetWidth() + 8);
    EXPECT_TRUE(row->GetBox(2)->IsShown());
    EXPECT_FALSE(row->GetWheel()->IsShown());

    // The row starts expanded with (1, 2, 3); collapsing makes it (1, 1, 1). The old y and z are
    // lost for good, as the later expansion shows.
    controltest::Click(row->GetExpandButton());
    ASSERT_FALSE(row->IsExpanded());
    Vec3d v;
    static_cast<Vec3dVal*>(row)->GetValue(v);
    EXPECT_EQ(v.y, 1.0);
    EXPECT_EQ(v.z, 1.0);
    EXPECT_EQ(Text(row->GetSingleEdit()), "1.000000");
    EXPECT_TRUE(row->GetSingleEdit()->IsShown());
    EXPECT_FALSE(row->GetBox(0)->IsShown());
    // Only controls on show belong to the tree's tabbing machine. Without the swap, Tab could land
    // in a hidden box or skip the visible one.
    EXPECT_EQ(row->GetSingleEdit()->GetTabbingMachine(), Root()->GetTabbingMachine());
    EXPECT_EQ(row->GetBox(0)->GetTabbingMachine(), nullptr);

    // While collapsed, a vector written by the program is made uniform too: (4, 5, 6) is kept as 4
    // in all components, and both the box and the wheel show it.
    static_cast<Vec3dVal*>(row)->SetValue(Vec3d(4, 5, 6));
    EXPECT_EQ(Text(row->GetSingleEdit()), "4.000000");
    EXPECT_FLOAT_EQ(row->GetWheel()->GetCurrentValue(), 4.0f);
    static_cast<Vec3dVal*>(row)->GetValue(v);
    EXPECT_EQ(v.z, 4.0);
    EXPECT_TRUE(recorder.words.empty());

    Edit(row->GetSingleEdit(), "2.5");
    texttest::Key(row->GetSingleEdit(), WXK_RETURN);
    static_cast<Vec3dVal*>(row)->GetValue(v);
    EXPECT_EQ(v.x, 2.5);
    EXPECT_EQ(recorder.words, Words({"changed:" + id}));
    // The single box refuses bad text just as the component boxes do, going back to its last good
    // value with no second hint.
    Edit(row->GetSingleEdit(), "x2");
    texttest::Key(row->GetSingleEdit(), WXK_RETURN);
    EXPECT_EQ(Text(row->GetSingleEdit()), "2.500000");
    EXPECT_EQ(recorder.words.size(), 1u);

    controltest::Click(row->GetExpandButton());
    ASSERT_TRUE(row->IsExpanded());
    // The collapsed value is copied into the boxes on expanding, so the third one shows 2.5 and
    // not the 3 it held at the start.
    EXPECT_EQ(Text(row->GetBox(2)), "2.500000");
    EXPECT_EQ(row->GetBox(1)->GetTabbingMachine(), Root()->GetTabbingMachine());
}

// The row's value is one string holding both the items and the choice, which EnumStringParser
// writes and reads. A pick by the user therefore returns the whole list with a new selection.
TEST_F(TreeRowsTest, EnumerationRowShowsItsItemsAndHandsBackThePick)
{
    EnumStringParser choices;
    for (const char* item : {"A", "B", "C"})
        choices.Append(item);
    choices.SetSelection(1);
    auto* row = new MUITreeEnumLB(&assets, "Model");
    EXPECT_EQ(row->GetMaxWidth(), row->GetAllignmentPt() + 4);
    // Set before the row is created, and kept until the list box exists, unlike the check box row,
    // which drops an early value.
    row->SetValue(choices.GetEnumString());
    const std::string id = Add(row);
    VornListBox* list = row->GetListBox();
    EXPECT_EQ(row->GetMaxWidth(), row->GetAllignmentPt() + list->GetWidth() + 23);
    EXPECT_EQ(list->GetSelected(), 1);
    EXPECT_TRUE(recorder.words.empty());

    // Unlike the program's own SetValue above, this selection is reported, as a user's pick would
    // be, and gives the one changed hint checked below.
    list->SetSelected(2, true);
    std::string value;
    row->GetValue(value);
    EnumStringParser back;
    ASSERT_TRUE(back.Initialize(value));
    EXPECT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back.GetSelection(), 2);
    EXPECT_EQ(recorder.words, Words({"changed:" + id}));

    // Refilling the list from the row's string must neither lose the pick nor look like a new one,
    // so the hint count stays at 1.
    row->UpDateData(list);
    EXPECT_EQ(list->GetSelected(), 2) << "a refill keeps the choice";
    EXPECT_EQ(recorder.words.size(), 1u);

    // Text that isn't an enumeration empties the list. The row still answers a string the parser
    // accepts, with no items and selection -1, so readers need no special case.
    row->SetValue("plain text");
    row->GetValue(value);
    ASSERT_TRUE(back.Initialize(value));
    EXPECT_EQ(back.GetSize(), 0);
    EXPECT_EQ(back.GetSelection(), -1);
    EXPECT_EQ(list->GetSelected(), -1);
}

// A source row lists its own source first, never greyed; another source
// not offered is greyed and a pick of it posts nothing.
TEST_F(TreeRowsTest, SourceRowsGreyOtherSourcesNotOfferedButNeverTheirOwn)
{
    auto* function = new MUITreeFunctionButton(&assets, "Shape", true);
    const std::string id = Add(function);
    function->OfferSource(MUITreeControlBase::SourceTexture, false);
    // Function is this row's own source, so withdrawing the offer has no effect on its entry; only
    // Texture ends up greyed.
    function->OfferSource(MUITreeControlBase::SourceFunction, false);
    VornListButton* list = function->GetFunctionButton();
    ASSERT_NE(list, nullptr);
    // The entries are built here from the offers made so far: the row's own source at 0, a
    // separator at 1, Widget at 2 and the other source at 3.
    function->UpDateData(list);
    ASSERT_EQ(list->GetItemText(3), "Texture");
    EXPECT_FALSE(list->Items()[0]->IsDisabled()) << "Function, its own";
    EXPECT_FALSE(list->Items()[2]->IsDisabled()) << "Widget";
    EXPECT_TRUE(list->Items()[3]->IsDisabled());
    // Both picks go through the same call, so the single hint left must come from Widget; the
    // greyed Texture entry is picked first and adds nothing.
    for (const int pick : {3, 2})
        list->SetSelected(pick, true);
    EXPECT_EQ(recorder.words, Words({"function:" + id + ":0:2"}));
}

// Object rows report a push with their node id, and a source change with the new source followed
// by the row's own: 0 for Widget, 1 for Texture and 2 for Function.
TEST_F(TreeRowsTest, ObjectButtonsReportPushesAndSourceChanges)
{
    auto* curve = new MUITreeCurveButton(&assets, "Falloff");
    const std::string curveId = Add(curve);
    EXPECT_EQ(curve->GetMaxWidth(), curve->GetAllignmentPt() + 20 + 35);
    EXPECT_EQ(curve->GetPushButton()->GetPosX(), curve->GetAllignmentPt() + 25);
    EXPECT_EQ(curve->GetPushButton()->GetPosY(), 8);
    // A row built without the source option has no source list at all, so callers must check this
    // pointer for null.
    EXPECT_EQ(curve->GetFunctionButton(), nullptr);
    controltest::Enter(curve->GetPushButton());
    controltest::Press(curve->GetPushButton());
    EXPECT_EQ(recorder.words, Words({"button:" + curveId})) << "on the press";
    controltest::Release(curve->GetPushButton());
    // Cleared so that the exact comparison further down sees only the hints from the source list.
    recorder.words.clear();

    auto* texture = new MUITreeTextureButton(&assets, "Bumps", true);
    const std::string id = Add(texture);
    VornListButton* list = texture->GetFunctionButton();
    ASSERT_NE(list, nullptr);
    texture->UpDateData(list);
    // The pick order exercises each kind of entry. The row's own source at 0 is silent, but the
    // separator at 1 does post a hint, with -1 as its source, so a receiver has to cope with that
    // value.
    for (const int pick : {2, 0, 3, 1})
        list->SetSelected(pick, true);
    EXPECT_EQ(recorder.words, Words({"function:" + id + ":0:1", "function:" + id + ":2:1", "function:" + id + ":-1:1"}))
        << "Widget, then Texture (its own: nothing), Function, the separator";
    std::string text = "unset";
    static_cast<VornStringVal*>(texture)->GetValue(text);
    EXPECT_EQ(text, "");
    // The same row carries both a string and a vector interface, and the vector is kept and
    // returned although the row shows only a button.
    static_cast<Vec3dVal*>(texture)->SetValue(Vec3d(1, 2, 3));
    Vec3d v;
    static_cast<Vec3dVal*>(texture)->GetValue(v);
    EXPECT_EQ(v.y, 2.0);

    recorder.words.clear();
    auto* function = new MUITreeFunctionButton(&assets, "Shape", true);
    const std::string fid = Add(function);
    function->UpDateData(function->GetFunctionButton());
    // Entry 3 is always the other source, so on a function row it is Texture, reported as 1 with
    // the row's own 2 after it.
    function->GetFunctionButton()->SetSelected(3, true);
    EXPECT_EQ(recorder.words, Words({"function:" + fid + ":1:2"}));

    auto* colour = new MUITreeColorButton(&assets, "Tint", false, Color(1.0, 0.0, 0.0));
    Add(colour);
    colour->SetValue(Color(0.0, 0.0, 1.0));
    Color back;
    colour->GetValue(back);
    EXPECT_EQ(back.b, 1.0);
    EXPECT_EQ(controltest::PaintedPixel(colour->GetPushButton(), 8, 8, 17, 17), *wxBLUE) << "the swatch at once";
    for (auto* row : std::vector<MUITreeSubPrimBase*>{new MUITreeGradientButton(&assets, "Bands"),
                                                      new MUITreeMaterialButton(&assets, "Rock")})
    {
        Add(row);
        EXPECT_EQ(row->GetMaxWidth(), row->GetAllignmentPt() + 55);
    }
}

// Expanding rows open the window below their label and the tree makes
// room; a pop-out row without a window stays shut.
// Rows keep their controls whole: the wheel row is as wide as its box
// reaches, a number too wide for its box loses digits rather than being
// cut through a character, a tiny panel keeps a bar of no height, and a
// table row's scroll bar lights up in the tree's mouse-over colour.
TEST_F(TreeRowsTest, RowsKeepTheirControlsWholeAndTheirColours)
{
    auto* wheel = new MUITreeThumbWheel(&assets, "Octaves", false, 100.0, 0.0, 8.0, 20.0, false);
    Add(wheel);
    const VornEdit* wheelBox = wheel->GetEditBox();
    EXPECT_GE(wheel->GetWidth(), wheelBox->GetPosX() + wheelBox->GetWidth()) << "the box is not clipped";
    EXPECT_GE(wheel->GetMaxWidth(), wheelBox->GetPosX() + wheelBox->GetWidth());

    auto* position = new MUITreeTextEdits(&assets, "Position", false, PT_VEC3D);
    Add(position);
    position->SetValue(Vec3d(1200.0, -35.5, 12345678.25));
    VornEditInfo skin;
    const wxBitmap* field = nullptr;
    // The skin gives the rectangle inside the box art where text is drawn; its last column is what
    // the loop below examines.
    ASSERT_TRUE(assets.LoadEditWidgetCached("mui_tree_ntextedit.sts", field, skin));
    for (int i = 0; i < 3; ++i)
    {
        VornEdit* box = position->GetBox(i);
        const std::string full = Text(box);
        // Painting the box with and without its text and comparing the two cancels out the box
        // art, so any pixel that differs must belong to a character.
        const wxImage shown = controltest::Painted(box, box->GetWidth(), box->GetHeight());
        box->SetText("", false);
        const wxImage blank = controltest::Painted(box, box->GetWidth(), box->GetHeight());
        // The text goes back before the next box is painted, because the row's value is read from
        // these boxes after the loop.
        box->SetText(full, false);
        // A character cut by the field's edge leaves ink in this last column. With left 3 and
        // width 50, for instance, the column is 52.
        const int edge = skin.left + skin.width - 1;
        int inked = 0;
        for (int y = skin.top; y < skin.top + skin.height; ++y)
            inked += colourtest::PixelOf(shown, edge, y) != colourtest::PixelOf(blank, edge, y);
        EXPECT_EQ(inked, 0) << "box " << i << " cuts " << full << " at its edge";
    }
    Vec3d kept;
    position->GetValue(kept);
    EXPECT_EQ(kept, Vec3d(1200.0, -35.5, 12345678.25)) << "only the display is shortened";

    auto* tiny = new VornMainMUITreeControl();
    tiny->Create(PanelAlignment, &assets, 0, 0, 200, 12, frame, -1, nullptr, 0);
    // The panel is too short to hold the scroll bar, so its height has to stop at 0 instead of
    // going negative, both on creation and after a resize.
    EXPECT_EQ(tiny->GetScrollBar()->GetHeight(), 0);
    tiny->SetTreeSize(200, 5);
    EXPECT_EQ(tiny->GetScrollBar()->GetHeight(), 0);
    tiny->Destroy();

    std::string title = "States";
    auto* table = new MUITreeMonsterBox(&assets, "Scene states", nullptr, false, 300, 150, title, nullptr);
    Add(table);
    Color over;
    ASSERT_TRUE(assets.GetColour("muiedit_scrollbar_mo", over));
    EXPECT_EQ(table->GetMonsterBox()->GetScrollHighlight(), over);
}

// Opening a row changes its height, and the tree then moves the rows after it. An open row is its
// window's height plus a 16 pixel label line; a closed one is 32 high.
TEST_F(TreeRowsTest, PopOutAndTableRowsOpenBelowTheirLabel)
{
    auto* pop = new MUITreePopControl(&assets, "Details");
    Add(pop);
    auto* below = new FixedRow(60, 163, 32);
    Add(below);
    const int a = pop->GetAllignmentPt();
    // The toggle is 13 wide and centred on a + 1; 13 / 2 is integer division, so it starts at a -
    // 5.
    EXPECT_EQ(pop->GetToggle()->GetPosX(), a + 1 - 13 / 2);
    EXPECT_EQ(pop->GetMaxWidth(), a + 6 + 1);
    // The click is undone when there is nothing to open: the toggle springs back, so it never
    // shows an open state the row isn't in.
    controltest::Click(pop->GetToggle());
    EXPECT_FALSE(pop->GetExpanded()) << "no window attached";
    EXPECT_FALSE(pop->GetToggle()->GetOn());

    auto* window = new FixedRow(0, 200, 100);
    // The window is created inside the row's own display window at the offsets the row gives, and
    // hidden, because showing it is the row's work from then on.
    window->Create(pop->GetXOffset(), pop->GetYOffset(), 200, 100, pop->GetDisplayWindow(), -1, nullptr, 0);
    window->Show(false);
    pop->SetVornWindowPtr(window);
    // The second argument says whether the toggle should be moved to match. With false the row
    // opens while its toggle stays off, so a caller passing false has to keep the toggle in step
    // itself.
    pop->SetExpanded(true, false);
    EXPECT_FALSE(pop->GetToggle()->GetOn()) << "the toggle left as it was";
    EXPECT_EQ(pop->GetHeight(), 116);
    EXPECT_EQ(pop->GetWidth(), a + 6 + 200);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(below->GetPosY(), pop->GetPosY() + 116);
    // Here the toggle is matched, so it is off and the next click turns it on and opens the row.
    pop->SetExpanded(false, true);
    EXPECT_EQ(below->GetPosY(), pop->GetPosY() + 32);
    controltest::Click(pop->GetToggle());
    EXPECT_TRUE(pop->GetExpanded());

    std::string title = "States";
    auto* table = new MUITreeMonsterBox(&assets, "Scene states", nullptr, false, 300, 150, title, nullptr);
    Add(table);
    ASSERT_NE(table->GetMonsterBox(), nullptr);
    EXPECT_FALSE(table->GetMonsterBox()->IsShown());
    table->SetExpanded(true, true);
    EXPECT_TRUE(table->GetMonsterBox()->IsShown());
    EXPECT_EQ(table->GetHeight(), table->GetMonsterBox()->GetHeight() + 16);
    const wxColour treeBackground = CtoWxC(table->GetBackgroundCol());
    // If the tree's background were white, the pixel check that follows could not tell the tree's
    // colours from an unstyled white box.
    ASSERT_NE(treeBackground, *wxWHITE);
    EXPECT_EQ(controltest::PaintedPixel(table->GetMonsterBox(), 150, 80, 300, 150), treeBackground)
        << "the open table is drawn in the tree's colours, not as a white box";
    EXPECT_EQ(table->GetMonsterBox()->GetLineColour(), CtoWxC(table->GetLineCol()));
    // Resizing the table box alone does not move the tree; the size hint sent through its group
    // does, giving 220 + 16 = 236.
    table->GetMonsterBox()->SetSize(300, 220);
    MonSizeChangeHint grown;
    table->GetMonsterBox()->GetGroup()->Update(0, table->GetMonsterBox(), &grown);
    EXPECT_EQ(table->GetHeight(), 236) << "the tree made room for the grown table";

    auto* blob = new VornBlobbyControl(Color(1.0, 0.0, 0.0));
    Add(blob);
    EXPECT_EQ(blob->GetWidth(), 19);
    EXPECT_EQ(blob->GetHeight(), 12);
    EXPECT_EQ(controltest::PaintedPixel(blob, 9, 6, 19, 12), *wxRED);
}

// The table row's toggle under the X server's own pointer: the press alone
// opens nothing, the release does, and the tree moves the next row; a size
// hint the row sends itself does not lay the tree out.
TEST_F(TreeRowsTest, TableRowOpensAtTheReleaseOfARealClick)
{
    std::string title = "States";
    auto* table = new MUITreeMonsterBox(&assets, "Scene states", nullptr, false, 200, 100, title, nullptr);
    Add(table);
    auto* below = new FixedRow(60, 163, 32);
    Add(below);
    frame->Raise();
    MUITreeExpandToggle* toggle = table->GetToggle();
    // The real pointer can only hit a control that is on screen, so the test waits for that
    // instead of assuming the layout is visible at once.
    ASSERT_TRUE(texttest::PumpUntil([toggle] { return toggle->IsShownOnScreen(); }, EffectWaitMs));
    EXPECT_EQ(table->GetHeight(), 32);
    EXPECT_EQ(table->GetWidth(), table->GetAllignmentPt() + 6 + 1);

    ASSERT_TRUE(realinput::PointerTo(toggle, toggle->GetWidth() / 2, toggle->GetHeight() / 2));
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(HandleSentInput());
    // Gives a wrong early opening time to happen; checking straight after the press could pass
    // simply because the events had not been handled.
    texttest::Pump(80);
    EXPECT_FALSE(table->GetExpanded()) << "a press opens nothing";
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(texttest::PumpUntil([table] { return table->GetExpanded(); }, EffectWaitMs));
    EXPECT_TRUE(toggle->GetOn());
    EXPECT_TRUE(table->GetMonsterBox()->IsShown());
    EXPECT_EQ(table->GetHeight(), 116);
    EXPECT_EQ(table->GetWidth(), table->GetAllignmentPt() + 6 + 200);
    EXPECT_EQ(below->GetPosY(), table->GetPosY() + 116);

    table->GetMonsterBox()->SetSize(200, 150);
    MonSizeChangeHint grown;
    // The box is already 150 high, but a hint whose sender is the row itself changes nothing, so
    // the next row stays at 116. The same hint from the box moves it to 150 + 16 = 166.
    table->OnUpdate(0, table, &grown);
    EXPECT_EQ(below->GetPosY(), table->GetPosY() + 116) << "its own hint is ignored";
    table->OnUpdate(0, table->GetMonsterBox(), &grown);
    EXPECT_EQ(below->GetPosY(), table->GetPosY() + 166);

    ASSERT_TRUE(realinput::ClickAt(toggle, toggle->GetWidth() / 2, toggle->GetHeight() / 2));
    ASSERT_TRUE(texttest::PumpUntil([table] { return !table->GetExpanded(); }, EffectWaitMs));
    EXPECT_FALSE(table->GetMonsterBox()->IsShown());
    EXPECT_EQ(below->GetPosY(), table->GetPosY() + 32);
}

// Dragging a row's wheel or slider: one changing hint per step, one
// changed hint at the release, and the box and the row follow.
TEST_F(TreeRowsTest, DraggingReportsEveryStepAndTheRelease)
{
    auto* wheelRow = new MUITreeThumbWheel(&assets, "Wheel", false, 1000.0, -1000.0, 0.0, 20.0, true);
    const std::string wid = Add(wheelRow);
    MUITreeSubThumbWheel* wheel = wheelRow->GetWheel();
    const int y = wheel->GetHeight() / 2;
    valuetest::Drag(wheel, {{20, y}, {30, y}, {40, y}, {50, y}});
    ASSERT_FALSE(recorder.words.empty());
    EXPECT_EQ(recorder.words.back(), "changed:" + wid);
    // The number of steps may vary with how moves are delivered, so only a minimum is required,
    // while the changed hint must come exactly once and last.
    EXPECT_GE(std::count(recorder.words.begin(), recorder.words.end(), "changing:" + wid), 2);
    EXPECT_EQ(std::count(recorder.words.begin(), recorder.words.end(), "changed:" + wid), 1);
    // Only a change is required, not a direction, because the wheel starts at 0 in the middle of
    // its range.
    EXPECT_NE(wheelRow->GetVal(), 0.0);
    // The box shows a rounded text of the value, so the two agree only to within a small
    // tolerance.
    EXPECT_NEAR(classicnum::ReadReal(Text(wheelRow->GetEditBox())), wheelRow->GetVal(), 1e-5);

    recorder.words.clear();
    auto* sliderRow = new MUITreeSlider(&assets, "Slider", false, 10.0, 0.0, 0.0, true);
    const std::string sid = Add(sliderRow);
    MUITreeSubSlider* slider = sliderRow->GetSlider();
    const int sy = slider->GetHeight() / 2;
    valuetest::Drag(slider, {{2, sy}, {40, sy}, {80, sy}});
    ASSERT_FALSE(recorder.words.empty());
    EXPECT_EQ(recorder.words.back(), "changed:" + sid);
    EXPECT_EQ(std::count(recorder.words.begin(), recorder.words.end(), "changed:" + sid), 1);
    EXPECT_GT(sliderRow->GetVal(), 0.0);
    EXPECT_NEAR(classicnum::ReadReal(Text(sliderRow->GetEditBox())), sliderRow->GetVal(), 1e-5);
}

// Three units meet in this row: the interface takes radians, the dial holds a fraction of Pi, and
// the box shows degrees. Pi / 2 is therefore 0.5 on the dial and 90 in the box.
TEST_F(TreeRowsTest, CallipersRowWorksInFractionsOfPi)
{
    auto* row = new MUITreeAngleClippers(&assets, "Spread", false, true);
    const std::string id = Add(row);
    EXPECT_EQ(row->GetMaxHeight(), 44);
    EXPECT_EQ(row->GetMaxWidth(), row->GetAllignmentPt() + 158);
    static_cast<RealVal*>(row)->SetValue(Pi / 2);
    EXPECT_DOUBLE_EQ(row->GetDial()->GetValue(), 0.5);
    EXPECT_EQ(Text(row->GetEditBox()), "90.000000");
    int i = 0;
    // 1.5708 reads back as 1, so this row's int interface cuts the fraction off, unlike the thumb
    // wheel row, which would give 2.
    static_cast<IntVal*>(row)->GetValue(i);
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(recorder.words.empty());

    Edit(row->GetEditBox(), "45");
    texttest::Key(row->GetEditBox(), WXK_RETURN);
    double d = 0;
    static_cast<RealVal*>(row)->GetValue(d);
    EXPECT_NEAR(d, Pi / 4, 1e-6);
    EXPECT_DOUBLE_EQ(row->GetDial()->GetValue(), 0.25);
    EXPECT_EQ(recorder.words, Words({"changed:" + id}));
}

// One row class shows a turn in different forms. Plain angles are in radians and the dial counts
// whole turns, so Pi stands at 0.5 and reads as 180 degrees.
TEST_F(TreeRowsTest, AngleSelectRowShowsDegreesDatesAndTimes)
{
    auto* angle = new MUITreeAngleSelect(&assets, "Heading", false, true, true);
    Add(angle);
    static_cast<RealVal*>(angle)->SetValue(Pi);
    EXPECT_FLOAT_EQ(angle->GetDial()->GetValue(), 0.5f);
    EXPECT_EQ(Text(angle->GetEditBox()), "180.000000");

    auto* time = new MUITreeAngleSelect(&assets, "Time", false, true, true);
    // The style is chosen before the row joins the tree, and the edit box it gets is then of the
    // matching class, as the cast below checks.
    time->SetDisplayStyle(MUITreeAngleSelect::ShowTime);
    Add(time);
    ASSERT_NE(dynamic_cast<TimeEditBox*>(time->GetEditBox()), nullptr);
    // A time is a fraction of a day, so 0.5 is twelve o'clock, which the box writes as a word
    // instead of digits.
    static_cast<RealVal*>(time)->SetValue(0.5);
    EXPECT_EQ(Text(time->GetEditBox()), "Noon");
    Edit(time->GetEditBox(), "half past");
    texttest::Key(time->GetEditBox(), WXK_RETURN);
    EXPECT_EQ(Text(time->GetEditBox()), "Noon") << "words are refused";
    double d = 0;
    static_cast<RealVal*>(time)->GetValue(d);
    EXPECT_EQ(d, 0.5);

    auto* ranged = new MUITreeAngleSelect(&assets, "Ranged", false, true, true);
    // With its own range the dial shows where the value lies between the ends: 0 in -1 to 1 is (0
    // + 1) / 2 = 0.5.
    ranged->SetRangeVals(-1, 1);
    Add(ranged);
    static_cast<RealVal*>(ranged)->SetValue(0.0);
    EXPECT_FLOAT_EQ(ranged->GetDial()->GetValue(), 0.5f);

    auto* date = new MUITreeAngleSelect(&assets, "Date", false, true, true);
    date->SetDisplayStyle(MUITreeAngleSelect::ShowDate);
    Add(date);
    IntValChanged whole(false, 1);
    const std::string before = Text(date->GetEditBox());
    date->GetEditBox()->OnUpdate(0, date, &whole);
    EXPECT_EQ(Text(date->GetEditBox()), before) << "a date box ignores int hints";
}

// The scale box shows positions on its scale and reports typed numbers as
// positions; the parent group takes its children's calls as its own.
TEST_F(TreeRowsTest, ScaleBoxAndChildToParentGroup)
{
    ValueGroupRecorder outer;
    VornEditInfo skin;
    const wxBitmap* field = nullptr;
    assets.LoadEditWidgetCached("mui_tree_control_text.sts", field, skin);
    auto* box = new ScaleEditBox(field, skin, 0, 0, frame, -1, true, VornEdit::EDITSTYLE_INT, &outer, 0);
    // On a scale from 0 to 10 a position of 0.25 is 2.5 and shows as 3 in this int box, while 0.24
    // is 2.4 and shows as 2. Going the other way, a typed 7 is sent as 0.7.
    box->SetScale(10.0, 0.0);
    RealValChanged quarter(false, 0.25);
    box->OnUpdate(0, nullptr, &quarter);
    EXPECT_EQ(Text(box), "3");
    RealValChanged less(false, 0.24);
    box->OnUpdate(0, nullptr, &less);
    EXPECT_EQ(Text(box), "2");
    Edit(box, "7");
    texttest::Key(box, WXK_RETURN);
    EXPECT_THAT(outer.texts, ::testing::Contains("0.7"));

    FixedRow parent(0, 10, 10);
    parent.Create(0, 0, 10, 10, frame, 4321, &outer, 0);
    ChildToParentControlGroup relay(&parent);
    FixedRow child(0, 10, 10);
    // The child's id 7 is replaced by the parent's 4321 on the way, so the outer group sees only
    // the parent and never learns of the child.
    relay.ControlSelected(7, &child);
    relay.ControlDrag(7, &child);
    relay.ControlUnSelected(7, &child);
    EXPECT_THAT(outer.calls, ::testing::ElementsAre("selected:4321", "drag:4321", "unselected:4321"));
    // Without a parent the relay has nowhere to send the call and drops it quietly, so the count
    // stays at 3.
    ChildToParentControlGroup orphan;
    orphan.ControlSelected(7, &child);
    EXPECT_EQ(outer.calls.size(), 3u);
    // The parent lives on the stack, so it is taken out of the outer group before it goes out of
    // scope.
    outer.DeRegister(static_cast<VornControl*>(&parent));
}

// The program's tree builder in miniature: a widget kind and a value type
// give a row, and a pair without a widget gives the error row.
VornMUIControl* MakeRow(AssetManager* assets, const std::string& name, WidgetType kind, PTYPE type)
{
    // Sliders and thumb wheels take only these two types. For them the last constructor argument
    // selects real or whole-number display.
    const bool number = type == PT_INT || type == PT_DOUBLE;
    switch (kind)
    {
    case WIDGET_SLIDER:
        if (number)
            return new MUITreeSlider(assets, name, true, 1.0, 0.0, 0.5, type == PT_DOUBLE);
        // A known widget with an unsuitable type leaves the switch here and meets unknown widgets
        // at the error row below, so the function always returns a row and never null.
        break;
    case WIDGET_THUMBWHEEL:
        if (number)
            return new MUITreeThumbWheel(assets, name, true, 1e9, -1e9, 0.0, 20.0, type == PT_DOUBLE);
        break;
    case WIDGET_CHECKBOX:
        if (type == PT_INT)
            return new MUITreeCheckBox(assets, name, false);
        break;
    case WIDGET_TEXTEDIT:
        return new MUITreeTextEdits(assets, name, false, type);
    default:
        break;
    }
    return new ErrorControl(400, 52, assets, "No widget of this kind for this type", name,
                            GetWidgetName(kind), std::to_string(type));
}

// One row of every kind built in a tree, an unknown kind among them: the
// unknown one shows the error row, every row lays out at its own size, and
// each gives back a value written through its interface.
TEST_F(TreeRowsTest, OneRowOfEveryKindAndAnErrorRowForAnUnknownKind)
{
    // The last two entries are the pairs that must fail, and they are checked below as rows[4] and
    // rows[5], so new pairs should not be put in front of them.
    const struct
    {
        WidgetType kind;
        PTYPE type;
    } wanted[] = {{WIDGET_SLIDER, PT_DOUBLE},       {WIDGET_THUMBWHEEL, PT_INT},
                  {WIDGET_CHECKBOX, PT_INT},         {WIDGET_TEXTEDIT, PT_VEC3D},
                  {WIDGET_CHECKBOX, PT_STRING},      {static_cast<WidgetType>(99), PT_DOUBLE}};
    std::vector<VornMUIControl*> rows;
    VornBranchNode* branch = AddBranchToEnd(panel, "Parameters");
    for (const auto& w : wanted)
    {
        rows.push_back(MakeRow(&assets, "Parameter", w.kind, w.type));
        AddToEnd(branch, rows.back());
    }
    AddToEnd(panel, new MUITreeSeperator(200));
    // The branch is opened so that its rows are shown and placed; the positions checked next
    // depend on it.
    branch->Exp();
    // The first row's place is the starting point, and each following row must begin exactly where
    // the one before it ends, with no gap.
    int y = rows.front()->GetPosY();
    for (VornMUIControl* row : rows)
    {
        EXPECT_TRUE(row->IsShown());
        EXPECT_EQ(row->GetHeight(), row->GetMaxHeight());
        EXPECT_EQ(row->GetWidth(), row->GetMaxWidth());
        EXPECT_EQ(row->GetPosY(), y);
        y += row->GetMaxHeight();
    }
    EXPECT_NE(dynamic_cast<ErrorControl*>(rows[4]), nullptr) << "a check box cannot show a string";
    EXPECT_NE(dynamic_cast<ErrorControl*>(rows[5]), nullptr) << "an unknown kind";
    // Rows without a real-number interface are passed over. The thumb wheel was built for whole
    // numbers and still returns 0.75 here, since rounding applies only when it is read as an int.
    for (VornMUIControl* row : rows)
        if (auto* real = dynamic_cast<RealVal*>(row))
        {
            real->SetValue(0.75);
            double back = 0;
            real->GetValue(back);
            EXPECT_DOUBLE_EQ(back, 0.75);
        }
}
} // namespace
