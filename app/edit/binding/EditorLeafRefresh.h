#pragma once

class Material;
class MUITextureFunction;
class VornMUIMaterialEdit;
class VornMUITextureEdit;

// Keeps open material and texture editors in step when leaves they share
// change. Each needs the main window, its edit-mode manager and the
// edit-stow panel; without them nothing happens.

// Every open material editor's tree panel hears that the leaf material changed.
void NotifyMaterialLeafChanged(Material* leaf);
// Every open texture editor's tree panel hears that the texture leaf changed.
void NotifyTextureLeafChanged(MUITextureFunction* leaf);
// Refreshes the other open editors that share a material, a leaf material or
// a texture leaf with the editor.
void RefreshEditorsSharingMaterial(VornMUIMaterialEdit* editor);
void RefreshEditorsSharingTexture(VornMUITextureEdit* editor);
