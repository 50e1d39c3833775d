/*
 * Puts a part picked in the blend stand into the leaf under the blend, then passes the change on.
 * The blend is told before the panel updates its previews, so they are made from the changed tree.
 */
#include "materialeditors/MUITextureKickStand.h"

#include "materialeditors/KickStandOwner.h"

#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"

MUITextureKickStand::MUITextureKickStand(KickStandOwner* standOwner, const VornListBoxInfo& listBoxSkin,
                                         const VornListBoxInfo& listButtonSkin, int standKind, MUITextureLeaf* leaf,
                                         int terrainFlag)
    : BlendKickStand(standOwner, listBoxSkin, listButtonSkin, standKind, leaf, terrainFlag)
{
}

void MUITextureKickStand::AssignLeafPart(unsigned id)
{
    MUITextureLeaf* leaf = TreeLeaf();
    const Part part = PartOfControl(id);
    const PartChange change = AssignPart(part, leaf);
    if (change == PartChange::None)
        return;
    blend->TreeChanged();
    KickStandOwner* panel = Owner();
    panel->UpdatePreviews();
    // Only a replaced part has its parameters shown; after other changes the parameter area stays
    // as it was.
    if (change == PartChange::Replaced)
        panel->ShowNodeParams(PartOf(part, leaf));
}
