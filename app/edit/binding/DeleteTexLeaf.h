#pragma once

class MUITextureFunction;

// Removes the texture leaf from every open editor, every material and
// texture tree and the core's list of texture leaves, then destroys it.
// False, with nothing deleted, when the edit mode (main window, edit-mode
// manager, edit-stow panel) is missing.
bool DeleteTexLeaf(MUITextureFunction* leaf);
