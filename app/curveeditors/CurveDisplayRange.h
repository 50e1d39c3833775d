#pragma once

#include "VornUI/VornRangeControl.h"

class CurveDisplayControl;
class CurveDisplayVertRange;

// What either bar does after its slider or zoom changed: the partner takes
// the same zoom (untold), the display remaps, the bar repaints at once.
void FollowBarChange(VornRangeControlBase& bar, VornRangeControlBase* partner, CurveDisplayControl* display);

// The curve display's horizontal zoom bar. Its zoom is the vertical bar's
// too: a change here sets the partner's zoom and remaps the display.
class CurveDisplayRange : public VornRangeControl
{
public:
    using VornRangeControl::VornRangeControl;

    void SetDisplay(CurveDisplayControl* d) { display = d; }
    CurveDisplayControl* GetDisplay() const { return display; }
    void SetPartner(CurveDisplayVertRange* p) { partner = p; }
    CurveDisplayVertRange* GetPartner() const { return partner; }

    void OnAnyChange() override;

private:
    CurveDisplayControl* display = nullptr;
    CurveDisplayVertRange* partner = nullptr;
};
