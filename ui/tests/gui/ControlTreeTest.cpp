/*
 * Builds trees of control rows and branches in a real window, works them with synthetic clicks,
 * keys and wheel steps, and compares pixel positions, visibility, tab order and reported hints
 * with worked numbers. Rows are added through panel, a branch or Root(), and the tests call
 * RefreshTree or expand a branch before they read positions. A row's position is relative to its
 * parent window, so rows inside a branch are measured from the branch header. The recorder turns
 * the node hints that reach it into words such as "changed:3", which the tests compare in order.
 */
#include "TreeTestSupport.h"

#include "VornUI/ErrorControl.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornBranchToggleButton.h"
#include "VornUI/VornLBBranchNode.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIBranchControl.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/RealValChanging.h"
#include "VornUI/RealValMessage.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/VornEnterPushedHint.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornTreeRootScrollControl.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace treetest;
using controltest::Click;
using controltest::PaintedPixel;
using texttest::Pump;
using texttest::SendFocus;
using texttest::Type;

namespace
{
class ControlTreeTest : public TreeTest
{
protected:
    // n plain rows of the given height at the end of node.
    std::vector<FixedRow*> AddRows(VornNode* node, int n, int height = 32)
    {
        // The rows share alignment point 60 and width 163, so they differ only in their place. The
        // returned pointers are for looking at them; the nodes hold the controls.
        std::vector<FixedRow*> rows;
        for (int i = 0; i < n; ++i)
        {
            // The arguments are alignment point, width and height.
            rows.push_back(new FixedRow(60, 163, height));
            AddToEnd(node, rows.back());
        }
        return rows;
    }

    static int Top(VornWindow* window) { return window->GetPosY(); }
};

// The worked example: both alignment points land on the root's alignment,
// and a point on the border between rows belongs to the upper one.
TEST_F(ControlTreeTest, RowsLineUpOnTheAlignmentAndAnswerHitTests)
{
    auto* first = new FixedRow(60, 163, 32);
    auto* second = new FixedRow(90, 193, 32);
    VornLeafNode* one = AddToEnd(panel, first);
    VornLeafNode* two = AddToEnd(panel, second);
    // A row's x is the tree's alignment less its own: 100 - 60 = 40 and 100 - 90 = 10.
    Root()->ResetAllign(100);
    panel->RefreshTree();

    EXPECT_EQ(first->GetPosX(), 40);
    EXPECT_EQ(Top(first), 0);
    EXPECT_EQ(second->GetPosX(), 10);
    EXPECT_EQ(Top(second), 32);
    EXPECT_EQ(first->GetWidth(), 163);
    // Both rows end at the same right edge, 40 + 163 = 10 + 193 = 203, and that edge is the root's
    // width.
    EXPECT_EQ(Root()->GetWidth(), 203);
    EXPECT_EQ(Root()->GetHeight(), 64);
    EXPECT_TRUE(first->IsShown());

    VornNode* hit = nullptr;
    // y = 32 is the last line of the first row and the top of the second; the upper row wins.
    Root()->GetNodeFromPoint(hit, 100, 32);
    EXPECT_EQ(hit, one);
    Root()->GetNodeFromPoint(hit, 100, 40);
    EXPECT_EQ(hit, two);
    // The second row begins at x = 10, so x = 5 misses it and the root itself is the answer.
    Root()->GetNodeFromPoint(hit, 5, 40);
    EXPECT_EQ(hit, Root()) << "left of the second row";
    Root()->GetNodeFromPoint(hit, 100, 70);
    EXPECT_EQ(hit, Root()) << "below every row";
    EXPECT_EQ(one->GetPosition(), POS_FIRST);
    EXPECT_EQ(two->GetPosition(), POS_LAST);
    EXPECT_EQ(Root()->GetNodeFromVornControlID(static_cast<int>(second->GetId())), two);
}

TEST_F(ControlTreeTest, NodesAreNumberedInCreationOrderAndListsRefuseBadIndices)
{
    VornBranchNode* branch = AddBranchToEnd(panel, "Branch");
    ASSERT_NE(branch, nullptr);
    VornLeafNode* a = AddToEnd(branch, new FixedRow(20, 60, 32));
    VornLeafNode* b = AddToEnd(branch, new FixedRow(20, 60, 32));
    // A branch takes two numbers, one for itself and one for the tree node that holds its rows, so
    // the first row gets 3.
    EXPECT_EQ(Root()->GetNodeID(), 0);
    EXPECT_EQ(branch->GetNodeID(), 1);
    EXPECT_EQ(branch->GetTree()->GetNodeID(), 2);
    EXPECT_EQ(a->GetNodeID(), 3);
    EXPECT_EQ(b->GetNodeID(), 4);
    EXPECT_EQ(a->GetParent(), branch->GetTree());
    EXPECT_EQ(a->GetVornMUIControl()->GetParent(), branch->GetVornMUIControl())
        << "rows of a branch are child windows of its header";
    EXPECT_FALSE(Root()->Register(a)) << "numbered once";

    // This row lives on the stack, so a refused add must not keep it or tie a node to it.
    FixedRow unplaced(20, 60, 32);
    EXPECT_EQ(AddToEnd(a, &unplaced), nullptr) << "a row holds no tree";
    EXPECT_EQ(unplaced.GetMUIControlNode(), nullptr);
    // With two rows the valid places are 0 and 1; an index equal to the size is not taken as an
    // append. The node is still created and handed back off the tree, so the caller has to delete
    // it.
    VornLeafNode* stray = AddAtPosition(branch, new FixedRow(20, 60, 32), 2);
    ASSERT_NE(stray, nullptr);
    EXPECT_FALSE(stray->OnTree());
    EXPECT_EQ(branch->GetTree()->GetSize(), 2);
    delete stray;

    // Starting from a real node shows that a failed removal sets the output to null instead of
    // leaving the old pointer in it.
    VornLeafNode* out = a;
    VornTreeNode lonely(branch);
    EXPECT_FALSE(lonely.RemoveFromEnd(out));
    EXPECT_EQ(out, nullptr);

    int index = -1;
    EXPECT_TRUE(branch->GetTree()->GetNodePos(b, index));
    EXPECT_EQ(index, 1);
    // Removal hides the row and hands its node to the caller, who deletes it below.
    ASSERT_TRUE(branch->GetTree()->RemoveAtPosition(out, 0));
    EXPECT_EQ(out, a);
    EXPECT_FALSE(a->OnTree());
    EXPECT_FALSE(a->GetVornMUIControl()->IsShown());
    EXPECT_EQ(b->GetPosition(), POS_FIRST) << "a single leaf is first, never last";
    // The number is read before the delete, since the node cannot be asked afterwards.
    const int removedId = a->GetNodeID();
    delete out;
    for (VornNode* node : Root()->GetNodeList())
        EXPECT_NE(node->GetNodeID(), removedId) << "a deleted node leaves the node list";
}

// A branch of several hundred rows expands and collapses by clicks on its
// toggle; the header grows by the rows, the rows show and hide, and only
// the rows of an expanded branch are in the tab order.
TEST_F(ControlTreeTest, ToggleExpandsAndCollapsesHundredsOfRows)
{
    // Two rows of 32 and a collapsed header of 36 make 100 pixels, well inside the 300-pixel tree,
    // so no scroll bar is due yet.
    AddRows(Root(), 2);
    VornBranchNode* branch = AddBranchToEnd(panel, "Many rows");
    std::vector<EditRow*> rows;
    for (int i = 0; i < 300; ++i)
    {
        rows.push_back(new EditRow(&assets, "Row " + std::to_string(i)));
        AddToEnd(branch, rows.back());
    }
    panel->RefreshTree();
    auto* header = static_cast<VornMUIBranchControl*>(branch->GetVornMUIControl());
    EXPECT_EQ(header->GetHeight(), 36);
    EXPECT_FALSE(rows.front()->IsShown());
    // A collapsed row's edit box belongs to no tabbing machine at all, which is how Tab passes it
    // by.
    EXPECT_FALSE(rows.front()->Edit()->GetTabbingMachine() != nullptr);
    EXPECT_FALSE(panel->GetScrollBar()->IsVisible()) << "two rows and a header fit";

    VornBranchToggleButton* toggle = header->GetToggle();
    ASSERT_NE(toggle, nullptr);
    controltest::Enter(toggle);
    // Press and release are sent apart so that the state between them can be checked.
    controltest::Press(toggle);
    EXPECT_FALSE(branch->IsExpanded()) << "a click acts on release";
    controltest::Release(toggle);
    ASSERT_TRUE(branch->IsExpanded());
    EXPECT_TRUE(toggle->GetOn());
    // Expanded, the header takes 38 pixels above its rows instead of the collapsed 36, giving 9600
    // + 38 = 9638.
    EXPECT_EQ(header->GetHeight(), 300 * 32 + 38);
    EXPECT_TRUE(rows[150]->IsShown());
    EXPECT_EQ(rows[1]->GetPosY() - rows[0]->GetPosY(), 32);
    EXPECT_EQ(rows[0]->GetPosY(), 38) << "under the elbow";
    // Inside a branch the rows line up on the branch tree's own alignment point, shifted by the
    // tree's offset in the header.
    EXPECT_EQ(rows[0]->GetPosX() + rows[0]->GetAllignmentPt(), header->GetTreeOffsetX() +
                                                                   branch->GetTree()->GetAllignmentPoint());
    EXPECT_EQ(rows[299]->Edit()->GetTabbingMachine(), Root()->GetTabbingMachine());
    EXPECT_TRUE(panel->GetScrollBar()->IsVisible());

    Click(toggle);
    EXPECT_FALSE(branch->IsExpanded());
    EXPECT_EQ(header->GetHeight(), 36);
    EXPECT_FALSE(rows[150]->IsShown());
    EXPECT_EQ(rows[0]->Edit()->GetTabbingMachine(), nullptr);

    // Dragging off the toggle before the release does nothing.
    controltest::Enter(toggle);
    controltest::Press(toggle);
    controltest::Leave(toggle);
    controltest::Release(toggle);
    EXPECT_FALSE(branch->IsExpanded());
}

TEST_F(ControlTreeTest, ExpandCallsRelayOnlyOnChangesAndNullBranchesStayShut)
{
    VornBranchNode* branch = AddBranchToEnd(panel, "B");
    AddRows(branch, 3);
    AddRows(Root(), 1);
    panel->RefreshTree();
    VornMUIControl* below = Root()->GetEnd()->GetVornMUIControl();
    // The row under the branch serves as the probe: its top equals the header's height, 36 while
    // collapsed.
    EXPECT_EQ(below->GetPosY(), 36);

    // Toggle flips the state only, so the row below stays where it was until something lays the
    // tree out.
    branch->Toggle();
    EXPECT_EQ(below->GetPosY(), 36) << "Toggle does not lay out";
    // The second Toggle shuts the branch again; otherwise Exp would find it open already and have
    // no change to lay out.
    branch->Toggle();
    branch->Exp();
    // 38 for the header and 96 for three rows put the next row at 134.
    EXPECT_EQ(below->GetPosY(), 38 + 3 * 32);
    branch->Exp();
    EXPECT_EQ(below->GetPosY(), 38 + 3 * 32);

    // Making a branch null collapses it, empties it and lays the tree out, all in one call.
    branch->SetNull(true);
    EXPECT_FALSE(branch->IsExpanded());
    EXPECT_EQ(branch->GetTree()->GetSize(), 0);
    EXPECT_EQ(below->GetPosY(), 36);
    Click(static_cast<VornMUIBranchControl*>(branch->GetVornMUIControl())->GetToggle());
    EXPECT_FALSE(branch->IsExpanded()) << "a null branch ignores its toggle";
    // Lifting the null state does not bring the old rows back; the branch has to be filled anew.
    branch->SetNull(false);
    EXPECT_EQ(branch->GetTree()->GetSize(), 0);
}

// 600 pixels of rows in a 300-pixel tree: the bar shows half the rows, and
// the slider moves the row windows themselves.
TEST_F(ControlTreeTest, ScrollBarAppearsAndMovesTheRows)
{
    // Five rows of 50 make 250 pixels and fit. Seven more make 600, of which 300 show, hence the
    // fraction 0.5.
    std::vector<FixedRow*> rows = AddRows(Root(), 5, 50);
    panel->RefreshTree();
    VornTreeRootScrollControl* bar = panel->GetScrollBar();
    EXPECT_FALSE(bar->IsVisible());

    auto more = AddRows(Root(), 7, 50);
    rows.insert(rows.end(), more.begin(), more.end());
    panel->RefreshTree();
    ASSERT_TRUE(bar->IsVisible());
    EXPECT_DOUBLE_EQ(bar->GetFractionVal(), 0.5);

    // The slider runs over the hidden part, 600 - 300 = 300 pixels, so 0.5 scrolls by 150. Row 3,
    // laid out at 150, then lands at 0.
    bar->SetSliderVal(0.5, true);
    EXPECT_EQ(panel->GetScrollPos(), 150);
    EXPECT_EQ(rows[0]->GetPosY(), -150);
    EXPECT_EQ(rows[3]->GetPosY(), 0);
    bar->SetSliderVal(0.0, true);
    EXPECT_EQ(rows[0]->GetPosY(), 0);

    bar->SetSliderVal(0.5, true);
    // The visible height is still 300, so the same slider value means the same 150 pixels of
    // scroll.
    panel->SetTreeSize(400, 300);
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.5) << "the slider keeps its place over a resize";
    EXPECT_EQ(rows[3]->GetPosY(), 0);

    // A wheel notch over the tree steps the slider and the rows with it.
    texttest::Wheel(panel, false);
    EXPECT_GT(bar->GetSliderVal(), 0.5);
    EXPECT_LT(rows[3]->GetPosY(), 0);
    // The size of a wheel step is left open; the row only has to agree with the scroll position,
    // counted from its unscrolled top at 150.
    EXPECT_EQ(rows[3]->GetPosY(), 150 - panel->GetScrollPos());
}

// A thousand rows, scrolled from end to end: every row stays where the
// slider puts it.
TEST_F(ControlTreeTest, AThousandRowsScrollEndToEnd)
{
    VornBranchNode* branch = AddBranchToEnd(panel, "Thousand");
    std::vector<FixedRow*> rows = AddRows(branch, 1000);
    // Expanding lays the tree out by itself, so the scroll bar is there without a RefreshTree.
    branch->Exp();
    VornTreeRootScrollControl* bar = panel->GetScrollBar();
    ASSERT_TRUE(bar->IsVisible());
    const int total = Root()->GetHeight();
    EXPECT_EQ(total, 1000 * 32 + 38);
    bar->SetSliderVal(1.0, true);
    const auto* header = branch->GetVornMUIControl();
    // At the end of the slider the header, 32038 pixels high, starts at 300 - 32038 = -31738.
    EXPECT_EQ(header->GetPosY(), 300 - total);
    // The row's position is relative to the header, so the two add up: -31738 + 32006 + 32 = 300.
    EXPECT_EQ(header->GetPosY() + rows[999]->GetPosY() + 32, 300) << "the last row ends at the bottom";
    // Goes back from the bottom to the top in tenths. The last step sets exactly 0, which the
    // check after the loop relies on.
    for (int step = 0; step <= 10; ++step)
    {
        bar->SetSliderVal(1.0 - step / 10.0, true);
        EXPECT_EQ(header->GetPosY(), -panel->GetScrollPos());
    }
    EXPECT_EQ(header->GetPosY(), 0);
}

// A row that changes its size takes the new size at the next relayout, and
// the rows below it move.
TEST_F(ControlTreeTest, RelayoutFollowsARowThatChangedSize)
{
    std::vector<FixedRow*> rows = AddRows(Root(), 3);
    panel->RefreshTree();
    // Only the row's own size changes here; the refresh is what moves its neighbours. Row 2 goes
    // from 64 to 32 + 80 = 112.
    rows[1]->Resize(200, 80);
    panel->RefreshTree();
    EXPECT_EQ(rows[1]->GetHeight(), 80);
    EXPECT_EQ(rows[1]->GetWidth(), 200);
    EXPECT_EQ(rows[2]->GetPosY(), 32 + 80);
}

// Tab in a row's edit box goes on to the next visible row's box, also
// across a branch; rows of a collapsed branch are skipped.
TEST_F(ControlTreeTest, TabMovesFocusBetweenRowsInDisplayOrder)
{
    auto* first = new EditRow(&assets, "First");
    AddToEnd(panel, first);
    VornBranchNode* open = AddBranchToEnd(panel, "Open");
    auto* inner = new EditRow(&assets, "Inner");
    AddToEnd(open, inner);
    VornBranchNode* shut = AddBranchToEnd(panel, "Shut");
    auto* hidden = new EditRow(&assets, "Hidden");
    AddToEnd(shut, hidden);
    auto* last = new EditRow(&assets, "Last");
    AddToEnd(panel, last);
    // Only this branch is expanded, so the tab order is First, Inner, Last.
    open->Exp();

    // The window system gives keyboard focus through events, so the test pumps before asking who
    // has it. Without focus on the first box the remaining checks would mean nothing, hence the
    // ASSERT.
    frame->Raise();
    first->Edit()->SetFocus();
    Pump(30);
    ASSERT_EQ(wxWindow::FindFocus(), first->Edit()) << "the display gave the box no keyboard focus";
    texttest::Key(first->Edit(), WXK_TAB);
    Pump(10);
    EXPECT_EQ(wxWindow::FindFocus(), inner->Edit());
    texttest::Key(inner->Edit(), WXK_TAB);
    Pump(10);
    EXPECT_EQ(wxWindow::FindFocus(), last->Edit()) << "the collapsed branch is skipped";
    texttest::Key(last->Edit(), WXK_TAB);
    Pump(10);
    EXPECT_EQ(wxWindow::FindFocus(), first->Edit()) << "the order wraps";
    // Shift+Tab goes backwards and wraps the other way, from the first box to the last.
    texttest::Key(first->Edit(), WXK_TAB, WXK_NONE, wxMOD_SHIFT);
    Pump(10);
    EXPECT_EQ(wxWindow::FindFocus(), last->Edit());
    EXPECT_EQ(hidden->Edit()->GetTabbingMachine(), nullptr);
}

// The program rebuilds a branch inside the hint of one of its own rows:
// the row that sent the hint, and its edit box, are deleted while their
// handlers are on the stack.
TEST_F(ControlTreeTest, ARowsOwnHintMayRebuildItsBranch)
{
    VornBranchNode* branch = AddBranchToEnd(panel, "Rebuilt");
    auto* row = new EditRow(&assets, "Sender");
    VornLeafNode* node = AddToEnd(branch, row);
    AddRows(branch, 2);
    AddRows(Root(), 1);
    branch->Exp();
    // The number is kept because the node is gone once its hint has been handled. After the Enter
    // below, row, node and box must not be touched; the checks use only this number, the branch
    // and the fresh rows.
    const int senderId = node->GetNodeID();
    int rebuilds = 0;
    std::vector<EditRow*> fresh;
    recorder.onChanged = [&](int id) {
        // Hints from other rows must not start another rebuild.
        if (id != senderId)
            return;
        ++rebuilds;
        // Setting null deletes the old rows, the sender among them; clearing it lets the branch
        // take rows again.
        branch->SetNull(true);
        branch->SetNull(false);
        for (int i = 0; i < 4; ++i)
        {
            fresh.push_back(new EditRow(&assets, "Fresh " + std::to_string(i)));
            AddToEnd(branch, fresh.back());
        }
        // Setting null also collapsed the branch, so it has to be expanded again to show the new
        // rows.
        branch->Exp();
    };

    VornEdit* box = row->Edit();
    box->SetText("old", false);
    SendFocus(box, true);
    Type(box, "x");
    texttest::Key(box, WXK_RETURN);
    // Queued events run before the tree is examined.
    Pump(10);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_THAT(recorder.words, ::testing::Contains("changed:" + std::to_string(senderId)));
    ASSERT_EQ(branch->GetTree()->GetSize(), 4);
    EXPECT_TRUE(branch->IsExpanded());
    EXPECT_TRUE(fresh[3]->IsShown());
    EXPECT_EQ(fresh[1]->GetPosY() - fresh[0]->GetPosY(), 32);
    EXPECT_EQ(fresh[0]->Edit()->GetTabbingMachine(), Root()->GetTabbingMachine());

    // Rows added at the top and taken out again while everything is shown.
    auto* added = new FixedRow(60, 163, 32);
    // A row of 32 at the top pushes the branch header from 0 to 32. Taking it out hands the node
    // back for deletion, and the refresh then returns the header to 0.
    VornLeafNode* top = AddToBegin(panel, added);
    panel->RefreshTree();
    EXPECT_EQ(branch->GetVornMUIControl()->GetPosY(), 32);
    VornLeafNode* out = nullptr;
    ASSERT_TRUE(Root()->RemoveFromBegin(out));
    EXPECT_EQ(out, top);
    delete out;
    panel->RefreshTree();
    EXPECT_EQ(branch->GetVornMUIControl()->GetPosY(), 0);
}

// The expanded header draws the trunk and the branch line in the tree's
// line colour, and a plain row its connector at its alignment point.
TEST_F(ControlTreeTest, HeadersAndRowsDrawTheirConnectors)
{
    VornBranchNode* branch = AddBranchToEnd(panel, "Lines");
    AddRows(branch, 2);
    auto* row = new EditRow(&assets, "Row");
    AddToEnd(panel, row);
    branch->Exp();
    Color lineColour;
    ASSERT_TRUE(assets.GetColour("muiedit_tree_fg", lineColour));
    const wxColour line = CtoWxC(lineColour);
    auto* header = static_cast<VornMUIBranchControl*>(branch->GetVornMUIControl());
    // The trunk is drawn at the header's alignment point. The branch line leaves it to the right
    // at y = 18, the middle of the 36-pixel header.
    const int a = header->GetAllignmentPt();
    EXPECT_EQ(PaintedPixel(header, a, 5, header->GetWidth(), header->GetHeight()), line) << "trunk";
    EXPECT_EQ(PaintedPixel(header, a + 5, 18, header->GetWidth(), header->GetHeight()), line) << "branch line";
    const int ra = row->GetAllignmentPt();
    EXPECT_EQ(PaintedPixel(row, ra, 2, row->GetWidth(), 32), line);
    // Ten pixels beside the connector the line colour must be absent, or a row filled with it
    // would pass too.
    EXPECT_NE(PaintedPixel(row, ra + 10, 2, row->GetWidth(), 32), line);
    // A labelled row keeps 180 pixels to the right of its alignment point.
    EXPECT_EQ(row->GetAllignmentPt(), row->GetMaxWidth() - 180);
}

TEST_F(ControlTreeTest, TerminatorAndSeparatorRows)
{
    auto* end = new VornTerminatorControl();
    auto* line = new MUITreeSeperator(7);
    AddToEnd(panel, line);
    AddToEnd(panel, end);
    panel->RefreshTree();
    // The terminator is 40 wide with its stem in the middle, at 20. The separator of width 7
    // aligns on its middle column, 7 / 2 = 3, and the two columns must meet.
    EXPECT_EQ(end->GetWidth(), 40);
    EXPECT_EQ(end->GetHeight(), 40);
    EXPECT_EQ(line->GetAllignmentPt(), 3);
    EXPECT_EQ(line->GetHeight(), 1);
    EXPECT_EQ(end->GetPosX() + 20, line->GetPosX() + 3) << "the stem hangs under the alignment column";

    line->SetLineCol(Color(1.0, 0.0, 0.0));
    EXPECT_EQ(PaintedPixel(line, 2, 0, 7, 1), *wxRED) << "no own colour: the row's current line colour";
    // A colour given at construction is the one painted. This separator needs no tree, because it
    // is drawn straight into a bitmap.
    MUITreeSeperator blue(4, Color(0.0, 0.0, 1.0));
    EXPECT_EQ(PaintedPixel(&blue, 1, 0, 4, 1), *wxBLUE);

    // The int and the double go to separate slots, so storing 0.25 does not disturb the 5.
    line->SetValue(5);
    line->SetValue(0.25);
    int i = 0;
    double d = 0.0;
    line->GetValue(i);
    line->GetValue(d);
    EXPECT_EQ(i, 5);
    EXPECT_DOUBLE_EQ(d, 0.25);
}

TEST_F(ControlTreeTest, ErrorRowStoresEveryValueAndDrawsItsReport)
{
    auto* error = new ErrorControl(400, 52, &assets, "Can only have a checkbox widget for typeInt", "Octaves",
                                   "Slider", "Vec3d");
    AddToEnd(panel, error);
    panel->RefreshTree();
    EXPECT_EQ(error->GetWidth(), 400);
    EXPECT_EQ(error->GetHeight(), 52);
    wxFont font;
    ASSERT_TRUE(assets.GetFont("mui_control_name", font));
    // The alignment point depends on the font: the measured width of the name plus 25 pixels.
    EXPECT_EQ(error->GetAllignmentPt(), UITextExtent(font, "Octaves").GetWidth() + 25);

    error->SetValue(Vec3d(1.0, 2.0, 3.0));
    error->SetValue(std::string("text"));
    Vec3d v;
    std::string s;
    error->GetValue(v);
    error->GetValue(s);
    EXPECT_EQ(v.x, 1.0);
    EXPECT_EQ(v.z, 3.0);
    EXPECT_EQ(s, "text");
    // Starts at 9 so that the read is seen to write. The slot was never set and comes back as 0.
    Vec2d untouched(9.0, 9.0);
    error->GetValue(untouched);
    EXPECT_EQ(untouched.x, 0.0) << "writing one slot leaves the others";

    // The pixel sits near the bottom right corner. Red must be over three times green yet below
    // 128.
    const wxColour ground = PaintedPixel(error, 395, 45, 400, 52);
    EXPECT_GT(ground.Red(), 3 * ground.Green()) << "dark red ground";
    EXPECT_LT(ground.Red(), 128);
}

TEST_F(ControlTreeTest, PrecisionStringIsShared)
{
    EXPECT_EQ(VornMUIControl::GetGlobalPrecisionString(), "%.6f");
    VornMUIControl::SetGlobalPrecisionString("%.2f");
    EXPECT_EQ(VornMUIControl::GlobalMUIPrecisionString, "%.2f");
    // The string is shared by all controls, so it is put back for the tests that follow.
    VornMUIControl::SetGlobalPrecisionString("%.6f");
    FixedRow fresh(1, 2, 3);
    // A new row starts with a black ground and a white line until it is given other colours.
    EXPECT_EQ(CtoWxC(fresh.GetBackgroundCol()), *wxBLACK);
    EXPECT_EQ(CtoWxC(fresh.GetLineCol()), *wxWHITE);
}
} // namespace

namespace
{
// A labelled row whose one child reports into the row's inner group.
class ChildRow : public MUITreeControlBase
{
public:
    ChildRow(AssetManager* assets, const std::string& label, bool functionButton)
        : MUITreeControlBase(assets, label, functionButton)
    {
    }
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        // Passes each child hint on as it came; NotifyParentGroup decides which of them become
        // node hints.
        NotifyParentGroup(id, source, hint);
    }
};

TEST_F(ControlTreeTest, FunctionButtonPicksBecomeSourceRequests)
{
    auto* row = new ChildRow(&assets, "Scale", true);
    VornLeafNode* node = AddToEnd(panel, row);
    panel->RefreshTree();
    VornListButton* button = row->GetFunctionButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetPosX() + button->GetWidth(), row->GetAllignmentPt()) << "left of the alignment point";
    row->UpDateData(button);
    const std::string id = std::to_string(node->GetNodeID());
    // Entry 0 is the plain widget. Entries 2 and 3 ask for sources 1 and 2, and entry 1 asks for
    // -1. A pick is only a request: the row's source stays Widget, so entry 0 posts nothing even
    // after the others were picked.
    for (const int pick : {2, 3, 0, 1})
        button->SetSelected(pick, true);
    EXPECT_EQ(recorder.words, (std::vector<std::string>{"function:" + id + ":1:0", "function:" + id + ":2:0",
                                                        "function:" + id + ":-1:0"}))
        << "Widget, the current source, posts nothing";
}

// Sources not offered are listed greyed; a pick of one (only the keyboard
// can make it) posts nothing, until the source is offered again.
TEST_F(ControlTreeTest, SourcesNotOfferedAreGreyedAndPostNothing)
{
    auto* row = new ChildRow(&assets, "Scale", true);
    VornLeafNode* node = AddToEnd(panel, row);
    panel->RefreshTree();
    VornListButton* button = row->GetFunctionButton();
    ASSERT_NE(button, nullptr);
    row->OfferSource(MUITreeControlBase::SourceTexture, false);
    row->OfferSource(MUITreeControlBase::SourceFunction, false);
    // The offers reach the button's list through this call, so it is made after each change to
    // them.
    row->UpDateData(button);
    ASSERT_EQ(button->GetCount(), 4);
    EXPECT_FALSE(button->Items()[0]->IsDisabled()) << "the plain widget is always offered";
    EXPECT_TRUE(button->Items()[2]->IsDisabled());
    EXPECT_TRUE(button->Items()[3]->IsDisabled());
    // SetSelected picks a greyed entry all the same, so it is the row that has to hold the request
    // back.
    for (const int pick : {2, 3})
        button->SetSelected(pick, true);
    EXPECT_TRUE(recorder.words.empty());

    // Only the function source comes back. Its entry 3 posts source 2, as before.
    row->OfferSource(MUITreeControlBase::SourceFunction, true);
    row->UpDateData(button);
    EXPECT_FALSE(button->Items()[3]->IsDisabled());
    button->SetSelected(3, true);
    EXPECT_EQ(recorder.words, (std::vector<std::string>{"function:" + std::to_string(node->GetNodeID()) + ":2:0"}));
}

// Child hints become node hints: one per changing or changed hint, none
// for anything else or for the row's own posts.
TEST_F(ControlTreeTest, ChildHintsGoUpAsNodeHints)
{
    auto* row = new ChildRow(&assets, "Row", false);
    VornLeafNode* node = AddToEnd(panel, row);
    FixedRow child(0, 1, 1);
    const std::string id = std::to_string(node->GetNodeID());
    RealValChanging changing;
    RealValChanged changed;
    StringValChanged text;
    RealValMessage plain;
    VornEnterPushedHint enter;
    // The row is called directly, with child only standing in as the sender. The real and the
    // string change both become "changed"; the Enter hint and the row's own post add no word.
    row->NotifyParentGroup(0, &child, &changing);
    row->NotifyParentGroup(0, &child, &changed);
    row->NotifyParentGroup(0, &child, &text);
    row->NotifyParentGroup(0, &child, &enter);
    row->NotifyParentGroup(0, row, &changed);
    EXPECT_EQ(recorder.words, (std::vector<std::string>{"changing:" + id, "changed:" + id, "changed:" + id}));
    (void)plain;

    // Never placed in a tree, this row has no node number and reports -1. It gets a group by hand,
    // since no tree supplies one.
    ChildRow loose(&assets, "Loose", false);
    VornControlGroup group;
    loose.SetGroup(&group);
    NodeRecorder outside;
    group.Register(&outside);
    loose.NotifyParentGroup(0, &child, &changed);
    EXPECT_EQ(outside.words, (std::vector<std::string>{"changed:-1"})) << "a row outside a tree";
    // The group is declared after the row and is destroyed first, so the row lets go of it here.
    loose.SetGroup(nullptr);
}

TEST_F(ControlTreeTest, LabelSetsTheAlignmentAndClipsWhenScrolledSideways)
{
    auto* row = new ChildRow(&assets, "A fairly long name", false);
    auto* empty = new ChildRow(&assets, "", false);
    AddToEnd(panel, row);
    AddToEnd(panel, empty);
    // Sets the root's alignment to what its rows really need, which puts the row with the long
    // name at x = 0.
    Root()->ResetAllign(Root()->GetRealTreeAllign());
    panel->RefreshTree();
    ASSERT_EQ(row->GetPosX(), 0);
    // Without a label the alignment point falls back to 20 pixels.
    EXPECT_EQ(empty->GetAllignmentPt(), 20);
    EXPECT_EQ(empty->GetMaxWidth(), 123);
    const int a = row->GetAllignmentPt();
    EXPECT_GT(a, 60);

    // Drawn at a negative x: the name starts at the visible edge, clipped.
    const wxColour ground = CtoWxC(row->GetBackgroundCol());
    // Looks for a pixel that differs from the ground in the columns from ... to - 1. Each look
    // paints the row anew, so a moved row is seen at its current position.
    auto inkIn = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 4; y < 28; ++y)
                if (PaintedPixel(row, x, y, row->GetWidth(), 32) != ground)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkIn(0, 10));
    // Painted columns count from the row's own left edge. With the row at -30 the visible part
    // begins at column 30, and the name must begin there as well.
    row->SetPosition(-30, -1);
    EXPECT_FALSE(inkIn(0, 30)) << "nothing left of the visible edge";
    EXPECT_TRUE(inkIn(30, 45));
    // The visible edge is now 5 pixels past the alignment point. The search stops at a - 4 to stay
    // clear of the connector line drawn at a.
    row->SetPosition(-(a + 5), -1);
    EXPECT_FALSE(inkIn(0, a - 4)) << "alignment point out of view: no name";

    // A new name changes the text only; the alignment point is not measured again, so the row does
    // not shift against its neighbours.
    row->ChangeName("x");
    EXPECT_EQ(row->GetAllignmentPt(), a) << "the first label's measure stays";
    EXPECT_EQ(row->GetRowLabel(), "x");
}
} // namespace

namespace
{
// A list-box branch as the program derives one: it fills its list and
// counts its hooks.
class ChoiceBranch : public VornLBBranchNode
{
public:
    using VornLBBranchNode::VornLBBranchNode;
    void OnStartUp() override
    {
        ++startUps;
        // The list box already exists when this hook runs, so it can be filled here.
        GetListBox()->Append("Thin", nullptr);
        GetListBox()->Append("Thick", nullptr);
    }
    void OnItemSelected() override { ++picks; }
    int startUps = 0;
    int picks = 0;
};

TEST_F(ControlTreeTest, ListBoxBranchPlacesItsListAndReportsPicks)
{
    auto* branch = new ChoiceBranch(Root(), "Atmosphere");
    Root()->AddToEnd(branch);
    // Called once the object is complete: a virtual call from the base constructor would not reach
    // OnStartUp of this class.
    branch->DoStartSequence();
    AddRows(branch, 2);
    panel->RefreshTree();
    auto* header = static_cast<VornMUIBranchControl*>(branch->GetVornMUIControl());
    VornListBox* list = branch->GetListBox();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(branch->startUps, 1);
    // The header needs its alignment point, a gap of 10 and 250 pixels for the list.
    EXPECT_EQ(header->GetMaxWidth(), header->GetAllignmentPt() + 10 + 250);
    EXPECT_EQ(header->GetHeight(), 36);
    EXPECT_EQ(list->GetPosX(), header->GetAllignmentPt() + 15);
    // While collapsed, the list is centred on y = 18, half of the header's 36 pixels.
    EXPECT_EQ(list->GetPosY(), 18 - list->GetHeight() / 2);

    // Picking the same entry twice counts twice, so the hook follows picks and not changes.
    list->SetSelected(1, true);
    list->SetSelected(1, true);
    list->SetSelected(0, false);
    EXPECT_EQ(branch->picks, 2) << "each pick with notification, none without";

    controltest::Click(header->GetToggle());
    ASSERT_TRUE(branch->IsExpanded());
    // Expanding moves the list to the header's top edge and leaves its x alone; collapsing centres
    // it again.
    EXPECT_EQ(list->GetPosY(), 0);
    EXPECT_EQ(list->GetPosX(), header->GetAllignmentPt() + 15);
    branch->Col();
    EXPECT_EQ(list->GetPosY(), 18 - list->GetHeight() / 2);
}
} // namespace
