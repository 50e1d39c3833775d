// Minders: functions a parameter keeps without being driven by them. The
// lists stay free of duplicates and of dead functions, from either side.
#include <memory>

#include "CoreTestSupport.h"

namespace
{
using Minders = CoreTest;

bool Lists(const Param& p, const Function* f)
{
    const auto& m = p.GetMinders();
    return std::find(m.begin(), m.end(), f) != m.end();
}
} // namespace

TEST_F(Minders, AreListedOnceAndLeaveOnRemoveOrClear)
{
    ValueNode owner;
    ValueNode a;
    ValueNode b;
    Param& p = *owner.GetParam(0);
    p.AddToMinders(&a);
    p.AddToMinders(&b);
    p.AddToMinders(&a);
    p.AddToMinders(nullptr);
    EXPECT_EQ(p.GetMinders(), (std::vector<Function*>{&a, &b}));
    EXPECT_EQ(a.MindedBy(), (std::vector<Param*>{&p}));
    EXPECT_FALSE(p.HasFunction()) << "minding is not driving";

    p.RemoveFromMinders(&a);
    p.RemoveFromMinders(&a);
    EXPECT_EQ(p.GetMinders(), (std::vector<Function*>{&b}));
    EXPECT_TRUE(a.MindedBy().empty());
    p.ClearMinders();
    EXPECT_TRUE(p.GetMinders().empty());
    EXPECT_TRUE(b.MindedBy().empty());
}

TEST_F(Minders, ADeadFunctionOrParameterLeavesNoPointerBehind)
{
    // Deleted through the world, deleted directly, and the owner going first.
    auto* owner = new ValueNode();
    auto* other = new ValueNode();
    ASSERT_TRUE(core->Add(owner));
    ASSERT_TRUE(core->Add(other));
    auto* viaCore = new ValueNode();
    ASSERT_TRUE(core->Add(viaCore));
    auto* direct = new ValueNode();
    for (Function* f : {static_cast<Function*>(viaCore), static_cast<Function*>(direct)})
    {
        owner->GetParam(0)->AddToMinders(f);
        other->GetParam(0)->AddToMinders(f);
    }
    ASSERT_EQ(core->Delete(viaCore), 1);
    delete direct;
    EXPECT_TRUE(owner->GetParam(0)->GetMinders().empty());
    EXPECT_TRUE(other->GetParam(0)->GetMinders().empty());

    auto survivor = std::make_unique<ValueNode>();
    owner->GetParam(0)->AddToMinders(survivor.get());
    other->GetParam(0)->AddToMinders(survivor.get());
    ASSERT_EQ(core->Delete(owner), 1);
    EXPECT_EQ(survivor->MindedBy(), (std::vector<Param*>{other->GetParam(0)}));
    // A world torn down in any order: other still minds survivor here.
    auto* lateMinder = new ValueNode();
    ASSERT_TRUE(core->Add(lateMinder));
    other->GetParam(0)->AddToMinders(lateMinder);
}

TEST_F(Minders, ACloneStartsWithoutTheOriginalsMinders)
{
    ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<ValueNode>>()));
    ValueNode original;
    ValueNode kept;
    original.GetParam(0)->AddToMinders(&kept);
    // The world owns the clone.
    auto* copy = dynamic_cast<ValueNode*>(original.Clone(1, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetParam(0)->GetMinders().empty());
    EXPECT_EQ(kept.MindedBy().size(), 1u);
}

TEST_F(Minders, DeleteIfUnconnectedDeletesOnlyAFunctionNothingReaches)
{
    auto* user = new ValueNode();
    ASSERT_TRUE(core->Add(user));
    const struct
    {
        const char* what;
        std::function<void(Function*)> connect;
        bool deleted;
    } cases[] = {
        {"drives a parameter", [&](Function* f) { user->GetParam(0)->SetFunction(f); }, false},
        {"is a minder", [&](Function* f) { user->GetParam(0)->AddToMinders(f); }, false},
        {"is free", [](Function*) {}, true},
    };
    for (const auto& c : cases)
    {
        auto* f = new ValueNode();
        ASSERT_TRUE(core->Add(f));
        c.connect(f);
        EXPECT_EQ(f->DeleteIfUnconnected(), c.deleted) << c.what;
        EXPECT_EQ(core->IsWorldObject(f), !c.deleted) << c.what;
    }
}
