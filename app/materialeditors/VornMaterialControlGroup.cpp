/*
 * Emits the explicit instantiation of the shared control group template for MUIMaterialTreePanel,
 * whose full type is included here.
 */
#include "materialeditors/VornMaterialControlGroup.h"

#include "materialeditors/MUIMaterialTreePanel.h"

template class TreePanelControlGroup<MUIMaterialTreePanel>;
