// Position parameters follow the input domain through updates and loads.

#include "FractalTestSupport.h"

namespace
{
// The string serves two purposes: comparing two saves byte by byte, and being cut short to provoke
// a failing load.
std::string Saved(FractalNode& node)
{
    std::ostringstream bytes;
    VornOutputStream out(bytes);
    EXPECT_EQ(1, node.Save(out));
    return bytes.str();
}

// Dimension the basis was evaluated in.
int EvaluatedDomain(FractalNode& node)
{
    // Replaces the node's basis, so a call changes the node under test. A result of 0 means that
    // the basis was not reached at all, which no valid domain can be mistaken for.
    auto* basis = new RecordingBasis;
    node.SetSubPlug(0, basis);
    FunContext ctx = Point(0.1, 0.2, 0.3);
    double d = 0.0;
    node.Eval(d, &ctx);
    return basis->dims.empty() ? 0 : basis->dims.front();
}
} // namespace

// Adds nothing to its base. It gives these tests a suite of their own, which can be instantiated
// here apart from the other suite.
class NodeTyping : public EachNode
{
};

TEST_P(NodeTyping, RetypesPositionsKeepingFirstComponentAndFunctions)
{
    PositionFunction position;
    ValueFunction offset(0.5);
    ASSERT_TRUE(node->GetParam(FractalNode::PositionIndex)->SetFunction(&position));
    ASSERT_TRUE(node->GetParam(FractalNode::OffsetIndex)->SetFunction(&offset));
    // All components differ, so a retype that kept more than the first would show in the second
    // one.
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(1000.0, 2000.0, 3000.0, 0.0));
    SetValue(*node, FractalNode::SmallestFeatureIndex, Vec4d(7.0, 8.0, 9.0, 0.0));

    // Indexed by the domain itself. Entry 0 only fills the place, as the loop uses 1 to 4.
    const PTYPE types[5] = {PT_INT, PT_DOUBLE, PT_VEC2D, PT_VEC3D, PT_VEC4D};
    // Starts from the default 3 and goes down, up, down and up again, so that each step is a real
    // change. The first turns (1000, 2000, 3000) into (1000, 1000), and the later ones carry that
    // 1000 along.
    for (const int d : {2, 4, 1, 3})
    {
        SetValue(*node, GetParam().inputDomain, d);
        EXPECT_EQ(d, node->InputDomain());
        for (int i = 0; i < 4; ++i)
        {
            const Param* p = node->GetParam(i);
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(types[d], p->Type()) << i;
        }
        // Only the first component survives, spread over the new type.
        const Vec4d lf = node->GetParam(FractalNode::LargestFeatureIndex)->GetVec4d(Base());
        const Vec4d sf = node->GetParam(FractalNode::SmallestFeatureIndex)->GetVec4d(Base());
        EXPECT_EQ(1000.0, lf.x);
        EXPECT_EQ(1000.0, lf.y);
        EXPECT_EQ(7.0, sf.x);
        EXPECT_EQ(7.0, sf.y);
        // Attached functions move over to the replacement parameter, so a driven position stays
        // driven after the domain changes.
        EXPECT_EQ(&position, node->GetParam(FractalNode::PositionIndex)->GetFunction());
        EXPECT_EQ(&offset, node->GetParam(FractalNode::OffsetIndex)->GetFunction());
        EXPECT_EQ("Offset", node->GetParam(FractalNode::OffsetIndex)->GetName());
        EXPECT_EQ(0, node->GetParam(FractalNode::OffsetIndex)->IsBasic());
        double lo = -1.0, hi = 0.0;
        node->GetParam(FractalNode::LargestFeatureIndex)->GetRange(lo, hi);
        EXPECT_EQ(0.0, lo);
        EXPECT_EQ(1e50, hi);
        EXPECT_EQ(d, EvaluatedDomain(*node));
    }
}

TEST_P(NodeTyping, KeepsParametersForTheSameOrAnInvalidDomain)
{
    // Comparing addresses shows that the parameter was left in place; one rebuilt with equal
    // values would not pass.
    const Param* before = node->GetParam(FractalNode::LargestFeatureIndex);
    SetValue(*node, GetParam().inputDomain, 3);
    EXPECT_EQ(before, node->GetParam(FractalNode::LargestFeatureIndex));
    for (const int d : {0, 5, -3})
    {
        SetValue(*node, GetParam().inputDomain, d);
        // The parameter may hold a number outside 1 to 4, but the node goes on working in its last
        // valid domain.
        EXPECT_EQ(3, node->InputDomain());
        EXPECT_EQ(before, node->GetParam(FractalNode::LargestFeatureIndex));
        EXPECT_EQ(3, EvaluatedDomain(*node));
    }
}

TEST_P(NodeTyping, LoadsStoredTypesAndDomain)
{
    SetValue(*node, GetParam().inputDomain, 2);
    // The unequal components tell loading from retyping: a retype would spread the first and give
    // (250, 250).
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(250.0, 500.0, 0.0, 0.0));
    SetValue(*node, GetParam().rotate, 0);
    SetValue(*node, GetParam().fixedCount, 1);
    const std::string bytes = Saved(*node);

    auto loaded = GetParam().make();
    ASSERT_EQ(1, LoadBlock(*loaded, bytes));
    EXPECT_EQ(2, loaded->InputDomain());
    EXPECT_EQ(PT_VEC2D, loaded->GetParam(FractalNode::LargestFeatureIndex)->Type());
    EXPECT_EQ(Vec4d(250.0, 500.0, 0.0, 0.0), loaded->GetParam(FractalNode::LargestFeatureIndex)->GetVec4d(Base()));
    EXPECT_EQ(0, loaded->RotatesPerOctave());
    EXPECT_EQ(1, loaded->FixedOctaveCount());
    EXPECT_EQ(2, EvaluatedDomain(*loaded));
    // The call before this has plugged a basis into the loaded node, yet the bytes stay equal: the
    // basis is no part of this block.
    EXPECT_EQ(bytes, Saved(*loaded));
}

TEST_P(NodeTyping, RecreatesAbsentPositionsAndIgnoresAnInvalidStoredDomain)
{
    std::vector<std::unique_ptr<Param>> records;
    for (int i = 0; i < node->NumParams(); ++i)
        records.emplace_back(node->GetParam(i)->Copy(nullptr));
    records[FractalNode::LargestFeatureIndex].reset();   // stored as absent
    // A stored type that does not match the domain is kept as it is; evaluation still runs in
    // three dimensions. Only the absent parameter is made anew, with its default of 1000.
    records[FractalNode::PositionIndex] = Stored(Vec2d(4.0, 5.0));
    records[static_cast<std::size_t>(GetParam().inputDomain)] = Stored(9);

    ASSERT_EQ(1, LoadBlock(*node, ParamBlock(static_cast<unsigned>(node->ParamVersion()), records)));
    EXPECT_EQ(3, node->InputDomain());
    const Param* lf = node->GetParam(FractalNode::LargestFeatureIndex);
    ASSERT_NE(nullptr, lf);
    EXPECT_EQ(PT_VEC3D, lf->Type());
    EXPECT_EQ(Vec3d(1000.0), lf->GetVec3d(Base()));
    EXPECT_EQ(PT_VEC2D, node->GetParam(FractalNode::PositionIndex)->Type());
    EXPECT_EQ(3, EvaluatedDomain(*node));
}

TEST_P(NodeTyping, FailedLoadKeepsThePositionParameters)
{
    SetValue(*node, FractalNode::LargestFeatureIndex, Vec4d(42.0));
    std::string bytes = Saved(*node);
    // Cuts into the end of the block, so loading has already read most parameters before it fails.
    // None of the four position parameters may be left null by that.
    bytes.resize(bytes.size() - 3);
    EXPECT_EQ(0, LoadBlock(*node, bytes));
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(nullptr, node->GetParam(i));
    // 42 differs from the default of 1000, so a parameter recreated with its default would be
    // noticed.
    EXPECT_EQ(Vec3d(42.0), node->GetParam(FractalNode::LargestFeatureIndex)->GetVec3d(Base()));
}

TEST_P(NodeTyping, RefusesUnknownOldVersions)
{
    std::istringstream empty;
    VornInputStream in(empty);
    // A refused load answers 0, as a failed one does. The count and the index conversion use -1,
    // since 0 is a valid parameter index.
    EXPECT_EQ(0, node->OldVersionParamLoad(99, in));
    EXPECT_EQ(-1, node->OldVersionNumParams(99));
    EXPECT_EQ(-1, node->ParamVersionConvert(99, 0));
}

INSTANTIATE_TEST_SUITE_P(Fractals, NodeTyping, ::testing::ValuesIn(AllNodeKinds()), KindName);
