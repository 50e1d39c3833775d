/*
 * Fills a drop-down list with backdrop kinds and hands the user's choice to the stars editor. The
 * item data links the two methods: a Plugin for a kind, null for "None", but the backdrop itself
 * in the first row when there is one.
 */
#include "edit/editors/BackdropTypeLB.h"

#include "edit/editors/KindChoices.h"
#include "edit/editors/VornMUIStarsEdit.h"

#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Plugin.h"
#include "VornUI/VornListBox.h"

BackdropTypeLB::BackdropTypeLB(AssetManager* assets, VornMUIStarsEdit* owner)
    : MUITreeLB(assets, "Background Type"), editor(owner)
{
}

void BackdropTypeLB::UpDateData(VornListBox* box)
{
    Backdrop* backdrop = editor->GetBackdrop();
    box->ClearAll();
    if (backdrop != nullptr)
    {
        Plugin* kind = globalCore->Registry().GetByID(backdrop->ObjectID());
        box->Append(kind != nullptr ? kind->Name() : backdrop->TypeName(), backdrop);
    }
    box->Append("None", nullptr);
    AppendOtherKinds(box, OT_BACKDROP, backdrop);
    box->SetSelected(0, false);
}

void BackdropTypeLB::OnItemSelected()
{
    VornListBox* list = GetListBox();
    const int selected = list->GetSelected();
    // That first row's data is no Plugin, so it must not reach the cast below. Without a backdrop,
    // row 0 is "None" and passes on null.
    if (editor->GetBackdrop() != nullptr && selected == 0)
        return;
    editor->ChooseKind(static_cast<Plugin*>(list->GetItemData(selected)));
}
