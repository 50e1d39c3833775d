/*
 * Edits one world object at a time, taking what is specific to its kind (accepted objects, images,
 * menu) from an EditedObjectKind. SetEditObject drops the old object through Forget and builds the
 * new one's tree through ShowObject; the editor is registered as a callback on the object for that
 * span. Clones, deletions and the object's own destruction refill the list. The kind is held by
 * reference and must outlive the editor.
 */
#include "edit/editors/VornMUIObjectKindEdit.h"

#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/ParamObj.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

#include <algorithm>

namespace
{
// ImagesFor compares ids with the kind's own rows only, so the 0 here is never matched against an
// object.
constexpr ObjectKindImages DefaultImages = {0, "mui_edtstow_default.sts", "mui_icon_default.sts"};
} // namespace

VornMUIObjectKindEdit::VornMUIObjectKindEdit(const EditedObjectKind& editedKind, wxWindow* parent, int id,
                                             ParamObj* editObject, const wxString& title,
                                             const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position), kind(editedKind)
{
    AddRTRButtons();
    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText(kind.menuFile, items);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [this](const MENUITEM& item) {
                                   return std::find(kind.withheldCommands.begin(), kind.withheldCommands.end(),
                                                    item.id) != kind.withheldCommands.end();
                               }),
                items.end());
    BuildPopupMenu(items);
    CreateListBox();
    // ShowObject dereferences its argument, so an empty editor is fitted here instead. Neither
    // path fills the list; the refill below serves both.
    if (editObject == nullptr)
        FitToTree(nullptr);
    else
        ShowObject(editObject);
    RefillList();
}

VornMUIObjectKindEdit::~VornMUIObjectKindEdit()
{
    Teardown();
}

const ObjectKindImages& VornMUIObjectKindEdit::ImagesFor(const ParamObj* shown) const
{
    if (shown != nullptr)
        for (const ObjectKindImages& images : kind.images)
            if (shown->ObjectID() == images.id)
                return images;
    return DefaultImages;
}

const char* VornMUIObjectKindEdit::StowImagesFor(const ParamObj* shown) const
{
    return ImagesFor(shown).stow;
}

const char* VornMUIObjectKindEdit::IconImageFor(const ParamObj* shown) const
{
    return ImagesFor(shown).icon;
}

// Needs a non-null object and a Forget beforehand, as it overwrites the pointer without
// deregistering from the previous object.
void VornMUIObjectKindEdit::ShowObject(ParamObj* shown)
{
    object = shown;
    tree.Build(GetBodyPanel(), object, "mui_editor_toolbar");
    VornTreeRootNode* root = tree.GetPanel()->GetTreeRoot();
    root->SetDisplay(0, 0, root->GetWidth(), root->GetRealTreeHeight());
    FitToTree(tree.GetPanel());
    root->Refresh();
    object->RegisterCallback(this);
    SetIconImage(IconImageFor(object));
}

void VornMUIObjectKindEdit::Forget()
{
    if (object != nullptr && object->CurrentlyRegistered(this))
        object->DeRegisterCallback(this);
    object = nullptr;
    tree.Release();
}

const VornwxBitmapCache* VornMUIObjectKindEdit::GetStowImages()
{
    return SkinImages(StowImagesFor(object));
}

std::string VornMUIObjectKindEdit::GetTitle()
{
    return object != nullptr ? object->Name() : "None";
}

void VornMUIObjectKindEdit::Teardown()
{
    Forget();
}

void VornMUIObjectKindEdit::LayoutContents()
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.FitBody(body.x, body.y);
}

void VornMUIObjectKindEdit::SetEditObject(void* item)
{
    // Fill stores list items as Plugged pointers, so the cast back from void must name that same
    // type; a ParamObj pointer to the same object could have another address.
    auto* chosen = static_cast<Plugged*>(item);
    if (chosen == object)
        return;
    // A list item may name an object deleted since the list was filled.
    if (chosen != nullptr && (globalCore == nullptr || !globalCore->IsWorldObject(chosen)))
        return;
    // The dynamic cast reads the object itself, so it has to follow the world check, which turns
    // away pointers to deleted objects.
    auto* shown = dynamic_cast<ParamObj*>(chosen);
    if (chosen != nullptr && shown == nullptr)
        return;
    if (shown != nullptr)
    {
        const std::vector<ParamObjUICallback*> editors = shown->GetCallbacksOfType(Type());
        if (!editors.empty())
        {
            editors.front()->GainFocus();
            // This editor keeps what it showed. The refill puts the selection back on the first
            // entry, away from the object just chosen.
            RefillList();
            return;
        }
    }
    // Choosing "None" ends here, with the object let go and its tree released.
    Forget();
    if (shown != nullptr)
        ShowObject(shown);
}

void VornMUIObjectKindEdit::OnMenuCommand(int id)
{
    // Every command works on the edited object through edit mode.
    if (object == nullptr || editorlinks::EditModeManager() == nullptr)
        return;
    if (id == CloneCommand)
        Clone();
    else if (id == DeleteCommand)
        Delete();
    else
        OnKindCommand(id);
}

void VornMUIObjectKindEdit::Clone()
{
    Plugged* copy = editorlinks::EditModeManager()->CloneObject(object);
    if (copy == nullptr)
        return;
    // The copy goes through the same world check as a list item, so the editor moves to it only if
    // it is already among the world's objects.
    SetEditObject(copy);
    RefillList();
}

void VornMUIObjectKindEdit::Delete()
{
    // Kept in a local because SetEditObject(nullptr) clears the member. Letting go first also
    // takes this editor off the object's callbacks, so the deletion does not come back through
    // Destroying.
    ParamObj* doomed = object;
    SetEditObject(nullptr);
    editorlinks::EditModeManager()->DeleteObjectRecorded(doomed);
    // After the deletion, so no entry names the deleted object.
    RefillList();
}

void VornMUIObjectKindEdit::HaveChanged(int index)
{
    if (index == -1 || index == -2)
        RefillList();
}

void VornMUIObjectKindEdit::Destroying()
{
    // Saved before Forget clears the member; Fill could not tell otherwise which object of the
    // world's list to leave out.
    const ParamObj* leaving = object;
    Forget();
    RefillList(leaving);
}

void VornMUIObjectKindEdit::GainFocus()
{
    SendEditEvent(VornBaseEditEvent::RaiseEditor);
}

void VornMUIObjectKindEdit::UpDateData(VornListBox* box)
{
    Fill(box, nullptr);
}

// With A edited and B and C accepted, the box gets A, "None", an entry without name or data, B, C.
// An empty editor starts with "None". Entry 0 is thus what the editor shows now, which is why it
// is the one selected.
void VornMUIObjectKindEdit::Fill(VornListBox* box, const Plugged* leaving)
{
    if (box == nullptr)
        return;
    std::vector<Plugged*> others;
    if (globalCore != nullptr)
    {
        const TList<Plugged*>& objects = globalCore->WorldObjects();
        for (int i = 0; i < objects.Count(); ++i)
        {
            Plugged* candidate = objects.GetAt(i);
            if (candidate != nullptr && candidate != object && candidate != leaving && kind.accepts(candidate))
                others.push_back(candidate);
        }
    }
    box->ClearAll();
    if (object != nullptr)
        box->Append(object->Name(), static_cast<Plugged*>(object));
    box->Append("None", nullptr);
    if (!others.empty())
        box->Append();
    for (Plugged* other : others)
        box->Append(other->Name(), other);
    box->SetSelected(0, false);
}

void VornMUIObjectKindEdit::RefillList(const Plugged* leaving)
{
    VornListBox* box = GetListBox();
    if (box == nullptr)
        return;
    Fill(box, leaving);
    box->Refresh(false);
}
