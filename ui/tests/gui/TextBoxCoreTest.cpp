#include "TextWidgetTestSupport.h"

#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"

#include <wx/dcmemory.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int AreaLeft = 6;
constexpr int AreaTop = 4;

class TextBoxCoreTest : public controltest::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ShowFrame();
    }

    static VornEditInfo Skin()
    {
        VornEditInfo skin;
        skin.left = AreaLeft;
        skin.top = AreaTop;
        skin.width = 120;
        skin.height = 40;
        skin.textColour = *wxBLACK;
        skin.selectionColour = wxColour(80, 140, 220);
        skin.backgroundColour = *wxWHITE;
        return skin;
    }

    // Whether the caret's ink stands at the left of the text area, halfway
    // down its first line.
    static bool CaretDrawn(VornControl* box)
    {
        wxBitmap target(160, 60);
        wxMemoryDC dc(target);
        box->OnDraw(&dc);
        for (int x = AreaLeft - 1; x <= AreaLeft + 1; ++x)
        {
            wxColour pixel;
            dc.GetPixel(x, AreaTop + 4, &pixel);
            if (pixel == *wxBLACK)
                return true;
        }
        return false;
    }

    static void Tick(VornControl* box, int timerId)
    {
        wxTimer timer(box, timerId);
        wxTimerEvent event(timer);
        box->GetEventHandler()->ProcessEvent(event);
    }

    struct Shown
    {
        const char* name;
        VornTextBox* box;
    };

    // Both boxes, editable, shown on the same skin with "hello world".
    std::vector<Shown> BothBoxes(VornControlGroup* group)
    {
        VornEditInfo skin = Skin();
        auto* line = new VornEdit(nullptr, skin, 10, 10, frame, wxID_ANY, true, VornEdit::EDITSTYLE_STRING, group, 0);
        line->SetText("hello world", false);
        auto* multi = new VornMultiEdit(nullptr, skin, 10, 80, frame, wxID_ANY, true, group, 0);
        multi->SetText("hello world", false);
        const std::vector<Shown> both{{"one-line", line}, {"multi-line", multi}};
        for (const Shown& shown : both)
            shown.box->Show();
        return both;
    }

    static std::vector<int> Selection(const VornTextBox* box)
    {
        int start = -1;
        int end = -1;
        box->GetSelection(start, end);
        return {start, end};
    }
};
} // namespace

// Both boxes blink on their own caret timer while they have the focus, and
// show no caret once it has gone.
TEST_F(TextBoxCoreTest, CaretBlinksOnTheBoxTimerWhileFocused)
{
    VornEditInfo skin = Skin();
    struct Kind
    {
        const char* name;
        std::function<VornControl*()> make;
        int timerId;
    };
    const Kind kinds[] = {
        {"one-line",
         [&]() -> VornControl* {
             return new VornEdit(nullptr, skin, 10, 10, frame, wxID_ANY, true, VornEdit::EDITSTYLE_STRING, nullptr, 0);
         },
         VornEdit::CaretTimerId},
        {"multi-line",
         [&]() -> VornControl* { return new VornMultiEdit(nullptr, skin, 10, 10, frame, wxID_ANY, true, nullptr, 0); },
         VornMultiEdit::CaretTimerId},
    };
    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        VornControl* box = kind.make();
        box->Show();
        EXPECT_FALSE(CaretDrawn(box));
        texttest::SendFocus(box, true);
        EXPECT_TRUE(CaretDrawn(box));
        Tick(box, kind.timerId);
        EXPECT_FALSE(CaretDrawn(box));
        Tick(box, kind.timerId);
        EXPECT_TRUE(CaretDrawn(box));
        texttest::SendFocus(box, false);
        EXPECT_FALSE(CaretDrawn(box));
        box->Destroy();
    }
}

// A locked box takes no click. Only the one-line box tells its group of
// them: a press while read-only, a double click while read-only or
// disabled.
TEST_F(TextBoxCoreTest, LockedBoxesTakeNoClicksAndOnlyTheOneLineBoxReportsThem)
{
    texttest::WordGroup group;
    const std::vector<Shown> both = BothBoxes(&group);
    const std::vector<std::vector<std::string>> reported{{"selected", "double", "double"}, {}};
    for (size_t k = 0; k < both.size(); ++k)
    {
        SCOPED_TRACE(both[k].name);
        VornTextBox* box = both[k].box;
        group.words.clear();
        box->SetEditable(false);
        texttest::Mouse(box, wxEVT_LEFT_DOWN, AreaLeft + 30, AreaTop + 4);
        texttest::Mouse(box, wxEVT_LEFT_DCLICK, AreaLeft + 30, AreaTop + 4);
        box->SetEditable(true);
        box->SetEnabled(false);
        texttest::Mouse(box, wxEVT_LEFT_DOWN, AreaLeft + 30, AreaTop + 4);
        texttest::Mouse(box, wxEVT_LEFT_DCLICK, AreaLeft + 30, AreaTop + 4);
        EXPECT_EQ(group.words, reported[k]);
        EXPECT_EQ(Selection(box), (std::vector<int>{0, 0}));
        EXPECT_FALSE(box->HasCapture());
    }
}

// The release ends a drag even when the box was locked while the button was
// down: the pointer is free and a later motion selects nothing.
TEST_F(TextBoxCoreTest, ReleaseEndsTheDragOfABoxLockedDuringIt)
{
    for (const Shown& shown : BothBoxes(nullptr))
    {
        SCOPED_TRACE(shown.name);
        VornTextBox* box = shown.box;
        texttest::Mouse(box, wxEVT_LEFT_DOWN, AreaLeft, AreaTop + 4);
        ASSERT_TRUE(box->HasCapture());
        box->SetEnabled(false);
        texttest::Mouse(box, wxEVT_LEFT_UP, AreaLeft, AreaTop + 4);
        box->SetEnabled(true);
        EXPECT_FALSE(box->HasCapture());
        texttest::Mouse(box, wxEVT_MOTION, AreaLeft + 100, AreaTop + 4, 0x1000);
        EXPECT_EQ(Selection(box), (std::vector<int>{0, 0}));
    }
}
