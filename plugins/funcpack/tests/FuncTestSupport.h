#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ValueOps.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"

// A core without plug-ins; every test leaves its scratch stack balanced.
class FuncNodeTest : public ::testing::Test
{
protected:
    void SetUp() override { core = VornInitialize(std::string()); }
    void TearDown() override
    {
        EXPECT_TRUE(core->GetMemStack().Balanced()) << "a scratch push was not popped";
        VornUninitialize(core);
    }

    FunContext* Base() { return core->BaseFunContext(); }

    Core* core = nullptr;
};

// Gives input index the value v; a missing type-following input is first
// made with T's type, an existing one converts v into its own type.
template <class T>
Param* SetInput(ParamObj& node, int index, const T& v)
{
    if (!node.GetParam(index))
        node.CreateDefaultParameter(index, PTypeOf<T>);
    Param* p = node.GetParam(index);
    if (p)
        p->Set(v, GlobalCore()->BaseFunContext());
    return p;
}

template <class T>
T EvalAs(Function& f, FunContext* ctx = nullptr)
{
    T r{};
    f.Eval(r, ctx ? ctx : GlobalCore()->BaseFunContext());
    return r;
}

// A block of nx * ny copies of the base context, evaluated in type T.
template <class T>
std::vector<T> BlockAs(Function& f, int nx = 4, int ny = 3)
{
    std::vector<FunContext> block(static_cast<std::size_t>(nx * ny), *GlobalCore()->BaseFunContext());
    std::vector<T> r(block.size());
    f.SIMDEval(r.data(), block.data(), nx, ny);
    return r;
}

// Equal component by component, two not-a-numbers counting as equal.
inline bool SameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool Same(int a, int b) { return a == b; }
inline bool Same(double a, double b) { return SameNumber(a, b); }
inline bool Same(const std::string& a, const std::string& b) { return a == b; }
template <class T>
bool Same(const T& a, const T& b)
{
    for (int i = 0; i < Components<T>::count; ++i)
        if (!SameNumber(a[i], b[i]))
            return false;
    return true;
}

inline std::string Show(int v) { return std::to_string(v); }
inline std::string Show(double v) { return std::to_string(v); }
inline std::string Show(const std::string& v) { return '"' + v + '"'; }
template <class T>
std::string Show(const T& v)
{
    std::string s = "(";
    for (int i = 0; i < Components<T>::count; ++i)
        s += (i ? ", " : "") + std::to_string(v[i]);
    return s + ")";
}

// The node's value in type T at the base context, per point and in a block:
// both must be expected.
template <class T>
void ExpectPointAndBlock(Function& f, const T& expected)
{
    const T point = EvalAs<T>(f);
    EXPECT_TRUE(Same(expected, point)) << "point: expected " << Show(expected) << ", got " << Show(point);
    for (const T& v : BlockAs<T>(f))
        EXPECT_TRUE(Same(expected, v)) << "block: expected " << Show(expected) << ", got " << Show(v);
}
