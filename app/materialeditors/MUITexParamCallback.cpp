/*
 * Watches the object that owns a texture parameter and keeps the bound editor in step with it.
 * Attach registers with that owner, and Detach deregisters and clears the binding. A notification
 * refreshes the editor, rebinds it when the parameter or its function has been replaced, or closes
 * it when the leaf is gone.
 */
#include "materialeditors/MUITexParamCallback.h"

#include "edit/binding/LeafParams.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "materialeditors/VornMUITextureEdit.h"

#include "VornCore/Core.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/NameHelpers.h"

MUITexParamCallback::~MUITexParamCallback()
{
    Detach();
}

void MUITexParamCallback::Attach(VornMUITextureEdit* newEditor, ParamObj* newOwner, int newIndex, Param* newParam,
                                 MUITextureLeaf* leaf)
{
    // Leaving the old owner first keeps this watcher from staying registered with an object it no
    // longer tracks.
    Detach();
    editor = newEditor;
    owner = newOwner;
    index = newIndex;
    param = newParam;
    texLeaf = leaf;
    if (owner != nullptr)
        owner->RegisterCallback(this);
    UpdateTitle();
}

void MUITexParamCallback::Detach()
{
    if (owner != nullptr && owner->CurrentlyRegistered(this))
        owner->DeRegisterCallback(this);
    editor = nullptr;
    owner = nullptr;
    param = nullptr;
    texLeaf = nullptr;
    index = Detached;
}

// An owner named Noise with parameter Size gives NOISE:SIZE; an unbound watcher gives an empty
// string.
std::string MUITexParamCallback::ObjectTitle() const
{
    if (owner == nullptr || param == nullptr)
        return std::string();
    return ToUpper(owner->Name()) + ":" + ToUpper(param->GetName());
}

void MUITexParamCallback::UpdateTitle()
{
    if (editor == nullptr || owner == nullptr || param == nullptr)
        return;
    editor->SetTitleText(std::string(editor->IsColour() ? "Color " : "Value ") + "Texture Editor [" + ObjectTitle() +
                         "]");
}

void MUITexParamCallback::HaveChanged(int changed)
{
    VornMUIHQ* manager = editorlinks::EditModeManager();
    if (manager == nullptr || owner == nullptr || editor == nullptr)
        return;
    // With index 3, a change of 3 or -1 refreshes title and data here and previews at the end, -2
    // skips the previews, and 5 does neither but still runs the checks between.
    if (changed == -2 || changed == -1 || changed == index)
    {
        if (VornMUIEditStowPanel* stow = manager->GetEditStowPanel())
        {
            stow->UpdateStowTooltip(editor, editor->GetTitle());
            UpdateTitle();
            editor->UpDateData(editor->GetListBox());
        }
    }
    // This comes before the leaf is used to resolve the parameter. Without a core the leaf counts
    // as gone too.
    if (texLeaf != nullptr && (GlobalCore() == nullptr || !GlobalCore()->TextureLeaves().Contains(texLeaf)))
    {
        Close();
        return;
    }
    Param* const current = owner->GetParam(index);
    // EditParam may detach this watcher: keep what it needs first.
    Param* const requested = param;
    MUITextureLeaf* const leaf = texLeaf;
    VornMUITextureEdit* const bound = editor;
    // The function is compared as well, since the same parameter can come to hold another one.
    if (current != ResolveLeafParam(requested, leaf) ||
        static_cast<Function*>(bound->GetTexture()) != (current != nullptr ? current->GetFunction() : nullptr))
    {
        bound->EditParam(requested, leaf);
        return;
    }
    if (changed == -1 || changed == index)
        bound->UpdatePreviews();
}

void MUITexParamCallback::Destroying()
{
    VornMUITextureEdit* const closing = editor;
    if (owner != nullptr && owner->CurrentlyRegistered(this))
        owner->DeRegisterCallback(this);
    // Cleared before the final Detach, which then leaves the dying owner alone.
    owner = nullptr;
    if (closing != nullptr)
        closing->PostCloseRequest();
    Detach();
}

void MUITexParamCallback::GainFocus()
{
    if (editor != nullptr)
        editor->GainFocus();
}

void MUITexParamCallback::Close()
{
    // The request must precede Detach, which clears the editor pointer.
    if (editor != nullptr)
        editor->PostCloseRequest();
    Detach();
}
