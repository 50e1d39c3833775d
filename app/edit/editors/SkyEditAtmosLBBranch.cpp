/*
 * Swaps the world's atmosphere for another kind or for none, and shows the rows of the current
 * one. UpDateData puts the current atmosphere at index 0, or "None" when the world has none, and
 * OnItemSelected relies on that order to tell showing from replacing. A replacement first takes an
 * undo step, then deletes the old atmosphere, creates the new one, changes the rows and refills
 * the list.
 */
#include "edit/editors/SkyEditAtmosLBBranch.h"

#include "edit/ObjectPresenceStep.h"
#include "edit/editors/KindChoices.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Plugin.h"
#include "VornUI/VornListBox.h"

namespace
{
Atmosphere* WorldAtmosphere()
{
    return globalCore != nullptr ? globalCore->GetAtmosphere() : nullptr;
}
} // namespace

SkyEditAtmosLBBranch::SkyEditAtmosLBBranch(VornTreeNode* tree) : ObjectRowsBranch(tree, "Atmosphere") {}

void SkyEditAtmosLBBranch::UpDateData(VornListBox* box)
{
    Atmosphere* atmosphere = WorldAtmosphere();
    box->ClearAll();
    if (atmosphere != nullptr)
        box->Append(atmosphere->Name(), atmosphere);
    box->Append("None", nullptr);
    AppendOtherKinds(box, OT_ATMOSPHERE, atmosphere);
    box->SetSelected(0, false);
}

void SkyEditAtmosLBBranch::OnStartUp()
{
    UpDateData(GetListBox());
    OnItemSelected();
}

void SkyEditAtmosLBBranch::OnItemSelected()
{
    VornListBox* list = GetListBox();
    Atmosphere* atmosphere = WorldAtmosphere();
    const int selected = list->GetSelected();
    if (atmosphere != nullptr && selected == 0)
    {
        ShowRows(atmosphere);
        return;
    }
    // "None" carries null item data, so kind stays null and nothing is created in the old
    // atmosphere's place.
    auto* kind = static_cast<Plugin*>(list->GetItemData(selected));
    // One undo step brings back the atmosphere the choice replaced. The
    // editor is not rebuilt here: this branch's list is handling the choice.
    std::unique_ptr<ObjectPresenceStep> leaving;
    // The step is taken while the atmosphere still exists, hence ahead of the Delete below.
    if (atmosphere != nullptr && globalCore->IsWorldObject(atmosphere))
        leaving = ObjectPresenceStep::Leaving({atmosphere});
    if (atmosphere != nullptr)
        globalCore->Delete(atmosphere);
    Atmosphere* made = kind != nullptr ? dynamic_cast<Atmosphere*>(globalCore->Create(kind->ObjectID())) : nullptr;
    if (made != nullptr)
    {
        globalCore->SetAtmosphere(made);
        ReplaceRows(made);
    }
    else if (atmosphere != nullptr)
        DropRows();
    else
        SetNull(true);
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->RecordLoad(std::move(leaving), {made});
    // The header names what the branch now shows.
    UpDateData(list);
}
