/*
 * Draws, hit-tests and moves one tangent handle by working directly on the in or out pair of its
 * point's record. It stores no position: pixels are worked out through the marker's view each
 * time, so they follow the marker's latest mapping.
 */
#include "curveeditors/CurveDisplayHandle.h"

#include "VornCore/Curve.h"
#include "VornUI/RasterConvert.h"
#include "curveeditors/CurveDisplayPoint.h"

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
    return OnMarkerSquare(x, y, hx, hy);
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

    // The line to the point takes the highlight colour when the tangent is broken, whatever the
    // handle's state.
    dc->SetPen(wxPen(point->GetRecord()->broken != 0 ? highlight : outline, 1, wxPENSTYLE_SOLID));
    dc->DrawLine(hx, hy, px, py);
    if (state == 2)
        DrawMarkerSquare(dc, hx, hy, highlight, true);
    else
        DrawMarkerSquare(dc, hx, hy, state == 1 ? highlight : outline, false);
}

void CurveDisplayHandle::MoveTo(int px, int py)
{
    double u = 0.0;
    double v = 0.0;
    point->ScreenToUnit(px, py, u, v);
    CurvePoint* p = point->GetRecord();
    double& hx = in ? p->inX : p->outX;
    double& hy = in ? p->inY : p->outY;
    // The step is taken before the handle changes, as the other handle needs it too: moving the in
    // handle up by 0.1 moves a connected out handle down by 0.1.
    const double du = u - hx;
    const double dv = v - hy;
    hx += du;
    hy += dv;
    if (p->broken != 0)
        return;
    double& ox = in ? p->outX : p->inX;
    double& oy = in ? p->outY : p->inY;
    ox -= du;
    oy -= dv;
}
