// What the five fractal nodes do alike, checked on each of them.

#include "FractalTestSupport.h"
#include "VornCore/GradientNoise.h"

namespace
{
// Cosine and sine of one radian, cut after nine decimals. The rotation checks allow only 1e-12, so
// the digits matter: the full cosine differs from this value by about 9e-10, and using it here
// would make those checks fail.
constexpr double C = 0.540302305;
constexpr double S = 0.841470984;
// The default lacunarity, about 2.2183. One test compares it with the parameter by exact equality,
// so it has to be computed, not typed in as a rounded decimal.
const double L = std::exp(1.0) - 0.5;

// Hands the recorder to the node and returns a plain pointer for reading what was recorded. The
// tests never delete it, and they read it only while it is still the node's plugged basis.
RecordingBasis* AttachRecorder(FractalNode& n, std::vector<double> script = {})
{
    auto* basis = new RecordingBasis(std::move(script));
    n.SetSubPlug(0, basis);
    return basis;
}

// Compares only the leading components, so a test in a lower input domain says nothing about what
// the node leaves in the rest.
void ExpectNear(const Vec4d& expected, const Vec4d& actual, int components)
{
    for (int k = 0; k < components; ++k)
        EXPECT_NEAR(expected[k], actual[k], 1e-12) << "component " << k;
}
} // namespace

TEST_P(EachNode, StartsWithItsIdentityAndPositionParameters)
{
    EXPECT_EQ("Fractals", node->Category());
    EXPECT_EQ(92, node->UsageFlags());
    EXPECT_EQ(1, node->FileBased());
    EXPECT_EQ(OT_FUNCTION, node->ObjectType());
    EXPECT_EQ(0u, node->ObjectTypeFamily());
    EXPECT_EQ(node->TypeName(), node->Name());
    EXPECT_EQ(0, node->FixedOctaveCount());
    EXPECT_EQ(3, node->InputDomain());
    ASSERT_EQ(1, node->NumSubPlugs());
    EXPECT_EQ("Basis Function", node->GetSubPlugName(0));
    EXPECT_EQ(nullptr, node->GetSubPlug(0));

    // The four position parameters come first in all the nodes, so one table with fixed indices
    // serves every kind. The two feature sizes may not go below zero, while Position and Offset
    // may.
    struct Expected
    {
        const char* name;
        double value;
        int simple;
        double minimum;
    } const positions[4] = {
        {"Position", 0.0, 1, -1e50}, {"Largest Feature", 1000.0, 1, 0.0},
        {"Smallest Feature", 0.0, 0, 0.0}, {"Offset", 0.0, 0, -1e50}};
    for (int i = 0; i < 4; ++i)
    {
        // The cast succeeds only while the parameter is typed Vec3d, which is the type for the
        // default input domain 3. In another domain the same index holds a double, Vec2d or Vec4d
        // parameter.
        const auto* p = dynamic_cast<const SParam<Vec3d>*>(node->GetParam(i));
        ASSERT_NE(nullptr, p) << i;
        EXPECT_EQ(positions[i].name, p->GetName());
        EXPECT_EQ(Vec3d(positions[i].value), p->Value());
        EXPECT_EQ(positions[i].simple, p->IsBasic());
        EXPECT_EQ(1, p->IsScatterfall());
        EXPECT_EQ(WIDGET_ASK_PARAM, p->GetWidget());
        EXPECT_EQ(Vec3d(positions[i].minimum), p->minimum) << i;
        EXPECT_EQ(Vec3d(1e50), p->maximum) << i;
    }

    // Behind the first four the nodes differ in length, so this index comes from the test's own
    // parameter. GetParam() without an argument belongs to the test framework; node->GetParam(i)
    // belongs to the node.
    const auto* domain = dynamic_cast<const SParam<int>*>(node->GetParam(GetParam().inputDomain));
    ASSERT_NE(nullptr, domain);
    EXPECT_EQ("Input domain", domain->GetName());
    EXPECT_EQ(3, domain->Value());
    EXPECT_EQ(1, domain->minimum);
    EXPECT_EQ(4, domain->maximum);
    EXPECT_EQ(WIDGET_SLIDER, domain->GetWidget());
    EXPECT_EQ(WIDGET_CHECKBOX, node->GetParam(GetParam().fixedCount)->GetWidget());
    EXPECT_EQ(WIDGET_CHECKBOX, node->GetParam(GetParam().rotate)->GetWidget());
    double lo = 0.0, hi = 0.0;
    node->GetParam(GetParam().lacunarity)->GetRange(lo, hi);
    EXPECT_EQ(1.1, lo);
    EXPECT_EQ(1000.0, hi);
    EXPECT_EQ(L, node->GetParam(GetParam().lacunarity)->GetDouble(Base()));
}

TEST_P(EachNode, AcceptsOneBasisPairWhateverTheSlot)
{
    for (const int slot : {0, 3})
    {
        // The node has a single slot, yet slot 3 gets the same answer as slot 0: the accepted pair
        // does not depend on the slot number.
        std::vector<OTYPEFamilyPair> accepted;
        node->SubPlugType(slot, accepted);
        ASSERT_EQ(1u, accepted.size());
        EXPECT_EQ(OTYPEFamilyPair(OT_BASIS, 0), accepted[0]);
    }
}

TEST_P(EachNode, GivesZeroEverywhereWithoutBasis)
{
    FunContext ctx = Point(0.4, 0.5, 0.6);
    // Each output starts at one, not zero, so the checks prove that the node writes a zero and
    // does not merely leave the output alone.
    double d = 1.0;
    node->Eval(d, &ctx);
    EXPECT_EQ(0.0, d);
    Vec4d v(1.0);
    node->Eval(v, &ctx);
    EXPECT_EQ(Vec4d(0.0), v);

    std::vector<FunContext> block = Row(3, 0.1);
    std::vector<Vec3d> vectors(3, Vec3d(1.0));
    node->SIMDEval(vectors.data(), block.data(), 3, 1);
    for (const Vec3d& r : vectors)
        EXPECT_EQ(Vec3d(0.0), r);
    std::vector<double> values(3, 1.0);
    node->SIMDEval(values.data(), block.data(), 3, 1);
    for (const double r : values)
        EXPECT_EQ(0.0, r);
}

TEST_P(EachNode, SpectralWeightsFollowRoughnessAndLacunarity)
{
    const double r0 = node->StoredRoughness();
    // The octave scale is one over the natural log of the lacunarity, about 1.2551 by default.
    // Multiplied by minus the log of a footprint it gives the number of octaves that fit, which
    // the counting tests below rely on.
    EXPECT_NEAR(1.0 / std::log(L), node->OctaveScale(), 1e-15);
    // The tolerance is relative because the weights shrink geometrically. By octave 63 they are so
    // small that a fixed tolerance would accept a zero.
    for (const int i : {0, 1, 2, 63})
        EXPECT_NEAR(Weight(r0, i), node->SpectralWeight(i), 1e-12 * Weight(r0, i)) << i;

    // A weight is the lacunarity raised to minus H times the octave. With H = 1 and lacunarity 2,
    // octave 3 gives 2^-3 = 0.125; with H = 4, octave 2 gives 2^-8 = 1/256. Roughness 1 makes H
    // zero, so even octave 40 keeps its full weight.
    struct Case
    {
        double roughness;
        double lacunarity;
        int octave;
        double weight;
    } const cases[] = {
        {0.375, 2.0, 3, 0.125},      // H = 1
        {1.0, 2.0, 40, 1.0},         // H = 0: every octave in full
        {0.0, 2.0, 2, 1.0 / 256.0},  // H = 4
    };
    for (const Case& c : cases)
    {
        node->GetParam(FractalNode::RoughnessIndex)->Set(c.roughness, Base());
        node->GetParam(GetParam().lacunarity)->Set(c.lacunarity, Base());
        // Both parameters are set before this one update, and the weights are read only after it,
        // so roughness and lacunarity take effect together.
        node->Update(-1, Base());
        EXPECT_EQ(1.0, node->SpectralWeight(0));
        EXPECT_NEAR(c.weight, node->SpectralWeight(c.octave), 1e-15) << c.roughness;
        EXPECT_NEAR(1.0 / std::log(2.0), node->OctaveScale(), 1e-15);
    }
}

TEST_P(EachNode, CountsOctavesFromFootprintWithCapsAndFade)
{
    node->SetSubPlug(0, new ConstantBasis(0.25));
    const double s = node->OctaveScale();
    // Only the rows with the fixed count switched on may use this footprint. In the other rows it
    // has to be ignored in favour of the point's own.
    core->SetFixedFootprint(0.001);
    // The count is minus the log of footprint over largest feature, times the octave scale, plus
    // the detail. For 1000 and 1e-3 that is -ln(1e-6) * 1.2551, about 17.34. A smallest feature of
    // 0.01 cuts this to about 5.78, and a detail of 3 does not raise that limit. A smallest
    // feature of 1e-9 would allow about 26 octaves, so the 8.67 from a footprint of 1e-3 stand.
    struct Case
    {
        const char* what;
        double largest;
        double smallest;
        double detail;
        double dP;
        int fixed;
        double count;
    } const cases[] = {
        {"count equals detail", 1.0, 0.0, 2.5, 1.0, 0, 2.5},
        {"a whole count stays", 1.0, 0.0, 1.0, 1.0, 0, 1.0},
        {"fade below one octave", 1.0, 0.0, 0.5, 1.0, 0, FadeOf(0.5)},
        {"fade never below 0.01", 1.0, 0.0, -1000.0, 1.0, 0, 0.01},
        {"footprint 0 gives 64", 1.0, 0.0, 0.0, 0.0, 0, 64.0},
        {"detail capped at 64", 1.0, 0.0, 100.0, 1.0, 0, 64.0},
        {"count from the footprint", 1000.0, 0.0, 0.0, 1e-3, 0, -std::log(1e-6) * s},
        {"smallest feature caps", 1.0, 0.01, 0.0, 1e-6, 0, -std::log(0.01) * s},
        {"detail is not added to the cap", 1.0, 0.01, 3.0, 1e-6, 0, -std::log(0.01) * s},
        {"a larger smallest feature does not cap", 1.0, 1e-9, 0.0, 1e-3, 0, -std::log(1e-3) * s},
        {"fixed footprint replaces dP", 1.0, 0.0, 0.5, 1e9, 1, -std::log(0.001) * s + 0.5},
        {"fixed count skips the cap", 1.0, 0.01, 0.0, 1.0, 1, -std::log(0.001) * s},
    };
    for (const Case& c : cases)
    {
        SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(c.largest));
        SetValue(*node, FractalNode::SmallestFeatureIndex, Vec4d(c.smallest));
        SetValue(*node, FractalNode::DetailIndex, c.detail);
        SetValue(*node, GetParam().fixedCount, c.fixed);
        FunContext ctx = Point(0.1, 0.2, 0.3, c.dP);
        double result = 0.0;
        node->Eval(result, &ctx);
        // The node keeps the count of its latest evaluation, so it must be read after Eval and
        // before the next one. The result itself plays no part here.
        EXPECT_NEAR(c.count, node->OctaveCount(), 1e-12) << c.what;
    }
}

TEST_P(EachNode, VectorResultsCapBySmallestComponentAgainstRawFootprint)
{
    node->SetSubPlug(0, new ConstantBasis(0.25));
    const double s = node->OctaveScale();
    // These values pull the two caps far apart. A double uses 0.5 * 1000, which gives about -7.8
    // octaves and so ends in the fade. A vector uses 0.05 * 1e-3, which gives about 12.43. The
    // zero in the fourth place is not taken as the smallest, since the domain is 3.
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(0.001));
    SetValue(*node, FractalNode::SmallestFeatureIndex, Vec4d(0.5, 0.05, 0.2, 0.0));
    // Detail lifts the uncapped count to about 20, above both caps, so each check sees the cap and
    // not the footprint.
    SetValue(*node, FractalNode::DetailIndex, 20.0);
    FunContext ctx = Point(0.1, 0.2, 0.3, 1e-3);

    // A double caps by the largest component against 1 / Largest Feature.
    double d = 0.0;
    node->Eval(d, &ctx);
    EXPECT_NEAR(FadeOf(-std::log(0.5 * 1000.0) * s), node->OctaveCount(), 1e-12);
    Vec3d v;
    node->Eval(v, &ctx);
    EXPECT_NEAR(-std::log(0.05 * 1e-3) * s, node->OctaveCount(), 1e-12);
}

TEST_P(EachNode, TakesAZeroFourthLargestFeatureAsOnePerPointOnly)
{
    RecordingBasis* basis = AttachRecorder(*node);
    // The domain goes to 4 before the vectors are set. Changing it later would rebuild the
    // position parameters from their first components and lose the fourth ones used here.
    SetValue(*node, GetParam().inputDomain, 4);
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(1.0, 1.0, 1.0, 0.0));
    SetValue(*node, FractalNode::PositionIndex, Vec4d(0.1, 0.2, 0.3, 0.4));
    SetValue(*node, FractalNode::OffsetIndex, Vec4d(0.0, 0.0, 0.0, 0.5));
    SetValue(*node, FractalNode::DetailIndex, 1.0);
    FunContext ctx = Point(0.0, 0.0, 0.0);
    double value = 0.0;
    node->Eval(value, &ctx);
    ASSERT_EQ(1u, basis->positions.size());
    // The point divides by one in place of zero: 0.4 / 1 + 0.5 = 0.9.
    EXPECT_NEAR(0.9, basis->positions[0].w, 1e-15);

    basis->positions.clear();
    node->SIMDEval(&value, &ctx, 1, 1);
    ASSERT_FALSE(basis->positions.empty());
    // The block divides by 1e-10 in place of zero: 0.4 / 1e-10 + 0.5. Doubles near 4e9 lie about
    // 5e-7 apart, hence the wider tolerance.
    EXPECT_NEAR(0.4e10 + 0.5, basis->positions[0].w, 1e-3);
}

TEST_P(EachNode, SumsSixtyFourOctavesAtFootprintZero)
{
    RecordingBasis* basis = AttachRecorder(*node);
    FunContext ctx = Point(0.1, 0.2, 0.3, 0.0);
    double result = 0.0;
    node->Eval(result, &ctx);
    EXPECT_EQ(64.0, node->OctaveCount());
    // A whole count leaves no fraction over, so there is no 65th call for a partial octave.
    EXPECT_EQ(64u, basis->positions.size());
}

TEST_P(EachNode, ScalesAndRotatesEveryOctave)
{
    struct Case
    {
        int domain;
        int rotate;
        Vec4d q;
        Vec4d octave1;
    };
    const double x = 0.3, y = 0.7, z = 1.1, w = 1.9;
    const double lx = L * x, ly = L * y, lz = L * z, lw = L * w;
    // The rotation works on neighbouring axes in turn: x with y, then the new y with z, then the
    // new z with w. Here t is y after the first turn and u is z after the second, each still to be
    // turned once more if a higher axis exists. For x = 0.3 and y = 0.7 the scaled pair (0.6655,
    // 1.5528) turns into 1.6662 and t = 0.2790.
    const double t = C * ly - S * lx;
    const double u = C * lz - S * t;
    // Each row stops the chain at its domain: one axis is only scaled even with rotation on, and
    // in three dimensions u is already the final z. The last row shows plain scaling with rotation
    // off.
    const Case cases[] = {
        {1, 1, Vec4d(x, 0, 0, 0), Vec4d(lx, 0, 0, 0)},
        {2, 1, Vec4d(x, y, 0, 0), Vec4d(C * lx + S * ly, C * ly - S * lx, 0, 0)},
        {3, 1, Vec4d(x, y, z, 0), Vec4d(C * lx + S * ly, C * t + S * lz, u, 0)},
        {4, 1, Vec4d(x, y, z, w), Vec4d(C * lx + S * ly, C * t + S * lz, C * u + S * lw, C * lw - S * u)},
        {3, 0, Vec4d(x, y, z, 0), Vec4d(lx, ly, lz, 0)},
    };
    for (const Case& c : cases)
    {
        PositionFunction position;
        auto n = GetParam().make();
        SetValue(*n, GetParam().inputDomain, c.domain);
        SetValue(*n, GetParam().rotate, c.rotate);
        CountFromDetail(*n, 2.0);
        // The point supplies only three coordinates, so the fourth comes in through the offset. It
        // has to follow the domain change, because a retype keeps just the first component, which
        // is zero here.
        n->GetParam(FractalNode::OffsetIndex)->Set(Vec4d(0.0, 0.0, 0.0, w), Base());
        ASSERT_TRUE(n->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
        RecordingBasis* basis = AttachRecorder(*n, {0.5, 0.5});
        FunContext ctx = Point(x, y, z);
        double result = 0.0;
        n->Eval(result, &ctx);
        ASSERT_EQ(2u, basis->positions.size()) << c.domain;
        EXPECT_EQ(c.domain, basis->dims[0]);
        ExpectNear(c.q, basis->positions[0], c.domain);
        ExpectNear(c.octave1, basis->positions[1], c.domain);
    }
}

TEST_P(EachNode, MovesThePositionBetweenComponents)
{
    const bool nextAxis = std::string(GetParam().name) == "NewMultiFrac";
    SetValue(*node, GetParam().inputDomain, 4);
    SetValue(*node, GetParam().fixedCount, 1);
    // A footprint of 1 has a log of zero, so the count is the detail alone. One octave for each of
    // four components then makes exactly four basis calls, one start position per component.
    core->SetFixedFootprint(1.0);
    CountFromDetail(*node, 1.0);
    const Vec4d q(0.3, 0.7, 1.1, 1.9);
    SetValue(*node, FractalNode::PositionIndex, q);
    RecordingBasis* basis = AttachRecorder(*node);

    FunContext ctx = Point(0.0, 0.0, 0.0);
    Vec4d v;
    node->Eval(v, &ctx);
    ASSERT_EQ(4u, basis->positions.size());
    // The moves add up from one component to the next. Along the first axis, x runs 0.3, 3.6333,
    // 9.1888 and 15.8555. One node puts the second and third moves on y and z instead, and its x
    // stays at 3.6333.
    const Vec4d firstAxis[4] = {q, q + Vec4d(3.3333, 0, 0, 0), q + Vec4d(3.3333 + 5.5555, 0, 0, 0),
                                q + Vec4d(3.3333 + 5.5555 + 6.6667, 0, 0, 0)};
    const Vec4d alongAxes[4] = {q, q + Vec4d(3.3333, 0, 0, 0), q + Vec4d(3.3333, 5.5555, 0, 0),
                                q + Vec4d(3.3333, 5.5555, 6.6667, 0)};
    for (int k = 0; k < 4; ++k)
        ExpectNear(nextAxis ? alongAxes[k] : firstAxis[k], basis->positions[k], 4);

    // Blocks move along the first axis for every node.
    basis->positions.clear();
    std::vector<FunContext> block(1, ctx);
    node->SIMDEval(&v, block.data(), 1, 1);
    ASSERT_EQ(4u, basis->positions.size());
    for (int k = 0; k < 4; ++k)
        ExpectNear(firstAxis[k], basis->positions[k], 4);
}

TEST_P(EachNode, BlockFootprintZeroFadesWhereAPointSumsAllOctaves)
{
    node->SetSubPlug(0, new ConstantBasis(0.25));
    FunContext ctx = Point(0.1, 0.2, 0.3, 0.0);
    double value = 0.0;
    // A lone block element with footprint 0 counts zero octaves and goes into the fade, while a
    // point with the same context takes the maximum of 64. Code that swaps one path for the other
    // has to expect this difference.
    node->SIMDEval(&value, &ctx, 1, 1);
    EXPECT_NEAR(FadeOf(0.0), node->OctaveCount(), 1e-15);
    // Pins the expected fade to a plain number, so that the helper and the node cannot drift away
    // together unnoticed.
    EXPECT_NEAR(0.3742, node->OctaveCount(), 5e-5);
    node->Eval(value, &ctx);
    EXPECT_EQ(64.0, node->OctaveCount());
}

TEST_P(EachNode, BlockCountsFromNeighbourSpacing)
{
    node->SetSubPlug(0, new ConstantBasis(0.25));
    PositionFunction position;
    ASSERT_TRUE(node->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    CountFromDetail(*node, 0.0);
    // Two elements 0.01 apart measure their footprint against each other, which gives -ln(0.01) *
    // 1.2551, about 5.78 octaves. The node that takes two off in blocks ends at about 3.78.
    std::vector<FunContext> block = Row(2, 0.01);
    double values[2];
    node->SIMDEval(values, block.data(), 2, 1);
    const double expected = -std::log(0.01) * node->OctaveScale() +
                            (std::string(GetParam().name) == "NewMultiFrac" ? -2.0 : 0.0);
    EXPECT_NEAR(expected, node->OctaveCount(), 1e-9);
}

namespace
{
// Serves both as the distance between grid points and as the footprint stored in each of them, so
// a count from neighbours and a count from the context must agree.
constexpr double gridStep = 0.37;
constexpr double gridDetail = 0.5;

// Gradient noise with large features over a 3 x 3 grid one footprint apart.
std::vector<FunContext> NoiseGrid(FractalNode& node, PositionFunction& position)
{
    node.SetSubPlug(0, new GradientNoise);
    // A fatal assertion is not allowed in a function that returns a value, so this one only
    // records the failure. The node keeps a pointer to the caller's position function, which must
    // outlive the node's evaluations.
    EXPECT_TRUE(node.GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    SetValue(node, FractalNode::LargestFeatureIndex, Vec4d(1000.0));
    SetValue(node, FractalNode::DetailIndex, gridDetail);
    // Stored row by row, so index 4 is the centre, with 3 and 5 beside it and 1 and 7 above and
    // below. Each element counts about 9.92 octaves from 0.37 / 1000, plus 0.5 of detail.
    std::vector<FunContext> block;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            block.push_back(Point(1234.5 + gridStep * x, -877.25 + gridStep * y, 311.0, gridStep));
    return block;
}
} // namespace

TEST_P(EachNode, BlockAgreesWithPointsAtOneElementAndAtTheFirstElement)
{
    // A footprint in world units: only a block that converts the context's
    // own footprint to feature units counts as many octaves as a point.
    const bool newMulti = std::string(GetParam().name) == "NewMultiFrac";
    PositionFunction position;
    std::vector<FunContext> block = NoiseGrid(*node, position);
    constexpr int n = 3;
    const double detail = gridDetail;
    double single = 0.0;
    node->SIMDEval(&single, block.data(), 1, 1);
    // Read at once, because the 3 x 3 evaluation that follows overwrites the node's count.
    const double singleCount = node->OctaveCount();
    std::vector<double> values(n * n);
    node->SIMDEval(values.data(), block.data(), n, n);

    // The simpler multifractal counts two octaves fewer in blocks.
    if (newMulti)
        SetValue(*node, FractalNode::DetailIndex, detail - 2.0);
    double point = 0.0;
    node->Eval(point, &block[0]);
    EXPECT_NEAR(point, single, 1e-12);
    EXPECT_NEAR(node->OctaveCount(), singleCount, 1e-12);
    // Rules out agreement by zeros: a basis that gave nothing would satisfy the comparisons as
    // well.
    EXPECT_NE(0.0, point);
    // Neighbours one footprint apart: the same count, up to the rounding of the distance.
    EXPECT_NEAR(point, values[0], 1e-9);
}

// Skipped elements hold no position: their neighbours measure against the
// other side, or, with none left, take their own footprint as a point does.
TEST_P(EachNode, SkippedNeighboursLeaveTheFootprintAsItWas)
{
    PositionFunction position;
    std::vector<FunContext> block = NoiseGrid(*node, position);
    std::vector<double> whole(9), values(9);
    node->SIMDEval(whole.data(), block.data(), 3, 3);
    double single = 0.0;
    node->SIMDEval(&single, block.data(), 1, 1);

    block[5].evaluate = 0;  // right of the centre
    block[7].evaluate = 0;  // below it
    node->SIMDEval(values.data(), block.data(), 3, 3);
    EXPECT_NEAR(whole[4], values[4], 1e-12) << "the left and upper neighbours stand in";
    EXPECT_NE(0.0, values[4]);
    EXPECT_EQ(0.0, values[5]);

    // With 1, 3, 5 and 7 all skipped, only the corners and the centre remain, and none of them
    // touches another. Element 0 therefore has to match the one-element block made from the same
    // context.
    block[1].evaluate = 0;
    block[3].evaluate = 0;
    node->SIMDEval(values.data(), block.data(), 3, 3);
    EXPECT_NEAR(single, values[0], 1e-12) << "no neighbour left: its own footprint";
}

TEST_P(EachNode, BlockPadsTheSmallestFeatureAsTheNodeDoes)
{
    // One used component of 3e-6 squares to less than 1e-10: it caps only
    // where the block pads the unused components with 1.
    const std::string name = GetParam().name;
    const bool padsWithZero = name == "Heterofractal" || name == "Monofractal";
    node->SetSubPlug(0, new ConstantBasis(0.25));
    // Set first, so that both feature sizes below land in parameters of one component.
    SetValue(*node, GetParam().inputDomain, 1);
    SetValue(*node, FractalNode::LargestFeatureIndex, 1.0);
    SetValue(*node, FractalNode::SmallestFeatureIndex, 3e-6);
    const double s = node->OctaveScale();
    FunContext ctx = Point(0.1, 0.2, 0.3, 1e-9);

    double value = 0.0;
    node->SIMDEval(&value, &ctx, 1, 1);
    // With footprint 1e-9 the uncapped count is about 26.01, and the cap from 3e-6 is about 15.96.
    // Taking two octaves off still leaves about 24.01, above the cap, so that node shows the
    // capped value too.
    const double uncapped = -std::log(1e-9) * s + (name == "NewMultiFrac" ? -2.0 : 0.0);
    EXPECT_NEAR(padsWithZero ? uncapped : -std::log(3e-6) * s, node->OctaveCount(), 1e-9);
    node->Eval(value, &ctx);
    // The point stays uncapped for every node, even for those whose block does cap.
    EXPECT_NEAR(-std::log(1e-9) * s, node->OctaveCount(), 1e-9);
}

TEST_P(EachNode, BlockMatchesPointsUnderFixedCount)
{
    const bool newMulti = std::string(GetParam().name) == "NewMultiFrac";
    node->SetSubPlug(0, new LinearBasis(0.1, Vec4d(0.3, -0.2, 0.25, 0.0)));
    PositionFunction position;
    ASSERT_TRUE(node->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    SetValue(*node, GetParam().fixedCount, 1);
    core->SetFixedFootprint(1.0);
    // Gives three full octaves and a partial one of 0.7, so the comparison covers the fraction as
    // well.
    CountFromDetail(*node, 3.7);

    constexpr int nx = 4, ny = 3;
    std::vector<FunContext> block;
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            block.push_back(Point(0.2 + 0.31 * x, -0.4 + 0.17 * y, 0.9));
    // Second element of the second row. It has neighbours on all sides but one diagonal step away
    // from the corner, so a skipped element inside the block is tested, not only one at its end.
    block[5].evaluate = 0;

    std::vector<double> values(nx * ny);
    std::vector<Vec3d> vectors(nx * ny);
    std::vector<Vec4d> quads(nx * ny);
    // All three blocks are computed before the detail changes below; the points afterwards are
    // compared with these stored results.
    node->SIMDEval(values.data(), block.data(), nx, ny);
    node->SIMDEval(vectors.data(), block.data(), nx, ny);
    node->SIMDEval(quads.data(), block.data(), nx, ny);

    // The simpler multifractal counts two octaves fewer in blocks.
    if (newMulti)
        CountFromDetail(*node, 1.7);
    for (int e = 0; e < nx * ny; ++e)
    {
        if (e == 5)
        {
            EXPECT_EQ(0.0, values[e]);
            EXPECT_EQ(Vec3d(0.0), vectors[e]);
            EXPECT_EQ(Vec4d(0.0), quads[e]);
            continue;
        }
        double d = 0.0;
        node->Eval(d, &block[e]);
        EXPECT_NEAR(d, values[e], 1e-12) << e;
        EXPECT_NEAR(newMulti ? 1.7 : 3.7, node->OctaveCount(), 1e-12);
        Vec4d p;
        node->Eval(p, &block[e]);
        // The first component has not been moved yet, so it can be compared for every node. The
        // later ones differ where points move along successive axes but blocks along the first.
        EXPECT_NEAR(p.x, quads[e].x, 1e-12);
        if (!newMulti)
        {
            // Same moves along the first axis; a block's Vec4d stops at the domain.
            Vec3d v;
            node->Eval(v, &block[e]);
            EXPECT_NEAR(v.y, vectors[e].y, 1e-12) << e;
            EXPECT_NEAR(v.z, vectors[e].z, 1e-12) << e;
            EXPECT_NEAR(p.z, quads[e].z, 1e-12) << e;
            EXPECT_EQ(0.0, quads[e].w) << e;
            EXPECT_NE(0.0, p.w) << e;
        }
    }
}

TEST_P(EachNode, ConvertsResultsToTheOtherTypes)
{
    // With one octave at weight 1 the result is the basis value itself, so each expected
    // conversion can be written down directly.
    CountFromDetail(*node, 1.0);
    // The table without this parameter has 11 entries in all and the others have 12 or more, so
    // the total tells whether index 7 may be set.
    if (node->NumParams() > 11)
        SetValue(*node, 7, 0.0);   // "Zero Offset", where the node has one
    // The integer conversion cuts towards zero, so -0.7 becomes 0 and not -1, and 2.9 becomes 2.
    // Text carries six decimals.
    struct Case
    {
        double basis;
        int asInt;
        const char* asText;
    } const cases[] = {{-0.7, 0, "-0.700000"}, {2.9, 2, "2.900000"}};
    for (const Case& c : cases)
    {
        node->SetSubPlug(0, new ConstantBasis(c.basis));
        FunContext ctx = Point(0.1, 0.2, 0.3);
        int i = 99;
        std::string text;
        Color color;
        ColorA colorA;
        Quaternion quaternion;
        node->Eval(i, &ctx);
        node->Eval(text, &ctx);
        node->Eval(color, &ctx);
        node->Eval(colorA, &ctx);
        node->Eval(quaternion, &ctx);
        EXPECT_EQ(c.asInt, i);
        EXPECT_EQ(c.asText, text);
        EXPECT_NEAR(c.basis, color.b, 1e-12);
        EXPECT_NEAR(c.basis, colorA.a, 1e-12);
        EXPECT_NEAR(c.basis, quaternion.w, 1e-12);
    }

    // Blocks convert their own block results the same way.
    std::vector<FunContext> block = Row(3, 0.2);
    block[2].evaluate = 0;
    double values[3];
    Vec4d quads[3];
    int ints[3];
    std::string texts[3];
    Color colors[3];
    Quaternion quaternions[3];
    node->SIMDEval(values, block.data(), 3, 1);
    node->SIMDEval(quads, block.data(), 3, 1);
    node->SIMDEval(ints, block.data(), 3, 1);
    node->SIMDEval(texts, block.data(), 3, 1);
    node->SIMDEval(colors, block.data(), 3, 1);
    node->SIMDEval(quaternions, block.data(), 3, 1);
    // The expected values come from the block's own double and Vec4d results, not from points,
    // because the two paths may count octaves differently.
    for (int e = 0; e < 3; ++e)
    {
        std::string expected;
        Converter::convert(values[e], expected);
        EXPECT_EQ(static_cast<int>(values[e]), ints[e]);
        EXPECT_EQ(expected, texts[e]);
        EXPECT_EQ(quads[e].y, colors[e].g);
        EXPECT_EQ(quads[e].z, quaternions[e].z);
        EXPECT_EQ(quads[e].w, quaternions[e].w);
    }
    // A skipped element is converted from zero like the rest, so its text is a written zero and
    // not an empty string.
    EXPECT_EQ("0.000000", texts[2]);
}

// Runs each parameterised test above once for every node kind and names the runs after the kind.
INSTANTIATE_TEST_SUITE_P(Fractals, EachNode, ::testing::ValuesIn(AllNodeKinds()), KindName);
