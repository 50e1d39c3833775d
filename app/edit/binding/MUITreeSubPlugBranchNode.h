#pragma once

#include "edit/binding/ISubPlugHandler.h"
#include "edit/binding/MUITreeParamObjBranchNode.h"

#include <string>

// The branch of one sub-plug slot whose children are the rows of the
// object plugged there.
class MUITreeSubPlugBranchNode : public MUITreeParamObjBranchNode, public ISubPlugHandler
{
public:
    MUITreeSubPlugBranchNode(VornTreeNode* tree, std::string title);

    void SetSubPlugSlot(ParamObj* owner, int slot) override;
    void Connect(bool flushRetired) override;
    void Disconnect() override;
    void StoreValues() override;
    void Refresh(int index, bool* needsLayout) override;
    using MUITreeParamObjBranchNode::Refresh;

    bool IsConnected() const { return connected; }

private:
    bool connected = false;
};
