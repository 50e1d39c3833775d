#pragma once

#include "VornUI/LBDisplayCallback.h"

class MUITextureTreePanel;

// Refills a leaf's list each time it opens, so it offers the world's
// texture leaves as they are now.
class TexLeafBoxCallback : public LBDisplayCallback
{
public:
    explicit TexLeafBoxCallback(MUITextureTreePanel* panel) : panel(panel) {}

    void UpDateData(VornListBox* box) override;

private:
    MUITextureTreePanel* panel;
};
