#include "TextWidgetTestSupport.h"

#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"

#include <wx/dcmemory.h>

#include <functional>
#include <string>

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
