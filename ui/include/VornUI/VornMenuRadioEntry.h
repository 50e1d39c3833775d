#pragma once

#include "VornUI/VornMenuItem.h"

// A choice with an on/off dot at its left: a click reports the choice and
// turns the entry on; the group turns the others off.
class VornMenuRadioEntry : public VornMenuItem
{
public:
    VornMenuRadioEntry(const VornwxBitmapCache* cache, VornMenu* menu, int id, wxString text, int x, int y,
                       int width, int height, VornControlGroup* group);
    ~VornMenuRadioEntry() override;

    void Reset() override;
    bool OnLeftUp(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnDraw(wxDC* dc) override;
};
