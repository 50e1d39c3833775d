// The longest chain of fractals driving one another that a planet may hold
// evaluates on one thread and in bands on several, without running out of
// stack.

#include <cmath>

#include "FractalTestSupport.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/GradientNoise.h"

TEST_F(FractalTest, TheLongestAllowedChainOfFractalsEvaluates)
{
    std::vector<std::unique_ptr<FMountainFrac>> chain;
    for (int i = 0; i < Param::MaxDrivingChain; ++i)
    {
        chain.push_back(std::make_unique<FMountainFrac>());
        chain.back()->SetSubPlug(0, new GradientNoise);
        // Two octaves keep the test short; the depth is what counts.
        SetValue(*chain.back(), FractalNode::LargestFeatureIndex, Vec4d(4.0));
        SetValue(*chain.back(), FractalNode::SmallestFeatureIndex, Vec4d(1.0));
    }
    PositionFunction position;
    // The chain's own bottom is the position: one function less.
    chain.pop_back();
    ASSERT_TRUE(chain.back()->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    for (std::size_t i = chain.size() - 1; i > 0; --i)
        ASSERT_TRUE(chain[i - 1]->GetParam(FractalNode::PositionIndex)->SetFunction(chain[i].get())) << i;
    FMountainFrac beyond;
    EXPECT_FALSE(beyond.GetParam(FractalNode::PositionIndex)->SetFunction(chain.front().get()));

    constexpr int nx = 64, ny = 64;
    std::vector<FunContext> block;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            block.push_back(Point(0.5 * x, 0.5 * y, 0.25, 0.5));
    std::vector<double> alone(block.size()), banded(block.size());
    chain.front()->SIMDEval(alone.data(), block.data(), nx, ny);
    BlockEvaluator evaluator(4);
    evaluator.Evaluate(*chain.front(), banded.data(), block.data(), nx, ny);
    double one = 0.0;
    chain.front()->Eval(one, &block[0]);
    EXPECT_TRUE(std::isfinite(one));
    for (std::size_t i = 0; i < block.size(); ++i)
        ASSERT_TRUE(std::isfinite(alone[i]) && std::isfinite(banded[i])) << i;
}
