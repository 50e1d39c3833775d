/*
 * Passes changes in shared leaves on to the open material and texture editors. Each call lists the
 * open editors afresh from the stow panel, so no editor pointer is kept between calls. The notify
 * functions hand the leaf to each tree panel without checking whether its tree uses it. The
 * refresh functions break the given editor's material or texture down into its leaves, do the same
 * for the other editors, and refresh those that overlap.
 */
#include "edit/binding/EditorLeafRefresh.h"

#include "edit/binding/LeafCollections.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "materialeditors/MUIMaterialTreePanel.h"
#include "materialeditors/MUITextureTreePanel.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "materialeditors/VornMUITextureEdit.h"

#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/TextureLeaf.h"

#include <algorithm>
#include <functional>

namespace
{
struct OpenEditors
{
    std::vector<VornMUIMaterialEdit*> materials;
    std::vector<VornMUITextureEdit*> textures;
};

// Empty without the main window, its edit-mode manager or the stow panel.
OpenEditors ListOpenEditors()
{
    OpenEditors open;
    VornMUIEditStowPanel* stow = editorlinks::StowPanel();
    if (stow == nullptr)
        return open;
    for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
        if (auto* material = dynamic_cast<VornMUIMaterialEdit*>(frame))
            open.materials.push_back(material);
        else if (auto* texture = dynamic_cast<VornMUITextureEdit*>(frame))
            open.textures.push_back(texture);
    return open;
}

// The sort must come first, because std::unique drops only equal neighbours: {B, A, B} becomes {A,
// B} when A has the lower address. std::less orders unrelated pointers reliably, which a plain <
// does not promise.
std::vector<MUITextureFunction*> Sorted(std::vector<MUITextureFunction*> leaves)
{
    std::sort(leaves.begin(), leaves.end(), std::less<MUITextureFunction*>());
    leaves.erase(std::unique(leaves.begin(), leaves.end()), leaves.end());
    return leaves;
}

// What an edited material is made of: a tree's leaf materials and the
// texture leaves its tree uses; a plain material is its own one leaf.
struct MaterialParts
{
    std::vector<Material*> leaves;
    std::vector<MUITextureFunction*> texLeaves;
};

// Null gives two empty lists. A plain material leaves texLeaves empty, so it can match another
// editor only through the material itself.
MaterialParts PartsOf(Material* material)
{
    MaterialParts parts;
    if (auto* tree = dynamic_cast<MUIMaterial*>(material))
    {
        parts.leaves = GetLeafMaterials(tree);
        tree->GetAllTexLeavesUsed(parts.texLeaves);
        parts.texLeaves = Sorted(std::move(parts.texLeaves));
    }
    else if (material != nullptr)
        parts.leaves.push_back(material);
    return parts;
}

std::vector<MUITextureFunction*> LeavesOf(const MUITexture* texture)
{
    std::vector<MUITextureFunction*> leaves;
    if (texture != nullptr)
        texture->GetAllTexLeavesUsed(leaves);
    return Sorted(std::move(leaves));
}

// Two empty lists share nothing, so editors without texture leaves do not match each other here.
bool Share(const std::vector<MUITextureFunction*>& a, const std::vector<MUITextureFunction*>& b)
{
    return !IntersectPointerLists(a, b, true).empty();
}
} // namespace

void NotifyMaterialLeafChanged(Material* leaf)
{
    // The loop binds to a member of the temporary list, which keeps the whole list alive until the
    // loop ends.
    for (VornMUIMaterialEdit* editor : ListOpenEditors().materials)
        if (MUIMaterialTreePanel* panel = editor->GetTreePanel())
            panel->LeafChanged(leaf);
}

void NotifyTextureLeafChanged(MUITextureFunction* leaf)
{
    for (VornMUITextureEdit* editor : ListOpenEditors().textures)
        if (MUITextureTreePanel* panel = editor->GetTreePanel())
            panel->LeafChanged(leaf);
}

void RefreshEditorsSharingMaterial(VornMUIMaterialEdit* editor)
{
    Material* material = editor != nullptr ? editor->GetMaterial() : nullptr;
    if (material == nullptr)
        return;
    const OpenEditors open = ListOpenEditors();
    const MaterialParts parts = PartsOf(material);
    for (VornMUIMaterialEdit* other : open.materials)
    {
        // Null stands both for the editor itself and for one without a material, so one test skips
        // both.
        Material* otherMaterial = other != editor ? other->GetMaterial() : nullptr;
        if (otherMaterial == nullptr)
            continue;
        const MaterialParts otherParts = PartsOf(otherMaterial);
        // The same material is tested on its own because a tree with no leaves at all would share
        // nothing even with itself.
        if (otherMaterial == material || !IntersectPointerLists(otherParts.leaves, parts.leaves, true).empty() ||
            Share(otherParts.texLeaves, parts.texLeaves))
            other->RefreshView();
    }
    for (VornMUITextureEdit* texture : open.textures)
        if (texture->GetTexture() != nullptr && Share(LeavesOf(texture->GetTexture()), parts.texLeaves))
            texture->RefreshView();
}

void RefreshEditorsSharingTexture(VornMUITextureEdit* editor)
{
    MUITexture* texture = editor != nullptr ? editor->GetTexture() : nullptr;
    if (texture == nullptr)
        return;
    const OpenEditors open = ListOpenEditors();
    const std::vector<MUITextureFunction*> leaves = LeavesOf(texture);
    for (VornMUIMaterialEdit* material : open.materials)
        if (material->GetMaterial() != nullptr && Share(PartsOf(material->GetMaterial()).texLeaves, leaves))
            material->RefreshView();
    // The editor that made the change is left out, but a second editor on the same texture is
    // refreshed even when that texture has no leaves.
    for (VornMUITextureEdit* other : open.textures)
        if (other != editor && other->GetTexture() != nullptr &&
            (other->GetTexture() == texture || Share(LeavesOf(other->GetTexture()), leaves)))
            other->RefreshView();
}
