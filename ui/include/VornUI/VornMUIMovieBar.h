#pragma once

#include "VornUI/VornMovieBar.h"

// The movie bar of the edit-mode movie editors: the same control with a
// flatter look, outline lines in the band colour instead of a filled band.
class VornMUIMovieBar : public VornMovieBar
{
public:
    VornMUIMovieBar();
    VornMUIMovieBar(const wxBitmap* startMarker, const wxBitmap* endMarker, const wxBitmap* knob, int x, int y,
                    int width, int height, wxWindow* parent, int id, VornControlGroup* group, long style);
    ~VornMUIMovieBar() override;

protected:
    void Paint(wxDC& dc) override;
};
