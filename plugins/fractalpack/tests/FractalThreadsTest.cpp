// Fractal nodes evaluated in bands on several threads give what one block
// evaluation gives, bit for bit.

#include <cstring>

#include "FractalTestSupport.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/GradientNoise.h"

namespace
{
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}
} // namespace

TEST_P(EachNode, BandsOnSeveralThreadsEqualOneBlock)
{
    constexpr int nx = 256, ny = 256;
    node->SetSubPlug(0, new GradientNoise);
    PositionFunction position;
    ASSERT_TRUE(node->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(40.0));
    std::vector<FunContext> block;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            // Spacing grows down the block, so octave counts differ from band to band.
            block.push_back(Point(0.05 * x, 0.05 * y + 0.0004 * y * y, 0.1 * x * y / ny));
    BlockEvaluator evaluator(4);
    for (const int domain : {3, 2})
    {
        SetValue(*node, GetParam().inputDomain, domain);
        std::vector<double> alone(block.size()), banded(block.size());
        node->SIMDEval(alone.data(), block.data(), nx, ny);
        evaluator.Evaluate(*node, banded.data(), block.data(), nx, ny);
        EXPECT_TRUE(SameBits(alone, banded)) << "domain " << domain;
        std::vector<Vec4d> aloneV(block.size()), bandedV(block.size());
        node->SIMDEval(aloneV.data(), block.data(), nx, ny);
        evaluator.Evaluate(*node, bandedV.data(), block.data(), nx, ny);
        EXPECT_TRUE(SameBits(aloneV, bandedV)) << "domain " << domain;
    }
}
