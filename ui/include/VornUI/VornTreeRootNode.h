#pragma once

#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornTreeNode.h"
#include "VornUtil/Color.h"

#include <vector>

class AssetManager;
class VornMainMUITreeControl;
class VornMUITreeRootControl;

// Root of a tree of controls: numbers every node, hosts the top-level rows
// in its root control, lines them up on a stored alignment (moved right as
// far as the longest top-level label needs, so no label is cut) and keeps
// the tab order of the visible rows.
class VornTreeRootNode : public VornTreeNode
{
public:
    // The colour is not kept: the tree's colours come from its panel.
    VornTreeRootNode(int alignment, Color colour, AssetManager* assets);
    ~VornTreeRootNode() override;

    bool GetNodeFromPoint(VornNode*& out, int x, int y) override;
    VornTreeRootNode* GetRoot() override { return this; }
    int GetWidth() override;
    int GetAllignmentPoint() override { return Column(); }
    void SetDisplay(int left, int top, int right, int bottom) override;
    VornMUIControl* GetVornMUIControl() override;
    // The full relayout: places every row, re-applies the scroll position
    // and rebuilds the tab order.
    void Refresh() override;

    bool Register(VornNode* node);
    bool Deregister(VornNode* node);
    const std::vector<VornNode*>& GetNodeList() const { return nodes; }
    VornNode* GetNodeFromVornControlID(int id) const;
    void SetTreeControl(VornMainMUITreeControl* panel);
    VornMainMUITreeControl* GetTreeControl() const { return treeControl; }
    AssetManager* GetAssetManager() const { return assets; }
    void ResetAllign(int value) { alignment = value; }
    int GetRealTreeAllign();
    int GetRealTreeWidth();
    int GetRealTreeHeight();
    Color GetBackgroundCol() const;
    Color GetLineCol() const;
    VornTabbingMachine* GetTabbingMachine() { return &tabOrder; }
    // The root control's rectangle inside the panel.
    void SetWindowRect(int left, int top, int right, int bottom);

    static void ApplyTabbingMachineToNode(VornNode* node, VornTabbingMachine* machine);

private:
    friend class VornNode;
    void Forget(VornNode* node);
    // Where the rows line up: the stored alignment, or further right when a
    // top-level label is longer.
    int Column();

    VornTabbingMachine tabOrder;
    std::vector<VornNode*> nodes;
    int nextId = 1;
    VornMUITreeRootControl* rootControl = nullptr;
    int alignment;
    int windowLeft = 0;
    int windowRight = 0;
    int windowTop = 0;
    int windowBottom = 0;
    AssetManager* assets;
    VornMainMUITreeControl* treeControl = nullptr;
};
