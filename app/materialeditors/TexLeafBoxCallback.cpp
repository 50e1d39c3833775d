/*
 * Instantiates the leaf list callback where the texture panel's full type is known.
 */
#include "materialeditors/TexLeafBoxCallback.h"

#include "materialeditors/MUITextureTreePanel.h"

template class LeafBoxCallback<MUITextureTreePanel>;
