/*
 * Emits the explicit instantiation of the control group template for MUIMaterialTreePanel, whose
 * full type is included here.
 */
#include "materials/VornMaterialControlGroup.h"

#include "materials/MUIMaterialTreePanel.h"

template class TreePanelControlGroup<MUIMaterialTreePanel>;
