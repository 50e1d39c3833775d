#pragma once

#include "materialeditors/BlendKickStand.h"

// The stand under a blend node of a material tree. Changing a procedural
// blend's leaf parts tells the blend and sets the editor's node preview to
// the leaf's output.
class MUIMaterialKickStand : public BlendKickStand<MaterialBlendKinds>
{
public:
    MUIMaterialKickStand(KickStandOwner* owner, const VornListBoxInfo& listBoxSkin,
                         const VornListBoxInfo& listButtonSkin, int kind, MUITextureLeaf* forLeaf);

protected:
    void AssignLeafPart(unsigned id) override;
};
