#pragma once

#include <wx/bitmap.h>

#include "VornUI/VornWindow.h"

// The browse status strip's ten-cell progress bar: a cell fills for every
// whole ten percent; -1 blanks the bar.
class VornStatusBarWidget : public VornWindow
{
public:
    VornStatusBarWidget(wxWindow* parent, const wxColour& background, const wxColour& text, wxPoint position,
                        wxSize size, long style);
    ~VornStatusBarWidget() override;

    void SetValue(float value);
    int GetValue() const { return value; }
    bool IsEmpty() const { return empty; }
    // Cells drawn filled by the last paint (0 while empty).
    int FilledCells() const { return empty ? 0 : value / 10; }

    void OnDraw(wxDC* dc) override;

private:
    int value = -1;
    bool empty = true;
    const wxBitmap* filled = nullptr;
    const wxBitmap* unfilled = nullptr;
    wxBitmap backBuffer;
};
