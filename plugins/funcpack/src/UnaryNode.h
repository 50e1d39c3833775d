#pragma once

#include <string>
#include <type_traits>

#include "NodeScratch.h"
#include "TypedNode.h"
#include "ValueOps.h"

// A type-generic node with one type-following input (slot 0) transformed in
// place, per point and per block alike, with no scratch. Self gives the
// rules as static functions:
//   Component(double)       -> double, for doubles and every vector and colour component
//   QuaternionRule(Quaternion&)
//   IntRule(IntSource)      -> int, with IntSource the type the int overloads read
//                              the input in (int, or double for nodes whose int
//                              result comes from the input's real value)
// Text passes the input's text through unchanged. Points and blocks read the
// input in the same type, so they agree whatever drives it.
template <class Self>
class UnaryNode : public TypedNode<Self>
{
public:
    using TypedNode<Self>::TypedNode;

    void Point(int& r, FunContext* c) { r = Self::IntRule(ReadInput<typename Self::IntSource>(this->GetParam(0), c)); }
    template <class T>
    void Point(T& r, FunContext* c)
    {
        ReadInput(this->GetParam(0), c, r);
        Apply(r);
    }

    void Block(int* r, FunContext* b, int nx, int ny)
    {
        const int n = BlockCount(nx, ny);
        if constexpr (std::is_same_v<typename Self::IntSource, int>)
        {
            ReadInputBlock(this->GetParam(0), r, b, nx, ny);
            for (int i = 0; i < n; ++i)
                r[i] = Self::IntRule(r[i]);
        }
        else
        {
            Scratch<double> values(b, nx, ny);
            ReadInputBlock(this->GetParam(0), values.get(), b, nx, ny);
            for (int i = 0; i < n; ++i)
                r[i] = Self::IntRule(values[i]);
        }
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
    static void Apply(double& v) { v = Self::Component(v); }
    static void Apply(Quaternion& v) { Self::QuaternionRule(v); }
    static void Apply(std::string&) {}
    template <class T>
    static void Apply(T& v)
    {
        ForEachComponent(v, [](double& c) { c = Self::Component(c); });
    }
};
