#pragma once

#include "BinaryNode.h"

// The frame of the minimum and maximum nodes. An input driven by a
// switched-off node is skipped and the other passes through unchanged, tested
// afresh once per point and once per block; otherwise the two combine by
// Self's rules (quaternions scaled to unit length afterwards, a zero-length
// result staying zero). The node shares the arithmetic nodes' activity rule.
template <class Self>
class MinMaxNode : public BinaryNode<Self>
{
public:
    static constexpr bool TextReadsBoth = true;

    MinMaxNode() : BinaryNode<Self>(Self::Identity, 2, Self::Inputs) {}

    void Update(int index, FunContext* ctx) override { this->UpdateActivity(index, ctx); }

    template <class T>
    void Point(T& r, FunContext* c)
    {
        if (const Param* only = PassingInput())
            ReadInput(only, c, r);
        else
            BinaryNode<Self>::Point(r, c);
    }

    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        if (const Param* only = PassingInput())
            ReadInputBlock(only, r, b, nx, ny);
        else
            BinaryNode<Self>::Block(r, b, nx, ny);
    }

    static void QuaternionRule(Quaternion& a, const Quaternion& b)
    {
        BinaryNode<Self>::ComponentWise(a, b);
        NormaliseOrKeepZero(a);
    }

private:
    static bool SwitchedOff(const Param* p)
    {
        const Function* f = p ? p->GetFunction() : nullptr;
        return f && !f->IsActive();
    }

    // The input that passes through alone, or null when both count.
    const Param* PassingInput() const
    {
        if (SwitchedOff(this->GetParam(0)))
            return this->GetParam(1);
        if (SwitchedOff(this->GetParam(1)))
            return this->GetParam(0);
        return nullptr;
    }
};
