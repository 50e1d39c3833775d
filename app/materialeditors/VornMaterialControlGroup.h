/*
 * Ties the shared tree panel control group to the material tree panel, which needs only a forward
 * declaration here. The extern template leaves the non-inline members to one explicit
 * instantiation elsewhere.
 */
#pragma once

#include "materialeditors/TreePanelControlGroup.h"

class MUIMaterialTreePanel;

// The material tree panel's control group.
class VornMaterialControlGroup : public TreePanelControlGroup<MUIMaterialTreePanel>
{
public:
    using TreePanelControlGroup::TreePanelControlGroup;
};

extern template class TreePanelControlGroup<MUIMaterialTreePanel>;
