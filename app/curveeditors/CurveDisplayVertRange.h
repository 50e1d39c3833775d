/*
 * Holds unowned pointers to the display and the other bar. Both are null until their setters run,
 * and a change reaches only those that are set, so the bars can be linked one after the other.
 */
#pragma once

#include "VornUI/VornVertRangeControl.h"

class CurveDisplayControl;
class CurveDisplayRange;

// The curve display's vertical zoom bar, coupled to the horizontal one.
class CurveDisplayVertRange : public VornVertRangeControl
{
public:
    using VornVertRangeControl::VornVertRangeControl;

    void SetDisplay(CurveDisplayControl* d) { display = d; }
    CurveDisplayControl* GetDisplay() const { return display; }
    void SetPartner(CurveDisplayRange* p) { partner = p; }
    CurveDisplayRange* GetPartner() const { return partner; }

    void OnAnyChange() override;

private:
    CurveDisplayControl* display = nullptr;
    CurveDisplayRange* partner = nullptr;
};
