/*
 * Shows a colour field with hue running across and value running down, above a ramp of greys, and
 * lets the mouse pick from it. ColumnHue and RowValue serve both the drawing and the picking, so a
 * click yields what its pixel stands for. The image is kept and rebuilt when the control is dirty,
 * resized or cleared. A pick updates hsv and rgb, repaints and reports.
 */
#include "VornUI/HueValueControl.h"

#include "../Painting.h"

#include "VornUI/RasterConvert.h"

#include <algorithm>

namespace
{
constexpr int Frame = 6;
constexpr int RampRows = 20;
// Marks a ramp row. It lies outside 0 to 1, so it cannot be mistaken for a real value.
constexpr double Grey = -1.0;

// Image bytes are truncated, as the field has always been drawn.
unsigned char FieldByte(double c)
{
    return static_cast<unsigned char>(static_cast<int>(255.0 * std::clamp(c, 0.0, 1.0)));
}
} // namespace

HueValueControl::HueValueControl() = default;

HueValueControl::~HueValueControl() = default;

// Leaves 6 pixels for the frame on both sides, and never goes below 2 columns.
int HueValueControl::ImageWidth(int clientWidth)
{
    return std::max(clientWidth - 12, 2);
}

int HueValueControl::ImageHeight(int clientHeight)
{
    return std::max(clientHeight - 7, 2);
}

// The outer five columns on both sides are held at 0 and 1, so the extremes are easy to hit. With
// wi = 110, column 55 gives 50 / 100 = 0.5. The lower limit on the divisor matters at wi = 10,
// where column 5 would otherwise divide by zero.
double HueValueControl::ColumnHue(int j, int wi)
{
    if (j <= 4)
        return 0.0;
    if (j > wi - 5)
        return 1.0;
    return static_cast<double>(j - 5) / std::max(wi - 10, 1);
}

// With hi = 140, rows 0 to 4 give 1, row 54 gives 0.51, rows 55 to 65 give 0.5, row 66 gives 0.49,
// and rows 116 to 119 give 0. Rows from 120 on are the grey ramp. An image of 20 rows or fewer is
// all ramp.
double HueValueControl::RowValue(int i, int hi)
{
    if (hi - RampRows < 1 || i >= hi - RampRows)
        return Grey;
    if (i <= 4)
        return 1.0;
    if (i > hi - 25)
        return 0.0;
    // This is zero at hi = 40, but the tests for the bottom rows and the middle band return before
    // either division is reached.
    const double d = hi - 40;
    if (i < 0.5 * d + 5)
        return 1.0 - (i - 5) / d;
    // An eleven-row band of middle value gives the eye a rest.
    if (i <= 0.5 * d + 15)
        return 0.5;
    return 1.0 - (i - 15) / d;
}

// Emptying the tables makes the next draw rebuild the image, even at an unchanged size.
void HueValueControl::Clear()
{
    SetDirty();
    field.Clear();
    hues.clear();
    values.clear();
}

void HueValueControl::Rebuild(int w, int h)
{
    const int wi = ImageWidth(w);
    const int hi = ImageHeight(h);
    // On failure the recorded size and the dirty flag stay as they were, so the next draw tries
    // again.
    if (!field.Resize(wi, hi, 3, 0))
        return;
    hues.resize(wi);
    values.resize(hi);
    for (int j = 0; j < wi; ++j)
        hues[j] = ColumnHue(j, wi);
    for (int i = 0; i < hi; ++i)
        values[i] = RowValue(i, hi);
    unsigned char* bytes = field.GetData();
    for (int i = 0; i < hi; ++i)
        for (int j = 0; j < wi; ++j, bytes += 3)
        {
            // On ramp rows the column's 0 to 1 figure serves as the grey level. Elsewhere it is
            // the hue, combined with the current saturation.
            const Color c = values[i] == Grey ? Color(hues[j]) : ToRGB(Color(hues[j], hsv.g, values[i]));
            bytes[0] = FieldByte(c.r);
            bytes[1] = FieldByte(c.g);
            bytes[2] = FieldByte(c.b);
        }
    ConvertTo(image, field);
    drawnWidth = w;
    drawnHeight = h;
    ClearDirty();
}

void HueValueControl::OnDraw(wxDC* dc)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    if (IsDirty() || w != drawnWidth || h != drawnHeight || values.empty())
        Rebuild(w, h);
    painting::Compose(*dc, w, h, GetBgColour(), [&](wxDC& memory) {
        memory.SetPen(wxPen(GetFgColour(), 1));
        memory.DrawLine(5, 5, w - 5, 5);
        memory.DrawLine(5, h - 1, w - 5, h - 1);
        memory.DrawLine(5, 5, 5, h);
        memory.DrawLine(w - 6, 5, w - 6, h);
        painting::DrawWhole(memory, &image, Frame, Frame);

        memory.SetPen(*wxRED_PEN);
        memory.SetBrush(wxBrush(GetFgColour()));
        const auto inside = [](double v) { return v >= 0.0 && v <= 1.0; };
        // These follow the image layout: 6 pixels of frame plus 5 held pixels make 11. For w =
        // 122, hue 0.5 lands at 61, which is image column 55. Value 1 lands at y = 11 and value 0
        // at h - 25.
        const auto fieldX = [w](double hue) { return static_cast<int>(hue * (w - 22) + 11); };
        const auto fieldY = [h](double value) { return static_cast<int>((1.0 - value) * (h - 36) + 11); };
        const Color prev = ToHSV(previous);
        if (inside(prev.r) && inside(prev.b))
            memory.DrawEllipse(fieldX(prev.r) - 2, fieldY(prev.b) - 2, 5, 5);
        // The previous colour is marked twice, once in the field and once on the ramp at the mean
        // of its channels. Components outside 0 to 1 get no marker.
        const double grey = (previous.r + previous.g + previous.b) / 3.0;
        if (inside(grey))
            memory.DrawEllipse(fieldX(grey) - 2, h - 11 - 2, 5, 5);
        // The current colour is an open square with a tick at each corner, so the colour beneath
        // stays visible.
        if (inside(hsv.r) && inside(hsv.b))
        {
            const int x = fieldX(hsv.r);
            const int y = fieldY(hsv.b);
            memory.DrawLine(x - 3, y - 3, x + 3, y - 3);
            memory.DrawLine(x + 3, y - 3, x + 3, y + 3);
            memory.DrawLine(x + 3, y + 3, x - 3, y + 3);
            memory.DrawLine(x - 3, y + 3, x - 3, y - 3);
            memory.DrawLine(x - 3, y - 3, x - 5, y - 5);
            memory.DrawLine(x + 3, y - 3, x + 5, y - 5);
            memory.DrawLine(x + 3, y + 3, x + 5, y + 5);
            memory.DrawLine(x - 3, y + 3, x - 5, y + 5);
        }
    });
}

void HueValueControl::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    ColourPickerComp::OnUpdate(id, source, hint);
}

void HueValueControl::OnMouseDownLeft()
{
    if (!GetMouseDownLeft())
        return;
    int x = 0;
    int y = 0;
    GetLastDownPos(x, y);
    Pick(x, y);
}

void HueValueControl::OnMouseMove(int x, int y)
{
    if (GetMouseDownLeft())
        Pick(x, y);
}

void HueValueControl::Pick(int x, int y)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    // The limits match the image: x = w - 7 is its last column and y = h - 2 its last row.
    // Positions on the frame are ignored.
    if (x < Frame || x > w - 7 || y < Frame || y > h - 2)
        return;
    const int wi = ImageWidth(w);
    const int hi = ImageHeight(h);
    // A tiny field's image (2 x 2 at least) may be smaller than its frame.
    const double hue = ColumnHue(std::min(x - Frame, wi - 1), wi);
    const double value = RowValue(std::min(y - Frame, hi - 1), hi);
    if (value != Grey)
    {
        // Saturation is left alone, since the field shows hue and value at the current saturation.
        hsv.r = hue;
        hsv.b = value;
    }
    else
    {
        // A grey has no hue of its own, so the hue of the previous colour is kept. The column
        // figure becomes the value.
        hsv.r = ToHSV(previous).r;
        hsv.g = 0.0;
        hsv.b = hue;
    }
    rgb = ToRGB(hsv);
    Refresh(false);
    ReportHSV();
}
