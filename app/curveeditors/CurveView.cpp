/*
 * Converts between display fractions, unit coordinates and pixels, and plots a curve by sampling
 * it along the picture's width and joining neighbouring samples. Both conversions pass the zoom
 * through the same lower limit, so they stay inverse to each other.
 */
#include "curveeditors/CurveView.h"

#include "VornCore/Curve.h"
#include "VornUI/RasterConvert.h"
#include "VornUtil/ExtremeHelper.h"

#include <cmath>

#include <wx/dc.h>

namespace
{
// Below this a zoom would send unit points off to infinity.
constexpr double MinZoom = 1e-6;
// Far enough off any picture, well inside int.
constexpr double PixelLimit = 1e6;

double UsableZoom(double z)
{
    return z > MinZoom ? z : MinZoom;
}

bool BothOutside(double a, double b, double top)
{
    // A segment with its ends on opposite sides is kept, because it crosses the picture.
    return (a > top && b > top) || (a < 0.0 && b < 0.0);
}
} // namespace

double ViewToUnit(double f, double s, double z)
{
    z = UsableZoom(z);
    // With s = 0.5 and z = 0.25 the window runs from 0.375 (f = 0) to 0.625 (f = 1).
    return (1.0 - z) * s + z * f;
}

double UnitToView(double u, double s, double z)
{
    z = UsableZoom(z);
    return (u - (1.0 - z) * s) / z;
}

int ViewPixel(double v)
{
    ExtremeHelper::ClampValue(-PixelLimit, PixelLimit, v);
    return static_cast<int>(v);
}

bool PlotCurve(wxDC* dc, const Curve* curve, double xLeft, double yBottom, double xRight, double yTop,
               const ColorA& colour, bool dashed)
{
    const wxColour c = CAtoWxC(colour);
    dc->SetBrush(wxBrush(c));
    dc->SetPen(wxPen(c, 1, wxPENSTYLE_SOLID));
    dc->SetBackground(wxBrush(c));

    int w = 0;
    int h = 0;
    dc->GetSize(&w, &h);
    const int w1 = w - 1;
    const double h1 = h - 1;
    if (w1 <= 0 || h1 <= 0.0 || curve == nullptr)
        return true;
    double span = yTop - yBottom;
    // The negated test also catches NaN. A reversed window of usable size keeps its negative span.
    if (!(std::abs(span) >= MinZoom))
        span = MinZoom;

    const auto xAt = [&](int t) { return xLeft + static_cast<double>(t) / w1 * (xRight - xLeft); };
    const auto heightAt = [&](int t) { return (curve->UnitEval(xAt(t), 0) - yBottom) / span * h1; };
    const auto line = [&](int t0, double a, int t1, double b) {
        // Heights count up from the bottom edge while the DC's y runs down, hence h1 - a.
        dc->DrawLine(t0, ViewPixel(h1 - a), t1, ViewPixel(h1 - b));
    };

    int prevT = 0;
    double prevH = heightAt(0);
    bool drawing = false;
    double toggleT = 0.0;
    double toggleH = 0.0;
    for (int t = 0; t < w1; ++t)
    {
        const double here = heightAt(t);
        if (!dashed)
        {
            if (!BothOutside(prevH, here, h1))
            {
                double a = prevH;
                double b = here;
                // Ends are held to ten picture heights: with h1 = 100, a height of 5000 becomes
                // 1000.
                ExtremeHelper::ClampValue(-10.0 * h1, 10.0 * h1, a);
                ExtremeHelper::ClampValue(-10.0 * h1, 10.0 * h1, b);
                line(prevT, a, t, b);
            }
        }
        else
        {
            // The dash flips once the curve has run more than 4 pixels from the last flip,
            // measured along both axes, so steep parts get dashes too. On a flat stretch that is
            // every 5 columns.
            if (std::hypot(t - toggleT, here - toggleH) > 4.0)
            {
                drawing = !drawing;
                toggleT = t;
                toggleH = here;
            }
            if (drawing && !BothOutside(prevH, here, h1))
                line(prevT, prevH, t, here);
        }
        prevT = t;
        prevH = here;
    }
    return true;
}
