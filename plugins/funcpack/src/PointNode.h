#pragma once

#include "TypedNode.h"
#include "VornUtil/Converter.h"

// A node evaluated per point in one natural type N (Self implements
// Natural(N&, ctx)); every other type converts the natural value through
// Converter, and blocks are the core's default: each point evaluated on its
// own, all zeros where a point is not to be evaluated.
template <class Self, class N, class Base = FuncNode>
class PointNode : public TypedNode<Self, Base>
{
public:
    using TypedNode<Self, Base>::TypedNode;

    void Point(N& r, FunContext* c) { static_cast<Self&>(*this).Natural(r, c); }
    template <class T>
    void Point(T& r, FunContext* c)
    {
        N v;
        this->Eval(v, c);
        r = T{};
        Converter::convert(v, r);
    }

    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        Function::SIMDEval(r, b, nx, ny);
    }
};
