#pragma once

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ValueOps.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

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
inline std::string Show(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}
inline std::string Show(const std::string& v) { return '"' + v + '"'; }
template <class T>
std::string Show(const T& v)
{
    std::string s = "(";
    for (int i = 0; i < Components<T>::count; ++i)
        s += (i ? ", " : "") + Show(v[i]);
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

// A fresh node of two inputs given a and b, expected to answer expected.
template <class Node, class T>
void ExpectCombination(const T& a, const T& b, const T& expected)
{
    Node n;
    SetInput(n, 0, a);
    SetInput(n, 1, b);
    ExpectPointAndBlock(n, expected);
}

// The same within a tolerance per component, for results of rounded arithmetic.
template <class T>
void ExpectPointAndBlockNear(Function& f, const T& expected, double tolerance)
{
    std::vector<T> results = BlockAs<T>(f);
    results.push_back(EvalAs<T>(f));
    for (const T& v : results)
        for (int i = 0; i < Components<T>::count; ++i)
            EXPECT_NEAR(expected[i], v[i], tolerance) << "component " << i << " of " << Show(v);
}

// A driving node for tests: a value that varies with the position of the
// point, different in every component, in each of the nine types.
class RampSource : public Function
{
public:
    explicit RampSource(double offset = 0.0) : offset(offset) {}

    void Eval(std::string& r, FunContext* c) override { r = "t" + std::to_string(Index(c)); }
    void Eval(ColorA& r, FunContext* c) override { r = ColorA(At(c, 0), At(c, 1), At(c, 2), At(c, 3)); }
    void Eval(Color& r, FunContext* c) override { r = Color(At(c, 0), At(c, 1), At(c, 2)); }
    void Eval(Quaternion& r, FunContext* c) override { r = Quaternion(At(c, 0), At(c, 1), At(c, 2), At(c, 3)); }
    void Eval(Vec4d& r, FunContext* c) override { r = Vec4d(At(c, 0), At(c, 1), At(c, 2), At(c, 3)); }
    void Eval(Vec3d& r, FunContext* c) override { r = Vec3d(At(c, 0), At(c, 1), At(c, 2)); }
    void Eval(Vec2d& r, FunContext* c) override { r = Vec2d(At(c, 0), At(c, 1)); }
    void Eval(double& r, FunContext* c) override { r = At(c, 0); }
    void Eval(int& r, FunContext* c) override { r = static_cast<int>(std::floor(At(c, 0) * 7.0)); }

    void SetActiveFlag(int a) { active = a; }

private:
    int Index(const FunContext* c) const { return static_cast<int>(c->position.x * 10.0 + c->position.y * 100.0); }
    double At(const FunContext* c, int component) const
    {
        return offset + std::sin(c->position.x * (1.3 + component) + c->position.y * 0.7 * (component + 1)) * 2.5;
    }

    double offset;
};

// The node's parameter record.
inline std::string SavedRecord(Function& f)
{
    std::ostringstream bytes;
    VornOutputStream out(bytes);
    EXPECT_TRUE(f.Save(out));
    return bytes.str();
}

// Loads a parameter record into the node; its answer.
inline int LoadRecord(Function& f, const std::string& record)
{
    std::istringstream bytes(record);
    VornInputStream in(bytes);
    return f.Load(in);
}
