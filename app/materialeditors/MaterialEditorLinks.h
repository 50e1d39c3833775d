#pragma once

class HelperObject;
class Material;
class MUITextureLeaf;
class ParamObj;
class RenderObject;

// Open material editors of a slot or of a render object's material, found
// through the watchers registered on the owner. Each brings the editors it
// finds forward and answers whether there was one.
bool FocusMaterialEditor(ParamObj* owner, int slot);
bool FocusRenderObjectMaterialEditor(RenderObject* object, MUITextureLeaf* leaf);

// Edit the material of a render object (with a leaf: its leaf-masked layer
// for the leaf) or of a slot: an open editor comes forward, else a new
// material editor is opened and bound. Nothing without edit mode.
void OpenRenderObjectMaterialEditor(RenderObject* object, MUITextureLeaf* leaf);
void OpenMaterialSlotEditor(ParamObj* owner, int slot, HelperObject* scatterfall);

// The lowest layer of the render object's chain of leaf-masked layers, even
// when nothing lies below it; null when its material is no layer.
Material* DeepestMaskedMaterialLayer(RenderObject* object);
