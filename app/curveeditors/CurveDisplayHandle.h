#pragma once

class CurveDisplayPoint;
class wxDC;

// One tangent handle of a curve point's marker: the in handle or the out
// handle, placed through the marker's stored view.
class CurveDisplayHandle
{
public:
    CurveDisplayHandle(CurveDisplayPoint* point, bool in);

    void GetScreenPos(int& x, int& y) const;
    // Within 4 pixels of the handle in both axes.
    bool HitTest(int x, int y) const;
    // 0 plain, 1 under the pointer, 2 being dragged.
    void Draw(wxDC* dc, int state) const;
    // Moves the handle to a display pixel; a connected point's other handle
    // moves the opposite way.
    void MoveTo(int px, int py);

    CurveDisplayPoint* GetPoint() const { return point; }
    bool IsIn() const { return in; }

private:
    CurveDisplayPoint* point;
    bool in;
};
