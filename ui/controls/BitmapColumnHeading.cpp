/*
 * Draws a picture as a column's heading, or nothing if the bitmap is missing or has no data.
 */
#include "VornUI/BitmapColumnHeading.h"

#include "VornUI/MonsterColumn.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

BitmapColumnHeading::BitmapColumnHeading(MonsterColumn* owner, const wxBitmap* picture, bool isCentred)
    : ColumnHeading(owner, isCentred), bitmap(picture)
{
}

BitmapColumnHeading::~BitmapColumnHeading() = default;

void BitmapColumnHeading::Draw(wxDC* dc)
{
    if (bitmap == nullptr || !bitmap->IsOk())
        return;
    // Clipping protects the neighbours: a centred picture 40 wide in a column of 30 starts at -5.
    wxDCClipper clip(*dc, column->x, 0, column->width, 9999);
    dc->DrawBitmap(*bitmap, column->x + Indent(bitmap->GetWidth()), 0, false);
}
