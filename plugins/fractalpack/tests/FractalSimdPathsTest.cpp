// Every instruction-set path of the kernels gives every fractal node the
// same bits, per point and in blocks, in every input domain.

#include <cstring>
#include <memory>

#include "FractalTestSupport.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/SimdDispatch.h"

namespace
{
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

struct Evaluated
{
    std::vector<double> block;
    std::vector<Vec4d> vectors;
    std::vector<double> points;
};
} // namespace

TEST_P(EachNode, EveryKernelPathGivesTheSameBits)
{
    // Rows that are no multiple of any lane count, and a block of more than
    // one tile whose last tile is no multiple either.
    constexpr int nx = 61, ny = 19;
    const SimdPath startPath = SimdDispatch::Active();
    node->SetSubPlug(0, new GradientNoise);
    PositionFunction position;
    ASSERT_TRUE(node->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(3.0));
    SetValue(*node, FractalNode::DetailIndex, 2.5);
    std::vector<FunContext> block;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            block.push_back(Point(-7.3 + 0.021 * x, 4.1 + 0.03 * y, 0.7 * y - 0.013 * x, 0.002 + 0.0001 * x));
    block[17].evaluate = 0;
    for (const int domain : {1, 2, 3, 4})
    {
        SCOPED_TRACE(domain);
        SetValue(*node, GetParam().inputDomain, domain);
        std::vector<Evaluated> byPath;
        for (const SimdPath path : SimdDispatch::SupportedPaths())
        {
            ASSERT_TRUE(SimdDispatch::Use(path));
            Evaluated e{std::vector<double>(block.size()), std::vector<Vec4d>(block.size()), {}};
            node->SIMDEval(e.block.data(), block.data(), nx, ny);
            node->SIMDEval(e.vectors.data(), block.data(), nx, ny);
            for (int i = 0; i < nx * ny; i += 13)
            {
                double v = 0.0;
                node->Eval(v, &block[static_cast<std::size_t>(i)]);
                e.points.push_back(v);
            }
            byPath.push_back(std::move(e));
        }
        for (std::size_t p = 1; p < byPath.size(); ++p)
        {
            SCOPED_TRACE(SimdDispatch::Name(SimdDispatch::SupportedPaths()[p]));
            EXPECT_TRUE(SameBits(byPath[0].block, byPath[p].block));
            EXPECT_TRUE(SameBits(byPath[0].vectors, byPath[p].vectors));
            EXPECT_TRUE(SameBits(byPath[0].points, byPath[p].points));
        }
    }
    SimdDispatch::Use(startPath);
}

namespace
{
// A parameter driven by the context's position: a + b x + c y, then shifted.
class LinearSource : public Function
{
public:
    LinearSource(double a, double b, double c) : a(a), b(b), c(c) {}
    unsigned ObjectID() const override { return 0x7E570010; }
    std::string TypeName() const override { return "Linear Source"; }
    void Eval(double& r, FunContext* ctx) override { r = a + b * ctx->position.x + c * ctx->position.y + shift; }

    double a, b, c;
    double shift = 0.0;
};
} // namespace

// Neighbouring block elements with different octave counts (below one, whole,
// with a fraction) share vector lanes; each still gets its own point's bits,
// with stored and with driven roughness.
TEST_P(EachNode, BlockElementsWithTheirOwnCountsGetThePointBits)
{
    constexpr int nx = 23, ny = 3;
    const SimdPath startPath = SimdDispatch::Active();
    node->SetSubPlug(0, new GradientNoise);
    PositionFunction position;
    ASSERT_TRUE(node->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    SetValue(*node, GetParam().fixedCount, 1);
    core->SetFixedFootprint(1.0);
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(1.0));
    // Counts from 0.2 to about 9.8 across a row; the simpler multifractal
    // counts two fewer in blocks, so its points are given two fewer.
    const bool newMulti = std::string(GetParam().name) == "NewMultiFrac";
    LinearSource detail(newMulti ? 2.2 : 0.2, 0.97, 0.31);
    const double pointShift = newMulti ? -2.0 : 0.0;
    ASSERT_TRUE(node->GetParam(FractalNode::DetailIndex)->SetFunction(&detail));
    LinearSource roughness(0.35, 0.01, 0.2);
    std::vector<FunContext> block;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            block.push_back(Point(0.43 * x, y, 0.37 - 0.05 * x));
    block[8].evaluate = 0;
    for (const bool driven : {false, true})
    {
        SCOPED_TRACE(driven ? "driven roughness" : "stored roughness");
        if (driven)
        {
            ASSERT_TRUE(node->GetParam(FractalNode::RoughnessIndex)->SetFunction(&roughness));
        }
        for (const SimdPath path : SimdDispatch::SupportedPaths())
        {
            SCOPED_TRACE(SimdDispatch::Name(path));
            ASSERT_TRUE(SimdDispatch::Use(path));
            detail.shift = 0.0;
            std::vector<double> values(block.size());
            node->SIMDEval(values.data(), block.data(), nx, ny);
            detail.shift = pointShift;
            for (std::size_t e = 0; e < block.size(); ++e)
            {
                if (e == 8)
                    continue;
                double point = 0.0;
                node->Eval(point, &block[e]);
                EXPECT_EQ(0, std::memcmp(&point, &values[e], sizeof point)) << e << ": " << point << " " << values[e];
            }
        }
    }
    SimdDispatch::Use(startPath);
}

namespace
{
// The same vector for every element.
class VectorSource : public Function
{
public:
    explicit VectorSource(const Vec4d& v) : value(v) {}
    unsigned ObjectID() const override { return 0x7E570011; }
    std::string TypeName() const override { return "Vector Source"; }
    void Eval(Vec4d& r, FunContext*) override { r = value; }

    Vec4d value;
};
} // namespace

// Sizes and offsets that no function drives are read once for a block; the
// same values driven element by element give the same bits, with the count
// from the footprint and fixed, in every domain and on every path. (Every
// element is evaluated: a function gives zeros where one is not, and its
// neighbours' footprints see them.)
TEST_P(EachNode, StoredAndDrivenSizesGiveTheSameBits)
{
    constexpr int nx = 13, ny = 5;
    const SimdPath startPath = SimdDispatch::Active();
    node->SetSubPlug(0, new GradientNoise);
    PositionFunction position;
    ASSERT_TRUE(node->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    SetValue(*node, FractalNode::DetailIndex, 1.5);
    std::vector<FunContext> block;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            block.push_back(Point(1.3 + 0.05 * x, -0.6 + 0.04 * y, 0.2 + 0.01 * x * y, 0.003));
    FunContext* base = core->BaseFunContext();
    const int sizes[] = {FractalNode::LargestFeatureIndex, FractalNode::SmallestFeatureIndex, FractalNode::OffsetIndex};
    for (const int fixed : {0, 1})
    {
        SCOPED_TRACE(fixed ? "fixed count" : "count from the footprint");
        SetValue(*node, GetParam().fixedCount, fixed);
        for (const int domain : {1, 2, 3, 4})
        {
            SCOPED_TRACE(domain);
            SetValue(*node, GetParam().inputDomain, domain);
            node->GetParam(FractalNode::LargestFeatureIndex)->Set(Vec4d(0.8, 1.7, 0.05, 1.0), base);
            node->GetParam(FractalNode::SmallestFeatureIndex)->Set(Vec4d(0.002, 0.0, 0.3, 0.01), base);
            node->GetParam(FractalNode::OffsetIndex)->Set(Vec4d(0.25, -3.5, 7.0, -0.125), base);
            std::vector<std::unique_ptr<VectorSource>> sources;
            for (const int i : sizes)
                sources.push_back(std::make_unique<VectorSource>(node->GetParam(i)->GetVec4d(base)));
            for (const SimdPath path : SimdDispatch::SupportedPaths())
            {
                SCOPED_TRACE(SimdDispatch::Name(path));
                ASSERT_TRUE(SimdDispatch::Use(path));
                Evaluated stored{std::vector<double>(block.size()), std::vector<Vec4d>(block.size()), {}};
                Evaluated driven = stored;
                node->SIMDEval(stored.block.data(), block.data(), nx, ny);
                node->SIMDEval(stored.vectors.data(), block.data(), nx, ny);
                for (std::size_t k = 0; k < sources.size(); ++k)
                    ASSERT_TRUE(node->GetParam(sizes[k])->SetFunction(sources[k].get()));
                node->SIMDEval(driven.block.data(), block.data(), nx, ny);
                node->SIMDEval(driven.vectors.data(), block.data(), nx, ny);
                for (const int i : sizes)
                    node->GetParam(i)->SetFunction(nullptr);
                EXPECT_TRUE(SameBits(stored.block, driven.block));
                EXPECT_TRUE(SameBits(stored.vectors, driven.vectors));
                EXPECT_NE(0.0, stored.block[0]);
            }
        }
    }
    SimdDispatch::Use(startPath);
}
