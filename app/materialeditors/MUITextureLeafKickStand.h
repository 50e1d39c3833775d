#pragma once

#include "materialeditors/MUIKickStand.h"

// The stand under a procedural leaf of a texture tree: the leaf's output
// control, fractal, distortion and coordinates, 80 pixels high.
class MUITextureLeafKickStand : public MUIKickStand
{
public:
    static constexpr int LeafHeight = 80;

    MUITextureLeafKickStand(KickStandOwner* owner, const VornListBoxInfo& listBoxSkin,
                            const VornListBoxInfo& listButtonSkin, int kind, MUITextureLeaf* forLeaf, int terrain);

    void Place(int x, int y) override;
    void OnControl(unsigned id, VornControl* control) override;
    void Draw(wxDC* dc) override;

    void SetLeaf(MUITextureLeaf* leaf, bool relayout);
    MUITextureLeaf* GetLeaf() const { return leaf; }

private:
    void LayOut();

    MUITextureLeaf* leaf = nullptr;
};
