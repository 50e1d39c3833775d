/*
 * Keeps both zoom bars at one zoom: the partner takes the new value first, then the display remaps
 * and repaints, and the changed bar is drawn directly through a client DC.
 */
#include "curveeditors/CurveDisplayRange.h"

#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveDisplayVertRange.h"

#include <wx/dcclient.h>

void FollowBarChange(VornRangeControlBase& bar, VornRangeControlBase* partner, CurveDisplayControl* display)
{
    if (partner != nullptr)
        partner->SetZoomValue(bar.GetZoomValue(), false);
    if (display != nullptr)
    {
        display->UpdateMapping();
        display->Refresh(false);
    }
    wxClientDC dc(&bar);
    bar.OnDraw(&dc);
}

void CurveDisplayRange::OnAnyChange()
{
    FollowBarChange(*this, partner, display);
}
