/*
 * Draws an empty tree row from a bitmap made at the first draw and reused afterwards.
 */
#include "curveeditors/MUITreeVerSpaceControl.h"

#include "VornUI/RasterConvert.h"

#include <wx/dcmemory.h>

#include <algorithm>

void MUITreeVerSpaceControl::OnDraw(wxDC* dc)
{
    if (!background)
    {
        // A height of zero or less still gives a bitmap one pixel high, as a wxBitmap needs a
        // positive size.
        background = std::make_unique<wxBitmap>(GetMaxWidth(), std::max(1, height));
        wxMemoryDC memory(*background);
        memory.SetBackground(wxBrush(CtoWxC(GetBackgroundCol())));
        memory.Clear();
        memory.SetPen(wxPen(CtoWxC(GetLineCol()), 1));
        memory.DrawLine(2, 0, 2, height);
    }
    dc->DrawBitmap(*background, 0, 0);
}
