/*
 * Paints the cell backgrounds for the table rows now in view. The table supplies the row range and
 * the columns, and each cell draws itself into an off-screen bitmap that is then copied to the
 * window in one step. With the erase handler left empty, the window is not wiped between paints,
 * which avoids flicker.
 */
#include "VornUI/VornScrollWindow.h"

#include "VornUI/ColumnEntry.h"
#include "VornUI/MonsterColumn.h"
#include "VornUI/VornMonsterBox.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(VornScrollWindow, VornWindow)
    EVT_PAINT(VornScrollWindow::OnPanelPaint)
    EVT_ERASE_BACKGROUND(VornScrollWindow::OnPanelErase)
wxEND_EVENT_TABLE()

VornScrollWindow::VornScrollWindow(int x, int y, int w, int h, wxWindow* parent, int id, VornMonsterBox* owner)
    : VornWindow(x, y, w, h, parent, id, 0), table(owner)
{
}

VornScrollWindow::~VornScrollWindow() = default;

void VornScrollWindow::OnPanelPaint(wxPaintEvent&)
{
    // Constructed before the size test because a paint handler must create a paint DC even when it
    // draws nothing.
    wxPaintDC target(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap picture(size.x, size.y);
    {
        // The inner scope destroys this DC, and so frees the bitmap, before the bitmap is drawn to
        // the window.
        wxMemoryDC memory(picture);
        memory.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
        memory.Clear();
        if (table != nullptr)
        {
            const auto [first, last] = table->RowsInView();
            for (int c = 0; c < table->GetColumnCount(); ++c)
            {
                const auto& cells = table->GetColumn(c)->cells;
                // Columns may hold fewer cells than the range asks for: with last at 12 and 10
                // cells, drawing stops after row 9.
                const int end = std::min(last, static_cast<int>(cells.size()));
                for (int r = first; r < end; ++r)
                    cells[static_cast<std::size_t>(r)]->DrawBackground(&memory, drawingOffset);
            }
        }
    }
    target.DrawBitmap(picture, 0, 0, false);
}

void VornScrollWindow::OnPanelErase(wxEraseEvent&)
{
}
