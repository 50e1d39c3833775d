#pragma once

#include "materialeditors/BlendKickStand.h"

// The stand under a blend node of a texture tree. For the terrain's own
// texture it offers no Slope or Altitude blend and only the coordinates
// fit for the terrain.
class MUITextureKickStand : public BlendKickStand<TextureBlendKinds>
{
public:
    MUITextureKickStand(KickStandOwner* owner, const VornListBoxInfo& listBoxSkin,
                        const VornListBoxInfo& listButtonSkin, int kind, MUITextureLeaf* forLeaf, int terrain);

protected:
    // Unlike the material stand it leaves the node preview alone and stops
    // after showing the new part.
    void AssignLeafPart(unsigned id) override;
};
