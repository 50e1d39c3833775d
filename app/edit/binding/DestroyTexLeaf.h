#pragma once

class MUITextureFunction;

// Takes the leaf out of the core's list of texture leaves and destroys it;
// through the core's deletion when it is a world object, so every slot
// still naming it (leaf masks, blends) is emptied.
void DestroyTexLeaf(MUITextureFunction* leaf);
