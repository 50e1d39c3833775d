/*
 * Offers the kinds a leaf material can be in one list, keeps the selection on the current
 * material's kind, and hands the user's pick to the owner. SetMaterial stores the pointer and
 * reselects only when asked, whereas Place reselects each time the stand is put up.
 */
#include "materialeditors/MUIMaterialTypeKickStand.h"

#include "materialeditors/KickStandChoices.h"
#include "materialeditors/KickStandOwner.h"
#include "services/GlobalAssets.h"

#include "VornCore/Material.h"
#include "VornCore/Plugin.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"

MUIMaterialTypeKickStand::MUIMaterialTypeKickStand(KickStandOwner* standOwner, const VornListBoxInfo& listBoxSkin)
    : MUIKickStand(standOwner, listBoxSkin, listBoxSkin, SimpleBlend, nullptr, 0)
{
    if (VornListBox* kinds = List(TypeList))
    {
        kinds->SetToolTip(wxString::FromUTF8(GlobalAssetManager.GetMessage("Set Material Type").c_str()));
        FillLeafMaterialKinds(*kinds);
    }
}

void MUIMaterialTypeKickStand::SelectKind()
{
    VornListBox* kinds = List(TypeList);
    if (kinds == nullptr || material == nullptr)
        return;
    // The material's class is matched by its ObjectID. When the list has no such kind the result
    // is negative and the earlier selection stays.
    const int item = FindFactoryItem(*kinds, material->ObjectID());
    if (item >= 0)
        kinds->SetSelected(item, false);
}

void MUIMaterialTypeKickStand::Place(int newX, int newY)
{
    shown = true;
    x = newX;
    y = newY;
    SelectKind();
    ShowAt(TypeList, 16, 0);
}

void MUIMaterialTypeKickStand::SetMaterial(Material* m, bool select)
{
    material = m;
    if (select)
        SelectKind();
}

void MUIMaterialTypeKickStand::OnControl(unsigned id, VornControl*)
{
    VornListBox* kinds = List(TypeList);
    // With nothing selected the index is not valid, so the item data is never read with it.
    if (id != TypeList || kinds == nullptr || !kinds->IsValidIndex(kinds->GetSelected()))
        return;
    if (auto* factory = static_cast<Plugin*>(kinds->GetItemData(kinds->GetSelected())))
        Owner()->SetLeafMaterialType(factory);
}
