// Minders: functions a parameter keeps without being driven by them. The
// lists stay free of duplicates and of dead functions, from either side.
#include <memory>
#include <sstream>
#include <utility>

#include "CoreTestSupport.h"

namespace
{
using Minders = CoreTest;
} // namespace

// The link is kept at both ends: the parameter lists its minders and each function lists the
// parameters that mind it. Both ends are checked, since a change that updates only one leaves a
// stale pointer at the other.
TEST_F(Minders, AreListedOnceAndLeaveOnRemoveOrClear)
{
    ValueNode owner;
    ValueNode a;
    ValueNode b;
    Param& p = *owner.GetParam(0);
    p.AddToMinders(&a);
    p.AddToMinders(&b);
    // Adding a again or adding null changes nothing, and the list keeps the order of first adding:
    // a, then b.
    p.AddToMinders(&a);
    p.AddToMinders(nullptr);
    EXPECT_EQ(p.GetMinders(), (std::vector<Function*>{&a, &b}));
    EXPECT_EQ(a.MindedBy(), (std::vector<Param*>{&p}));
    EXPECT_FALSE(p.HasFunction()) << "minding is not driving";

    p.RemoveFromMinders(&a);
    // Removing a function that is no longer listed is harmless and leaves b in place.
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
    // Each function is minded by two parameters, so its end has to clear every list it is in and
    // not just the first.
    for (Function* f : {static_cast<Function*>(viaCore), static_cast<Function*>(direct)})
    {
        owner->GetParam(0)->AddToMinders(f);
        other->GetParam(0)->AddToMinders(f);
    }
    ASSERT_EQ(core->Delete(viaCore), 1);
    // This one was never added to the core, so its destructor alone has to take it out of both
    // lists.
    delete direct;
    EXPECT_TRUE(owner->GetParam(0)->GetMinders().empty());
    EXPECT_TRUE(other->GetParam(0)->GetMinders().empty());

    // Owned by the test body, so it dies before the fixture ends the world, while other is still
    // minding it. Its destructor then has to take it out of a live parameter's list.
    auto survivor = std::make_unique<ValueNode>();
    owner->GetParam(0)->AddToMinders(survivor.get());
    other->GetParam(0)->AddToMinders(survivor.get());
    // Now the parameter's side goes first: survivor must forget the owner's parameter and keep the
    // one of other.
    ASSERT_EQ(core->Delete(owner), 1);
    EXPECT_EQ(survivor->MindedBy(), (std::vector<Param*>{other->GetParam(0)}));
    // A world torn down in any order: other still minds survivor here.
    auto* lateMinder = new ValueNode();
    ASSERT_TRUE(core->Add(lateMinder));
    // Both ends of this link belong to the world and are left to its teardown.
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
    // Still only the original's parameter. A count of 2 would mean that the clone had been linked
    // as well.
    EXPECT_EQ(kept.MindedBy().size(), 1u);
}

TEST_F(Minders, DeleteIfUnconnectedDeletesOnlyAFunctionNothingReaches)
{
    // Shared by all cases, so the second adds its minder to a parameter that the first case's
    // function already drives. A drive and a minder link can stand side by side on one parameter.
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
        // After a deletion f points to freed memory, so it only serves as a value to look up and
        // must not be followed.
        EXPECT_EQ(core->IsWorldObject(f), !c.deleted) << c.what;
    }
}

namespace
{
// Holds two nodes, created owner first. That order fixes their places in the saved body, object 0
// and function 1, on which the expected bytes below rest.
class MinderFiles : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<ValueNode>>()));
        owner = dynamic_cast<ValueNode*>(core->Create(ValueNode::ID));
        minder = dynamic_cast<ValueNode*>(core->Create(ValueNode::ID));
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(minder, nullptr);
    }

    std::string Saved()
    {
        // The assertion sits in a lambda that returns nothing, as ASSERT requires. When saving
        // fails it leaves only the lambda, so Saved still returns whatever bytes were written.
        return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveTheFile(out), 1) << core->FileError(); });
    }

    // Returns the core's own result: 1 when the file was loaded, 0 when it was refused. After a 1
    // the fixture's owner and minder belong to the replaced world; use Loaded instead.
    int Load(const std::string& bytes)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return core->LoadTheFile(s);
    }

    // The world's two functions after a load, in body order.
    std::pair<Function*, Function*> Loaded()
    {
        EXPECT_EQ(core->WorldObjects().Count(), 2);
        return {dynamic_cast<Function*>(core->WorldObjects().GetAt(0)), dynamic_cast<Function*>(core->WorldObjects().GetAt(1))};
    }

    ValueNode* owner = nullptr;
    ValueNode* minder = nullptr;
};
} // namespace

TEST_F(MinderFiles, AMinderIsALinkOfItsOwnKindAndOldBodiesStillLoad)
{
    // The graph layout travels in the function's own section.
    minder->SetEditorPosition(40, -12);
    minder->SetCollapsed(1);
    // A body without minders: no link, no member, no scene state, no
    // object with morph states, the end tag.
    const std::string plain = Saved();
    std::string tail;
    for (unsigned v : {0u, 0u, 0u, 0u, 0x444E4542u})
        PutU32(tail, v);
    // Makes sure that the body really ends in these five words, 20 bytes, before the test cuts
    // them off to build the expected file.
    ASSERT_EQ(Hex(plain.substr(plain.size() - tail.size())), Hex(tail));

    owner->GetParam(0)->AddToMinders(minder);
    // Keeps everything before the tail, so the comparison also proves that adding a minder changes
    // nothing else in the body.
    std::string expected = plain.substr(0, plain.size() - tail.size());
    // One link of kind 4: object 0, parameter 0, minding function 1.
    for (unsigned v : {1u, 4u, 0u, 0u, 1u, 0u, 0u, 0u, 0x444E4542u})
        PutU32(expected, v);
    EXPECT_EQ(Hex(Saved()), Hex(expected));

    ASSERT_EQ(Load(expected), 1) << core->FileError();
    auto [o, m] = Loaded();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetParam(0)->GetMinders(), (std::vector<Function*>{m}));
    EXPECT_FALSE(o->GetParam(0)->HasFunction());
    EXPECT_EQ(m->EditorX(), 40);
    EXPECT_EQ(m->EditorY(), -12);
    EXPECT_EQ(m->IsCollapsed(), 1);
    // Saving what was loaded must give the same bytes, so the link and the layout survive any
    // number of rounds.
    EXPECT_EQ(Saved(), expected);

    // The world now holds a minder; loading the body without links must leave none behind.
    ASSERT_EQ(Load(plain), 1) << core->FileError();
    EXPECT_TRUE(Loaded().first->GetParam(0)->GetMinders().empty());
}

TEST_F(MinderFiles, ADamagedMinderLinkIsRefusedAndTheWorldKept)
{
    owner->GetParam(0)->AddToMinders(minder);
    const std::string good = Saved();
    // The link's words: kind, object, parameter, function; then the member
    // count, the scene-state section's two counts and the end tag.
    const std::size_t at = good.size() - 4 * 8;
    // The link's kind sits eight words, 32 bytes, before the end. Words 2 and 3 from there are the
    // parameter and the function, and each case spoils just one of them.
    const struct
    {
        const char* what;
        std::size_t word;
        unsigned value;
        const char* reason;
    } cases[] = {
        {"no such parameter", 2, 5, "cannot be joined"},
        {"no such function", 3, 9, "not there"},
    };
    for (const auto& c : cases)
    {
        std::string bad = good;
        // Writes the value low byte first, as the file stores it: 9 becomes the bytes 9, 0, 0, 0.
        for (int b = 0; b < 4; ++b)
            bad[at + 4 * c.word + b] = static_cast<char>((c.value >> (8 * b)) & 0xFF);
        EXPECT_EQ(Load(bad), 0) << c.what;
        EXPECT_NE(core->FileError().find(c.reason), std::string::npos) << c.what << ": " << core->FileError();
        // A refused load must leave the current world whole, minder link included, so that saving
        // gives the good bytes again.
        EXPECT_EQ(Saved(), good) << c.what;
    }
}
