/*
 * Applies a part chosen on a blend stand to the blend's texture leaf and brings the panel's
 * previews and parameters into line.
 */
#include "materialeditors/MUIMaterialKickStand.h"

#include "materialeditors/KickStandOwner.h"

#include "VornCore/MaterialBlends.h"
#include "VornCore/TextureLeaf.h"

MUIMaterialKickStand::MUIMaterialKickStand(KickStandOwner* standOwner, const VornListBoxInfo& listBoxSkin,
                                           const VornListBoxInfo& listButtonSkin, int standKind,
                                           MUITextureLeaf* leaf)
    : BlendKickStand(standOwner, listBoxSkin, listButtonSkin, standKind, leaf, 0)
{
}

void MUIMaterialKickStand::AssignLeafPart(unsigned id)
{
    KickStandOwner* panel = Owner();
    MUITextureLeaf* leaf = TreeLeaf();
    const Part part = PartOfControl(id);
    // The preview function is taken off before the part changes and set again from the leaf
    // afterwards. A change of None skips the blend and the previews; only Replaced also shows the
    // new part's parameters.
    panel->SetNodePreviewFunction(nullptr);
    const PartChange change = AssignPart(part, leaf);
    if (change != PartChange::None)
    {
        blend->TreeChanged();
        panel->UpdatePreviews();
        if (change == PartChange::Replaced)
            panel->ShowNodeParams(PartOf(part, leaf));
    }
    panel->SetNodePreviewFunction(leaf != nullptr ? leaf->GetOutputFunction() : nullptr);
    EditPart(part, leaf);
}
