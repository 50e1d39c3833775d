#pragma once

#include <vector>

class Function;
class Material;
class MUIMaterial;
class MUITexture;
class MUITextureFunction;
class ParamObj;

// What material and texture trees use. Every list is sorted by pointer and
// without duplicates, for membership and intersection tests; a null
// argument gives an empty list.

// The tree's non-empty leaf-material slots.
std::vector<Material*> GetLeafMaterials(MUIMaterial* material);
// The textures driving parameters of the object.
std::vector<MUITexture*> GetObjectTextures(ParamObj* object);
// The textures driving parameters of the tree's leaf materials.
std::vector<MUITexture*> GetMaterialTextures(MUIMaterial* material);
// The texture leaves the tree uses: its own and those of its textures (not
// of textures nested inside those).
std::vector<MUITextureFunction*> GetMaterialTexLeaves(MUIMaterial* material);
// The textures driving the fractal, distortion and coordinates of the
// texture's procedural leaves; one level only.
std::vector<MUITexture*> GetTextureSubTextures(MUITexture* texture);
// The texture leaves the texture uses, with those of its sub-textures.
std::vector<MUITextureFunction*> GetTextureTexLeaves(MUITexture* texture);
// The functions the converted leaves among leaves are made of; a copy of a
// tree gives each converted leaf a world copy of its own.
std::vector<Function*> GetConvertedLeafFunctions(const std::vector<MUITextureFunction*>& leaves);

// The elements of a, in a's order, that also occur in b; with unique only
// the first occurrence of each element of a counts.
std::vector<Material*> IntersectPointerLists(const std::vector<Material*>& a, const std::vector<Material*>& b,
                                             bool unique);
std::vector<MUITextureFunction*> IntersectPointerLists(const std::vector<MUITextureFunction*>& a,
                                                       const std::vector<MUITextureFunction*>& b, bool unique);
