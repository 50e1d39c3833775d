#pragma once

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

#include <memory>
#include <vector>

#include <wx/bitmap.h>

class Curve;
class CurveDisplayHandle;
class CurveDisplayPoint;
class CurveDisplayRange;
class CurveDisplayVertRange;
class CurveHolder;

// The square graph of the curve editor: every curve of the holder over the
// unit square, through the view of the two zoom bars, with markers for the
// points of the current curve that the editing tools act on. It edits the
// holder it was given in place.
class CurveDisplayControl : public VornControl
{
public:
    enum Tool
    {
        MovePoints = 0,
        AddPoint = 1,
        RemovePoint = 2,
        BreakTangent = 3
    };

    explicit CurveDisplayControl(CurveHolder* holder);
    ~CurveDisplayControl() override;
    CurveDisplayControl(const CurveDisplayControl&) = delete;
    CurveDisplayControl& operator=(const CurveDisplayControl&) = delete;

    using VornControl::Create;
    bool Create(int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                long style) override;
    void OnDraw(wxDC* dc) override;

    // 1-based; callers rebuild.
    void SetCurrentCurve(int index);
    int GetCurrentCurve() const { return currentCurve; }
    // The current curve exists, is enabled and visible.
    bool IsCurrentEditable() const;
    Curve* GetCurrent() const;

    void BuildPoints();
    void UpdateMapping();
    void Rebuild();
    void Redraw();

    // Puts the markers in the curve's point order again after the curve
    // re-sorted its records (a flip, a point passing its neighbour).
    void FollowCurveOrder();

    void SetTool(int newTool);
    int GetTool() const { return tool; }
    // The current curve becomes the straight line from (0, 0) to (1, 1).
    void ClearCurve();
    // Unit coordinates typed in the panel's boxes, clamped to 0..1.
    void SetSelectedPointValue(double u, double v);
    void RefreshEdits();

    void SetHorizontalBar(CurveDisplayRange* bar) { horizontalBar = bar; }
    void SetVerticalBar(CurveDisplayVertRange* bar) { verticalBar = bar; }
    CurveDisplayRange* GetHorizontalBar() const { return horizontalBar; }
    CurveDisplayVertRange* GetVerticalBar() const { return verticalBar; }
    CurveHolder* GetHolder() const { return holder; }

    int NumMarkers() const { return static_cast<int>(markers.size()); }
    // Null outside 0 .. NumMarkers() - 1.
    CurveDisplayPoint* GetMarker(int i) const;
    CurveDisplayPoint* GetSelectedPoint() const { return selectedPoint; }
    CurveDisplayPoint* GetHoveredPoint() const { return hoveredPoint; }
    CurveDisplayHandle* GetHoveredHandle() const { return hoveredHandle; }
    bool IsDragging() const { return dragging; }
    void GetAddCursor(int& x, int& y) const;
    // The off-screen picture of curves and markers.
    const wxBitmap* GetPicture() const { return picture.get(); }
    int GetPlotWidth() const { return plotWidth; }
    int GetPlotHeight() const { return plotHeight; }
    // The current view: sliders and zooms of the bars (0, 0, 1, 1 without
    // bars), the vertical slider turned around.
    void GetView(double& sH, double& oneMinusSV, double& zH, double& zV) const;
    // A display pixel in unit coordinates through the current view.
    void PixelToUnit(int px, int py, double& u, double& v) const;

protected:
    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnMouseLeaving() override;

private:
    void DrawCurve(wxDC& dc, int i);
    void DrawMarkers(wxDC& dc) const;
    void DrawAddCursor(wxDC& dc) const;
    // Paints through a client DC now.
    void RepaintNow();
    void Remap();

    void MoveRule(int x, int y);
    void MovePointsMove(int x, int y);
    void MovePointsButton(int x, int y, bool pressed, bool leftDown);
    // Moves the selected point to a pixel and keeps the curve and the
    // markers in x order.
    void MoveSelectedTo(int px, int py);
    // The first marker hit becomes the hovered one.
    void HoverMarkers(int x, int y);
    void AddPointPress(int x, int y);
    void RemovePointPress(int x, int y);
    void BreakTangentPress(int x, int y);
    void ClampToWindow(int& x, int& y) const;

    std::vector<std::unique_ptr<CurveDisplayPoint>> markers;
    CurveDisplayPoint* selectedPoint = nullptr;
    CurveDisplayPoint* hoveredPoint = nullptr;
    CurveDisplayHandle* hoveredHandle = nullptr;
    bool dragging = false;
    // The left button's state at the last button change, to tell presses.
    bool leftWasDown = false;
    int dragDx = 0;
    int dragDy = 0;
    int plotHeight = 300;
    int plotWidth = 300;
    Color background{0.0};
    Color bright[3];
    Color dark[3];
    Color cursorColour{1.0};
    std::unique_ptr<wxBitmap> picture;
    CurveHolder* holder;
    int currentCurve = 1;
    int tool = MovePoints;
    int addCursorX = -1;
    int addCursorY = -1;
    bool pictureDirty = false;
    CurveDisplayRange* horizontalBar = nullptr;
    CurveDisplayVertRange* verticalBar = nullptr;
};
