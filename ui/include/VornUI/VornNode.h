#pragma once

class VornMUIControl;
class VornTreeRootNode;

// Root of the nodes of a tree of controls. Nodes are plain objects: the
// visible part is the row controls they place. Every node but the root gets
// its id from the root it registers with.
class VornNode
{
public:
    VornNode() = default;
    VornNode(const VornNode&) = delete;
    VornNode& operator=(const VornNode&) = delete;
    // Leaves the root's node list, so look-ups never reach a deleted node.
    virtual ~VornNode();

    // The node under (x, y), in the node's own coordinates; always answers.
    virtual bool GetNodeFromPoint(VornNode*& out, int x, int y);
    virtual void SetVisible(bool flag) { visible = flag; }
    virtual VornTreeRootNode* GetRoot();
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual int GetAllignmentPoint() = 0;
    virtual void SetDisplay(int left, int top, int right, int bottom) = 0;
    virtual VornMUIControl* GetVornMUIControl() = 0;
    virtual void Refresh() = 0;

    int GetNodeID() const { return nodeId; }
    void SetNodeID(int id) { nodeId = id; }
    VornNode* GetParent() const { return parent; }
    void SetParent(VornNode* node) { parent = node; }
    bool IsVisible() const { return visible; }

private:
    friend class VornTreeRootNode;

    int nodeId = -1;
    VornNode* parent = nullptr;
    bool visible = false;
    // The root this node registered with; it forgets the node on deletion.
    VornTreeRootNode* registeredWith = nullptr;
};
