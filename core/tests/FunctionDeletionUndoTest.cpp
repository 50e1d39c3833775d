// Deleting a function from a graph is one undo step: undo puts back an equal
// function with its links, redo deletes it again, and a step whose objects
// have gone is dropped rather than replayed.
#include <algorithm>
#include <memory>

#include "CoreTestSupport.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/PlanetBody.h"

namespace
{
// A node with inputs of every type, a basis it owns and an object it refers to.
class GraphNode : public AllTypesNode
{
public:
    // The fixture registers a factory under this id; without one, DeleteRecorded refuses the node
    // because it can't copy it.
    static constexpr unsigned ID = 0x7E57F0D1;

    GraphNode()
    {
        SetNumSubPlugs(2);
        SetSubPlugName(0, "Basis Function");
        SetSubPlugName(1, "Object");
    }

    unsigned ObjectID() const override { return ID; }
    // Slot 0 holds a basis that belongs to the node, while slot 1 only refers to an object that
    // lives elsewhere in the world.
    int SubPlugCreate(int slot) const override { return slot == 0 ? 1 : 0; }
};

// Returns the saved parameters as bytes, so two nodes can be compared in one step. Links are not
// covered: a node that has lost its driver still gives equal bytes, so the tests check links
// separately.
std::string ParamsOf(ParamObj& obj)
{
    return BytesOf([&](VornOutputStream& out) { EXPECT_EQ(obj.Save(out), 1); });
}

// Builds a small graph around f before each test: driver feeds parameter 3 of f, f drives
// parameter 0 of userA and userB, keeper lists f among its minders, and f refers to shared.
// Deleting f therefore cuts every kind of link that undo has to restore.
class FunctionDeletionUndo : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<GraphNode>>()));
        f = World(new GraphNode());
        userA = World(new ValueNode());
        userB = World(new ValueNode());
        keeper = World(new ValueNode());
        driver = World(new ValueNode(2.5));
        shared = World(new ValueNode());

        f->SetName("Ridge");
        f->GetParam(1)->Set(0.625, Ctx());
        f->GetParam(8)->Set(std::string("kept"), Ctx());
        f->GetParam(3)->SetFunction(driver);
        f->SetEditorPosition(140, -35);
        f->SetCollapsed(1);
        f->SetSubPlug(0, new GradientNoise());
        f->SetSubPlug(1, shared);
        ASSERT_EQ(userA->GetParam(0)->SetFunction(f), 1);
        ASSERT_EQ(userB->GetParam(0)->SetFunction(f), 1);
        keeper->GetParam(0)->AddToMinders(f);
        // Taken last, once all values are set, as the reference for each restored copy.
        before = ParamsOf(*f);
    }

    // Adds the object to the world and returns it with its own type, so it can be made and kept in
    // one line. EXPECT is used because a fatal assertion can't stand in a function that returns a
    // value.
    template <class T> T* World(T* obj)
    {
        EXPECT_TRUE(core->Add(obj));
        return obj;
    }

    // The function userA is driven by, checked to be an equal copy of f.
    Function* ExpectRestored()
    {
        // The restored node is reached through userA, since f still holds the address of the
        // deleted original.
        auto* r = dynamic_cast<GraphNode*>(userA->GetParam(0)->GetFunction());
        EXPECT_NE(r, nullptr);
        if (r == nullptr)
            return nullptr;
        EXPECT_TRUE(core->IsWorldObject(r));
        EXPECT_EQ(userB->GetParam(0)->GetFunction(), r);
        EXPECT_EQ(keeper->GetParam(0)->GetMinders(), (std::vector<Function*>{r}));
        EXPECT_EQ(r->Name(), "Ridge");
        EXPECT_EQ(ParamsOf(*r), before);
        EXPECT_EQ(r->GetParam(3)->GetFunction(), driver);
        EXPECT_EQ(r->EditorX(), 140);
        EXPECT_EQ(r->EditorY(), -35);
        EXPECT_EQ(r->IsCollapsed(), 1);
        EXPECT_NE(dynamic_cast<GradientNoise*>(r->GetSubPlug(0)), nullptr);
        EXPECT_TRUE(r->SubPlugOwned(0));
        EXPECT_EQ(r->GetSubPlug(1), shared);
        // The two users are userA and userB; being listed as a minder by keeper doesn't count as
        // use.
        EXPECT_EQ(r->Users().size(), 2u);
        return r;
    }

    // State after a deletion or a redo. The undo step keeps a copy of the function that is still
    // linked to driver, so driver has one user rather than none; a second would mean the deleted
    // function was still linked.
    void ExpectGone()
    {
        EXPECT_FALSE(userA->GetParam(0)->HasFunction());
        EXPECT_FALSE(userB->GetParam(0)->HasFunction());
        EXPECT_TRUE(keeper->GetParam(0)->GetMinders().empty());
        EXPECT_EQ(driver->Users().size(), 1u) << "only the held copy's input";
    }

    // These are not updated by undo or redo. Once f has been deleted its pointer must not be
    // followed, even after the deletion is undone.
    GraphNode* f = nullptr;
    ValueNode* userA = nullptr;
    ValueNode* userB = nullptr;
    ValueNode* keeper = nullptr;
    ValueNode* driver = nullptr;
    ValueNode* shared = nullptr;
    std::string before;
};
} // namespace

TEST_F(FunctionDeletionUndo, UndoRedoUndoPutsBackAnEqualFunctionWithItsLinks)
{
    std::vector<std::string> log;
    LoggingViewer onF(log, "f");
    LoggingViewer onUser(log, "user");
    LoggingViewer onKeeper(log, "keeper");
    f->RegisterCallback(&onF);
    userA->RegisterCallback(&onUser);
    keeper->RegisterCallback(&onKeeper);
    const auto worldSize = core->WorldObjects().Count();

    ASSERT_TRUE(core->DeleteRecorded(f));
    EXPECT_EQ(core->WorldObjects().Count(), worldSize - 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "f:destroying"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "user:changed 0"), 1);
    ExpectGone();
    EXPECT_EQ(core->Exchange().UndoCount(), 1u);

    // Clearing the log and the modified flag makes the checks below see only what the undo does.
    log.clear();
    core->SetModified(false);
    ASSERT_TRUE(core->Exchange().Undo());
    Function* first = ExpectRestored();
    EXPECT_EQ(core->Exchange().LastChange(), first->Name() + " deletion");
    EXPECT_EQ(core->WorldObjects().Count(), worldSize);
    EXPECT_TRUE(core->IsModified());
    // An open graph editor hears of it through the parameters' owners.
    EXPECT_EQ(std::count(log.begin(), log.end(), "user:changed 0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keeper:changed 0"), 1);

    ASSERT_TRUE(core->Exchange().Redo());
    ExpectGone();
    // Redo has deleted this object, so its pointer serves only as an address to look up.
    EXPECT_FALSE(core->IsWorldObject(first));
    EXPECT_FALSE(core->Exchange().CanRedo());
    // A second undo shows that the step still holds all it needs after a full undo and redo.
    ASSERT_TRUE(core->Exchange().Undo());
    ExpectRestored();
    EXPECT_FALSE(core->Exchange().CanUndo());
    // The viewers are locals and go before the fixture's nodes, so they must be taken off the
    // nodes that are still alive. onF needs no such call because f was destroyed along with its
    // registration.
    userA->DeRegisterCallback(&onUser);
    keeper->DeRegisterCallback(&onKeeper);
}

TEST_F(FunctionDeletionUndo, AFunctionThatOnlyMindsIsPutBackIntoItsMinderList)
{
    // This node drives nothing, so its place in keeper's minder list is the only incoming link the
    // step can record. It returns behind f, in its old position.
    auto* loose = World(new GraphNode());
    keeper->GetParam(0)->AddToMinders(loose);
    ASSERT_TRUE(core->DeleteRecorded(loose));
    EXPECT_EQ(keeper->GetParam(0)->GetMinders(), (std::vector<Function*>{f}));
    ASSERT_TRUE(core->Exchange().Undo());
    const auto& minders = keeper->GetParam(0)->GetMinders();
    ASSERT_EQ(minders.size(), 2u);
    EXPECT_EQ(minders[0], f);
    EXPECT_NE(dynamic_cast<GraphNode*>(minders[1]), nullptr);
    EXPECT_TRUE(minders[1]->Users().empty());
}

TEST_F(FunctionDeletionUndo, StepsWhoseObjectsHaveGoneAreDroppedNotReplayed)
{
    // Each way an object the step needs can go; the step must vanish.
    const struct
    {
        const char* what;
        // Runs after the recorded deletion. The lambdas capture this, so they read the fixture's
        // pointers when called and get the objects made by the latest SetUp.
        std::function<void()> after;
    } cases[] = {
        {"a user's owner deleted", [this] { core->Delete(userB); }},
        {"the minding owner deleted directly", [this] { delete keeper; }},
        {"the referred object deleted", [this] { core->Delete(shared); }},
        {"the restored function deleted",
         [this] {
             // A failed assertion here leaves only the lambda, not the test. The undo comes first
             // because this case is about the redo side, which needs the restored function to
             // still exist.
             ASSERT_TRUE(core->Exchange().Undo());
             core->Delete(userA->GetParam(0)->GetFunction());
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case destroys part of the graph, so it is rebuilt for the next. TearDown comes
        // first because the framework has already run SetUp once, and it will run the last
        // TearDown itself.
        TearDown();
        SetUp();
        ASSERT_TRUE(core->DeleteRecorded(f));
        c.after();
        EXPECT_FALSE(core->Exchange().CanUndo());
        EXPECT_FALSE(core->Exchange().CanRedo());
        EXPECT_FALSE(core->Exchange().Undo());
        EXPECT_FALSE(core->Exchange().Redo());
    }
}

// Unlike a lost user or referred object, a lost driver doesn't drop the step: the function comes
// back with its values, and only input 3 stays without a link.
TEST_F(FunctionDeletionUndo, ADriverDeletedMeanwhileLeavesThatInputUnlinked)
{
    ASSERT_TRUE(core->DeleteRecorded(f));
    ASSERT_EQ(core->Delete(driver), 1);
    ASSERT_TRUE(core->Exchange().Undo());
    Function* r = userA->GetParam(0)->GetFunction();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->GetParam(3)->HasFunction());
    EXPECT_EQ(ParamsOf(*r), before);
}

TEST_F(FunctionDeletionUndo, RefusesWhatItCannotPutBack)
{
    ValueNode outside;
    // In the world but without a registered factory, while outside has never been added, so each
    // is refused for a different reason.
    auto* unregistered = World(new ValueNode());
    EXPECT_FALSE(core->DeleteRecorded(nullptr));
    EXPECT_FALSE(core->DeleteRecorded(&outside)) << "not a world object";
    EXPECT_FALSE(core->DeleteRecorded(unregistered)) << "no factory to copy it";
    // A refusal must come before anything is removed, so the node is still in the world.
    EXPECT_TRUE(core->IsWorldObject(unregistered));
    EXPECT_FALSE(core->Exchange().CanUndo());
}

TEST_F(FunctionDeletionUndo, AHeldCopyGoesWithTheWorldAndWithANewRecordedChange)
{
    // Settings outside the world keep their steps through a new world.
    ValueNode outside(1.0);
    core->Exchange().ProcessMessage(3.0, 1.0, &outside, outside.GetParam(0), true);
    ASSERT_TRUE(core->DeleteRecorded(f));
    ASSERT_TRUE(core->Exchange().Undo());
    // The undone step is the redo side; a new recorded change drops it.
    core->Exchange().ProcessMessage(1.0, 0.0, userA, userA->GetParam(0), true);
    EXPECT_FALSE(core->Exchange().CanRedo());
    // A step holding a copy linked to world objects, when the world goes.
    ASSERT_TRUE(core->DeleteRecorded(userB->GetParam(0)->GetFunction()));
    // The three steps are the change to outside, the change to userA and this deletion. The first
    // deletion is not among them, as it was undone and then dropped by the new change.
    EXPECT_EQ(core->Exchange().UndoCount(), 3u);
    core->CleanUp();
    EXPECT_EQ(core->WorldObjects().Count(), 0);
    // Of those three steps, two concern world objects and go with the world; the one for outside
    // remains and can still be undone.
    EXPECT_EQ(core->Exchange().UndoCount(), 1u);
    ASSERT_TRUE(core->Exchange().Undo());
    EXPECT_EQ(outside.GetParam(0)->GetDouble(Ctx()), 1.0);
}

// The program's own nodes: an arithmetic node between the terrain and the
// planet's height, deleted and put back.
TEST_F(PluggedWorldTest, UndoingTheDeletionOfANodeInThePlanetsHeightGraphRestoresTheHeights)
{
    PlanetBody* planet = core->PlanetObject();
    ASSERT_NE(planet, nullptr);
    Param* height = planet->GetParam(PlanetBody::HeightIndex);
    Function* terrain = height->GetFunction();
    ASSERT_NE(terrain, nullptr);
    // DeleteRecorded accepts only world objects, so this test relies on Create having put the node
    // in the world.
    auto* add = dynamic_cast<Function*>(core->Create(0x10003));
    ASSERT_NE(add, nullptr);
    // The planet's height is handed to the new node first, then the old terrain function becomes
    // that node's input. The chain is now terrain, add, height.
    ASSERT_EQ(height->SetFunction(add), 1);
    ASSERT_EQ(add->GetParam(0)->SetFunction(terrain), 1);
    add->GetParam(1)->Set(100.0, core->BaseFunContext());
    add->Update(1, core->BaseFunContext());

    // Directions of roughly unit length, scaled by 7e6 when sampled. The heights are taken while
    // the node is in place and must come back exactly, not just within a tolerance.
    const Vec3d samples[] = {Vec3d(1.0, 0.0, 0.0), Vec3d(0.3, -0.8, 0.52), Vec3d(-0.6, 0.6, -0.53)};
    std::vector<double> raised;
    for (const Vec3d& d : samples)
        raised.push_back(core->PlanetHeight(d * 7e6, 1.0));

    ASSERT_TRUE(core->DeleteRecorded(add));
    // Deletion doesn't join terrain to height across the gap, so undo has to restore both the
    // node's input and the link from height to the node.
    EXPECT_FALSE(height->HasFunction());
    ASSERT_TRUE(core->Exchange().Undo());
    Function* back = height->GetFunction();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ObjectID(), 0x10003u);
    EXPECT_EQ(back->GetParam(0)->GetFunction(), terrain);
    EXPECT_EQ(back->GetParam(1)->GetDouble(core->BaseFunContext()), 100.0);
    for (std::size_t i = 0; i < raised.size(); ++i)
        EXPECT_EQ(core->PlanetHeight(samples[i] * 7e6, 1.0), raised[i]) << i;

    ASSERT_TRUE(core->Exchange().Redo());
    EXPECT_FALSE(height->HasFunction());
    ASSERT_TRUE(core->Exchange().Undo());
    EXPECT_EQ(core->PlanetHeight(samples[0] * 7e6, 1.0), raised[0]);
}
