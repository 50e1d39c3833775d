#pragma once

#include "materialeditors/LeafBoxCallback.h"

class MUIMaterialTreePanel;

// The material tree panel's leaf lists offer the world's leaf materials.
class MaterialLeafBoxCallback : public LeafBoxCallback<MUIMaterialTreePanel>
{
public:
    using LeafBoxCallback::LeafBoxCallback;
};

extern template class LeafBoxCallback<MUIMaterialTreePanel>;
