#include <map>
#include <memory>
#include <vector>

#include "FuncPlugTable.h"
#include "FuncTestSupport.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/Plugin.h"

namespace
{
// Nodes whose block form is allowed to differ from the per-point form by
// rounding, with the largest difference per component; every other node
// agrees exactly.
const std::map<unsigned, double> BlockTolerance = {};

std::unique_ptr<Function> MakeNode(int index)
{
    std::unique_ptr<Plugin> factory(NewFuncPlug(index));
    std::unique_ptr<Plugged> made(factory ? factory->Create() : nullptr);
    auto* node = dynamic_cast<Function*>(made.get());
    if (node)
        made.release();
    return std::unique_ptr<Function>(node);
}

// A 4 x 3 block whose points differ in position, normal, direction and footprint.
std::vector<FunContext> VaryingBlock(const FunContext& base)
{
    std::vector<FunContext> block(12, base);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
        {
            FunContext& c = block[static_cast<std::size_t>(y * 4 + x)];
            c.position = Vec3d(0.3 + 0.45 * x, -0.2 + 0.6 * y, 0.1 * x * y - 0.4);
            c.normal = Vec3d(0.1 * x, 0.2 * y, 1.0);
            c.direction = Vec3d(-0.3, 0.1 * x, -1.0 + 0.2 * y);
            c.dP = 0.001 * (1 + x + y);
        }
    return block;
}

bool Close(double a, double b, double tolerance) { return SameNumber(a, b) || std::fabs(a - b) <= tolerance; }
bool Close(int a, int b, double) { return a == b; }
bool Close(const std::string& a, const std::string& b, double) { return a == b; }
template <class T>
bool Close(const T& a, const T& b, double tolerance)
{
    for (int i = 0; i < Components<T>::count; ++i)
        if (!Close(a[i], b[i], tolerance))
            return false;
    return true;
}

// A fresh node of the factory whose type-following inputs are made in T and
// whose every input is driven by a varying source of its own; the node goes
// first, before the sources and the parameter it drives.
template <class T>
struct DrivenNode
{
    explicit DrivenNode(int index) : node(MakeNode(index))
    {
        if (!node)
            return;
        node->SetOverriddenParam(&target);
        for (int i = 0; i < node->NumParams(); ++i)
        {
            sources.push_back(std::make_unique<RampSource>(0.37 * i - 0.5));
            if (Param* p = node->GetParam(i))
                p->SetFunction(sources.back().get());
        }
    }

    SParam<T> target{nullptr, T{}};
    std::vector<std::unique_ptr<RampSource>> sources;
    std::unique_ptr<Function> node;
};

class EveryNodeTest : public FuncNodeTest
{
protected:
    // The 12 per-point results must equal the block's.
    template <class T>
    void ExpectBlockEqualsPoints(int index)
    {
        DrivenNode<T> driven(index);
        Function* node = driven.node.get();
        ASSERT_NE(nullptr, node);

        const auto found = BlockTolerance.find(node->ObjectID());
        const double tolerance = found == BlockTolerance.end() ? 0.0 : found->second;
        std::vector<FunContext> block = VaryingBlock(*Base());
        std::vector<T> results(block.size());
        node->SIMDEval(results.data(), block.data(), 4, 3);
        EXPECT_TRUE(core->GetMemStack().Balanced()) << node->TypeName() << " left its scratch pushed";
        for (std::size_t i = 0; i < block.size(); ++i)
        {
            T point{};
            node->Eval(point, &block[i]);
            EXPECT_TRUE(Close(point, results[i], tolerance))
                << node->TypeName() << " in type " << PTypeOf<T> << " at point " << i << ": " << Show(point)
                << " per point, " << Show(results[i]) << " per block";
        }
        // An empty block asks nothing of the results and leaves the stack as it was.
        node->SIMDEval(results.data(), block.data(), 0, 3);
        EXPECT_TRUE(core->GetMemStack().Balanced());
    }

    // Bands of a large block evaluated on several threads give what one
    // block evaluation gives.
    template <class T>
    void ExpectBandsEqualOneBlock(int index, BlockEvaluator& evaluator)
    {
        constexpr int nx = 64, ny = 64;
        DrivenNode<T> driven(index);
        ASSERT_NE(nullptr, driven.node);
        std::vector<FunContext> block(nx * ny, *Base());
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
                block[static_cast<std::size_t>(y * nx + x)].position = Vec3d(0.05 * x, 0.07 * y, 0.01 * x * y);
        std::vector<T> alone(block.size()), banded(block.size());
        driven.node->SIMDEval(alone.data(), block.data(), nx, ny);
        evaluator.Evaluate(*driven.node, banded.data(), block.data(), nx, ny);
        for (std::size_t i = 0; i < block.size(); ++i)
            if (!Same(alone[i], banded[i]))
            {
                ADD_FAILURE() << driven.node->TypeName() << " in type " << PTypeOf<T> << " differs at " << i;
                return;
            }
    }
};
} // namespace

TEST_F(EveryNodeTest, BlockEqualsPointsInEveryType)
{
    ASSERT_GT(NumFuncPlugs(), 0);
    for (int index = 0; index < NumFuncPlugs(); ++index)
    {
        SCOPED_TRACE("factory " + std::to_string(index));
        ExpectBlockEqualsPoints<int>(index);
        ExpectBlockEqualsPoints<double>(index);
        ExpectBlockEqualsPoints<Vec2d>(index);
        ExpectBlockEqualsPoints<Vec3d>(index);
        ExpectBlockEqualsPoints<Vec4d>(index);
        ExpectBlockEqualsPoints<Quaternion>(index);
        ExpectBlockEqualsPoints<Color>(index);
        ExpectBlockEqualsPoints<ColorA>(index);
        ExpectBlockEqualsPoints<std::string>(index);
    }
}

TEST_F(EveryNodeTest, BandsOnSeveralThreadsEqualOneBlock)
{
    BlockEvaluator evaluator(4);
    for (int index = 0; index < NumFuncPlugs(); ++index)
    {
        ExpectBandsEqualOneBlock<int>(index, evaluator);
        ExpectBandsEqualOneBlock<double>(index, evaluator);
        ExpectBandsEqualOneBlock<Quaternion>(index, evaluator);
        ExpectBandsEqualOneBlock<ColorA>(index, evaluator);
        ExpectBandsEqualOneBlock<std::string>(index, evaluator);
    }
    EXPECT_TRUE(core->GetMemStack().Balanced());
}

// Each node's parameters saved, loaded into a fresh node and saved again
// give the same bytes.
TEST_F(EveryNodeTest, ParametersRoundTripByteExactly)
{
    for (int index = 0; index < NumFuncPlugs(); ++index)
    {
        std::unique_ptr<Function> node = MakeNode(index);
        ASSERT_NE(nullptr, node);
        SParam<ColorA> target(nullptr, ColorA(0.0, 0.0, 0.0, 0.0));
        node->SetOverriddenParam(&target);
        for (int i = 0; i < node->NumParams(); ++i)
        {
            Param* p = node->GetParam(i);
            // Texts keep theirs: they may be a choice the node must read back.
            if (p && p->Type() != PT_STRING)
                p->Set(Vec4d(1.25 + i, -2.5, 3.75e-7, 0.5), Base());
        }
        node->Update(-1, Base());
        const std::string saved = SavedRecord(*node);

        std::unique_ptr<Function> copy = MakeNode(index);
        ASSERT_TRUE(LoadRecord(*copy, saved)) << node->TypeName() << ": " << copy->LoadError();
        EXPECT_EQ(saved, SavedRecord(*copy)) << node->TypeName();

        // Nodes without old layouts of their own map any stored version's
        // records one to one onto their inputs.
        if (!node->FileBased())
        {
            EXPECT_EQ(1, node->ParamVersion());
            for (const int version : {0, 2, 7})
            {
                EXPECT_EQ(node->NumParams(), node->OldVersionNumParams(version));
                for (int i = 0; i < node->NumParams(); ++i)
                    EXPECT_EQ(i, node->ParamVersionConvert(version, i));
            }
            std::string old = saved;
            old[3] = 0;   // the stored layout version (u32, most significant byte first)
            std::unique_ptr<Function> fromOld = MakeNode(index);
            ASSERT_TRUE(LoadRecord(*fromOld, old)) << node->TypeName() << ": " << fromOld->LoadError();
            EXPECT_EQ(saved, SavedRecord(*fromOld)) << node->TypeName();
        }
        for (int i = 0; i < node->NumParams(); ++i)
            if (node->GetParam(i))
            {
                ASSERT_NE(nullptr, copy->GetParam(i)) << node->TypeName() << " input " << i;
                EXPECT_EQ(node->GetParam(i)->Type(), copy->GetParam(i)->Type());
                EXPECT_EQ(node->GetParam(i)->GetName(), copy->GetParam(i)->GetName());
            }
        node.reset();
    }
}
