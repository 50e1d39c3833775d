#pragma once

class Material;
class Plugged;
class RenderObject;

// Masked material layers on a render object: its material may be a chain
// of masked material layers, each showing its own material (slot 1) where
// its texture leaf's mask selects it over the material below (slot 0).

// The layer of the object's chain whose leaf (a texture leaf or a Scatterfall
// area) is the leaf; null when the chain has none (or for null arguments).
Material* FindMaskedMaterialLayer(RenderObject* object, const Plugged* leaf);
// When the object's material is a masked material layer: the layer and slot
// that hold the unmasked base material, and true. Otherwise false with
// (null, -1).
bool FindBaseMaterialSlot(RenderObject* object, Material*& layer, int& slot);
// The same search from a slot of a layer: false with (null, -1) when the
// layer is null or the slot holds no material.
bool FindBaseMaterialSlotFrom(Material* start, int startSlot, Material*& layer, int& slot);
