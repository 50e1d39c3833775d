// The random choices of fractal and basis types take one draw each and pick
// by fixed bounds. Each case replays the draw a seed gives and checks the
// choice against the bounds, so a moved bound or two swapped choices show.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "VornCore/CoreRandom.h"
#include "random/RandomBasis.h"

namespace
{
using Bounds = std::vector<std::pair<double, unsigned>>;

constexpr double Rest = 2.0;
constexpr int SeedsTried = 3000;

unsigned Expected(const Bounds& bounds, double r)
{
    for (const auto& [below, type] : bounds)
        if (r < below)
            return type;
    return bounds.back().second;
}

// Every seed's choice matches its replayed draw, and every choice is met.
void CheckChoices(const std::string& what, const Bounds& bounds, const std::function<unsigned()>& pick)
{
    std::map<unsigned, int> met;
    for (long seed = 1; seed <= SeedsTried; ++seed)
    {
        vornsrand48(seed);
        const double r = vorndrand48();
        vornsrand48(seed);
        const unsigned chosen = pick();
        ASSERT_EQ(chosen, Expected(bounds, r)) << what << ", seed " << seed << ", draw " << r;
        ++met[chosen];
    }
    for (const auto& bound : bounds)
        EXPECT_GT(met[bound.second], 0) << what << std::hex << ": never chose " << bound.second;
}
} // namespace

TEST(RandomBasis, FractalTypeFollowsItsBounds)
{
    const Bounds bounds = {{0.3, 0x18001F}, {0.55, 0x18001E}, {0.8, 0x180001}, {0.9, 0x180005}, {Rest, 0x180009}};
    CheckChoices("fractal", bounds, PickFractalType);
}

TEST(RandomBasis, BasisTypeFollowsTheBoundsOfEachMode)
{
    const Bounds leafFractals = {{0.2, 0x60002}, {0.4, 0x6000C}, {0.6, 0x6000D}, {0.8, 0x60003},
                                 {0.9, 0x60010}, {0.95, 0x60009}, {Rest, 0x6000A}};
    const Bounds distortions = {{0.5, 0x60002}, {Rest, 0x60003}};
    const Bounds insideCompound = {{0.4, 0x60002}, {0.8, 0x60003}, {0.9, 0x60009}, {Rest, 0x6000A}};
    const Bounds drivers = {{0.25, 0x60002}, {0.5, 0x6000C}, {0.7, 0x60010}, {0.85, 0x60009}, {Rest, 0x6000A}};
    const Bounds simple = {{0.25, 0x60002}, {0.5, 0x6000C}, {0.75, 0x6000D}, {Rest, 0x60003}};
    const std::pair<int, const Bounds*> modes[] = {{0, &leafFractals}, {1, &distortions},   {2, &insideCompound},
                                                   {3, &drivers},      {4, &distortions},   {5, &simple},
                                                   {-1, &simple},      {9, &simple}};
    for (const auto& [mode, bounds] : modes)
        CheckChoices("mode " + std::to_string(mode), *bounds, [m = mode] { return PickBasisType(m); });
}
