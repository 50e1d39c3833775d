#pragma once

#include "NaturalNode.h"
#include "VornUtil/Converter.h"

// A single-type node of natural type double. The other types follow the
// conversion table every double node shares: int truncated toward zero,
// vectors and colours (v, v, ...), ColorA alpha 1, Quaternion (0, 0, 0, v),
// text with six decimals.
template <class Self, class Base = FuncNode>
class DoubleNode : public NaturalNode<Self, double, Base>
{
public:
    using NaturalNode<Self, double, Base>::NaturalNode;

    template <class T>
    static void ToType(double v, T& r)
    {
        Converter::convert(v, r);
    }
};
