/*
 * Flattens material and texture trees into plain pointer lists. The Append helpers only add to a
 * list, duplicates included, and the getters pass the finished list through SortedUnique as their
 * last step. Textures are found by looking at the function on each parameter of an object, texture
 * leaves by asking a tree for those it uses. The wider getters build on the narrower ones:
 * GetMaterialTexLeaves starts from GetMaterialTextures, GetTextureTexLeaves from
 * GetTextureSubTextures.
 */
#include "edit/binding/LeafCollections.h"

#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/TextureLeaf.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace
{
template <class T>
std::vector<T> SortedUnique(std::vector<T> items)
{
    std::sort(items.begin(), items.end(), std::less<T>());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

// Neither list has to be sorted. With a = {X, Y, X} and b = {X}, the result is {X} when unique is
// set and {X, X} when it is not; duplicates in b make no difference, since b becomes a set.
template <class T>
std::vector<T> Intersect(const std::vector<T>& a, const std::vector<T>& b, bool unique)
{
    const std::unordered_set<T> inB(b.begin(), b.end());
    std::unordered_set<T> seen;
    std::vector<T> common;
    for (T item : a)
    {
        if (unique && !seen.insert(item).second)
            continue;
        if (inB.count(item) != 0)
            common.push_back(item);
    }
    return common;
}

// Only a texture set directly as a parameter's function is found, not one that sits behind another
// function.
void AppendObjectTextures(ParamObj* object, std::vector<MUITexture*>& out)
{
    if (object == nullptr)
        return;
    for (int i = 0; i < object->NumParams(); ++i)
        if (const Param* p = object->GetParam(i))
            if (auto* texture = dynamic_cast<MUITexture*>(p->GetFunction()))
                out.push_back(texture);
}

// The leaves go through a list of their own, so what out already holds stays whatever the tree
// does with the list it is given.
void AppendLeavesUsed(const MUITexture* texture, std::vector<MUITextureFunction*>& out)
{
    std::vector<MUITextureFunction*> used;
    texture->GetAllTexLeavesUsed(used);
    out.insert(out.end(), used.begin(), used.end());
}
} // namespace

std::vector<Material*> GetLeafMaterials(MUIMaterial* material)
{
    std::vector<Material*> leaves;
    if (material == nullptr)
        return leaves;
    // Sorting loses the slot numbers, so a position in the result says nothing about the slot a
    // leaf came from.
    for (int k = 0; k < material->GetNumMats(); ++k)
        if (Material* leaf = material->GetMaterial(k))
            leaves.push_back(leaf);
    return SortedUnique(std::move(leaves));
}

std::vector<MUITexture*> GetObjectTextures(ParamObj* object)
{
    std::vector<MUITexture*> textures;
    AppendObjectTextures(object, textures);
    return SortedUnique(std::move(textures));
}

std::vector<MUITexture*> GetMaterialTextures(MUIMaterial* material)
{
    std::vector<MUITexture*> textures;
    if (material == nullptr)
        return textures;
    // An empty slot arrives as null, which AppendObjectTextures skips.
    for (int k = 0; k < material->GetNumMats(); ++k)
        AppendObjectTextures(material->GetMaterial(k), textures);
    return SortedUnique(std::move(textures));
}

std::vector<MUITextureFunction*> GetMaterialTexLeaves(MUIMaterial* material)
{
    std::vector<MUITextureFunction*> leaves;
    if (material == nullptr)
        return leaves;
    for (MUITexture* texture : GetMaterialTextures(material))
        AppendLeavesUsed(texture, leaves);
    std::vector<MUITextureFunction*> own;
    material->GetAllTexLeavesUsed(own);
    leaves.insert(leaves.end(), own.begin(), own.end());
    return SortedUnique(std::move(leaves));
}

std::vector<MUITexture*> GetTextureSubTextures(MUITexture* texture)
{
    std::vector<MUITexture*> textures;
    if (texture == nullptr)
        return textures;
    std::vector<MUITextureFunction*> used;
    texture->GetAllTexLeavesUsed(used);
    for (MUITextureFunction* leaf : used)
    {
        // Converted leaves are passed over here; GetConvertedLeafFunctions applies the opposite
        // test and picks up their functions instead.
        const auto* procedural = dynamic_cast<const MUITextureLeaf*>(leaf);
        if (procedural == nullptr || !procedural->IsProcedural())
            continue;
        AppendObjectTextures(procedural->GetFractal(), textures);
        AppendObjectTextures(procedural->GetDistortion(), textures);
        AppendObjectTextures(procedural->GetCoordinates(), textures);
    }
    return SortedUnique(std::move(textures));
}

std::vector<MUITextureFunction*> GetTextureTexLeaves(MUITexture* texture)
{
    std::vector<MUITextureFunction*> leaves;
    if (texture == nullptr)
        return leaves;
    for (MUITexture* sub : GetTextureSubTextures(texture))
        AppendLeavesUsed(sub, leaves);
    // The texture's own leaves are added separately, and a leaf used both here and in a
    // sub-texture is merged by the final sort.
    AppendLeavesUsed(texture, leaves);
    return SortedUnique(std::move(leaves));
}

std::vector<Function*> GetConvertedLeafFunctions(const std::vector<MUITextureFunction*>& leaves)
{
    std::vector<Function*> functions;
    for (MUITextureFunction* leaf : leaves)
        if (const auto* converted = dynamic_cast<const MUITextureLeaf*>(leaf);
            converted != nullptr && !converted->IsProcedural())
            if (Function* general = converted->GetGeneralFunction())
                functions.push_back(general);
    return SortedUnique(std::move(functions));
}

std::vector<Material*> IntersectPointerLists(const std::vector<Material*>& a, const std::vector<Material*>& b,
                                             bool unique)
{
    return Intersect(a, b, unique);
}

std::vector<MUITextureFunction*> IntersectPointerLists(const std::vector<MUITextureFunction*>& a,
                                                       const std::vector<MUITextureFunction*>& b, bool unique)
{
    return Intersect(a, b, unique);
}
