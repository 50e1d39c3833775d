#pragma once

#include <string>

#include "NodeScratch.h"
#include "TypedNode.h"
#include "ValueOps.h"

// A type-generic node with one type-following input (slot 0) transformed in
// place, per point and per block alike, with no scratch. Self gives the
// rules as static functions:
//   Component(double)       -> double, for doubles and every vector and colour component
//   QuaternionRule(Quaternion&)
//   IntFromDouble(double)   -> int, the one-point int rule (reads the input as double)
//   IntFromInt(int)         -> int, the int block rule
// Text passes the input's text through unchanged.
template <class Self>
class UnaryNode : public TypedNode<Self>
{
public:
    using TypedNode<Self>::TypedNode;

    void Point(int& r, FunContext* c) { r = Self::IntFromDouble(ReadInput<double>(this->GetParam(0), c)); }
    template <class T>
    void Point(T& r, FunContext* c)
    {
        ReadInput(this->GetParam(0), c, r);
        Apply(r);
    }

    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        ReadInputBlock(this->GetParam(0), r, b, nx, ny);
        const int n = BlockCount(nx, ny);
        for (int i = 0; i < n; ++i)
            Apply(r[i]);
    }

    // Component-wise quaternion rule for nodes without their own.
    static void ComponentWise(Quaternion& q)
    {
        ForEachComponent(q, [](double& c) { c = Self::Component(c); });
    }

private:
    static void Apply(int& v) { v = Self::IntFromInt(v); }
    static void Apply(double& v) { v = Self::Component(v); }
    static void Apply(Quaternion& v) { Self::QuaternionRule(v); }
    static void Apply(std::string&) {}
    template <class T>
    static void Apply(T& v)
    {
        ForEachComponent(v, [](double& c) { c = Self::Component(c); });
    }
};
