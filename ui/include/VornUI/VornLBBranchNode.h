#pragma once

#include "VornUI/LBDisplayCallback.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornLBBranchNodeCG.h"

#include <string>

class VornListBox;

// A branch whose header carries a list box right of its toggle: the branch
// stands for one choice among several and its rows edit the chosen one.
// The program derives from it: it fills the list in UpDateData, reacts to a
// pick in OnItemSelected and finishes its set-up in OnStartUp.
class VornLBBranchNode : public VornBranchNode, public LBDisplayCallback
{
public:
    VornLBBranchNode(VornTreeNode* tree, std::string title);
    ~VornLBBranchNode() override;

    // Once, after the node is in its tree and before it is expanded or
    // collapsed.
    void DoStartSequence();
    void OnExpand() override;
    void OnCollapse() override;
    void UpDateData(VornListBox*) override {}
    VornListBox* GetListBox() const { return listBox; }

private:
    VornLBBranchNodeCG nodeGroup;
    VornListBox* listBox = nullptr;
};
