#pragma once

#include "BinaryNode.h"

// The frame of the four arithmetic nodes: two type-following inputs with the
// node's default, the activity rule on update, and a departure announced to
// dependants.
template <class Self>
class ArithmeticNode : public BinaryNode<Self>
{
public:
    ArithmeticNode() : BinaryNode<Self>(Self::Identity, 2, Self::Inputs) {}
    ~ArithmeticNode() override { this->AnnounceGoingAway(); }

    void Update(int index, FunContext* ctx) override { this->UpdateActivity(index, ctx); }
};
