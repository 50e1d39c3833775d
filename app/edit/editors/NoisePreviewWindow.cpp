/*
 * Draws a square sample of a 2D noise in greys, with its extremes and side length as text. Each
 * zoom changes the scale and runs Recompute, which evaluates the grid, paints it into a kept
 * bitmap and updates the texts, in that order because the greys and texts need the new extremes.
 * OnDraw merely copies the bitmap, so a repaint never evaluates the noise.
 */
#include "edit/editors/NoisePreviewWindow.h"

#include "edit/editors/NoisePreviewCG.h"
#include "services/GlobalAssets.h"

#include "VornCore/Noise.h"
#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int ButtonY = 156;
constexpr int ButtonX = 5;
constexpr int ReadoutHeight = 18;
} // namespace

NoisePreviewWindow::NoisePreviewWindow(Noise* basis, const wxColour& back, const wxColour& fore)
    : noise(basis), background(back), foreground(fore), group(std::make_unique<NoisePreviewCG>(this))
{
}

NoisePreviewWindow::~NoisePreviewWindow() = default;

bool NoisePreviewWindow::Create(int x, int y, wxWindow* parent)
{
    if (!VornWindow::Create(x, y, Width, Height, parent, -1, 0))
        return false;
    SetBackgroundColour(background);
    zoomIn = MakeButton("mui_preview_plus.sts", ButtonX, NoisePreviewCG::ZoomInId, "Zoom In");
    // The minus button starts where the plus button ends; with no plus image it moves to the left
    // margin.
    const int zoomInWidth = zoomIn != nullptr ? zoomIn->GetWidth() : 0;
    zoomOut = MakeButton("mui_preview_minus.sts", zoomInWidth + ButtonX, NoisePreviewCG::ZoomOutId, "Zoom Out");
    minimumReadout = MakeReadout(8, 177, 65);
    maximumReadout = MakeReadout(83, 177, 65);
    // Its own row: "Scale: 0.500 Units" is wider than the room beside the
    // zoom buttons.
    scaleReadout = MakeReadout(8, 197, 140);
    // Comes last so that the readouts exist when the first values are shown.
    Recompute();
    return true;
}

VornPushButton* NoisePreviewWindow::MakeButton(const char* images, int x, int id, const std::string& toolTip)
{
    const VornwxBitmapCache* cache = SkinImages(images);
    if (cache == nullptr)
        return nullptr;
    auto* button = new VornPushButton(cache, x, ButtonY, this, id, group.get(), 0);
    button->SetToolTip(wxString::FromUTF8(GlobalAssetManager.GetMessage(toolTip).c_str()));
    return button;
}

VornEdit* NoisePreviewWindow::MakeReadout(int x, int y, int w)
{
    auto* readout = new VornEdit(x, y, w, ReadoutHeight, this, foreground, background, -1, nullptr, 0);
    readout->SetFont(SkinFont("mui_preview_text"));
    return readout;
}

// The sampled square always starts at the origin, so halving its side enlarges that corner, not
// the middle.
void NoisePreviewWindow::ZoomIn()
{
    scale *= 0.5;
    Recompute();
}

void NoisePreviewWindow::ZoomOut()
{
    scale *= 2.0;
    Recompute();
}

void NoisePreviewWindow::Recompute()
{
    ++recomputes;
    // Made once and filled with the background; later runs repaint only the plot's square, and the
    // rest keeps this fill.
    if (!bitmap)
    {
        bitmap = std::make_unique<wxBitmap>(Width, Height, 24);
        wxMemoryDC dc(*bitmap);
        dc.SetBackground(wxBrush(background));
        dc.SetBrush(wxBrush(background));
        dc.SetPen(wxPen(background));
        dc.Clear();
    }
    Evaluate();
    DrawPlot();
    ShowReadouts();
    Refresh(false);
}

void NoisePreviewWindow::Evaluate()
{
    values.assign(static_cast<std::size_t>(PlotSide) * PlotSide, 0.0);
    // Reversed on purpose: any ordinary value replaces both, and if they are still reversed after
    // the loop, no finite value was found.
    minimum = 1e50;
    maximum = -1e50;
    if (noise == nullptr)
    {
        minimum = maximum = 0.0;
        return;
    }
    std::size_t k = 0;
    for (int i = 0; i < PlotSide; ++i)
        for (int j = 0; j < PlotSide; ++j)
        {
            // With scale 2 the samples run from 0 up to, but not including, 2. Values are stored
            // row by row, the order in which DrawPlot fills the image.
            const double value = noise->Evaluate2D(static_cast<double>(j) / PlotSide * scale,
                                                   static_cast<double>(i) / PlotSide * scale);
            values[k++] = value;
            if (!std::isfinite(value))
                continue;
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        }
    // Nothing finite at all: no extremes to show.
    if (minimum > maximum)
        minimum = maximum = 0.0;
}

// Between -1 and 1, a value of 0 gives 127.5 + 0.5 = 128. An empty or non-finite range gives one
// flat grey instead of a division by zero, and a non-finite value in a good range is black.
int NoisePreviewWindow::GreyLevel(double value, double low, double high)
{
    const double range = high - low;
    if (!(range > 0.0) || !std::isfinite(range))
        return FlatGrey;
    if (!std::isfinite(value))
        return 0;
    const double grey = (value - low) / range * 255.0 + 0.5;
    return static_cast<int>(std::clamp(grey, 0.0, 255.0));
}

void NoisePreviewWindow::DrawPlot()
{
    wxImage image(PlotSide, PlotSide, false);
    unsigned char* pixels = image.GetData();
    for (std::size_t k = 0; k < values.size(); ++k)
    {
        const auto grey = static_cast<unsigned char>(GreyLevel(values[k], minimum, maximum));
        // Equal red, green and blue bytes make the grey.
        pixels[3 * k] = pixels[3 * k + 1] = pixels[3 * k + 2] = grey;
    }
    wxMemoryDC dc(*bitmap);
    dc.DrawBitmap(wxBitmap(image), 0, 0);
}

// A side of 0.5 reads "Scale: 0.500 Units"; from 1 up it is rounded to a whole number, so 2 reads
// "Scale: 2 Units".
std::string NoisePreviewWindow::ScaleText(double side)
{
    if (side < 1.0)
        return classicnum::FormatReal("Scale: %.3f Units", side);
    return "Scale: " + std::to_string(static_cast<int>(side + 0.5)) + " Units";
}

void NoisePreviewWindow::ShowReadouts()
{
    // This readout is created last, so when it exists the other two do as well.
    if (scaleReadout == nullptr)
        return;
    scaleReadout->SetText(ScaleText(scale), false);
    maximumReadout->SetText(classicnum::FormatReal("Max: %.3f", maximum), false);
    minimumReadout->SetText(classicnum::FormatReal("Min: %.3f", minimum), false);
}

void NoisePreviewWindow::OnDraw(wxDC* dc)
{
    if (bitmap)
        dc->DrawBitmap(*bitmap, 0, 0);
    else
        VornWindow::OnDraw(dc);
}
