/*
 * Clears a texture leaf out of the open editors first, then out of the material and texture trees
 * in the world, and hands it to DestroyTexLeaf last, so that editors and trees are told while the
 * pointer is still valid.
 */
#include "edit/binding/DeleteTexLeaf.h"

#include "edit/binding/DestroyTexLeaf.h"

#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "materialeditors/VornMUITextureEdit.h"

#include "VornCore/Core.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/TextureLeaf.h"

bool DeleteTexLeaf(MUITextureFunction* leaf)
{
    VornMUIEditStowPanel* stow = editorlinks::StowPanel();
    Core* core = GlobalCore();
    if (stow == nullptr || core == nullptr)
        return false;
    // A null leaf counts as done, but only after the check above: without the stow panel or the
    // core even null gives false.
    if (leaf == nullptr)
        return true;
    // Editors only ever show procedural leaves.
    if (auto* procedural = dynamic_cast<MUITextureLeaf*>(leaf))
    {
        for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
            if (auto* material = dynamic_cast<VornMUIMaterialEdit*>(frame))
                material->ForgetTexLeaf(procedural);
            else if (auto* texture = dynamic_cast<VornMUITextureEdit*>(frame))
                texture->ForgetTexLeaf(procedural);
    }
    // The trees are gathered before the first removal, so the walk over the world's objects is
    // over before any tree changes.
    std::vector<MUIMaterial*> materials;
    std::vector<MUITexture*> textures;
    for (Plugged* object : core->WorldObjects())
        if (auto* material = dynamic_cast<MUIMaterial*>(object))
            materials.push_back(material);
        else if (auto* texture = dynamic_cast<MUITexture*>(object))
            textures.push_back(texture);
    for (MUIMaterial* material : materials)
        material->TotallyRemoveTexLeaf(leaf);
    for (MUITexture* texture : textures)
        texture->TotallyRemoveTexLeaf(leaf);
    DestroyTexLeaf(leaf);
    return true;
}
