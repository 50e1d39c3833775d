/*
 * Handles one of the two tangent handles of a curve point, the in or the out one as chosen at
 * construction. It keeps no position of its own: drawing and hit testing read the point's record,
 * and MoveTo writes straight into it. The owner point supplies the conversion between unit and
 * screen coordinates.
 */
#include "curves/CurveDisplayHandle.h"

#include "VornCore/Curve.h"
#include "VornUI/RasterConvert.h"
#include "curves/CurveDisplayPoint.h"

#include <cstdlib>

#include <wx/dc.h>

CurveDisplayHandle::CurveDisplayHandle(CurveDisplayPoint* owner, bool inHandle) : point(owner), in(inHandle) {}

void CurveDisplayHandle::GetScreenPos(int& x, int& y) const
{
    const CurvePoint* p = point->GetRecord();
    if (in)
        point->UnitToScreen(p->inX, p->inY, x, y);
    else
        point->UnitToScreen(p->outX, p->outY, x, y);
}

bool CurveDisplayHandle::HitTest(int x, int y) const
{
    int hx = 0;
    int hy = 0;
    GetScreenPos(hx, hy);
    // The hit area is a square with its edges included: 4 pixels off still hits, 5 misses.
    return std::abs(x - hx) <= 4 && std::abs(y - hy) <= 4;
}

void CurveDisplayHandle::Draw(wxDC* dc, int state) const
{
    int hx = 0;
    int hy = 0;
    GetScreenPos(hx, hy);
    int px = 0;
    int py = 0;
    point->GetScreenPos(px, py);
    const wxColour outline = CtoWxC(point->GetOutlineColour());
    const wxColour highlight = CtoWxC(point->GetHighlightColour());

    // The line to the point shows whether the pair is broken, whatever the handle's own state.
    dc->SetPen(wxPen(point->GetRecord()->broken != 0 ? highlight : outline, 1, wxPENSTYLE_SOLID));
    dc->DrawLine(hx, hy, px, py);
    // State 2 is a filled square, state 1 a highlighted outline, and other values a plain outline.
    if (state == 2)
    {
        dc->SetPen(wxPen(highlight, 1, wxPENSTYLE_SOLID));
        dc->SetBrush(wxBrush(highlight));
        dc->DrawRectangle(hx - 4, hy - 4, 8, 8);
        return;
    }
    dc->SetPen(wxPen(state == 1 ? highlight : outline, 1, wxPENSTYLE_SOLID));
    dc->DrawLine(hx - 4, hy - 4, hx + 4, hy - 4);
    dc->DrawLine(hx + 4, hy - 4, hx + 4, hy + 4);
    dc->DrawLine(hx + 4, hy + 4, hx - 4, hy + 4);
    dc->DrawLine(hx - 4, hy + 4, hx - 4, hy - 4);
}

void CurveDisplayHandle::MoveTo(int px, int py)
{
    double u = 0.0;
    double v = 0.0;
    point->ScreenToUnit(px, py, u, v);
    CurvePoint* p = point->GetRecord();
    double& hx = in ? p->inX : p->outX;
    double& hy = in ? p->inY : p->outY;
    const double du = u - hx;
    const double dv = v - hy;
    hx += du;
    hy += dv;
    if (p->broken != 0)
        return;
    double& ox = in ? p->outX : p->inX;
    double& oy = in ? p->outY : p->inY;
    // In an unbroken pair the other handle moves by the opposite amount, so the midpoint of the
    // two stays put. Moving this one by (0.1, -0.2) moves the other by (-0.1, 0.2).
    ox -= du;
    oy -= dv;
}
