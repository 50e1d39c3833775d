// The gradient control and its parts: real windows and events; the drawn
// strips compared with the gradient evaluated at the same positions, keys
// added, selected, dragged, flagged and deleted by mouse and keys, and the
// hints the parts send counted in the control's group.
#include "../AssetTestSupport.h"
#include "ColourTestSupport.h"
#include "RealInput.h"
#include "TextWidgetTestSupport.h"

#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/ColourControl.h"
#include "VornUI/ColourSlug.h"
#include "VornUI/GradientControl.h"
#include "VornUI/GradientHintRange.h"
#include "VornUI/GradientSummary.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "VornUtil/Gradient.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace
{
using colourtest::HintLog;
using colourtest::LevelDifference;
using colourtest::Painted;
using colourtest::PixelOf;
using valuetest::LoseCapture;
using valuetest::MoveTo;
using valuetest::PressAt;
using valuetest::ReleaseAt;
using Key = Gradient::CONTROL_POINT;

constexpr int Width = 380;
constexpr char Add[] = "GradientHintAdd";
constexpr char Select[] = "GradientHintSelect";
constexpr char Delete[] = "GradientHintDelete";
constexpr char Move[] = "GradientHintMove";
constexpr char Range[] = "GradientHintRange";
constexpr char Value[] = "GradientHintValue";
constexpr char Scroll[] = "GradientHintScroll";

// A host whose colour dialog answers a fixed colour and remembers where it
// was asked.
class PickingControl : public GradientControl
{
public:
    void PickColour(int x, int y, Color& colour) override
    {
        asked.push_back(wxPoint(x, y));
        colour = answer;
    }
    std::vector<wxPoint> asked;
    Color answer{0.2, 0.3, 0.4};
};

class GradientControlTest : public controltest::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(420, 500);
        ShowFrame();
        ASSERT_TRUE(assettest::LoadShippedAssets(assets));
        ASSERT_TRUE(assets.LoadColourData("vorn_colours.txt"));
        ASSERT_TRUE(assets.LoadFontData("vorn_fonts.txt"));
        pageSkin = controltest::MakeFullSkin();
        // Black at 0 and white at 1, then red, green and blue between.
        red = gradient.AddPoint({0, 0.25, Color(1.0, 0.0, 0.0), true, true, true});
        green = gradient.AddPoint({0, 0.5, Color(0.0, 1.0, 0.0), true, true, true});
        blue = gradient.AddPoint({0, 0.75, Color(0.0, 0.0, 1.0), true, true, true});
        control = Make<PickingControl>();
        control->GetInternalGroup().Register(&log);
        keys = control->GetKeyEditor();
        slug = control->GetSlug();
        summary = control->GetSummary();
        keys->SetClock([this] { return now; });
    }

    void TearDown() override
    {
        control->GetInternalGroup().DeRegister(&log);
        FrameTest::TearDown();
    }

    template <class T>
    T* Make()
    {
        auto* made = new T();
        GradientControl::RESOURCES res;
        res.leftPage = pageSkin.get();
        res.rightPage = pageSkin.get();
        res.assets = &assets;
        EXPECT_TRUE(made->Create(res, 10, 10, Width, 440, frame, 101, nullptr, 0));
        made->SetFgColour(Color(0.25));
        made->SetBgColour(Color(0.8));
        made->Bind(&gradient);
        return made;
    }

    Key Get(unsigned id)
    {
        Key key{};
        EXPECT_TRUE(gradient.GetPoint(id, key)) << id;
        return key;
    }

    bool Has(unsigned id)
    {
        Key key{};
        return gradient.GetPoint(id, key);
    }

    std::vector<unsigned> Order()
    {
        std::vector<unsigned> ids;
        for (const Key* key : gradient.GetSortedPoints())
            ids.push_back(key->id);
        return ids;
    }

    // Selects the key with a press and release on its dot.
    void SelectKey(unsigned id)
    {
        const int x = keys->HitX(Get(id).position);
        PressAt(keys, x, 8);
        ReleaseAt(keys, x, 8);
    }

    void PressKey(wxWindow* window, int code)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = code;
        down.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(down);
        wxKeyEvent up(wxEVT_KEY_UP);
        up.m_keyCode = code;
        up.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(up);
        texttest::Pump();
    }

    void SetRange(double min, double max)
    {
        GradientHintRange hint(min, max);
        control->GetInternalGroup().Update(0, nullptr, &hint);
    }

    // The slug's columns against the gradient, position by position, as
    // both the table and the pixels drawn.
    void ExpectSlugShowsGradient()
    {
        const wxImage image = Painted(slug, Width, 75);
        const int n = Width - 32;
        ASSERT_EQ(static_cast<int>(slug->GetColumns().size()), n);
        const double min = slug->GetDisplayMin();
        const double max = slug->GetDisplayMax();
        for (int i = 0; i < n; ++i)
        {
            Color expected;
            gradient.GetColour(min + (max - min) / (n - 1) * i, expected);
            for (int y : {2, 30, 60})
                ASSERT_LE(LevelDifference(PixelOf(image, 16 + i, y), CtoWxC(expected)), 1)
                    << "column " << i << " row " << y;
        }
    }

    // The row's number as its edit box shows it.
    std::string RowText(int row)
    {
        std::string text;
        keys->GetRow(row)->GetEditBox()->GetText(text);
        return text;
    }

    AssetManager assets;
    std::unique_ptr<VornwxBitmapCache> pageSkin;
    Gradient gradient;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    PickingControl* control = nullptr;
    ColourControl* keys = nullptr;
    ColourSlug* slug = nullptr;
    GradientSummary* summary = nullptr;
    HintLog log;
    std::chrono::steady_clock::time_point now{};
};

TEST_F(GradientControlTest, StripsShowTheGradientAtTheirPositions)
{
    ExpectSlugShowsGradient();
    SetRange(0.2, 0.6);
    EXPECT_EQ(slug->GetDisplayMin(), 0.2);
    EXPECT_EQ(keys->GetDisplayMax(), 0.6);
    ExpectSlugShowsGradient();
    // The summary always shows the whole gradient, 0 to 1.
    const wxImage image = Painted(summary, Width, 16);
    const int n = Width - 30;
    for (int i = 0; i < n; ++i)
    {
        Color expected;
        gradient.GetColour(static_cast<double>(i) / (n - 1), expected);
        ASSERT_LE(LevelDifference(PixelOf(image, 15 + i, 13), CtoWxC(expected)), 1) << i;
    }
    // Unbound, the slug is yellow and the summary green.
    control->Bind(static_cast<Gradient*>(nullptr));
    EXPECT_EQ(PixelOf(Painted(slug, Width, 75), 100, 30), wxColour(255, 255, 0));
    EXPECT_EQ(PixelOf(Painted(summary, Width, 16), 100, 13), wxColour(0, 255, 0));
}

TEST_F(GradientControlTest, AClickInTheSlugAddsAKeyThatChangesNothing)
{
    const wxImage before = Painted(slug, Width, 75);
    PressAt(slug, 16, 30);
    ReleaseAt(slug, 16, 30);
    ASSERT_EQ(gradient.GetSortedPoints().size(), 6u);
    const unsigned added = keys->GetSelect();
    EXPECT_DOUBLE_EQ(Get(added).position, 2.0 / 348.0);
    EXPECT_EQ(summary->GetSelect(), added);
    EXPECT_EQ(control->GetRangeBar().GetSelect(), added);
    EXPECT_EQ(log.Count(Add), 1);
    EXPECT_EQ(log.Count(Select), 1);
    EXPECT_EQ(log.entries.size(), 2u);
    const wxImage after = Painted(slug, Width, 75);
    for (int x = 16; x < Width - 16; x += 7)
        ASSERT_LE(LevelDifference(PixelOf(before, x, 30), PixelOf(after, x, 30)), 1) << x;
    // The page buttons' side and an unbound gradient add nothing.
    log.Clear();
    for (int x : {15, Width - 32 + 16})
    {
        PressAt(slug, x, 30);
        ReleaseAt(slug, x, 30);
    }
    EXPECT_TRUE(log.entries.empty());
    control->Bind(static_cast<Gradient*>(nullptr));
    PressAt(slug, 100, 30);
    ReleaseAt(slug, 100, 30);
    EXPECT_EQ(gradient.GetSortedPoints().size(), 6u);
}

TEST_F(GradientControlTest, PageButtonsShiftTheRangeByItsWidth)
{
    EXPECT_FALSE(slug->GetLeftButton().GetEnabled());
    EXPECT_FALSE(slug->GetRightButton().GetEnabled());
    SetRange(0.5, 0.8);
    EXPECT_TRUE(slug->GetLeftButton().GetEnabled());
    log.Clear();
    PressAt(&slug->GetLeftButton(), 3, 3);
    ReleaseAt(&slug->GetLeftButton(), 3, 3);
    EXPECT_NEAR(control->GetRangeBar().GetDisplayMin(), 0.2, 1e-12);
    EXPECT_NEAR(keys->GetDisplayMax(), 0.5, 1e-12);
    EXPECT_EQ(log.Count(Range), 1);
    PressAt(&slug->GetLeftButton(), 3, 3);
    ReleaseAt(&slug->GetLeftButton(), 3, 3);
    EXPECT_EQ(slug->GetDisplayMin(), 0.0);
    EXPECT_NEAR(slug->GetDisplayMax(), 0.3, 1e-12);
    EXPECT_FALSE(slug->GetLeftButton().GetEnabled());
    SetRange(0.2, 0.6);
    PressAt(&slug->GetRightButton(), 3, 3);
    ReleaseAt(&slug->GetRightButton(), 3, 3);
    EXPECT_NEAR(keys->GetDisplayMin(), 0.6, 1e-12);
    EXPECT_EQ(control->GetRangeBar().GetDisplayMax(), 1.0);
    EXPECT_FALSE(slug->GetRightButton().GetEnabled());
}

TEST_F(GradientControlTest, KeysAreSelectedOnTheirDots)
{
    const int x = keys->HitX(0.25);
    EXPECT_EQ(x, 103);
    PressAt(keys, x + 6, 8);
    ReleaseAt(keys, x + 6, 8);
    EXPECT_EQ(keys->GetSelect(), red);
    EXPECT_EQ(summary->GetSelect(), red);
    EXPECT_EQ(slug->GetSelect(), red);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{Select})) << "a click selects without moving";
    EXPECT_EQ(Get(red).position, 0.25);
    EXPECT_EQ(RowText(ColourControl::RedRow), "1.000000");
    EXPECT_EQ(RowText(ColourControl::PositionRow), "0.250000");
    // Seven pixels away is the empty area; a press on the selected key
    // again changes nothing.
    log.Clear();
    PressAt(keys, keys->HitX(0.5) + 7, 8);
    ReleaseAt(keys, keys->HitX(0.5) + 7, 8);
    PressAt(keys, x, 8);
    ReleaseAt(keys, x, 8);
    EXPECT_EQ(keys->GetSelect(), red);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(Get(red).position, 0.25);
    // The selected key is the summary's red dot.
    const wxImage image = Painted(summary, Width, 16);
    EXPECT_EQ(PixelOf(image, static_cast<int>(15 + 0.25 * 350), 6), *wxRED);
}

TEST_F(GradientControlTest, DraggedKeysKeepTheGradientsOrder)
{
    // Two keys at one position keep the order the gradient gave them.
    const unsigned first = gradient.AddPoint({0, 0.625, Color(0.5), true, true, true});
    const unsigned second = gradient.AddPoint({0, 0.625, Color(0.7), true, true, true});
    const std::vector<unsigned> pair = {Order()[3], Order()[4]};
    EXPECT_EQ(pair, (std::vector<unsigned>{second, first}));
    // Press an unselected key and move at once: it follows the pointer,
    // past its neighbours.
    const int start = keys->HitX(0.25);
    PressAt(keys, start, 8);
    EXPECT_TRUE(keys->IsDragging());
    log.Clear();
    MoveTo(keys, 15 + 210, 8);
    MoveTo(keys, 15 + 245, 8);
    ReleaseAt(keys, 15 + 245, 8);
    EXPECT_FALSE(keys->IsDragging());
    EXPECT_DOUBLE_EQ(Get(red).position, 0.7);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{Move, Move, Move, "null"}));
    std::vector<unsigned> expected = {Order()[0], green, second, first, red, blue, Order()[6]};
    EXPECT_EQ(Order(), expected);
    double last = -1.0;
    for (const Key* key : gradient.GetSortedPoints())
    {
        EXPECT_LE(last, key->position);
        last = key->position;
    }
    // Past the right end the key stays at the display maximum and asks for
    // a scroll at each step.
    log.Clear();
    PressAt(keys, keys->HitX(0.5), 8);
    MoveTo(keys, Width - 5, 8);
    MoveTo(keys, Width + 40, 8);
    ReleaseAt(keys, Width + 40, 8);
    EXPECT_EQ(Get(green).position, 1.0);
    EXPECT_EQ(log.Count(Scroll), 3);
    EXPECT_EQ(gradient.GetSortedPoints().size(), 7u) << "no key lost or doubled";
    ExpectSlugShowsGradient();
}

TEST_F(GradientControlTest, AHeldKeyDragsWithTheCaptureAndALostCaptureEndsIt)
{
    SelectKey(green);
    const int x = keys->HitX(0.5);
    // The selected key: an early move drops the pending drag.
    PressAt(keys, x, 8);
    MoveTo(keys, x + 5, 8);
    ReleaseAt(keys, x + 5, 8);
    EXPECT_EQ(Get(green).position, 0.5);
    // Held still for more than 100 ms, it drags with the mouse captured.
    PressAt(keys, x, 8);
    now += std::chrono::milliseconds(101);
    MoveTo(keys, x, 8);
    EXPECT_TRUE(keys->IsDragging());
    EXPECT_TRUE(keys->HasCapture());
    MoveTo(keys, x + 35, 8);
    const double held = Get(green).position;
    EXPECT_NEAR(held, 0.6, 1e-12);
    log.Clear();
    LoseCapture(keys);
    EXPECT_FALSE(keys->IsDragging());
    EXPECT_EQ(Get(green).position, held);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"null"}));
    MoveTo(keys, x + 100, 8);
    ReleaseAt(keys, x + 100, 8);
    EXPECT_EQ(Get(green).position, held);
}

TEST_F(GradientControlTest, ChannelFlagsFlipOnAClickInPlace)
{
    SelectKey(blue);
    const int x = keys->HitX(0.75);
    log.Clear();
    PressAt(keys, x, 19);
    ReleaseAt(keys, x + 2, 19);
    EXPECT_FALSE(Get(blue).inRed);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{Move}));
    PressAt(keys, x, 43);
    ReleaseAt(keys, x + 4, 43);
    EXPECT_TRUE(Get(blue).inBlue) << "released too far away";
    // A key taking part in no channel draws a black dot and three dashes.
    PressAt(keys, x, 31);
    ReleaseAt(keys, x, 31);
    PressAt(keys, x, 43);
    ReleaseAt(keys, x, 43);
    const Key flagless = Get(blue);
    EXPECT_FALSE(flagless.inRed || flagless.inGreen || flagless.inBlue);
    EXPECT_EQ(PixelOf(Painted(keys, Width, 300), keys->DrawX(0.75), 4), *wxBLACK);
    ExpectSlugShowsGradient();
}

TEST_F(GradientControlTest, DeleteAndBackspaceDeleteTheSelectedKey)
{
    PressKey(keys, WXK_DELETE);
    EXPECT_EQ(gradient.GetSortedPoints().size(), 5u) << "nothing selected";
    SelectKey(green);
    log.Clear();
    PressKey(summary, WXK_DELETE);
    EXPECT_FALSE(Has(green));
    EXPECT_EQ(log.Names(), (std::vector<std::string>{Delete}));
    EXPECT_EQ(keys->GetSelect(), 0u);
    EXPECT_EQ(summary->GetSelect(), 0u);
    SelectKey(red);
    PressKey(slug, WXK_BACK);
    EXPECT_EQ(gradient.GetSortedPoints().size(), 3u);
    // A selected key outside the display range stays.
    SelectKey(blue);
    SetRange(0.0, 0.5);
    PressKey(keys, WXK_DELETE);
    EXPECT_EQ(gradient.GetSortedPoints().size(), 3u);
    // The last key is never deleted.
    SetRange(0.0, 1.0);
    for (int i = 0; i < 4; ++i)
    {
        SelectKey(gradient.GetSortedPoints().front()->id);
        PressKey(keys, WXK_DELETE);
    }
    EXPECT_EQ(gradient.GetSortedPoints().size(), 1u);
}

// With the display's own events: the click must give the key editor the
// keyboard focus, or the key goes elsewhere.
TEST_F(GradientControlTest, AKeyClickedWithThePointerGoesWithTheRealDeleteKey)
{
    frame->Raise();
    texttest::Pump(30);
    ASSERT_TRUE(realinput::ClickAt(keys, keys->HitX(0.5), 8));
    ASSERT_EQ(keys->GetSelect(), green);
    realinput::PressKey(WXK_DELETE);
    EXPECT_FALSE(Has(green));
    EXPECT_EQ(keys->GetSelect(), 0u);
    ASSERT_TRUE(realinput::ClickAt(keys, keys->HitX(0.25), 8));
    ASSERT_EQ(keys->GetSelect(), red);
    realinput::PressKey(WXK_BACK);
    EXPECT_FALSE(Has(red));
}

// A key dragged onto another's place is drawn over it: a click there takes
// the key on show, and Delete removes that one, not the one under it.
TEST_F(GradientControlTest, OfTwoKeysInOnePlaceTheOneOnShowIsTaken)
{
    frame->Raise();
    texttest::Pump(30);
    const int from = keys->HitX(0.25);
    const int to = keys->HitX(0.5);
    ASSERT_TRUE(realinput::PointerTo(keys, from, 8));
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(HandleSentInput());
    for (int x = from + 10; x < to; x += 10)
        ASSERT_TRUE(realinput::PointerTo(keys, x, 8));
    ASSERT_TRUE(realinput::PointerTo(keys, to, 8));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(texttest::PumpUntil([this] { return !keys->IsDragging(); }, EffectWaitMs));
    ASSERT_EQ(keys->HitX(Get(red).position), keys->HitX(Get(green).position)) << "dragged onto green";
    ASSERT_EQ(keys->GetSelect(), red);

    // Red, selected, is drawn over green: a click there keeps it, and
    // Delete takes it away, leaving green.
    ASSERT_TRUE(realinput::ClickAt(keys, to, 8));
    EXPECT_EQ(keys->GetSelect(), red);
    realinput::PressKey(WXK_DELETE);
    EXPECT_FALSE(Has(red));
    EXPECT_TRUE(Has(green));
}

TEST_F(GradientControlTest, RowsAndTheColourDotEditTheSelectedKey)
{
    SelectKey(green);
    VornEdit* redRow = keys->GetRow(ColourControl::RedRow)->GetEditBox();
    log.Clear();
    texttest::SendFocus(redRow, true);
    texttest::Ctrl(redRow, 'a');
    texttest::Type(redRow, "0.3");
    texttest::Key(redRow, WXK_RETURN);
    texttest::SendFocus(redRow, false);
    EXPECT_EQ(Get(green).colour, Color(0.3, 1.0, 0.0));
    EXPECT_EQ(log.Count(Value), 1);
    // Values beyond the rows' bounds are held to 0..1.
    VornEdit* position = keys->GetRow(ColourControl::PositionRow)->GetEditBox();
    texttest::SendFocus(position, true);
    texttest::Ctrl(position, 'a');
    texttest::Type(position, "7");
    texttest::Key(position, WXK_RETURN);
    texttest::SendFocus(position, false);
    EXPECT_EQ(Get(green).position, 1.0);
    // The big dot asks the host for a colour at the screen point.
    log.Clear();
    PressAt(keys, 200, 85);
    ReleaseAt(keys, 200, 85);
    ASSERT_EQ(control->asked.size(), 1u);
    EXPECT_EQ(control->asked[0], keys->ClientToScreen(wxPoint(200, 85)));
    EXPECT_EQ(Get(green).colour, Color(0.2, 0.3, 0.4));
    EXPECT_EQ(log.Names(), (std::vector<std::string>{Value}));
    ExpectSlugShowsGradient();
}

// With no key selected the rows have nothing to edit: typing and the real
// pointer on a slider change neither the rows nor the gradient, until a key
// is selected; deleting the selected key greys them again.
TEST_F(GradientControlTest, WithoutASelectedKeyTheRowsTakeNothing)
{
    ASSERT_EQ(keys->GetSelect(), 0u);
    const std::vector<Key> before = [this] {
        std::vector<Key> all;
        for (const Key* key : gradient.GetSortedPoints())
            all.push_back(*key);
        return all;
    }();
    const auto unchanged = [&] {
        const auto now = gradient.GetSortedPoints();
        if (now.size() != before.size())
            return false;
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i]->position != before[i].position || now[i]->colour != before[i].colour)
                return false;
        return true;
    };
    std::vector<std::string> shown;
    for (int row = 0; row < ColourControl::RowCount; ++row)
    {
        shown.push_back(RowText(row));
        EXPECT_FALSE(keys->GetRow(row)->GetEditBox()->IsEditable()) << row;
        EXPECT_FALSE(keys->GetRow(row)->GetSlider()->IsEnabled()) << row;
    }
    for (const int row : {ColourControl::PositionRow, ColourControl::GreenRow})
    {
        VornEdit* box = keys->GetRow(row)->GetEditBox();
        texttest::SendFocus(box, true);
        texttest::Ctrl(box, 'a');
        texttest::Type(box, "0.9");
        texttest::Key(box, WXK_RETURN);
        texttest::SendFocus(box, false);
    }
    MUITreeSubSlider* red = keys->GetRow(ColourControl::RedRow)->GetSlider();
    frame->Raise();
    texttest::Pump(30);
    ASSERT_TRUE(realinput::ClickAt(red, 90, 6));
    for (int row = 0; row < ColourControl::RowCount; ++row)
        EXPECT_EQ(RowText(row), shown[static_cast<std::size_t>(row)]) << "row " << row << " took a value";
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(log.Count(Value), 0);

    SelectKey(green);
    for (int row = 0; row < ColourControl::RowCount; ++row)
        EXPECT_TRUE(keys->GetRow(row)->GetEditBox()->IsEditable()) << row;
    ASSERT_TRUE(realinput::ClickAt(red, 90, 6));
    EXPECT_GT(Get(green).colour.r, 0.0) << "a selected key's rows edit it";

    PressKey(keys, WXK_DELETE);
    ASSERT_EQ(keys->GetSelect(), 0u);
    for (int row = 0; row < ColourControl::RowCount; ++row)
        EXPECT_FALSE(keys->GetRow(row)->GetEditBox()->IsEditable()) << row;
}

// The rows are a tree of slider rows ending in a terminator; dragging a
// row's slider with the real pointer changes the key at every step.
TEST_F(GradientControlTest, KeyRowsAreATreeOfSlidersThatEditTheKeyWhileDragged)
{
    VornMainMUITreeControl* panel = keys->GetTreePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPosition(), wxPoint(0, ColourControl::RowsTop));
    VornTreeRootNode* root = panel->GetTreeRoot();
    ASSERT_EQ(root->GetSize(), 5);
    const char* labels[] = {"Gradient Position", "Red", "Green", "Blue"};
    for (int row = 0; row < ColourControl::RowCount; ++row)
    {
        MUITreeSlider* slider = keys->GetRow(row);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(root->GetAtPos(row)->GetVornMUIControl(), slider);
        EXPECT_EQ(slider->GetMUIControlNode()->GetNodeID(), row + 1);
        EXPECT_EQ(slider->GetRowLabel(), labels[row]);
        EXPECT_TRUE(slider->IsShownOnScreen()) << labels[row];
    }
    EXPECT_NE(dynamic_cast<VornTerminatorControl*>(root->GetAtPos(4)->GetVornMUIControl()), nullptr);

    SelectKey(green);
    log.Clear();
    MUITreeSubSlider* red = keys->GetRow(ColourControl::RedRow)->GetSlider();
    frame->Raise();
    texttest::Pump(30);
    ASSERT_TRUE(realinput::PointerTo(red, 2, 6));
    wxUIActionSimulator pointer;
    pointer.MouseDown();
    texttest::Pump(20);
    std::vector<double> seen;
    for (const int x : {30, 60, 90})
    {
        ASSERT_TRUE(realinput::PointerTo(red, x, 6));
        seen.push_back(Get(green).colour.r);
    }
    pointer.MouseUp();
    ASSERT_TRUE(HandleSentInput());
    texttest::Pump(30);
    EXPECT_GT(seen[0], 0.0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()) && seen.front() < seen.back()) << "live while dragged";
    EXPECT_EQ(Get(green).colour.r, keys->GetRow(ColourControl::RedRow)->GetVal());
    EXPECT_GE(log.Count(Value), 3);
    ExpectSlugShowsGradient();
}

TEST_F(GradientControlTest, TheBaseHostPicksOrange)
{
    auto* plain = Make<GradientControl>();
    plain->SetPosition(10, 10);
    ColourControl* editor = plain->GetKeyEditor();
    const int x = editor->HitX(0.25);
    PressAt(editor, x, 8);
    ReleaseAt(editor, x, 8);
    PressAt(editor, 200, 85);
    ReleaseAt(editor, 200, 85);
    EXPECT_EQ(Get(red).colour, Color(1.0, 0.5, 0.3));
}

TEST_F(GradientControlTest, TheRangeBarDragsItsEndsAndItsMiddle)
{
    GradientRangeControl& bar = control->GetRangeBar();
    EXPECT_EQ(bar.PixelOf(0.0), 15);
    EXPECT_EQ(bar.PixelOf(1.0), 365);
    // The left ear: 35 pixels are a tenth.
    PressAt(&bar, 8, 5);
    MoveTo(&bar, 43, 5);
    ReleaseAt(&bar, 43, 5);
    EXPECT_NEAR(bar.GetDisplayMin(), 0.1, 1e-12);
    EXPECT_NEAR(slug->GetDisplayMin(), 0.1, 1e-12);
    EXPECT_EQ(log.Count(Range), 2) << "a step and the release";
    // With Alt both ends move about the middle.
    const int xl = bar.PixelOf(bar.GetDisplayMin());
    valuetest::SendMouse(&bar, wxEVT_LEFT_DOWN, xl - 5, 5, true);
    valuetest::SendMouse(&bar, wxEVT_MOTION, xl + 30, 5, true);
    valuetest::SendMouse(&bar, wxEVT_LEFT_UP, xl + 30, 5, true);
    EXPECT_NEAR(bar.GetDisplayMin(), 0.2, 1e-12);
    EXPECT_NEAR(bar.GetDisplayMax(), 0.9, 1e-12);
    // The left end dragged past the right pushes it, keeping the width.
    PressAt(&bar, bar.PixelOf(0.2) - 5, 5);
    MoveTo(&bar, 500, 5);
    ReleaseAt(&bar, 500, 5);
    EXPECT_NEAR(bar.GetDisplayMin(), 0.985, 1e-12);
    EXPECT_NEAR(bar.GetDisplayMax(), 1.0, 1e-12);
    // The bar itself moves the whole range; a lost capture ends the drag
    // where it was and reports it.
    SetRange(0.2, 0.6);
    PressAt(&bar, 150, 15);
    MoveTo(&bar, 185, 15);
    log.Clear();
    LoseCapture(&bar);
    EXPECT_FALSE(bar.IsCapturing());
    EXPECT_NEAR(keys->GetDisplayMin(), 0.3, 1e-12);
    EXPECT_NEAR(keys->GetDisplayMax(), 0.7, 1e-12);
    EXPECT_EQ(log.Count(Range), 1);
    MoveTo(&bar, 250, 15);
    EXPECT_NEAR(bar.GetDisplayMin(), 0.3, 1e-12);
}

TEST_F(GradientControlTest, KeyPressesArriveAtOnceAndReleasesQueued)
{
    // Counted at the control before its own handlers, which consume them.
    int presses = 0;
    int releases = 0;
    control->wxEvtHandler::Bind(VORN_EVT_KEY_PRESS, [&](VornWindowKeyEvent& event) {
        ++presses;
        event.Skip();
    });
    control->wxEvtHandler::Bind(VORN_EVT_KEY_RELEASE, [&](VornWindowKeyEvent& event) {
        ++releases;
        event.Skip();
    });
    SelectKey(green);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = 'A';
    down.SetEventObject(summary);
    summary->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(presses, 1);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = WXK_DELETE;
    up.SetEventObject(keys);
    keys->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(releases, 0) << "queued, not yet handled";
    texttest::Pump();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(gradient.GetSortedPoints().size(), 5u) << "a release and other keys delete nothing";
}
} // namespace
