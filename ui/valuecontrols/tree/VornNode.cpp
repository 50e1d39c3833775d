/*
 * The base of the tree's nodes, which finds the root by asking parent after parent and, on
 * destruction, has the root it registered with forget it.
 */
#include "VornUI/VornNode.h"

#include "VornUI/VornTreeRootNode.h"

VornNode::~VornNode()
{
    if (registeredWith != nullptr)
        registeredWith->Forget(this);
}

bool VornNode::GetNodeFromPoint(VornNode*& out, int, int)
{
    out = this;
    return true;
}

VornTreeRootNode* VornNode::GetRoot()
{
    // A node without a parent has no root, so callers must expect null.
    return parent == nullptr ? nullptr : parent->GetRoot();
}
