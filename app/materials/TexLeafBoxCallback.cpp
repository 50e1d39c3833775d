/*
 * Instantiates the leaf box callback template for the texture tree panel, whose full type is
 * included here.
 */
#include "materials/TexLeafBoxCallback.h"

#include "materials/MUITextureTreePanel.h"

template class LeafBoxCallback<MUITextureTreePanel>;
