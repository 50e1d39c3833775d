/*
 * Carries a range bar's change to its partner bar and to the curve display; both bar classes share
 * FollowBarChange.
 */
#include "curves/CurveDisplayRange.h"

#include "curves/CurveDisplayControl.h"
#include "curves/CurveDisplayVertRange.h"

#include <wx/dcclient.h>

void FollowBarChange(VornRangeControlBase& bar, VornRangeControlBase* partner, CurveDisplayControl* display)
{
    // The partner's zoom is matched first, so the display's mapping is updated with both bars in
    // agreement.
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
