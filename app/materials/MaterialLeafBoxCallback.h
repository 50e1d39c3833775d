#pragma once

#include "VornUI/LBDisplayCallback.h"

class MUIMaterialTreePanel;

// Refills a leaf's material list each time it opens, so it offers the
// world's leaf materials as they are now.
class MaterialLeafBoxCallback : public LBDisplayCallback
{
public:
    explicit MaterialLeafBoxCallback(MUIMaterialTreePanel* panel) : panel(panel) {}

    void UpDateData(VornListBox* box) override;

private:
    MUIMaterialTreePanel* panel;
};
