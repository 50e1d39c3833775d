#pragma once

#include "VornUtil/Color.h"

#include <memory>

class Curve;
class CurveDisplayHandle;
class wxColour;
class wxDC;
struct CurvePoint;

// The 8-pixel squares of point and handle markers: a pointer within 4
// pixels of the centre in both axes is on one; outlined or filled.
bool OnMarkerSquare(int x, int y, int centreX, int centreY);
void DrawMarkerSquare(wxDC* dc, int centreX, int centreY, const wxColour& colour, bool filled);

// The marker of one control point of a curve. It reads and writes the
// curve's own point record in place, so it stays valid while the curve
// re-sorts or mirrors its points.
class CurveDisplayPoint
{
public:
    CurveDisplayPoint(Curve* curve, CurvePoint* point);
    virtual ~CurveDisplayPoint();
    CurveDisplayPoint(const CurveDisplayPoint&) = delete;
    CurveDisplayPoint& operator=(const CurveDisplayPoint&) = delete;

    void SetMapping(double sH, double oneMinusSV, double zH, double zV, double width, double height);
    bool IsMappingValid() const { return mappingValid; }

    void GetScreenPos(int& x, int& y) const;
    // A unit position (a handle's or the point's) as a display pixel.
    void UnitToScreen(double u, double v, int& x, int& y) const;
    // A display pixel as a unit position, through the stored view.
    void ScreenToUnit(int px, int py, double& u, double& v) const;
    // Within 4 pixels of the marker in both axes.
    bool HitTest(int x, int y) const;
    // 0 plain, 1 under the pointer, 2 selected, 3 selected and dragged,
    // 4 selected and under the pointer.
    void Draw(wxDC* dc, int state) const;

    // Moves the point (handles travel with it) to a display pixel; the first
    // and the last point of the curve keep their x.
    void MoveTo(int px, int py);
    // Re-sorts the curve when the point has passed a neighbour.
    void ReorderIfNeeded();
    // Position of the record in the curve's point list, -1 when absent.
    int IndexInCurve() const;
    bool IsEndPoint() const;

    Curve* GetCurve() const { return curve; }
    CurvePoint* GetRecord() const { return point; }
    CurveDisplayHandle* GetInHandle() const { return inHandle.get(); }
    CurveDisplayHandle* GetOutHandle() const { return outHandle.get(); }
    const Color& GetOutlineColour() const { return outline; }
    const Color& GetHighlightColour() const { return highlight; }

private:
    CurvePoint* point;
    Curve* curve;
    bool mappingValid = false;
    double plotWidth = 0.0;
    double plotHeight = 0.0;
    double sH = 0.0;
    double oneMinusSV = 0.0;
    double zH = 1.0;
    double zV = 1.0;
    Color outline{1.0, 1.0, 1.0};
    Color highlight{1.0, 0.5, 0.5};
    std::unique_ptr<CurveDisplayHandle> inHandle;
    std::unique_ptr<CurveDisplayHandle> outHandle;
};
