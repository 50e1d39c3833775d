/*
 * Draws a dark red row in which a parameter's name, widget, value type and error text are shown.
 * The frame and the marker are rasterised into an image, the texts are drawn over it in a memory
 * bitmap, and the finished row is copied to the window in one step. The bottom 20 pixels are kept
 * for the error line, and the rest is centred in the space above.
 */
#include "VornUI/ErrorControl.h"

#include "VornUI/TextFitting.h"

#include "VornUI/AssetManager.h"
#include "VornUI/Filter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <utility>

ErrorControl::ErrorControl(int w, int h, AssetManager* assetManager, std::string errorText,
                           std::string parameterName, std::string widgetName, std::string typeName)
    : width(w),
      height(h),
      name(std::move(parameterName)),
      error(std::move(errorText)),
      assets(assetManager),
      nameFont(*wxNORMAL_FONT),
      widget(std::move(widgetName)),
      type(std::move(typeName))
{
    // The font starts as the normal system font, which serves when there is no asset manager.
    if (assets != nullptr)
        assets->GetFont("mui_control_name", nameFont);
    SetNameSizes();
}

void ErrorControl::SetNameSizes()
{
    // Measuring text needs a device context with a bitmap selected, and a bitmap needs at least
    // one pixel each way.
    wxBitmap scratch(std::max(width, 1), std::max(height, 1));
    wxMemoryDC dc(scratch);
    if (nameFont.IsOk())
        dc.SetFont(nameFont);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(wxString::FromUTF8(name), &w, &h);
    // An empty name takes no width, but the measured height is kept.
    nameWidth = name.empty() ? 0 : w;
    nameHeight = h;
    dc.SelectObject(wxNullBitmap);
}

void ErrorControl::OnDraw(wxDC* dc)
{
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    const int a = GetAllignmentPt();
    // Centre of the area above the error line: a height of 60 gives 20, and the error text starts
    // at y = 40.
    const int middle = (height - 20) / 2;
    const Color line = GetLineCol();
    const ColorA ink(line.r, line.g, line.b, 1.0);
    wxImage picture(w, h);
    // If no drawing surface can be made, the picture stays black and the texts are still drawn.
    // The surface's scope ends before the picture is turned into a bitmap.
    if (auto surface = CreateFilter(picture))
    {
        Clear(*surface, ColorA(0.3, 0.05, 0.05, 1.0));
        const ColorA edge(0.72, 0.2, 0.17, 1.0);
        DrawLine(*surface, 0, 0, w - 1, 0, edge);
        DrawLine(*surface, 0, h - 1, w - 1, h - 1, edge);
        // The vertical line is drawn in two pieces that stop 3 pixels from the centre, so the
        // circle stays open.
        DrawCircle(*surface, a, middle, 3, ink, false);
        DrawLine(*surface, a, 0, a, middle - 3, ink);
        DrawLine(*surface, a, middle + 3, a, height, ink);
    }
    wxBitmap bitmap(picture);
    wxMemoryDC canvas(bitmap);
    if (nameFont.IsOk())
        canvas.SetFont(nameFont);
    // Light ink on the dark red, and texts kept to the part of the row the
    // parent shows.
    const wxColour strong(250, 222, 214);
    const wxColour soft(238, 186, 176);
    int visible = w;
    // A row 300 wide, placed at x = 30 in a parent 200 wide, shows 170 pixels. The lower limit of
    // 1 keeps the width positive when the row lies beyond the edge.
    if (GetParent() != nullptr)
        visible = std::clamp(GetParent()->GetClientSize().x - GetPosX(), 1, w);
    canvas.SetTextForeground(strong);
    canvas.DrawText(wxString::FromUTF8(name), 0, static_cast<int>(0.5 * (height - 20) - 0.5 * nameHeight));
    // The same font is used for clipping and for drawing, so the measured widths hold for the text
    // on screen.
    const wxFont small(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    canvas.SetFont(small);
    canvas.SetTextForeground(soft);
    // Takes off the 20 pixels before the text and leaves 4 free at the right.
    const int detailWidth = std::max(visible - a - 24, 1);
    canvas.DrawText(wxString::FromUTF8(UIClipText("Widget: " + widget, small, detailWidth)), a + 20,
                    static_cast<int>(0.5 * (height - 20) - 14.5));
    canvas.DrawText(wxString::FromUTF8(UIClipText("ValType: " + type, small, detailWidth)), a + 20,
                    static_cast<int>(0.5 * (height - 20) + 5.5));
    canvas.SetTextForeground(strong);
    canvas.DrawText(wxString::FromUTF8(UIClipText("Error: " + error, small, std::max(visible - 4, 1))), 0,
                    height - 20);
    dc->Blit(0, 0, w, h, &canvas, 0, 0, wxCOPY, false);
    canvas.SelectObject(wxNullBitmap);
}
