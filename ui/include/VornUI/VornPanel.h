#pragma once

#include "VornUI/VornWindow.h"

// A plain skinned window used as a container for other controls.
class VornPanel : public VornWindow
{
public:
    VornPanel();
    VornPanel(int x, int y, wxWindow* parent, int id, long style);
    VornPanel(int x, int y, int w, int h, wxWindow* parent, int id, long style);
    ~VornPanel() override;

    bool Create(int x, int y, int w, int h, wxWindow* parent, int id, long style) override;
    bool Create(int x, int y, wxWindow* parent, int id, long style) override;
};
