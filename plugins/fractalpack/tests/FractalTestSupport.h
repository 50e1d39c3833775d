#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FHeterofractal.h"
#include "FMonofractal.h"
#include "FMountainFrac.h"
#include "FMultifractal.h"
#include "FNewMultiFrac.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Noise.h"
#include "VornCore/Param.h"
#include "VornUtil/Converter.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

// ---- deterministic bases

// Answers At() for every dimension with the position padded by zeros.
class StubBasis : public Noise
{
public:
    explicit StubBasis(double avg = 0.0) : average(avg) {}

    unsigned ObjectID() const override { return 0x7E570001; }
    std::string TypeName() const override { return "Stub Basis"; }
    double Value1D(double x, FunContext*) const override { return At(Vec4d(x, 0.0, 0.0, 0.0), 1); }
    double Value2D(const Vec2d& p, FunContext*) const override { return At(Vec4d(p.x, p.y, 0.0, 0.0), 2); }
    double Value3D(const Vec3d& p, FunContext*) const override { return At(Vec4d(p.x, p.y, p.z, 0.0), 3); }
    double Value4D(const Vec4d& p, FunContext*) const override { return At(p, 4); }
    double Average() const override { return average; }

protected:
    virtual double At(const Vec4d& p, int dims) const = 0;

private:
    double average;
};

class ConstantBasis : public StubBasis
{
public:
    ConstantBasis(double v, double avg = 0.0) : StubBasis(avg), value(v) {}

protected:
    double At(const Vec4d&, int) const override { return value; }

private:
    double value;
};

// bias + the dot product of the gradient with the used components.
class LinearBasis : public StubBasis
{
public:
    LinearBasis(double b, const Vec4d& g) : bias(b), gradient(g) {}

protected:
    double At(const Vec4d& p, int) const override { return bias + (p % gradient); }

private:
    double bias;
    Vec4d gradient;
};

// Records every position and its dimension; answers the script's values in
// call order (0 once the script is used up).
class RecordingBasis : public StubBasis
{
public:
    explicit RecordingBasis(std::vector<double> values = {}, double avg = 0.0)
        : StubBasis(avg), script(std::move(values))
    {
    }

    mutable std::vector<Vec4d> positions;
    mutable std::vector<int> dims;

protected:
    double At(const Vec4d& p, int d) const override
    {
        const std::size_t call = positions.size();
        positions.push_back(p);
        dims.push_back(d);
        return call < script.size() ? script[call] : 0.0;
    }

private:
    std::vector<double> script;
};

// ---- driving functions

// The context's position, so a block gives every element its own position.
class PositionFunction : public Function
{
public:
    unsigned ObjectID() const override { return 0x7E570002; }
    std::string TypeName() const override { return "Position Source"; }
    void Eval(Vec4d& r, FunContext* ctx) override { r = Vec4d(ctx->position.x, ctx->position.y, ctx->position.z, 0.0); }
    void Eval(double& r, FunContext* ctx) override { r = ctx->position.x; }
};

// A fixed double.
class ValueFunction : public Function
{
public:
    explicit ValueFunction(double v) : value(v) {}
    unsigned ObjectID() const override { return 0x7E570003; }
    std::string TypeName() const override { return "Value Source"; }
    void Eval(double& r, FunContext*) override { r = value; }

    double value;
};

// ---- the five nodes

struct NodeKind
{
    const char* name;
    std::function<std::unique_ptr<FractalNode>()> make;
    int lacunarity;
    int fixedCount;
    int rotate;
    int inputDomain;
};

inline const std::vector<NodeKind>& AllNodeKinds()
{
    static const std::vector<NodeKind> kinds = {
        {"Monofractal", [] { return std::make_unique<FMonofractal>(); }, 7, 8, 9, 10},
        {"Heterofractal", [] { return std::make_unique<FHeterofractal>(); }, 8, 9, 10, 11},
        {"Multifractal", [] { return std::make_unique<FMultifractal>(); }, 10, 11, 12, 13},
        {"MountainFrac", [] { return std::make_unique<FMountainFrac>(); }, 9, 10, 11, 12},
        {"NewMultiFrac", [] { return std::make_unique<FNewMultiFrac>(); }, 9, 10, 11, 12},
    };
    return kinds;
}

inline std::string KindName(const ::testing::TestParamInfo<NodeKind>& info) { return info.param.name; }

// ---- parameter helpers

// Sets a parameter at the base context and reports the change to the node.
template <class T>
void SetValue(FractalNode& n, int index, const T& v)
{
    n.GetParam(index)->Set(v, GlobalCore()->BaseFunContext());
    n.Update(index, GlobalCore()->BaseFunContext());
}

// Largest Feature 1 and footprint 1 make the octave count equal "Detail".
inline void CountFromDetail(FractalNode& n, double detail)
{
    SetValue(n, FractalNode::LargestFeatureIndex, Vec4d(1.0));
    SetValue(n, FractalNode::DetailIndex, detail);
}

inline FunContext Point(double x, double y, double z, double dP = 1.0)
{
    FunContext c;
    c.position = Vec3d(x, y, z);
    c.dP = dP;
    return c;
}

// ---- fixtures

// A core without plug-ins; every test leaves its scratch stack balanced.
class FractalTest : public ::testing::Test
{
protected:
    void SetUp() override { core = VornInitialize(std::string()); }
    void TearDown() override
    {
        EXPECT_TRUE(core->GetMemStack().Balanced()) << "a Push was not popped";
        VornUninitialize(core);
    }

    FunContext* Base() { return core->BaseFunContext(); }

    // A row of contexts nx wide, positions step apart along x.
    static std::vector<FunContext> Row(int nx, double step, double dP = 1.0)
    {
        std::vector<FunContext> block(static_cast<std::size_t>(nx));
        for (int i = 0; i < nx; ++i)
            block[static_cast<std::size_t>(i)] = Point(0.3 + i * step, 0.7, 1.1, dP);
        return block;
    }

    Core* core = nullptr;
};

template <class Base>
class FractalKindTest : public Base, public ::testing::WithParamInterface<NodeKind>
{
};

class EachNode : public FractalKindTest<FractalTest>
{
protected:
    void SetUp() override
    {
        FractalTest::SetUp();
        node = GetParam().make();
    }
    void TearDown() override
    {
        node.reset();
        FractalTest::TearDown();
    }

    std::unique_ptr<FractalNode> node;
};

// ---- stored records

template <class T>
std::unique_ptr<Param> Stored(const T& v)
{
    return std::make_unique<SParam<T>>(nullptr, v);
}

// A parameter block as ParamObj stores it: version, count, then the records;
// a null entry is an empty slot.
inline std::string ParamBlock(unsigned version, const std::vector<std::unique_ptr<Param>>& records)
{
    std::ostringstream bytes;
    VornOutputStream out(bytes);
    out.Write32(version);
    out.Write32(static_cast<unsigned>(records.size()));
    for (const auto& p : records)
    {
        if (p)
        {
            p->Save(out);
        }
        else
        {
            out.Write32(ParamRecordTag);
            out.Write32(ParamEmptyType);
        }
    }
    return bytes.str();
}

inline int LoadBlock(FractalNode& node, const std::string& bytes)
{
    std::istringstream in(bytes);
    VornInputStream stream(in);
    return node.Load(stream);
}

// Spectral weight of octave i for roughness r.
inline double Weight(double r, int i)
{
    const double h = 1.0 / (0.8 * r + 0.2) - 1.0;
    return std::pow(std::exp(1.0) - 0.5, -i * h);
}

inline double FadeOf(double c) { return std::exp(c - 1.0) * 0.99 + 0.01; }

// ---- scripted runs

struct ScriptedRun
{
    double value;
    std::size_t octaves;   // basis evaluations
};

// One point evaluated with "Detail" as the octave count (faded below 1) and
// a basis answering the script octave by octave.
inline ScriptedRun RunScript(FractalNode& n, double detail, std::vector<double> script, double average = 0.0)
{
    auto* basis = new RecordingBasis(std::move(script), average);
    n.SetSubPlug(0, basis);
    CountFromDetail(n, detail);
    FunContext ctx = Point(0.3, 0.7, 1.1);
    double v = 0.0;
    n.Eval(v, &ctx);
    return {v, basis->positions.size()};
}

// Copies of the node's parameters at the given indices, as an old file
// would have stored them.
inline std::vector<std::unique_ptr<Param>> CopiesOf(const FractalNode& n, std::initializer_list<int> indices)
{
    std::vector<std::unique_ptr<Param>> records;
    for (const int i : indices)
        records.emplace_back(n.GetParam(i)->Copy(nullptr));
    return records;
}
