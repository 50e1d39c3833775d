/*
 * Draws the panel from a kept bitmap: OnDraw compares its size with the window's and has
 * PaintPicture make a new one only when they differ.
 */
#include "log/PreviewWindow.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

namespace
{
constexpr int Inset = 5;
constexpr int FrameCornerSide = 5;
} // namespace

PreviewWindow::PreviewWindow(Color fill, Color outline) : fill(fill), outline(outline) {}

PreviewWindow::~PreviewWindow() = default;

bool PreviewWindow::Create(int x, int y, int width, int height, wxWindow* parent, int id)
{
    const bool made = VornWindow::Create(x, y, width, height, parent, id, 0);
    if (made)
        OnCreated();
    return made;
}

void PreviewWindow::OnDraw(wxDC* dc)
{
    const int w = GetWidth();
    const int h = GetHeight();
    if (w <= 0 || h <= 0)
        return;
    if (!picture.IsOk() || picture.GetWidth() != w || picture.GetHeight() != h)
        PaintPicture(w, h);
    dc->DrawBitmap(picture, 0, 0, false);
}

void PreviewWindow::PaintPicture(int w, int h)
{
    // Only the top-left corner is drawn; the other three are mirror images of it.
    wxImage corner(FrameCornerSide, FrameCornerSide);
    {
        auto plain = CreateFilter(corner);
        Clear(*plain, CtoCA(fill));
        auto smooth = AntiAlias(CreateFilter(corner));
        DrawArc(*smooth, FrameCornerSide - 1, 0, 0, FrameCornerSide - 1, CtoCA(outline));
    }
    const wxImage mirrored = corner.Mirror(true);

    picture = wxBitmap(w, h);
    wxMemoryDC memory(picture);
    memory.SetBackground(wxBrush(CtoWxC(fill)));
    memory.Clear();
    memory.SetPen(wxPen(CtoWxC(outline), 1));
    // The first point comes again as the fifth to close the frame.
    const wxPoint frame[] = {{Inset, Inset}, {w - Inset - 1, Inset}, {w - Inset - 1, h - Inset - 1},
                             {Inset, h - Inset - 1}, {Inset, Inset}};
    memory.DrawLines(5, frame);
    // This equals w - Inset - FrameCornerSide only because both constants are 5. At w = 180 the
    // corner covers x 170 to 174, and 174 is the frame's right edge.
    const int right = w - 2 * Inset;
    const int bottom = h - 2 * Inset;
    // Drawn after the lines and without a mask, the corner images replace the frame's square
    // corners.
    memory.DrawBitmap(wxBitmap(corner), Inset, Inset, false);
    memory.DrawBitmap(wxBitmap(mirrored), right, Inset, false);
    memory.DrawBitmap(wxBitmap(mirrored.Mirror(false)), right, bottom, false);
    memory.DrawBitmap(wxBitmap(corner.Mirror(false)), Inset, bottom, false);
    memory.SelectObject(wxNullBitmap);
}
