/*
 * Emits the explicit instantiation of the shared control group template for MUITextureTreePanel,
 * whose full type is included here.
 */
#include "materialeditors/VornTextureControlGroup.h"

#include "materialeditors/MUITextureTreePanel.h"

template class TreePanelControlGroup<MUITextureTreePanel>;
