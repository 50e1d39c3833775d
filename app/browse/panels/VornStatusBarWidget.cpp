/*
 * Draws a percentage as a row of ten markers, each either filled or unfilled. SetValue reduces the
 * incoming float to a whole number from 0 to 100, or to the blank state, and asks for a repaint
 * only when that result changes. OnDraw composes the row in an off-screen bitmap and copies it to
 * the window in one step, so no half-drawn row is seen.
 */
#include "browse/panels/VornStatusBarWidget.h"

#include <algorithm>

#include <wx/dcmemory.h>

#include "VornUI/AssetManager.h"
#include "services/GlobalAssets.h"

VornStatusBarWidget::VornStatusBarWidget(wxWindow* parent, const wxColour& background, const wxColour& text,
                                         wxPoint position, wxSize size, long style)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style | wxNO_BORDER),
      backBuffer(std::max(1, size.x), std::max(1, size.y))
{
    SetBgColour(background);
    SetFgColour(text);
    GlobalAssetManager.LoadImageCached("status_marker.sts", filled);
    GlobalAssetManager.LoadImageCached("status_inv_marker.sts", unfilled);
}

VornStatusBarWidget::~VornStatusBarWidget() = default;

void VornStatusBarWidget::SetValue(float v)
{
    if (v == -1.0f)
    {
        empty = true;
        if (value == -1)
            return;
        value = -1;
        Refresh(false);
        return;
    }
    // Leaving the blank state repaints even for 0, because the stored -1 never equals a clamped
    // value.
    empty = false;
    const int clamped = static_cast<int>(std::clamp(v, 0.0f, 100.0f));
    if (clamped == value)
        return;
    value = clamped;
    Refresh(false);
}

void VornStatusBarWidget::OnDraw(wxDC* dc)
{
    wxMemoryDC memory(backBuffer);
    memory.SetBackground(wxBrush(GetBgColour(), wxBRUSHSTYLE_SOLID));
    memory.SetTextForeground(GetFgColour());
    memory.Clear();
    if (!empty && filled != nullptr && unfilled != nullptr && filled->IsOk() && unfilled->IsOk())
    {
        const int w = filled->GetWidth();
        const int h = filled->GetHeight();
        // For 47, tens is 4, so cells 1 to 4 are filled and 5 to 10 are not; 100 fills all ten.
        const int tens = value / 10;
        // The half-cell marker below the row: outside the bar while the
        // markers are as tall as the bar.
        memory.DrawBitmap(value % 10 >= 5 ? *filled : *unfilled, 5 * w, h);
        for (int i = 1; i <= 10; ++i)
            memory.DrawBitmap(i <= tens ? *filled : *unfilled, i * w, 0);
    }
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
