/*
 * Runs the row of one sub-plug slot: an arrow that opens an editor and, for the list kind, a
 * chooser filled by SubPrimSelectBase. The slot is set in the constructor, before Create makes the
 * list, because attaching the list fills it at once from that slot. A press of the arrow goes
 * either to the editor of the plugged object or to the material slot editor.
 */
#include "edit/binding/MUITreeSubPrimSelect.h"

#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "materialeditors/MaterialEditorLinks.h"

#include "VornCore/CoreTypes.h"
#include "VornCore/Material.h"
#include "VornCore/ParamObj.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"

#include <vector>

MUITreeSubPrimSelect::MUITreeSubPrimSelect(AssetManager* assets, const std::string& slotName, ParamObj* slotOwner,
                                           int slotIndex, int kind)
    : MUITreeSubPrimBase(assets, slotName, false), widgetKind(kind)
{
    SetSlot(slotOwner, slotIndex);
}

MUITreeSubPrimSelect::~MUITreeSubPrimSelect()
{
    // The base's bare pointer is cleared before the box it points to goes.
    DetachListBox();
    ownListBox.reset();
}

bool MUITreeSubPrimSelect::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    const bool made = CreateWithImages("mui_tree_sp_leftarrow.sts", parent, id, group, style);
    if (widgetKind == WithList)
        ownListBox = MakeListBox(GetAssetManager(), this, GetAllignmentPt() + 15, GetMaxHeight() / 2);
    // Centres the arrow on the alignment point: at point 100, an arrow 16 wide starts at 92.
    if (VornPushButton* arrow = GetPushButton())
        arrow->SetPosition(GetAllignmentPt() - arrow->GetWidth() / 2, arrow->GetPosY());
    return made;
}

int MUITreeSubPrimSelect::GetMaxWidth()
{
    // Without a list, 20 is added to the base width; with one, the list's width and 1 more.
    if (!ownListBox)
        return MUITreeSubPrimBase::GetMaxWidth() + 20;
    return MUITreeSubPrimBase::GetMaxWidth() + ownListBox->GetWidth() + 1;
}

void MUITreeSubPrimSelect::SetSubPlugSlot(ParamObj* slotOwner, int slotIndex)
{
    SetSlot(slotOwner, slotIndex);
    if (GetListBox() != nullptr)
        SubPrimSelectBase::UpDateData(GetListBox());
}

bool MUITreeSubPrimSelect::IsMaterialSlot() const
{
    // True only for a slot that accepts materials and nothing else; one with a second accepted
    // pair fails. The owner must not be null, which OnButtonPush checks first.
    std::vector<OTYPEFamilyPair> accepted;
    GetOwner()->SubPlugType(GetSlot(), accepted);
    return accepted.size() == 1 && accepted.front().type == OT_MATERIAL;
}

void MUITreeSubPrimSelect::OnButtonPush()
{
    VornMUIHQ* hq = editorlinks::EditModeManager();
    if (hq == nullptr || GetOwner() == nullptr)
        return;
    Plugged* const plugged = GetOwner()->GetSubPlug(GetSlot());
    const bool materialSlot = IsMaterialSlot();
    // An empty slot has no object to edit, but an empty material slot still opens its editor.
    if (plugged == nullptr && !materialSlot)
        return;
    // A material goes to the slot editor even when its slot accepts other types too.
    if (dynamic_cast<Material*>(plugged) == nullptr && !materialSlot)
    {
        hq->OpenEditorFor(plugged);
        return;
    }
    OpenMaterialSlotEditor(GetOwner(), GetSlot(), scatterfall);
}
