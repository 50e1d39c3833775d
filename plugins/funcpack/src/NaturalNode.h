#pragma once

#include "NodeScratch.h"
#include "TypedNode.h"

// A node that computes in one natural type N: Self implements Natural(N&, ctx)
// and NaturalBlock(N*, block, nx, ny), and ToType(const N&, T&) for the other
// types. Every other overload evaluates the natural one through the virtual
// table (a subclass may replace it) and converts; blocks convert through one
// scratch block of natural values.
template <class Self, class N, class Base = FuncNode>
class NaturalNode : public TypedNode<Self, Base>
{
public:
    using TypedNode<Self, Base>::TypedNode;

    void Point(N& r, FunContext* c) { Me().Natural(r, c); }
    template <class T>
    void Point(T& r, FunContext* c)
    {
        N v;
        this->Eval(v, c);
        Self::ToType(v, r);
    }

    void Block(N* r, FunContext* b, int nx, int ny) { Me().NaturalBlock(r, b, nx, ny); }
    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        Scratch<N> natural(b, nx, ny);
        this->SIMDEval(natural.get(), b, nx, ny);
        const int n = BlockCount(nx, ny);
        for (int i = 0; i < n; ++i)
            Self::ToType(natural[i], r[i]);
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};
