#include "VornUI/ColumnEntry.h"

#include "VornUI/MonsterColumn.h"
#include "VornUI/VornMonsterBox.h"

#include <wx/dc.h>

ColumnEntry::ColumnEntry(MonsterColumn* owner)
    : lineColour(owner->table->GetLineColour()), backgroundColour(owner->table->GetTableBackground()), column(owner)
{
}

ColumnEntry::~ColumnEntry() = default;

void ColumnEntry::StoreRect(int left, int top, int w, int h)
{
    x = left;
    y = top;
    width = w;
    height = h;
}

void ColumnEntry::DrawBackground(wxDC* dc, float offset)
{
    const int top = static_cast<int>(y + offset);
    dc->SetBrush(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
    dc->SetPen(wxPen(backgroundColour, 1));
    dc->DrawRectangle(x, top, width, height);
    dc->SetPen(wxPen(lineColour, 1));
    dc->DrawLine(x, top + height - 1, x + width, top + height - 1);
}
