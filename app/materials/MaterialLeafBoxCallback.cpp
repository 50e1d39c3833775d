/*
 * Instantiates the leaf box callback template for the material tree panel, whose full type is
 * included here.
 */
#include "materials/MaterialLeafBoxCallback.h"

#include "materials/MUIMaterialTreePanel.h"

template class LeafBoxCallback<MUIMaterialTreePanel>;
