#pragma once

#include "VornUI/VornWindow.h"

#include <wx/bitmap.h>

#include <memory>
#include <string>
#include <vector>

class Noise;
class NoisePreviewCG;
class VornEdit;
class VornPushButton;

// A grey-scale plot of a basis function over a square of the plane, from
// black at the smallest value to white at the largest, with zoom buttons
// and read-outs of the square's side and of the extremes.
class NoisePreviewWindow : public VornWindow
{
public:
    static constexpr int PlotSide = 150;
    static constexpr int Width = 150;
    static constexpr int Height = 230;
    // A noise with one value everywhere has no range to spread over grey.
    static constexpr int FlatGrey = 128;

    NoisePreviewWindow(Noise* noise, const wxColour& background, const wxColour& foreground);
    ~NoisePreviewWindow() override;

    using VornWindow::Create;
    // The window, its buttons and read-outs, then the first plot.
    bool Create(int x, int y, wxWindow* parent);

    void Recompute();
    void ZoomIn();
    void ZoomOut();
    void OnDraw(wxDC* dc) override;

    // The grey of a value between the extremes; FlatGrey without a range.
    static int GreyLevel(double value, double minimum, double maximum);
    static std::string ScaleText(double scale);

    // The side of the plotted square, in noise units.
    double GetScale() const { return scale; }
    double GetMinimum() const { return minimum; }
    double GetMaximum() const { return maximum; }
    // Null before the first plot.
    const wxBitmap* GetBitmap() const { return bitmap.get(); }
    VornPushButton* GetZoomInButton() const { return zoomIn; }
    VornPushButton* GetZoomOutButton() const { return zoomOut; }
    VornEdit* GetScaleReadout() const { return scaleReadout; }
    VornEdit* GetMinimumReadout() const { return minimumReadout; }
    VornEdit* GetMaximumReadout() const { return maximumReadout; }
    int GetRecomputeCount() const { return recomputes; }

private:
    void Evaluate();
    void DrawPlot();
    void ShowReadouts();
    VornPushButton* MakeButton(const char* images, int x, int id, const std::string& toolTip);
    VornEdit* MakeReadout(int x, int y, int w);

    Noise* noise;
    wxColour background;
    wxColour foreground;
    double scale = 8.0;
    std::unique_ptr<wxBitmap> bitmap;
    std::vector<double> values;
    // Child windows of the preview.
    VornPushButton* zoomIn = nullptr;
    VornPushButton* zoomOut = nullptr;
    VornEdit* scaleReadout = nullptr;
    VornEdit* maximumReadout = nullptr;
    VornEdit* minimumReadout = nullptr;
    std::unique_ptr<NoisePreviewCG> group;
    double minimum = 0.0;
    double maximum = 0.0;
    int recomputes = 0;
};
