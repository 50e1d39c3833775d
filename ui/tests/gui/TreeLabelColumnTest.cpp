#include "TreeTestSupport.h"

#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootScrollControl.h"

#include <string>

using controltest::PaintedPixel;

namespace
{
// A text row that tells what of its name it shows.
class LabelRow : public MUITreeTextEdits
{
public:
    LabelRow(AssetManager* assets, const std::string& label) : MUITreeTextEdits(assets, label, false, PT_STRING) {}
    std::string Shown()
    {
        std::string shown;
        int x = 0;
        return GetCoolMushName(GetRowLabel(), shown, x, nullptr) ? shown : std::string();
    }
};

// Tree panels laid out as the editors make them: the caller's alignment
// counts from the panel's left edge, the label column is what lies left of
// it.
class TreeLabelColumnTest : public controltest::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetClientSize(500, 400);
        ASSERT_TRUE(assettest::LoadShippedAssets(assets));
        ASSERT_TRUE(assets.LoadColourData("vorn_colours.txt"));
        ASSERT_TRUE(assets.LoadFontData("vorn_fonts.txt"));
        ShowFrame();
    }

    VornMainMUITreeControl* MakePanel(int alignment)
    {
        auto* panel = new VornMainMUITreeControl();
        panel->Create(alignment, &assets, 0, 0, 400, 300, frame, -1, nullptr, 0);
        panel->Show();
        return panel;
    }

    // Whether the row paints anything but its background in columns
    // [from, to) of its label band.
    static bool InkIn(MUITreeControlBase* row, int from, int to)
    {
        const wxColour ground = CtoWxC(row->GetBackgroundCol());
        for (int x = from; x < to; ++x)
            for (int y = 6; y < 26; ++y)
                if (PaintedPixel(row, x, y, row->GetWidth(), row->GetHeight()) != ground)
                    return true;
        return false;
    }

    static int ScrollBarRight(VornMainMUITreeControl* panel)
    {
        VornTreeRootScrollControl* bar = panel->GetScrollBar();
        return bar->GetPosX() + bar->GetWidth();
    }

    AssetManager assets;
};

// The States and Movie editors' trees: labels that fit left of the
// alignment show whole, start at their row's edge and leave the value parts
// where they were asked.
TEST_F(TreeLabelColumnTest, LabelsThatFitTheColumnShowWhole)
{
    struct Case
    {
        int alignment;
        const char* label;
    };
    for (const Case& c : {Case{110, "Settings"}, Case{110, "States"}, Case{132, "Current Time"},
                          Case{132, "Duration"}, Case{200, "Render Settings"}})
    {
        SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(c.alignment));
        VornMainMUITreeControl* panel = MakePanel(c.alignment);
        auto* row = new LabelRow(&assets, c.label);
        AddToEnd(panel, row);
        panel->RefreshTree();
        ASSERT_LE(ScrollBarRight(panel) + row->GetAllignmentPt(), c.alignment) << "the label fits its column";

        EXPECT_EQ(row->Shown(), c.label);
        EXPECT_GE(row->GetPosX(), 0);
        const int panelX = row->GetScreenPosition().x - panel->GetScreenPosition().x;
        EXPECT_EQ(panelX + row->GetAllignmentPt(), c.alignment) << "the value part stays where it was asked";
        EXPECT_TRUE(InkIn(row, 0, 3)) << "the name starts at the row's left edge";
        panel->Destroy();
    }
}

// A label longer than the column moves the rows' value parts right as far as
// it needs: every label shows whole ("Render Setti...", "Fixed Octave ..."
// and "Beyond Out..." were cut), and the rows still line up.
TEST_F(TreeLabelColumnTest, LongerLabelsShowWholeAndMoveTheValuesRight)
{
    VornMainMUITreeControl* panel = MakePanel(110);
    auto* longRow = new LabelRow(&assets, "A parameter of a rather long name");
    auto* shortRow = new LabelRow(&assets, "Size");
    AddToEnd(panel, longRow);
    AddToEnd(panel, shortRow);
    panel->RefreshTree();
    for (LabelRow* row : {longRow, shortRow})
    {
        EXPECT_GE(row->GetPosX(), 0) << row->GetRowLabel();
        EXPECT_EQ(row->Shown(), row->GetRowLabel());
    }
    EXPECT_TRUE(InkIn(longRow, 0, 3)) << "the long name starts at the row's left edge";
    const auto valueX = [panel](LabelRow* row) {
        return row->GetScreenPosition().x - panel->GetScreenPosition().x + row->GetAllignmentPt();
    };
    EXPECT_GT(valueX(longRow), 110);
    EXPECT_EQ(valueX(shortRow), valueX(longRow)) << "the rows line up";
    const int rowsEdge = panel->GetTreeRoot()->GetVornMUIControl()->GetPosX();
    EXPECT_GE(rowsEdge, ScrollBarRight(panel)) << "the scroll bar is never painted over";
    panel->Destroy();
}

// An open table row keeps its picture between paints; moved sideways, its
// name is cut anew instead of showing what fitted at the old place.
TEST_F(TreeLabelColumnTest, OpenTableRowRedrawsItsNameWhenMoved)
{
    VornMainMUITreeControl* panel = MakePanel(110);
    std::string title = "Name";
    auto* table = new MUITreeMonsterBox(&assets, "Settings", nullptr, false, 200, 100, title, nullptr);
    AddToEnd(panel, table);
    table->SetExpanded(true, true);
    panel->RefreshTree();
    ASSERT_TRUE(table->GetExpanded());
    EXPECT_GE(table->GetPosX(), 0);
    EXPECT_TRUE(InkIn(table, 0, 3)) << "the whole name, from the row's edge";

    table->SetPosition(-30, -1);
    EXPECT_FALSE(InkIn(table, 0, 30)) << "nothing left of the visible edge";
    EXPECT_TRUE(InkIn(table, 30, 40));
    panel->Destroy();
}
} // namespace
