#pragma once

#include "VornUI/LBDisplayCallback.h"

// Refills a leaf's list each time it opens, so it offers the world's leaves
// of the panel's kind as they are now.
template <class Panel>
class LeafBoxCallback : public LBDisplayCallback
{
public:
    explicit LeafBoxCallback(Panel* panel) : panel(panel) {}

    void UpDateData(VornListBox* box) override
    {
        if (panel != nullptr)
            panel->FillLeafBox(box);
    }

private:
    Panel* panel;
};
