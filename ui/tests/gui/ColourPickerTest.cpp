// The colour picker with its hue-value field and saturation strip: real
// windows, real mouse and key events, colours read back through the values
// and through the pixels the parts draw.
#include "ColourTestSupport.h"
#include "TextWidgetTestSupport.h"

#include "VornUI/ClassicNumbers.h"
#include "VornUI/ColourBytes.h"
#include "VornUI/ColourHintCurrentHSV.h"
#include "VornUI/ColourPicker.h"
#include "VornUI/HueValueControl.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/SaturationPreview.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMomentBtn.h"

#include <cmath>
#include <memory>

namespace
{
using colourtest::HintLog;
using controltest::PaintedPixel;
using valuetest::LoseCapture;
using valuetest::MoveTo;
using valuetest::PressAt;
using valuetest::ReleaseAt;

constexpr char CurrentHSV[] = "ColourHintCurrentHSV";
constexpr char CurrentRGB[] = "ColourHintCurrentRGB";

Color Rgb(int r, int g, int b)
{
    return Color(ByteToChannel(r), ByteToChannel(g), ByteToChannel(b));
}

class ColourPickerTest : public controltest::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(400, 260);
        ShowFrame();
        upSkin = controltest::MakeFullSkin();
        downSkin = controltest::MakeFullSkin();
        ColourPicker::RESOURCES res;
        for (auto& edit : res.edits)
        {
            edit.info.left = 2;
            edit.info.top = 1;
            edit.info.width = 56;
            edit.info.height = 16;
            edit.info.textColour = *wxBLACK;
            edit.info.selectionColour = wxColour(80, 140, 220);
            edit.info.backgroundColour = *wxWHITE;
        }
        res.upImages = upSkin.get();
        res.downImages = downSkin.get();
        picker = new ColourPicker();
        ASSERT_TRUE(picker->Create(res, 10, 10, 330, 170, frame, 101, nullptr, 0));
        picker->SetFgColour(Color(0.1, 0.1, 0.1));
        picker->SetBgColour(Color(0.8, 0.8, 0.8));
        picker->GetInternalGroup().Register(&log);
        field = picker->GetField();
        strip = picker->GetStrip();
    }

    void TearDown() override
    {
        picker->GetInternalGroup().DeRegister(&log);
        FrameTest::TearDown();
    }

    double Shown(int edit)
    {
        std::string text;
        picker->GetEdit(edit)->GetText(text);
        return classicnum::ReadReal(text);
    }

    // Types the text into the edit and commits it with Enter, as a user does.
    void Commit(int edit, const std::string& text)
    {
        VornEdit* box = picker->GetEdit(edit);
        texttest::SendFocus(box, true);
        texttest::Ctrl(box, 'a');
        texttest::Type(box, text);
        texttest::Key(box, WXK_RETURN);
        texttest::SendFocus(box, false);
    }

    // The current-colour swatch as the strip paints it.
    wxColour Swatch() { return PaintedPixel(strip, 40, 50, 110, 120); }

    std::unique_ptr<VornwxBitmapCache> upSkin;
    std::unique_ptr<VornwxBitmapCache> downSkin;
    ColourPicker* picker = nullptr;
    HueValueControl* field = nullptr;
    SaturationPreview* strip = nullptr;
    HintLog log;
};

TEST(HueValueGeometry, ColumnsRowsAndRamp)
{
    // The picker's 212 x 125 field makes a 200 x 118 image.
    EXPECT_EQ(HueValueControl::ImageWidth(212), 200);
    EXPECT_EQ(HueValueControl::ImageHeight(125), 118);
    for (int j : {0, 4})
        EXPECT_EQ(HueValueControl::ColumnHue(j, 200), 0.0) << j;
    for (int j : {195, 199})
        EXPECT_EQ(HueValueControl::ColumnHue(j, 200), 1.0) << j;
    EXPECT_DOUBLE_EQ(HueValueControl::ColumnHue(100, 200), 95.0 / 190.0);
    EXPECT_EQ(HueValueControl::RowValue(97, 118), 0.0);
    for (int i : {98, 117})
        EXPECT_EQ(HueValueControl::RowValue(i, 118), -1.0) << i;
    EXPECT_EQ(HueValueControl::RowValue(4, 118), 1.0);
    EXPECT_EQ(HueValueControl::RowValue(50, 118), 0.5) << "the middle band";
    // Tiny fields stay defined: all ramp, or no division by zero.
    EXPECT_EQ(HueValueControl::RowValue(0, 20), -1.0);
    EXPECT_TRUE(std::isfinite(HueValueControl::ColumnHue(5, 10)));
}

TEST_F(ColourPickerTest, AColourSetIsReadBackUnchanged)
{
    const Color colours[] = {Rgb(255, 128, 64), Rgb(33, 0, 201), Rgb(1, 2, 3), Color(1.0, 0.5, 0.25),
                             Color(0.12345, 0.5, 0.99999)};
    for (const Color& c : colours)
    {
        picker->SetColourRGB(c);
        EXPECT_EQ(picker->GetColourRGB(), c);
        EXPECT_EQ(Swatch(), CtoWxC(c)) << "the swatch shows the colour's bytes";
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Shown(i), c[i], 0.0005) << "edits show three decimals";
    }
    // Every byte survives being shown with three decimals and typed back.
    for (int byte = 0; byte < 256; byte += 17)
    {
        picker->SetColourRGB(Rgb(byte, 255 - byte, byte / 2));
        std::string text;
        picker->GetEdit(0)->GetText(text);
        Commit(0, text);
        EXPECT_EQ(CtoWxC(picker->GetColourRGB()), wxColour(byte, 255 - byte, byte / 2)) << byte;
    }
}

TEST_F(ColourPickerTest, HueZeroAndOneAreTheSameRed)
{
    picker->SetColourHSV(Color(0.0, 1.0, 1.0));
    EXPECT_EQ(picker->GetColourRGB(), Color(1.0, 0.0, 0.0));
    picker->SetColourHSV(Color(1.0, 1.0, 1.0));
    EXPECT_EQ(picker->GetColourRGB(), Color(1.0, 0.0, 0.0));
    // The field's first and last columns both draw full red at the top.
    picker->SetColourRGB(Color(1.0, 0.0, 0.0));
    EXPECT_EQ(PaintedPixel(field, 6, 8, 212, 125), *wxRED);
    EXPECT_EQ(PaintedPixel(field, 205, 8, 212, 125), *wxRED);
}

TEST_F(ColourPickerTest, ClicksAndDragsInTheFieldPickHueAndValue)
{
    picker->SetColourRGB(Color(1.0, 0.5, 0.25));
    const double saturation = picker->GetStrip()->GetHSV().g;
    log.Clear();
    PressAt(field, 50, 30);
    const Color expected = ColourPickerComp::ToRGB(
        Color(HueValueControl::ColumnHue(44, 200), saturation, HueValueControl::RowValue(24, 118)));
    EXPECT_EQ(picker->GetColourRGB(), expected);
    EXPECT_EQ(log.Count(CurrentHSV), 1) << "one hint per change";
    MoveTo(field, 120, 70);
    ReleaseAt(field, 120, 70);
    const Color dragged = ColourPickerComp::ToRGB(
        Color(HueValueControl::ColumnHue(114, 200), saturation, HueValueControl::RowValue(64, 118)));
    EXPECT_EQ(picker->GetColourRGB(), dragged);
    EXPECT_EQ(strip->GetRGB(), dragged) << "the strip follows";
    EXPECT_EQ(Swatch(), CtoWxC(dragged));
    EXPECT_NEAR(Shown(3), HueValueControl::ColumnHue(114, 200), 0.0005);
    EXPECT_EQ(log.Count(CurrentHSV), 2);
    // The picked colour's marker is drawn red at its place in the field.
    EXPECT_EQ(PaintedPixel(field, 117, 67, 212, 125), *wxRED);
    // Outside the field's image nothing is picked.
    log.Clear();
    PressAt(field, 3, 30);
    ReleaseAt(field, 3, 30);
    EXPECT_EQ(log.Count(CurrentHSV), 0);
    EXPECT_EQ(picker->GetColourRGB(), dragged);
}

TEST_F(ColourPickerTest, TheGreyRampPicksAGreyWithThePreviousHue)
{
    picker->SetInitialRGB(Color(0.0, 1.0, 0.5));
    picker->SetColourRGB(Color(1.0, 0.5, 0.25));
    PressAt(field, 56, 115);
    ReleaseAt(field, 56, 115);
    const double grey = HueValueControl::ColumnHue(50, 200);
    EXPECT_EQ(picker->GetColourRGB(), Color(grey));
    EXPECT_DOUBLE_EQ(field->GetHSV().r, ColourPickerComp::ToHSV(Color(0.0, 1.0, 0.5)).r);
    EXPECT_EQ(strip->GetHSV().g, 0.0);
    // A grey set by the program keeps the previous colour's hue column in
    // the parts while the picker's own hue is 0.
    picker->SetColourRGB(Color(0.5));
    EXPECT_DOUBLE_EQ(field->GetHSV().r, 5.0 / 12.0);
    EXPECT_EQ(picker->GetHSV().r, 0.0);
    EXPECT_EQ(Shown(3), 0.0);
}

TEST_F(ColourPickerTest, StripClicksDragsAndButtons)
{
    picker->SetColourHSV(Color(0.6, 0.5, 0.8));
    EXPECT_EQ(strip->GetMarkerY(), SaturationPreview::MarkerRow(0.5));
    // A click in the strip jumps to that row's saturation.
    log.Clear();
    PressAt(strip, 90, 27);
    ReleaseAt(strip, 90, 27);
    EXPECT_DOUBLE_EQ(picker->GetHSV().g, 0.8);
    EXPECT_EQ(log.Count(CurrentHSV), 1);
    EXPECT_EQ(Swatch(), CtoWxC(ColourPickerComp::ToRGB(Color(0.6, 0.8, 0.8))));
    // A drag of the marker: 22 pixels down take 0.2 off; with Alt 10 pixels
    // take a tenth of a row.
    const int marker = strip->GetMarkerY();
    PressAt(strip, 90, marker);
    EXPECT_TRUE(strip->IsDragging());
    EXPECT_TRUE(strip->HasCapture());
    MoveTo(strip, 90, marker + 22);
    ReleaseAt(strip, 90, marker + 22);
    EXPECT_NEAR(picker->GetHSV().g, 0.6, 1e-12);
    EXPECT_FALSE(strip->HasCapture());
    const int second = strip->GetMarkerY();
    valuetest::SendMouse(strip, wxEVT_LEFT_DOWN, 90, second, true);
    valuetest::SendMouse(strip, wxEVT_MOTION, 90, second + 10, true);
    valuetest::SendMouse(strip, wxEVT_LEFT_UP, 90, second + 10, true);
    EXPECT_NEAR(picker->GetHSV().g, 0.6 - 1.0 / 110.0, 1e-12);
    // A lost capture ends the drag where it was.
    const int third = strip->GetMarkerY();
    PressAt(strip, 90, third);
    MoveTo(strip, 90, third - 11);
    const double held = picker->GetHSV().g;
    LoseCapture(strip);
    EXPECT_FALSE(strip->IsDragging());
    MoveTo(strip, 90, third - 40);
    EXPECT_EQ(picker->GetHSV().g, held);

    // The buttons step one row and stop at the ends, where they disable.
    picker->SetColourHSV(Color(0.6, 1.0, 0.8));
    EXPECT_FALSE(picker->GetUpButton()->GetEnabled());
    EXPECT_TRUE(picker->GetDownButton()->GetEnabled());
    EXPECT_EQ(strip->GetMarkerY(), 3);
    log.Clear();
    valuetest::PressAt(picker->GetDownButton(), 3, 3);
    valuetest::ReleaseAt(picker->GetDownButton(), 3, 3);
    EXPECT_EQ(strip->GetMarkerY(), 4);
    EXPECT_EQ(picker->GetHSV().g, 1.0) << "row 4 is still full saturation";
    EXPECT_EQ(log.Count(CurrentHSV), 1);
    picker->SetColourHSV(Color(0.6, 0.0, 0.8));
    EXPECT_EQ(strip->GetMarkerY(), 117);
    EXPECT_FALSE(picker->GetDownButton()->GetEnabled());
    strip->StepDown();
    EXPECT_EQ(strip->GetMarkerY(), 117);
    // Rows 116 and 115 are still grey; row 114 has the first saturation.
    strip->StepUp();
    EXPECT_EQ(strip->GetMarkerY(), 116);
    EXPECT_FALSE(picker->GetDownButton()->GetEnabled());
    strip->StepUp();
    strip->StepUp();
    EXPECT_NEAR(picker->GetHSV().g, 1.0 / 110.0, 1e-12);
    EXPECT_TRUE(picker->GetDownButton()->GetEnabled());
    EXPECT_TRUE(picker->GetUpButton()->GetEnabled());
}

TEST_F(ColourPickerTest, TypedValuesAreTakenExactly)
{
    picker->SetColourRGB(Color(1.0, 0.5, 0.25));
    log.Clear();
    Commit(0, "2");
    EXPECT_EQ(picker->GetColourRGB(), Color(2.0, 0.5, 0.25)) << "values above 1 pass unchanged";
    EXPECT_EQ(log.Count(CurrentRGB), 1);
    EXPECT_EQ(Swatch(), wxColour(255, 128, 64)) << "drawn as the nearest colour";
    Commit(4, "0.25");
    EXPECT_DOUBLE_EQ(picker->GetHSV().g, 0.25);
    EXPECT_DOUBLE_EQ(strip->GetHSV().g, 0.25);
    Commit(5, "not a number");
    EXPECT_EQ(picker->GetHSV().b, 0.0);
    EXPECT_EQ(picker->GetColourRGB(), Color(0.0));
    // A program's SetText on an edit does not feed back into the colour.
    picker->SetColourRGB(Color(0.2, 0.4, 0.6));
    picker->GetEdit(1)->SetText("0.9", true);
    EXPECT_EQ(picker->GetColourRGB(), Color(0.2, 0.4, 0.6));
}

// A typed number the colour cannot hold is brought into its range: no
// colour goes below 0, hue and saturation stay fractions, and a host's
// narrower range (a gradient key's 0 ... 1) holds too.
TEST_F(ColourPickerTest, TypedValuesStayInsideTheColoursRange)
{
    const struct
    {
        bool unit; // the host's range is 0 ... 1
        int edit;
        const char* typed;
        Color rgb; // what the colour becomes
    } cases[] = {
        {false, 0, "-3", Color(0.0, 0.5, 0.25)},
        {false, 2, "7", Color(1.0, 0.5, 7.0)},
        {false, 5, "-2", Color(0.0, 0.0, 0.0)},
        {true, 0, "-3", Color(0.0, 0.5, 0.25)},
        {true, 2, "7", Color(1.0, 0.5, 1.0)},
        {true, 5, "4", Color(1.0, 0.5, 0.25)},
        // Saturation 1 and hue 0 of (1, 0.5, 0.25): no blue, and red's hue.
        {false, 4, "5.5", Color(1.0, 1.0 / 3.0, 0.0)},
        {false, 3, "-0.5", Color(1.0, 0.25, 0.25)},
    };
    for (const auto& c : cases)
    {
        picker->SetRange(Color(0.0), c.unit ? Color(1.0) : Color(1e50));
        picker->SetColourRGB(Color(1.0, 0.5, 0.25));
        Commit(c.edit, c.typed);
        const Color rgb = picker->GetColourRGB();
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_NEAR(rgb[i], c.rgb[i], 1e-9) << c.typed << " in edit " << c.edit << ", component " << i;
            EXPECT_NEAR(Shown(i), rgb[i], 5e-4) << c.typed << " in edit " << c.edit;
        }
        const Color hsv = picker->GetHSV();
        EXPECT_TRUE(hsv.r >= 0.0 && hsv.r <= 1.0 && hsv.g >= 0.0 && hsv.g <= 1.0 && hsv.b >= 0.0)
            << c.typed << " in edit " << c.edit << ": " << hsv.r << " " << hsv.g << " " << hsv.b;
    }
}
} // namespace
