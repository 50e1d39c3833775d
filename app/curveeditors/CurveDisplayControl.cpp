/*
 * Keeps an off-screen picture of the curves and markers and turns mouse input into edits of the
 * holder's current curve. Markers point at the curve's own records, so code here that adds or
 * removes records calls Rebuild before painting. Moves and hover changes call UpdateMapping
 * instead, which passes the view to the markers and marks the picture stale. OnDraw redraws a
 * stale picture, then copies it to the window. With the move tool a press picks the point or
 * handle under the pointer, and mouse moves drag it until the release.
 */
#include "curveeditors/CurveDisplayControl.h"

#include "VornCore/Curve.h"
#include "VornCore/CurveHolder.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/ExtremeHelper.h"
#include "curveeditors/CurveDisplayHandle.h"
#include "curveeditors/CurveDisplayPoint.h"
#include "curveeditors/CurveDisplayRange.h"
#include "curveeditors/CurveDisplayVertRange.h"
#include "curveeditors/CurveEditControl.h"
#include "curveeditors/CurveView.h"
#include "services/GlobalAssets.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace
{
// Curve::DeletePoint removes the first point at an x; giving the record an x
// no other point has makes that point this one, even among coincident points.
void RemoveRecord(Curve* curve, CurvePoint* record)
{
    // Starting at 0.0 and skipping non-finite values keeps the result a finite number. With points
    // at 0, 0.5 and 0.5 the lowest is 0, and the record gets the next double below it.
    double lowest = 0.0;
    for (int i = 0; i < curve->NumPoints(); ++i)
        if (std::isfinite(curve->GetPoint(i)->x))
            lowest = std::min(lowest, curve->GetPoint(i)->x);
    record->x = std::nextafter(lowest, -HUGE_VAL);
    curve->DeletePoint(record->x);
}

std::unique_ptr<CurvePoint> MakeRecord(double x, double y, double handle)
{
    auto p = std::make_unique<CurvePoint>(x, y);
    // Both handles lie on the diagonal through the point: a record at (0, 0) with handle 0.1 gets
    // (-0.1, -0.1) and (0.1, 0.1).
    p->inX = x - handle;
    p->inY = y - handle;
    p->outX = x + handle;
    p->outY = y + handle;
    return p;
}

ColorA Opaque(const Color& c)
{
    return ColorA(c.r, c.g, c.b, 1.0);
}
} // namespace

CurveDisplayControl::CurveDisplayControl(CurveHolder* edited) : holder(edited)
{
    GlobalAssetManager.GetColour("mui_background", background);
    static const char* const brightNames[3] = {"mui_curveedit_red", "mui_curveedit_green", "mui_curveedit_blue"};
    static const char* const darkNames[3] = {"mui_curveedit_darkred", "mui_curveedit_darkgreen",
                                             "mui_curveedit_darkblue"};
    for (int i = 0; i < 3; ++i)
    {
        GlobalAssetManager.GetColour(brightNames[i], bright[i]);
        GlobalAssetManager.GetColour(darkNames[i], dark[i]);
    }
    GlobalAssetManager.GetColour("white", cursorColour);
}

CurveDisplayControl::~CurveDisplayControl() = default;

bool CurveDisplayControl::Create(int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                                 long style)
{
    const bool made = VornControl::Create(x, y, w, h, parent, id, group, style);
    // The size is raised to at least one pixel each way for a control made with no width or
    // height. Redraw replaces the bitmap if it does not have the plot's size.
    picture = std::make_unique<wxBitmap>(std::max(1, w), std::max(1, h));
    Rebuild();
    Redraw();
    return made;
}

void CurveDisplayControl::SetCurrentCurve(int index)
{
    currentCurve = index;
}

Curve* CurveDisplayControl::GetCurrent() const
{
    return holder != nullptr ? holder->GetCurve(currentCurve) : nullptr;
}

bool CurveDisplayControl::IsCurrentEditable() const
{
    // GetCurrent comes first because it is null for a null holder, which keeps the two holder
    // calls from being reached without one.
    return GetCurrent() != nullptr && holder->GetEnabled(currentCurve) && holder->GetVisible(currentCurve);
}

CurveDisplayPoint* CurveDisplayControl::GetMarker(int i) const
{
    return i >= 0 && i < NumMarkers() ? markers[static_cast<std::size_t>(i)].get() : nullptr;
}

void CurveDisplayControl::GetAddCursor(int& x, int& y) const
{
    x = addCursorX;
    y = addCursorY;
}

void CurveDisplayControl::GetView(double& sH, double& oneMinusSV, double& zH, double& zV) const
{
    sH = horizontalBar != nullptr ? horizontalBar->GetSliderValue() : 0.0;
    zH = horizontalBar != nullptr ? horizontalBar->GetZoomValue() : 1.0;
    // The vertical slider is turned around only when there is a bar: 0.25 becomes 0.75, while a
    // missing bar gives plain 0.0.
    oneMinusSV = verticalBar != nullptr ? 1.0 - verticalBar->GetSliderValue() : 0.0;
    zV = verticalBar != nullptr ? verticalBar->GetZoomValue() : 1.0;
}

void CurveDisplayControl::PixelToUnit(int px, int py, double& u, double& v) const
{
    double sH = 0.0;
    double sV = 0.0;
    double zH = 1.0;
    double zV = 1.0;
    GetView(sH, sV, zH, zV);
    // The casts keep the division from being an integer one, which would give 0 inside the plot.
    // Pixel rows grow downwards and units upwards, so row 75 of 300 is 0.75 of the way up the
    // view.
    u = ViewToUnit(static_cast<double>(px) / plotWidth, sH, zH);
    v = ViewToUnit(1.0 - static_cast<double>(py) / plotHeight, sV, zV);
}

void CurveDisplayControl::BuildPoints()
{
    // These pointers refer to markers, or to handles the markers own, so they are reset together
    // with the list. When the current curve cannot be edited the list stays empty and the hit
    // tests find nothing.
    selectedPoint = nullptr;
    hoveredPoint = nullptr;
    hoveredHandle = nullptr;
    dragging = false;
    markers.clear();
    if (!IsCurrentEditable())
        return;
    Curve* curve = GetCurrent();
    for (int i = 0; i < curve->NumPoints(); ++i)
        markers.push_back(std::make_unique<CurveDisplayPoint>(curve, curve->GetPoint(i)));
    Remap();
}

void CurveDisplayControl::UpdateMapping()
{
    // Hover and selection are part of the picture as well, so their changes come through here even
    // when the view has stayed the same.
    pictureDirty = true;
    Remap();
}

void CurveDisplayControl::Remap()
{
    double sH = 0.0;
    double sV = 0.0;
    double zH = 1.0;
    double zV = 1.0;
    GetView(sH, sV, zH, zV);
    // Each marker holds its own copy of the view. Without this pass after a bar moves, markers
    // would be drawn and hit at their old places.
    for (const auto& m : markers)
        m->SetMapping(sH, sV, zH, zV, plotWidth, plotHeight);
}

void CurveDisplayControl::Rebuild()
{
    BuildPoints();
    UpdateMapping();
}

void CurveDisplayControl::OnDraw(wxDC* dc)
{
    // Painting also brings the panel's boxes up to date, so code that repaints need not refresh
    // them itself.
    RefreshEdits();
    if (pictureDirty)
    {
        Redraw();
        pictureDirty = false;
    }
    if (picture)
        dc->DrawBitmap(*picture, 0, 0);
    // The add cursor is drawn over the copied picture and not into it, so following the pointer
    // does not require plotting the curves again.
    if (tool == AddPoint)
        DrawAddCursor(*dc);
}

void CurveDisplayControl::RepaintNow()
{
    // With no native window there is nothing to paint on; a picture marked stale stays so until
    // the next OnDraw.
    if (!GetHandle())
        return;
    wxClientDC dc(this);
    OnDraw(&dc);
}

void CurveDisplayControl::Redraw()
{
    if (!picture || picture->GetWidth() != plotWidth || picture->GetHeight() != plotHeight)
        picture = std::make_unique<wxBitmap>(plotWidth, plotHeight);
    wxMemoryDC dc(*picture);
    const wxColour back = CtoWxC(background);
    dc.SetBrush(wxBrush(back));
    dc.SetPen(wxPen(back, 1, wxPENSTYLE_SOLID));
    dc.SetBackground(wxBrush(back));
    dc.Clear();
    if (holder != nullptr)
    {
        // The current curve is left out of the loop and drawn last, so it lies on top of the
        // others. An index without a curve does no harm, as DrawCurve returns on null.
        for (int i = 1; i <= holder->GetNumCurves(); ++i)
            if (i != currentCurve)
                DrawCurve(dc, i);
        DrawCurve(dc, currentCurve);
    }
    DrawMarkers(dc);
    dc.SelectObject(wxNullBitmap);
}

void CurveDisplayControl::DrawCurve(wxDC& dc, int i)
{
    const Curve* curve = holder->GetCurve(i);
    if (curve == nullptr || !holder->GetVisible(i))
        return;
    double sH = 0.0;
    double sV = 0.0;
    double zH = 1.0;
    double zV = 1.0;
    GetView(sH, sV, zH, zV);
    // The unit coordinates at the edges of the view: the part of the unit square that is plotted
    // across the whole picture.
    const double xLeft = ViewToUnit(0.0, sH, zH);
    const double xRight = ViewToUnit(1.0, sH, zH);
    const double yBottom = ViewToUnit(0.0, sV, zV);
    const double yTop = ViewToUnit(1.0, sV, zV);
    // Curve numbers start at 1, so curves 1, 2 and 3 take red, green and blue, and curve 4 starts
    // again with red.
    const int channel = (i - 1) % 3;
    const Color& own = i == currentCurve ? bright[channel] : dark[channel];

    if (holder->GetEnabled(i))
    {
        PlotCurve(&dc, curve, xLeft, yBottom, xRight, yTop, Opaque(own), false);
        return;
    }
    // A disabled curve is plotted in its dark colour, with the straight line from (0, 0) to (1, 1)
    // drawn over it. That line is bright when the curve is the current one.
    PlotCurve(&dc, curve, xLeft, yBottom, xRight, yTop, Opaque(dark[channel]), true);
    const wxColour identity = CtoWxC(own);
    dc.SetPen(wxPen(identity, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(identity));
    const double w = plotWidth;
    const double h = plotHeight;
    dc.DrawLine(ViewPixel(w * UnitToView(0.0, sH, zH)), ViewPixel((1.0 - UnitToView(0.0, sV, zV)) * h),
                ViewPixel(w * UnitToView(1.0, sH, zH)), ViewPixel((1.0 - UnitToView(1.0, sV, zV)) * h));
}

void CurveDisplayControl::DrawMarkers(wxDC& dc) const
{
    for (const auto& owned : markers)
    {
        const CurveDisplayPoint* m = owned.get();
        const bool hovered = m == hoveredPoint;
        switch (tool)
        {
        case MovePoints:
            if (m == selectedPoint)
            {
                for (const CurveDisplayHandle* h : {m->GetInHandle(), m->GetOutHandle()})
                {
                    if (h == hoveredHandle && dragging)
                        h->Draw(&dc, 2);
                    else
                        h->Draw(&dc, h == hoveredHandle ? 1 : 0);
                }
                // A dragged point gets 3, one merely under the pointer 4, and otherwise 2. While
                // one of its handles is dragged no point is hovered, so the marker shows 2.
                m->Draw(&dc, dragging && hovered ? 3 : hovered ? 4 : 2);
            }
            else
                m->Draw(&dc, hovered ? 1 : 0);
            break;
        case BreakTangent:
            // Handles appear only on the marker under the pointer, the one a press would act on.
            if (hovered)
            {
                m->GetInHandle()->Draw(&dc, 0);
                m->GetOutHandle()->Draw(&dc, 0);
            }
            m->Draw(&dc, hovered ? 1 : 0);
            break;
        case RemovePoint:
            m->Draw(&dc, hovered ? 1 : 0);
            break;
        default:
            m->Draw(&dc, 0);
            break;
        }
    }
}

void CurveDisplayControl::DrawAddCursor(wxDC& dc) const
{
    // The pair (-1, -1) stands for no cursor, as set at the start and when the pointer leaves.
    if (addCursorX == -1 && addCursorY == -1)
        return;
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    const wxBrush back = dc.GetBackground();
    dc.SetPen(wxPen(CtoWxC(cursorColour), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(addCursorX - 8, addCursorY - 8, 16, 16);
    dc.SetPen(pen);
    dc.SetBrush(brush);
    dc.SetBackground(back);
}

void CurveDisplayControl::SetTool(int newTool)
{
    tool = newTool;
    // The rebuild drops selection, hover and drag state, so nothing picked with the former tool
    // carries over.
    Rebuild();
    RepaintNow();
}

void CurveDisplayControl::ClampToWindow(int& x, int& y) const
{
    // While the mouse is captured during a drag, positions can lie beyond the window; they are
    // brought back to its edge.
    ExtremeHelper::ClampValue(0, GetWidth(), x);
    ExtremeHelper::ClampValue(0, GetHeight(), y);
}

void CurveDisplayControl::OnMouseMove(int x, int y)
{
    if (!IsCurrentEditable())
        return;
    ClampToWindow(x, y);
    MoveRule(x, y);
}

void CurveDisplayControl::OnMouseLeaving()
{
    // Without a cursor the dotted square goes, and the refresh during the repaint blanks the boxes
    // if the add tool is in use.
    addCursorX = -1;
    addCursorY = -1;
    UpdateMapping();
    RepaintNow();
}

void CurveDisplayControl::MoveRule(int x, int y)
{
    switch (tool)
    {
    case MovePoints:
        MovePointsMove(x, y);
        break;
    case AddPoint:
        addCursorX = x;
        addCursorY = y;
        RepaintNow();
        break;
    default:
        HoverMarkers(x, y);
        break;
    }
}

void CurveDisplayControl::HoverMarkers(int x, int y)
{
    for (const auto& m : markers)
        if (m->HitTest(x, y))
        {
            // The repaint is done only when the hovered marker changes, so moving about inside one
            // marker costs no redraw.
            if (hoveredPoint != m.get())
            {
                hoveredPoint = m.get();
                UpdateMapping();
                RepaintNow();
            }
            return;
        }
    if (hoveredPoint != nullptr)
    {
        hoveredPoint = nullptr;
        UpdateMapping();
        RepaintNow();
    }
}

void CurveDisplayControl::MovePointsMove(int x, int y)
{
    if (dragging && (hoveredPoint != nullptr || hoveredHandle != nullptr))
    {
        // The offset stored at the press keeps the marker from jumping to the pointer: pressed at
        // 103 on a marker centred at 100, it goes to 150 when the pointer reaches 153. Taking the
        // offset away can leave the window again, hence the second clamp.
        int tx = x - dragDx;
        int ty = y - dragDy;
        ClampToWindow(tx, ty);
        // The press made the hovered point the selected one, and hover is not looked up again
        // during a drag, so moving the selected point moves the one held.
        if (hoveredPoint != nullptr)
            MoveSelectedTo(tx, ty);
        else
            hoveredHandle->MoveTo(tx, ty);
        UpdateMapping();
        RepaintNow();
        return;
    }

    // The handles of the selected point are tested before the markers, so a handle lying over a
    // marker can still be picked.
    if (selectedPoint != nullptr)
        for (CurveDisplayHandle* h : {selectedPoint->GetInHandle(), selectedPoint->GetOutHandle()})
            if (h->HitTest(x, y))
            {
                if (h == hoveredHandle)
                    return;
                hoveredHandle = h;
                hoveredPoint = nullptr;
                UpdateMapping();
                RepaintNow();
                return;
            }
    if (hoveredHandle != nullptr)
    {
        hoveredHandle = nullptr;
        UpdateMapping();
        RepaintNow();
    }
    // The selected marker is tested ahead of the list, so where markers overlap it stays the one
    // that is picked.
    if (selectedPoint != nullptr && selectedPoint->HitTest(x, y))
    {
        if (hoveredPoint == selectedPoint)
            return;
        hoveredPoint = selectedPoint;
        UpdateMapping();
        RepaintNow();
        return;
    }
    HoverMarkers(x, y);
}

void CurveDisplayControl::MoveSelectedTo(int px, int py)
{
    // The record moves first, then the curve is sorted if the point passed a neighbour, and the
    // markers follow last because they are sorted by the curve's new indices.
    selectedPoint->MoveTo(px, py);
    selectedPoint->ReorderIfNeeded();
    FollowCurveOrder();
}

void CurveDisplayControl::FollowCurveOrder()
{
    // Sorting moves the owning pointers and not the markers themselves, so the selected and
    // hovered pointers stay valid.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const auto& a, const auto& b) { return a->IndexInCurve() < b->IndexInCurve(); });
}

void CurveDisplayControl::OnMouseButton()
{
    // The button state is recorded before the editable test. Otherwise a release made while the
    // curve is not editable would be missed, and the next press would look like a button still
    // held.
    const bool leftDown = GetMouseDownLeft();
    const bool pressed = leftDown && !leftWasDown;
    leftWasDown = leftDown;
    if (!IsCurrentEditable())
        return;
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    switch (tool)
    {
    case MovePoints:
        MovePointsButton(x, y, pressed, leftDown);
        break;
    case AddPoint:
        if (pressed)
            AddPointPress(x, y);
        break;
    case RemovePoint:
        if (pressed)
            RemovePointPress(x, y);
        break;
    case BreakTangent:
        if (pressed)
            BreakTangentPress(x, y);
        break;
    default:
        break;
    }
}

void CurveDisplayControl::MovePointsButton(int x, int y, bool pressed, bool leftDown)
{
    if (pressed && !dragging)
    {
        // No drag is running yet, so this call only works out what lies under the press, even if
        // no mouse move came before it.
        MovePointsMove(x, y);
        if (hoveredPoint != nullptr)
        {
            hoveredHandle = nullptr;
            selectedPoint = hoveredPoint;
            dragging = true;
            int px = 0;
            int py = 0;
            selectedPoint->GetScreenPos(px, py);
            dragDx = x - px;
            dragDy = y - py;
            CaptureMouse();
        }
        else if (hoveredHandle != nullptr)
        {
            dragging = true;
            int hx = 0;
            int hy = 0;
            hoveredHandle->GetScreenPos(hx, hy);
            dragDx = x - hx;
            dragDy = y - hy;
            CaptureMouse();
        }
        else
        {
            // A press on empty ground takes the selection away.
            selectedPoint = nullptr;
            hoveredHandle = nullptr;
            dragging = false;
        }
        UpdateMapping();
        RepaintNow();
    }
    else if (dragging && !leftDown)
    {
        ReleaseMouse();
        // Cleared before the call below, which then only looks up the hover at the release
        // position and does not take another drag step.
        dragging = false;
        MovePointsMove(x, y);
        UpdateMapping();
        RepaintNow();
    }
}

void CurveDisplayControl::AddPointPress(int x, int y)
{
    double u = 0.0;
    double v = 0.0;
    PixelToUnit(x, y, u, v);
    GetCurrent()->AddPoint(Vec2d(u, v));
    // The new record has no marker yet; the rebuild makes one for it.
    Rebuild();
    RepaintNow();
}

void CurveDisplayControl::RemovePointPress(int x, int y)
{
    HoverMarkers(x, y);
    if (hoveredPoint == nullptr)
        return;
    Curve* curve = hoveredPoint->GetCurve();
    const int i = hoveredPoint->IndexInCurve();
    // The first and last points cannot be removed, nor can a record not found, whose index is -1.
    // Of four points only those at 1 and 2 can go.
    if (i <= 0 || i >= curve->NumPoints() - 1)
        return;
    RemoveRecord(curve, hoveredPoint->GetRecord());
    // The rebuild has to precede the repaint, since the old list still holds the marker of the
    // record just removed.
    Rebuild();
    RepaintNow();
}

void CurveDisplayControl::BreakTangentPress(int x, int y)
{
    HoverMarkers(x, y);
    if (hoveredPoint == nullptr)
        return;
    CurvePoint* p = hoveredPoint->GetRecord();
    p->broken = p->broken == 0 ? 1 : 0;
    // The out handle is mirrored through the point on breaking as well as on joining: with x 0.5
    // and inX 0.4, outX becomes 0.6. The in handle keeps its place.
    p->outX = 2.0 * p->x - p->inX;
    p->outY = 2.0 * p->y - p->inY;
    UpdateMapping();
    RepaintNow();
}

void CurveDisplayControl::ClearCurve()
{
    Curve* curve = GetCurrent();
    if (curve == nullptr)
        return;
    // Only the curve's existence was tested, so a disabled or hidden curve is emptied too.
    // RemoveRecord takes out exactly the record it is given, so the count falls each time and the
    // loop ends.
    while (curve->NumPoints() > 0)
        RemoveRecord(curve, curve->GetPoint(0));
    curve->AddPoint(MakeRecord(0.0, 0.0, 0.1).release());
    curve->AddPoint(MakeRecord(1.0, 1.0, 0.1).release());
    Rebuild();
    RepaintNow();
}

void CurveDisplayControl::SetSelectedPointValue(double u, double v)
{
    if (selectedPoint == nullptr)
        return;
    // The two clamps are separate statements because joining them with || would skip the second
    // whenever the first one changed its value.
    const bool clampedU = ExtremeHelper::ClampValue(0.0, 1.0, u);
    const bool clampedV = ExtremeHelper::ClampValue(0.0, 1.0, v);
    CurvePoint* p = selectedPoint->GetRecord();
    const double savedX = p->x;
    const double savedY = p->y;
    // The typed values are put into the record just long enough to read their pixel. They must be
    // taken out again before the move, which shifts the handles by the distance from the old
    // position; otherwise the handles would be left behind.
    p->x = u;
    p->y = v;
    int px = 0;
    int py = 0;
    selectedPoint->GetScreenPos(px, py);
    p->x = savedX;
    p->y = savedY;
    MoveSelectedTo(px, py);
    UpdateMapping();
    // After a clamp the boxes still hold the number as typed, so they are refilled from the record
    // at once.
    if (clampedU || clampedV)
        RefreshEdits();
}

void CurveDisplayControl::RefreshEdits()
{
    auto* panel = dynamic_cast<CurveEditControl*>(GetParent());
    if (panel == nullptr)
        return;
    if (!IsCurrentEditable())
    {
        panel->SetEditsBlank(true);
        return;
    }
    // The boxes show the pointer's position with the add tool and the selected point with the move
    // tool; in other cases they are blank.
    if (tool == AddPoint && !(addCursorX == -1 && addCursorY == -1))
    {
        double u = 0.0;
        double v = 0.0;
        PixelToUnit(addCursorX, addCursorY, u, v);
        panel->ShowValues(u, v);
    }
    else if (tool == MovePoints && selectedPoint != nullptr)
        panel->ShowValues(selectedPoint->GetRecord()->x, selectedPoint->GetRecord()->y);
    else
        panel->SetEditsBlank(true);
}
