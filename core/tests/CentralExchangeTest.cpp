// The undo system: messages set parameters and tell viewers, recorded ones
// become undo steps, and steps never outlive their objects.
#include <functional>

#include "CoreTestSupport.h"

#include "VornCore/CentralExchange.h"

namespace
{
// Gives each test a core holding one AllTypesNode. After Add the core deletes the node, so a test
// must not free it itself.
class Exchange : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        node = new AllTypesNode();
        ASSERT_TRUE(core->Add(node));
    }

    CentralExchange& X() { return core->Exchange(); }
    // Comparing saved bytes lets one helper serve every parameter type and makes the compare
    // exact, with no tolerance to hide a rounded value.
    std::string ValueBytes(int index)
    {
        return BytesOf([&](VornOutputStream& out) { node->GetParam(index)->SaveValue(out); });
    }
    double DoubleAt(int index) { return node->GetParam(index)->GetDouble(Ctx()); }

    // A test that deletes the node must not use the helpers above afterwards, since they go
    // through this pointer.
    AllTypesNode* node = nullptr;
};

// One recorded change of a parameter of each type, from its current value.
struct TypedChange
{
    const char* type;
    // The slot in AllTypesNode's parameter list, which the test uses both to send the change and
    // to read the value back.
    int index;
    std::function<void(CentralExchange&, ParamObj*, Param*)> send;
};

// ProcessMessage takes the new value first, then the old one. Each old value here has to equal
// what the node is constructed with, because undo restores the value given in the message and the
// test ends by comparing with a fresh node.
const TypedChange typedChanges[] = {
    {"int", 0, [](CentralExchange& x, ParamObj* o, Param* p) { x.ProcessMessage(12, -7, o, p, true); }},
    {"double", 1, [](CentralExchange& x, ParamObj* o, Param* p) { x.ProcessMessage(0.3, 0.1, o, p, true); }},
    {"Vec2d", 2,
     [](CentralExchange& x, ParamObj* o, Param* p) {
         // 1.0 / 3.0 has no exact short decimal form, so a step that kept its values as rounded
         // text would fail the byte compare.
         x.ProcessMessage(Vec2d(9.25, 1.0 / 3.0), Vec2d(1.5, -2.5), o, p, true);
     }},
    {"Vec3d", 3,
     [](CentralExchange& x, ParamObj* o, Param* p) {
         x.ProcessMessage(Vec3d(-1.0, 0.1, 7e9), Vec3d(1.0, 2.0, 3.0), o, p, true);
     }},
    {"Vec4d", 4,
     [](CentralExchange& x, ParamObj* o, Param* p) {
         x.ProcessMessage(Vec4d(0.5, 0.25, 0.125, -1.0), Vec4d(4.0, 5.0, 6.0, 7.0), o, p, true);
     }},
    {"Quaternion", 5,
     [](CentralExchange& x, ParamObj* o, Param* p) {
         x.ProcessMessage(Quaternion(0.6, 0.0, 0.0, 0.8), Quaternion(0.0, 0.0, 0.0, 1.0), o, p, true);
     }},
    {"Color", 6,
     [](CentralExchange& x, ParamObj* o, Param* p) {
         x.ProcessMessage(Color(1.0, 0.1, 0.0), Color(0.25, 0.5, 0.75), o, p, true);
     }},
    {"ColorA", 7,
     [](CentralExchange& x, ParamObj* o, Param* p) {
         x.ProcessMessage(ColorA(0.9, 0.8, 0.7, 0.6), ColorA(0.1, 0.2, 0.3, 0.4), o, p, true);
     }},
    {"string", 8,
     [](CentralExchange& x, ParamObj* o, Param* p) {
         x.ProcessMessage(std::string("a longer text\nover two lines"), std::string("abc"), o, p, true);
     }},
};
} // namespace

TEST_F(Exchange, ADragIsOneStepThatUndoesToTheValueBeforeTheDrag)
{
    std::vector<std::string> log;
    LoggingViewer viewer(log);
    node->RegisterCallback(&viewer);
    Param* p = node->GetParam(1);

    // Steps carry the value from before the drag as old value, then one
    // recorded message goes from that value to the final one.
    for (double v : {0.2, 0.35, 0.5, 0.65})
        X().ProcessMessage(v, 0.1, node, p, false);
    EXPECT_FALSE(X().CanUndo());
    X().ProcessMessage(0.7, 0.1, node, p, true);

    EXPECT_EQ(DoubleAt(1), 0.7);
    EXPECT_EQ(X().UndoCount(), 1u);
    EXPECT_EQ(log.size(), 5u) << "every message tells the viewers";
    EXPECT_EQ(log.back(), "v:changed 1");
    // The log takes recorded and unrecorded messages alike, so it holds five entries where the
    // undo store holds one.
    ASSERT_EQ(X().Log().size(), 5u);
    EXPECT_FALSE(X().Log()[0].record);
    EXPECT_TRUE(X().Log()[4].record);
    EXPECT_EQ(X().Log()[4].newValue, "0.700000");
    EXPECT_EQ(X().Log()[4].oldValue, "0.100000");
    EXPECT_EQ(X().Log()[4].object, node);
    EXPECT_EQ(X().Log()[4].paramIndex, 1);
    EXPECT_TRUE(core->IsModified());

    EXPECT_TRUE(X().Undo());
    EXPECT_EQ(DoubleAt(1), 0.1);
    EXPECT_EQ(log.back(), "v:changed 1");
    EXPECT_FALSE(X().Undo());
    EXPECT_TRUE(X().Redo());
    EXPECT_EQ(DoubleAt(1), 0.7);
    EXPECT_FALSE(X().Redo());
    EXPECT_EQ(node->updates.back(), 1) << "undo and redo go through the object's update";

    X().ClearLog();
    EXPECT_TRUE(X().Log().empty());
    // The viewer is a local and the node outlives it, so the registration is ended while both
    // exist.
    node->DeRegisterCallback(&viewer);
}

TEST_F(Exchange, EveryValueTypeUndoesAndRedoesExactly)
{
    // Every round ends with a redo, so its step stays in the store and nine are waiting when the
    // loop is done.
    for (const TypedChange& c : typedChanges)
    {
        SCOPED_TRACE(c.type);
        const std::string before = ValueBytes(c.index);
        c.send(X(), node, node->GetParam(c.index));
        const std::string after = ValueBytes(c.index);
        EXPECT_NE(after, before);
        ASSERT_TRUE(X().Undo());
        EXPECT_EQ(ValueBytes(c.index), before);
        ASSERT_TRUE(X().Redo());
        EXPECT_EQ(ValueBytes(c.index), after);
    }
    // Undoing all nine in turn brings back the construction values.
    AllTypesNode fresh;
    while (X().Undo())
        ;
    for (const TypedChange& c : typedChanges)
        EXPECT_EQ(ValueBytes(c.index),
                  BytesOf([&](VornOutputStream& out) { fresh.GetParam(c.index)->SaveValue(out); }))
            << c.type;
}

TEST_F(Exchange, ANewRecordedChangeDropsTheRedoSideButAnUnrecordedOneKeepsIt)
{
    Param* p = node->GetParam(1);
    X().ProcessMessage(1.0, 0.1, node, p, true);
    X().ProcessMessage(2.0, 1.0, node, p, true);
    ASSERT_TRUE(X().Undo());
    X().ProcessMessage(1.5, 1.0, node, p, false);
    EXPECT_TRUE(X().CanRedo());
    // The store now holds 0.1 to 1.0 and 1.0 to 3.0; the undone step to 2.0 is gone. The
    // unrecorded 1.5 appears in neither, so undoing gives 1.0 and then 0.1.
    X().ProcessMessage(3.0, 1.0, node, p, true);
    EXPECT_FALSE(X().CanRedo());
    EXPECT_EQ(X().UndoCount(), 2u);
    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(DoubleAt(1), 1.0);
    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(DoubleAt(1), 0.1);
}

// A recorded message whose new value is its old one (a box committing what an
// undo or redo put in it, a drag let go where it began) leaves no step, so the
// next undo takes back a real change and a redo waiting is kept.
TEST_F(Exchange, AMessageThatChangesNothingRecordsNoStep)
{
    Param* p = node->GetParam(1);
    X().ProcessMessage(0.5, 0.1, node, p, true);
    ASSERT_TRUE(X().Undo());
    ASSERT_TRUE(X().Redo());
    X().ProcessMessage(0.5, 0.5, node, p, true);
    EXPECT_EQ(X().UndoCount(), 1u);
    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(DoubleAt(1), 0.1) << "one undo reaches the value before the change";

    X().ProcessMessage(0.1, 0.1, node, p, true);
    EXPECT_TRUE(X().CanRedo()) << "the redo side stays";
    X().ProcessMessage(0.3, 0.1, node, p, false);
    // The parameter stands at 0.3 when this arrives, yet no step is made: the message's own old
    // and new values are compared, not the new value with the current one.
    X().ProcessMessage(0.1, 0.1, node, p, true);
    EXPECT_EQ(DoubleAt(1), 0.1) << "the message still sets the value";
    EXPECT_EQ(X().UndoCount(), 0u);
    ASSERT_TRUE(X().Redo());
    EXPECT_EQ(DoubleAt(1), 0.5);

    X().ProcessMessage(std::string("abc"), std::string("abc"), node, node->GetParam(8), true);
    X().ProcessMessage(Vec3d(1.0, 2.0, 3.0), Vec3d(1.0, 2.0, 3.0), node, node->GetParam(3), true);
    // The one step is the redone change from 0.1 to 0.5. The seven log entries below are the seven
    // messages of this test; undo and redo add none.
    EXPECT_EQ(X().UndoCount(), 1u);
    EXPECT_EQ(X().Log().size(), 7u) << "each message is still logged";
}

TEST_F(Exchange, TheStoreAndTheLogKeepTheNewestEntriesUpToTheirBounds)
{
    Param* p = node->GetParam(1);
    const int extra = 10;
    const int total = static_cast<int>(CentralExchange::StoreBound) + extra;
    // Step i goes from i - 1 to i. With ten more steps than the store holds, steps 1 to 10 fall
    // out, and undoing the rest ends at the old value of step 11, which is 10. The log check also
    // relies on this total reaching LogBound.
    for (int i = 1; i <= total; ++i)
        X().ProcessMessage(double(i), double(i - 1), node, p, true);
    EXPECT_EQ(X().UndoCount(), CentralExchange::StoreBound);
    EXPECT_EQ(X().Log().size(), CentralExchange::LogBound);
    EXPECT_EQ(X().Log().back().newValue, std::to_string(total) + ".000000");

    std::size_t undone = 0;
    while (X().Undo())
        ++undone;
    EXPECT_EQ(undone, CentralExchange::StoreBound);
    EXPECT_EQ(DoubleAt(1), double(extra)) << "the oldest steps were dropped";
}

TEST_F(Exchange, StepsOfADestroyedObjectAreDroppedAndTheOthersStay)
{
    auto* other = new AllTypesNode();
    ASSERT_TRUE(core->Add(other));
    X().ProcessMessage(1.0, 0.1, node, node->GetParam(1), true);
    X().ProcessMessage(5, -7, other, other->GetParam(0), true);
    X().ProcessMessage(2.0, 1.0, node, node->GetParam(1), true);
    // This leaves the node with a step on each side: 0.1 to 1.0 to undo and 1.0 to 2.0 to redo.
    // Deleting it must clear both and keep only the other object's step from -7 to 5.
    ASSERT_TRUE(X().Undo());
    ASSERT_EQ(X().RedoCount(), 1u);

    ASSERT_EQ(core->Delete(node), 1);
    EXPECT_EQ(X().UndoCount(), 1u);
    EXPECT_EQ(X().RedoCount(), 0u);
    for (const CentralExchange::LogEntry& e : X().Log())
        EXPECT_NE(e.object, node) << "the log keeps no pointer to a dead object";

    // An object deleted outside the core's Delete (an editor's own copy).
    {
        // The scratch object was never added to the core, so its steps must go when its destructor
        // runs at the end of this block.
        AllTypesNode scratch;
        X().ProcessMessage(3.0, 0.1, &scratch, scratch.GetParam(1), true);
        EXPECT_EQ(X().UndoCount(), 2u);
    }
    EXPECT_EQ(X().UndoCount(), 1u);

    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(other->GetParam(0)->GetInt(Ctx()), -7);
    EXPECT_FALSE(X().Undo());
    ASSERT_TRUE(X().Redo());
    EXPECT_EQ(other->GetParam(0)->GetInt(Ctx()), 5);
}

// An object unbound before it goes keeps its steps: they are passed over
// while it is out and apply to the object that takes its id back. An id is
// never handed on to a new object at a freed address.
TEST_F(Exchange, StepsOfAnUnboundObjectWaitForTheObjectThatTakesItsIdBack)
{
    X().ProcessMessage(1.0, 0.1, node, node->GetParam(1), true);
    X().ProcessMessage(2.0, 1.0, node, node->GetParam(1), true);
    const CentralExchange::ObjectId id = X().IdOf(node);
    EXPECT_EQ(X().Live(id), node);
    // Unbinding has to come before the delete. An object deleted while still bound takes its steps
    // with it, as the end of this test shows.
    X().Unbind(id);
    EXPECT_EQ(X().Live(id), nullptr);
    ASSERT_EQ(core->Delete(node), 1);
    node = nullptr;
    EXPECT_EQ(X().UndoCount(), 2u) << "the steps wait";
    // A failed undo must not use up the steps it passes over, so the count is checked again after
    // both calls.
    EXPECT_FALSE(X().Undo()) << "nothing to apply them to";
    EXPECT_FALSE(X().Redo());
    ASSERT_EQ(X().UndoCount(), 2u);

    auto* back = new AllTypesNode();
    ASSERT_TRUE(core->Add(back));
    // A new node starts at 0.1, so it is brought to the value the lost one had. Setting the
    // parameter directly sends no message and so adds no step.
    back->GetParam(1)->Set(2.0, Ctx());
    X().Rebind(id, back);
    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(back->GetParam(1)->GetDouble(Ctx()), 1.0);
    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(back->GetParam(1)->GetDouble(Ctx()), 0.1);

    ASSERT_EQ(core->Delete(back), 1);
    EXPECT_EQ(X().UndoCount() + X().RedoCount(), 0u) << "deleted without unbinding, it takes its steps";
    EXPECT_EQ(X().Live(id), nullptr);
    auto* next = new AllTypesNode();
    ASSERT_TRUE(core->Add(next));
    // The allocator may place the new node where the deleted one was, so identity must not rest on
    // the address.
    EXPECT_NE(X().IdOf(next), id);
}

TEST_F(Exchange, AParameterItsObjectDoesNotListIsSetButNotRecorded)
{
    // The parameter is given the node as its object but is not in the node's list, so there is no
    // index by which a step could find it again. The log shows this as -1.
    SParam<double> loose(node, 0.5);
    X().ProcessMessage(0.9, 0.5, node, &loose, true);
    EXPECT_EQ(loose.GetDouble(Ctx()), 0.9);
    EXPECT_FALSE(X().CanUndo());
    EXPECT_EQ(X().Log().back().paramIndex, -1);

    // With no object or no parameter the message is dropped before it is logged, so the count
    // stays at 1.
    X().ProcessMessage(0.9, 0.5, nullptr, &loose, true);
    X().ProcessMessage(0.9, 0.5, node, nullptr, true);
    EXPECT_EQ(X().Log().size(), 1u);
}

TEST_F(Exchange, AStepWhoseParameterSlotWasEmptiedIsPassedOver)
{
    X().ProcessMessage(1.0, 0.1, node, node->GetParam(1), true);
    X().ProcessMessage(4, -7, node, node->GetParam(0), true);
    // The newest step belongs to the slot emptied here. A single Undo skips it and goes on to the
    // step below, so it still returns true and restores 0.1.
    node->DeleteParam(0);
    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(DoubleAt(1), 0.1);
    EXPECT_FALSE(X().CanUndo());
}

// The steps of every editor are one list: an undo or redo says what it
// changed, the object and the parameter, and a step passed over says nothing.
TEST_F(Exchange, UndoAndRedoSayWhichObjectAndParameterTheyChanged)
{
    auto* other = new AllTypesNode();
    ASSERT_TRUE(core->Add(other));
    other->SetName("Crater Field");
    node->GetParam(1)->SetName("Radius");
    other->GetParam(0)->SetName("Seed");
    EXPECT_EQ(X().LastChange(), "");
    X().ProcessMessage(1.0, 0.1, node, node->GetParam(1), true);
    X().ProcessMessage(5, -7, other, other->GetParam(0), true);

    ASSERT_TRUE(X().Undo());
    EXPECT_EQ(X().LastChange(), "Crater Field Seed");
    ASSERT_TRUE(X().Undo());
    // The node was never renamed, so "All Types" is the name it was constructed with.
    EXPECT_EQ(X().LastChange(), "All Types Radius");
    EXPECT_FALSE(X().Undo());
    EXPECT_EQ(X().LastChange(), "All Types Radius") << "nothing done, nothing new to say";
    ASSERT_TRUE(X().Redo());
    EXPECT_EQ(X().LastChange(), "All Types Radius");

    // A parameter without a name: the object's name alone.
    other->GetParam(0)->SetName("");
    // The parameter's name was cleared after its step was recorded, and the result lacks it, so
    // the text is built from the names at the time of the redo. No space is left after the
    // object's name.
    ASSERT_TRUE(X().Redo());
    EXPECT_EQ(X().LastChange(), "Crater Field");
}
