#pragma once

#include "VornUI/VornMenuItem.h"

// A heading row: text on the heading colour; takes no clicks.
class VornMenuTitleEntry : public VornMenuItem
{
public:
    VornMenuTitleEntry(VornMenu* menu, int id, wxString text, int x, int y, int width, int height,
                       VornControlGroup* group);
    ~VornMenuTitleEntry() override;

    bool OnLeftUp(int x, int y) override;
    void OnDraw(wxDC* dc) override;
};
