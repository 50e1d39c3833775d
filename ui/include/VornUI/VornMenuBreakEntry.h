#pragma once

#include "VornUI/VornMenuItem.h"

// A separator row: a line across its middle in the text colour.
class VornMenuBreakEntry : public VornMenuItem
{
public:
    VornMenuBreakEntry(VornMenu* menu, int id, int x, int y, int width, int height, VornControlGroup* group);
    ~VornMenuBreakEntry() override;

    bool OnLeftUp(int x, int y) override;
    void OnDraw(wxDC* dc) override;

private:
    int halfHeight;
};
