/*
 * Emits the explicit instantiation of the control group template for MUITextureTreePanel, whose
 * full type is included here.
 */
#include "materials/VornTextureControlGroup.h"

#include "materials/MUITextureTreePanel.h"

template class TreePanelControlGroup<MUITextureTreePanel>;
