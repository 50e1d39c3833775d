#pragma once

#include "VornUI/MUITreeLB.h"

class VornMUIStarsEdit;

// The stars editor's "Background Type" row: the kind of the world's
// backdrop, "None", and the other kinds to replace it with.
class BackdropTypeLB : public MUITreeLB
{
public:
    BackdropTypeLB(AssetManager* assets, VornMUIStarsEdit* editor);

    void OnItemSelected() override;
    void UpDateData(VornListBox* box) override;
    using MUITreeLB::UpDateData;

private:
    VornMUIStarsEdit* editor;
};
