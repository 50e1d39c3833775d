#pragma once

#include "edit/binding/ISubPlugHandler.h"
#include "edit/binding/SubPrimSelectBase.h"

#include "VornUI/VornBranchNode.h"

#include <memory>
#include <string>

class MUITreeBuilder;

// The branch of one sub-plug slot with the chooser list in its header: the
// list chooses what the slot holds, the children are the rows of the object
// plugged there.
class MUITreeSubPlugLBBranchNode : public VornBranchNode, public SubPrimSelectBase, public ISubPlugHandler
{
public:
    // Starts empty.
    MUITreeSubPlugLBBranchNode(VornTreeNode* tree, std::string title);
    ~MUITreeSubPlugLBBranchNode() override;

    void OnExpand() override;
    void OnCollapse() override;
    void OnSubPlugChanged() override;

    void SetSubPlugSlot(ParamObj* owner, int slot) override;
    void Connect(bool flushRetired) override;
    void Disconnect() override;
    void StoreValues() override;
    void Refresh(int index, bool* needsLayout) override;
    using VornBranchNode::Refresh;

    // Once, right after the slot is set.
    void CreateListBox();
    // The object whose rows the branch shows (null: none).
    void SetShownObject(ParamObj* object);

    ParamObj* GetShownObject() const { return shown; }
    MUITreeBuilder* GetBuilder() const { return builder.get(); }
    bool IsConnected() const { return connected; }

private:
    int CollapsedListTop();
    void RemoveChildren();

    bool connected = false;
    std::unique_ptr<MUITreeBuilder> builder;
    ParamObj* shown = nullptr;
    std::unique_ptr<VornListBox> headerListBox;
};
