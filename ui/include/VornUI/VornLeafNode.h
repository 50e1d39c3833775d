#pragma once

#include "VornUI/VornNode.h"

#include <cstdint>

// Place of a leaf among its siblings.
enum POSITION : std::int32_t
{
    POS_FIRST = 0,
    POS_MIDDLE = 1,
    POS_LAST = 2
};

// A node that sits in a tree node's list: a row or a branch.
class VornLeafNode : public VornNode
{
public:
    virtual void SetPosition(POSITION mark) { position = mark; }
    POSITION GetPosition() const { return position; }
    bool OnTree() const { return onTree; }
    void SetOnTree(bool flag) { onTree = flag; }

private:
    POSITION position = POS_FIRST;
    bool onTree = false;
};
