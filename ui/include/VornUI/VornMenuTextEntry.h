#pragma once

#include "VornUI/VornMenuItem.h"

// A plain choice: a click reports ControlSelected(id, entry) to its group.
class VornMenuTextEntry : public VornMenuItem
{
public:
    VornMenuTextEntry(VornMenu* menu, int id, wxString text, int x, int y, int width, int height,
                      VornControlGroup* group);
    ~VornMenuTextEntry() override;

    void Reset() override;
    bool OnLeftUp(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnDraw(wxDC* dc) override;
};
