/*
 * Ties the shared tree panel control group to the texture tree panel, which needs only a forward
 * declaration here. The extern template leaves the non-inline members to one explicit
 * instantiation elsewhere.
 */
#pragma once

#include "materialeditors/TreePanelControlGroup.h"

class MUITextureTreePanel;

// The texture tree panel's control group.
class VornTextureControlGroup : public TreePanelControlGroup<MUITextureTreePanel>
{
public:
    using TreePanelControlGroup::TreePanelControlGroup;
};

extern template class TreePanelControlGroup<MUITextureTreePanel>;
