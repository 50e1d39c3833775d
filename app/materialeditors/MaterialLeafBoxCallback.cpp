/*
 * Holds the single instantiation that the header's extern template declaration relies on.
 */
#include "materialeditors/MaterialLeafBoxCallback.h"

#include "materialeditors/MUIMaterialTreePanel.h"

template class LeafBoxCallback<MUIMaterialTreePanel>;
