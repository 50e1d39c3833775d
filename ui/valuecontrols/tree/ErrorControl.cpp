#include "VornUI/ErrorControl.h"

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
    if (assets != nullptr)
        assets->GetFont("mui_control_name", nameFont);
    SetNameSizes();
}

void ErrorControl::SetNameSizes()
{
    wxBitmap scratch(std::max(width, 1), std::max(height, 1));
    wxMemoryDC dc(scratch);
    if (nameFont.IsOk())
        dc.SetFont(nameFont);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(wxString::FromUTF8(name), &w, &h);
    nameWidth = name.empty() ? 0 : w;
    nameHeight = h;
    dc.SelectObject(wxNullBitmap);
}

void ErrorControl::OnDraw(wxDC* dc)
{
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    const int a = GetAllignmentPt();
    const int middle = (height - 20) / 2;
    const Color line = GetLineCol();
    const ColorA ink(line.r, line.g, line.b, 1.0);
    wxImage picture(w, h);
    if (auto surface = CreateFilter(picture))
    {
        Clear(*surface, ColorA(0.2, 0.0, 0.0, 1.0));
        DrawCircle(*surface, a, middle, 3, ink, false);
        DrawLine(*surface, a, 0, a, middle - 3, ink);
        DrawLine(*surface, a, middle + 3, a, height, ink);
    }
    wxBitmap bitmap(picture);
    wxMemoryDC canvas(bitmap);
    if (nameFont.IsOk())
        canvas.SetFont(nameFont);
    canvas.SetTextForeground(CtoWxC(line));
    canvas.DrawText(wxString::FromUTF8(name), 0, static_cast<int>(0.5 * (height - 20) - 0.5 * nameHeight));
    canvas.SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
    canvas.DrawText(wxString::FromUTF8("Widget: " + widget), a + 20,
                    static_cast<int>(0.5 * (height - 20) - 14.5));
    canvas.DrawText(wxString::FromUTF8("ValType: " + type), a + 20,
                    static_cast<int>(0.5 * (height - 20) + 5.5));
    canvas.DrawText(wxString::FromUTF8("Error: " + error), 0, height - 20);
    dc->Blit(0, 0, w, h, &canvas, 0, 0, wxCOPY, false);
    canvas.SelectObject(wxNullBitmap);
}
