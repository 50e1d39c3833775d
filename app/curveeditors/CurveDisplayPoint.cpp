/*
 * Shows one curve record as a square marker and writes moves of that marker back into the record.
 * SetMapping stores the view used for drawing, hit tests and moves, so it has to be called again
 * after the view changes. The marker refers to a record of the curve and owns only its two
 * handles.
 */
#include "curveeditors/CurveDisplayPoint.h"

#include "VornCore/Curve.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "curveeditors/CurveDisplayHandle.h"
#include "curveeditors/CurveView.h"
#include "services/GlobalAssets.h"

#include <cstdlib>

#include <wx/dc.h>

bool OnMarkerSquare(int x, int y, int centreX, int centreY)
{
    // Both limits count, so the area that reacts is 9 pixels wide and high.
    return std::abs(x - centreX) <= 4 && std::abs(y - centreY) <= 4;
}

void DrawMarkerSquare(wxDC* dc, int cx, int cy, const wxColour& colour, bool filled)
{
    dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    if (filled)
    {
        dc->SetBrush(wxBrush(colour));
        dc->DrawRectangle(cx - 4, cy - 4, 8, 8);
        return;
    }
    // Four lines and no rectangle, so the inside is not painted and the curve stays visible
    // through it.
    dc->DrawLine(cx - 4, cy - 4, cx + 4, cy - 4);
    dc->DrawLine(cx + 4, cy - 4, cx + 4, cy + 4);
    dc->DrawLine(cx + 4, cy + 4, cx - 4, cy + 4);
    dc->DrawLine(cx - 4, cy + 4, cx - 4, cy - 4);
}

CurveDisplayPoint::CurveDisplayPoint(Curve* owner, CurvePoint* record)
    : point(record),
      curve(owner),
      inHandle(std::make_unique<CurveDisplayHandle>(this, true)),
      outHandle(std::make_unique<CurveDisplayHandle>(this, false))
{
    GlobalAssetManager.GetColour("lightred", highlight);
    GlobalAssetManager.GetColour("white", outline);
}

CurveDisplayPoint::~CurveDisplayPoint() = default;

void CurveDisplayPoint::SetMapping(double sliderH, double sliderVTurned, double zoomH, double zoomV, double width,
                                   double height)
{
    sH = sliderH;
    oneMinusSV = sliderVTurned;
    zH = zoomH;
    zV = zoomV;
    plotWidth = width;
    plotHeight = height;
    mappingValid = true;
}

void CurveDisplayPoint::UnitToScreen(double u, double v, int& x, int& y) const
{
    x = ViewPixel(UnitToView(u, sH, zH) * plotWidth);
    // Rows count from the top, so a value 0.75 up the view lands at row 75 of a plot 300 high.
    y = ViewPixel((1.0 - UnitToView(v, oneMinusSV, zV)) * plotHeight);
}

void CurveDisplayPoint::ScreenToUnit(int px, int py, double& u, double& v) const
{
    // A display of no size maps everything to its origin.
    const double fx = plotWidth > 0.0 ? px / plotWidth : 0.0;
    const double fy = plotHeight > 0.0 ? py / plotHeight : 0.0;
    u = ViewToUnit(fx, sH, zH);
    v = ViewToUnit(1.0 - fy, oneMinusSV, zV);
}

void CurveDisplayPoint::GetScreenPos(int& x, int& y) const
{
    UnitToScreen(point->x, point->y, x, y);
}

bool CurveDisplayPoint::HitTest(int x, int y) const
{
    int px = 0;
    int py = 0;
    GetScreenPos(px, py);
    return OnMarkerSquare(x, y, px, py);
}

void CurveDisplayPoint::Draw(wxDC* dc, int state) const
{
    int px = 0;
    int py = 0;
    GetScreenPos(px, py);
    const wxColour white = CtoWxC(outline);
    const wxColour red = CtoWxC(highlight);
    if (state >= 2)
    {
        // States 2 to 4 fill the square, in the highlight colour only for 3. State 4 goes on to
        // add a highlight outline around the plain fill.
        DrawMarkerSquare(dc, px, py, state == 3 ? red : white, true);
        if (state != 4)
            return;
    }
    DrawMarkerSquare(dc, px, py, state == 0 ? white : red, false);
}

bool CurveDisplayPoint::IsEndPoint() const
{
    const int n = curve->NumPoints();
    // Records are compared by address, as other points may share the same x. An empty curve
    // returns true before an index of -1 could be used.
    return n == 0 || curve->GetPoint(0) == point || curve->GetPoint(n - 1) == point;
}

void CurveDisplayPoint::MoveTo(int px, int py)
{
    double u = 0.0;
    double v = 0.0;
    ScreenToUnit(px, py, u, v);
    // End points move only up and down. The handles shift by the same amount as the point, which
    // keeps the tangents: a move in x from 0.4 to 0.6 takes handles at 0.3 and 0.5 to 0.5 and 0.7.
    if (!IsEndPoint())
    {
        const double dx = u - point->x;
        point->x += dx;
        point->inX += dx;
        point->outX += dx;
    }
    const double dy = v - point->y;
    point->y += dy;
    point->inY += dy;
    point->outY += dy;
}

void CurveDisplayPoint::ReorderIfNeeded()
{
    if (IsEndPoint())
        return;
    const int i = IndexInCurve();
    if (i <= 0)
        return;
    const CurvePoint* before = curve->GetPoint(i - 1);
    const CurvePoint* after = curve->GetPoint(i + 1);
    // Both comparisons are strict, so a point level with its neighbour causes no sorting.
    if (point->x < before->x || (after != nullptr && point->x > after->x))
        curve->Reorder();
}

int CurveDisplayPoint::IndexInCurve() const
{
    // Searched afresh at each call because a reorder changes the indices; -1 means the curve does
    // not hold the record.
    for (int i = 0; i < curve->NumPoints(); ++i)
        if (curve->GetPoint(i) == point)
            return i;
    return -1;
}
