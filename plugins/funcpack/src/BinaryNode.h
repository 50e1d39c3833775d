#pragma once

#include <string>
#include <type_traits>

#include "NodeScratch.h"
#include "TypedNode.h"
#include "ValueOps.h"

// A type-generic node combining two type-following inputs (slots 0 and 1):
// a = input 0, b = input 1, read per point with the getter of the requested
// type; per block input 0 lands in the result array, input 1 in one scratch
// block, and each point is combined in place. Self gives the rules:
//   IntRule(int a, int b) -> int
//   Component(double a, double b) -> double, for doubles and each vector and colour component
//   QuaternionRule(Quaternion& a, const Quaternion& b)
//   TextRule(std::string& a, const std::string& b), used when Self::TextReadsBoth;
//   otherwise the text is input 0's, and input 1 is not read.
template <class Self>
class BinaryNode : public TypedNode<Self>
{
public:
    using TypedNode<Self>::TypedNode;

    template <class T>
    void Point(T& r, FunContext* c)
    {
        ReadInput(this->GetParam(0), c, r);
        if (!ReadsSecond<T>())
            return;
        T b;
        ReadInput(this->GetParam(1), c, b);
        Apply(r, b);
    }

    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        if (!ReadsSecond<T>())
        {
            ReadInputBlock(this->GetParam(0), r, b, nx, ny);
            return;
        }
        Scratch<T> second(b, nx, ny);
        ReadInputBlock(this->GetParam(0), r, b, nx, ny);
        ReadInputBlock(this->GetParam(1), second.get(), b, nx, ny);
        const int n = BlockCount(nx, ny);
        for (int i = 0; i < n; ++i)
            Apply(r[i], second[i]);
    }

    static void Apply(int& a, int b) { a = Self::IntRule(a, b); }
    static void Apply(double& a, double b) { a = Self::Component(a, b); }
    static void Apply(Quaternion& a, const Quaternion& b) { Self::QuaternionRule(a, b); }
    static void Apply(std::string& a, const std::string& b) { Self::TextRule(a, b); }
    template <class T>
    static void Apply(T& a, const T& b)
    {
        ForEachComponentPair(a, b, [](double& x, double y) { x = Self::Component(x, y); });
    }

    // Component-wise quaternion rule for nodes without their own.
    static void ComponentWise(Quaternion& a, const Quaternion& b)
    {
        ForEachComponentPair(a, b, [](double& x, double y) { x = Self::Component(x, y); });
    }
    static void FirstText(std::string&, const std::string&) {}

protected:
    // The arithmetic, minimum and maximum nodes switch themselves off when
    // both inputs are driven by switched-off nodes, and on otherwise.
    void UpdateActivity(int index, FunContext* ctx)
    {
        Function::Update(index, ctx);
        const Param* a = this->GetParam(0);
        const Param* b = this->GetParam(1);
        const Function* fa = a ? a->GetFunction() : nullptr;
        const Function* fb = b ? b->GetFunction() : nullptr;
        this->SetActive(fa && fb && !fa->IsActive() && !fb->IsActive() ? 0 : 1);
    }

private:
    template <class T>
    static constexpr bool ReadsSecond()
    {
        return !std::is_same_v<T, std::string> || Self::TextReadsBoth;
    }
};
