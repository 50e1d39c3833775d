#pragma once

#include "materialeditors/LeafBoxCallback.h"

class MUITextureTreePanel;

// The texture tree panel's leaf lists offer the world's texture leaves.
class TexLeafBoxCallback : public LeafBoxCallback<MUITextureTreePanel>
{
public:
    using LeafBoxCallback::LeafBoxCallback;
};

extern template class LeafBoxCallback<MUITextureTreePanel>;
