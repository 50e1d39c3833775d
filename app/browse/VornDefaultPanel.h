#pragma once

#include "browse/BrowsePanelPage.h"

// The panel the browse panel strip shows while no tab is chosen.
class VornDefaultPanel : public BrowsePanelPage
{
public:
    VornDefaultPanel(wxWindow* parent, int id, wxPoint position, int width, int height, long style);
    ~VornDefaultPanel() override;
};
