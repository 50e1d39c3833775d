#pragma once

#include <array>
#include <cstdint>

class VornListBoxCallback;

// What the kick stands' lists offer: the blend types of material and
// texture trees, and the registry's fractal, distortion, coordinates and
// leaf material kinds. A blend type's item data is its code; a kind's item
// data is its factory (Plugin*).
struct BlendTypeChoice
{
    const char* name;
    unsigned material;
    unsigned texture;
    // Slope and Altitude have no meaning for the terrain's own texture.
    bool forTerrain;
};

const std::array<BlendTypeChoice, 9>& BlendTypeChoices();

inline void* BlendTypeData(unsigned type)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(type));
}

inline unsigned BlendTypeOfData(void* data)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(data));
}

// The table in its order; a texture list for the terrain leaves out the
// kinds that are not forTerrain.
void AppendBlendTypes(VornListBoxCallback& list, bool material, bool terrain);

// The first item from index from on whose item data is data; -1 when none.
int FindItemWithData(const VornListBoxCallback& list, const void* data, int from = 0);
// The first item from index from on whose factory makes objects of the id.
int FindFactoryItem(const VornListBoxCallback& list, unsigned id, int from = 0);

// Fills the fractal and distortion lists ("None" first) and the
// coordinates list from the registry, last factory first: functions whose
// usage flags say fractal, distortion, or coordinates for a texture leaf
// (forLeaf) or for a tree, only those fit for the terrain when terrain.
void FillPartLists(VornListBoxCallback& fractals, VornListBoxCallback& distortions,
                   VornListBoxCallback& coordinates, bool forLeaf, bool terrain);
// Fills the list with the material kinds that may stand as leaves of a
// material tree, in registry order.
void FillLeafMaterialKinds(VornListBoxCallback& list);
