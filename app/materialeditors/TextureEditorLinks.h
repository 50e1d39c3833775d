#pragma once

class MUITextureLeaf;
class Param;

// Open texture editors of a parameter (of a leaf's mask on it, with a
// leaf), found through the viewers of the parameter's owner. Both answer
// whether there was one.
bool FocusTextureEditor(Param* param, MUITextureLeaf* leaf);
bool CloseTextureEditor(Param* param, MUITextureLeaf* leaf);
// Brings forward the texture editor open on the parameter, or opens one
// with the flags (which only ever turn a flag on) and binds it. False
// without the edit mode or a parameter.
bool OpenTextureEditor(Param* param, MUITextureLeaf* leaf, bool terrain, bool terrainPreview);
// Editing of the planet's terrain height (the planet body's parameter 1),
// for a leaf's mask when one is given. Without a leaf a plain function
// there goes to the function graph editor; otherwise the texture editor,
// whose previews show their altitude range. False without the edit mode
// or a planet.
bool OpenLandTextureEditor(MUITextureLeaf* leaf);
// Gives the parameter a new, empty texture tree of its kind (a colour
// tree for a colour parameter). False without a core or a parameter.
bool PutNewTexture(Param* param);
