/*
 * Watches a slot's owner, a render object or both on behalf of one material editor and turns their
 * reports into calls on that editor. Attaching drops the earlier targets, stores the new ones and
 * registers with them. HaveChanged then compares the material plugged now with the one the editor
 * shows and asks for a rebind when they differ. When a target is destroyed, control goes through
 * Close, which lets go of the targets before it closes the editor.
 */
#include "materialeditors/MUIMatParamCallback.h"

#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "materialeditors/VornMUIMaterialEdit.h"

#include "VornCore/Core.h"
#include "VornCore/Material.h"
#include "VornCore/ParamObj.h"
#include "VornCore/RenderObject.h"
#include "VornCore/TextureLeaf.h"

#include <algorithm>

MUIMatParamCallback::~MUIMatParamCallback()
{
    Detach();
}

void MUIMatParamCallback::AttachRenderObject(VornMUIMaterialEdit* newEditor, RenderObject* object)
{
    // Detach leaves owner null and slot at -1, so Register finds the render object alone.
    Detach();
    editor = newEditor;
    renderObject = object;
    mode = WatchingRenderObject;
    Register();
}

void MUIMatParamCallback::AttachSlot(VornMUIMaterialEdit* newEditor, ParamObj* newOwner, int newSlot,
                                     MUITextureLeaf* leaf)
{
    WatchSlot(newEditor, newOwner, newSlot, leaf, nullptr);
}

// The render object is remembered so that a change of its material (a new
// layer below the slot's owner) rebinds through it.
void MUIMatParamCallback::AttachSlot(VornMUIMaterialEdit* newEditor, ParamObj* newOwner, int newSlot,
                                     RenderObject* object)
{
    WatchSlot(newEditor, newOwner, newSlot, nullptr, object);
}

void MUIMatParamCallback::WatchSlot(VornMUIMaterialEdit* newEditor, ParamObj* newOwner, int newSlot,
                                    MUITextureLeaf* leaf, RenderObject* object)
{
    Detach();
    editor = newEditor;
    owner = newOwner;
    slot = newSlot;
    texLeaf = leaf;
    renderObject = object;
    mode = WatchingSlot;
    Register();
}

void MUIMatParamCallback::Register()
{
    if (owner != nullptr)
        owner->RegisterCallback(this);
    // When the owner is the render object itself, the branch above has already registered it.
    if (renderObject != nullptr && renderObject != owner)
        renderObject->RegisterCallback(this);
    if (editor != nullptr)
        editor->Retitle();
}

void MUIMatParamCallback::Detach()
{
    // A target that no longer lists this callback is not asked to remove it.
    if (owner != nullptr && owner->CurrentlyRegistered(this))
        owner->DeRegisterCallback(this);
    if (renderObject != nullptr && renderObject->CurrentlyRegistered(this))
        renderObject->DeRegisterCallback(this);
    // All fields return to their defaults, so a second Detach, such as the destructor's after
    // Close, does nothing.
    mode = Detached;
    owner = nullptr;
    slot = -1;
    renderObject = nullptr;
    texLeaf = nullptr;
    editor = nullptr;
}

void MUIMatParamCallback::HaveChanged(int index)
{
    if (editor == nullptr)
        return;
    VornMUIEditStowPanel* stow = editorlinks::StowPanel();
    if (stow != nullptr && (index == -1 || index == -2))
    {
        editor->Retitle();
        stow->UpdateStowTooltip(editor, editor->GetTitle());
        if (editor->GetListBox() != nullptr)
            editor->UpDateData(editor->GetListBox());
    }
    if (texLeaf != nullptr && globalCore != nullptr)
    {
        const auto& objects = globalCore->WorldObjects();
        const auto& leaves = globalCore->TextureLeaves();
        const bool inWorld = std::find(objects.begin(), objects.end(), static_cast<Plugged*>(texLeaf)) != objects.end() ||
                             std::find(leaves.begin(), leaves.end(), texLeaf) != leaves.end();
        // A leaf found in neither list counts as gone, and the editor closes before the slot is
        // looked at.
        if (!inWorld)
        {
            Close();
            return;
        }
    }
    VornMUIMaterialEdit* const bound = editor;
    if (mode == WatchingSlot && owner != nullptr)
    {
        // A plug that is not a Material casts to null and so differs from the material of an
        // editor that has one.
        if (dynamic_cast<Material*>(owner->GetSubPlug(slot)) != bound->GetMaterial())
        {
            if (renderObject != nullptr)
                bound->EditRenderObject(renderObject, nullptr);
            else
                bound->EditMaterialSlot(owner, slot, texLeaf);
            return;
        }
    }
    else if (mode == WatchingRenderObject && renderObject != nullptr)
    {
        if (renderObject->GetMaterial() != bound->GetMaterial())
        {
            bound->EditRenderObject(renderObject, nullptr);
            return;
        }
    }
    // An index of -1 refreshes title, data and previews; -2 stops at title and data.
    if (index == -1)
        bound->UpdatePreviews();
}

void MUIMatParamCallback::Destroying()
{
    Close();
}

void MUIMatParamCallback::GainFocus()
{
    if (editor != nullptr)
        editor->GainFocus();
}

void MUIMatParamCallback::Close()
{
    // Detach clears the editor pointer, so it is saved first. If CloseEditor leads back into
    // Close, that call finds no editor and ends.
    VornMUIMaterialEdit* const closing = editor;
    Detach();
    if (closing != nullptr)
        closing->CloseEditor();
}
