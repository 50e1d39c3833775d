// Links made or cut and functions made in a graph are undo steps of their
// own: undo gives the input back the function it had or takes the new
// function out, redo makes the edit again, each step names itself, and a
// refused or unchanged link records nothing.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreTestSupport.h"
#include "VornCore/CentralExchange.h"

namespace
{
// Puts three named functions into the core's world and leaves them unlinked. The fixture does not
// delete them itself, and a test that deletes one through the core clears its pointer here.
class GraphEditUndo : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The registry has to know a type before it can create one by its ID.
        core->Registry().Register(std::make_unique<LocalPlug<ValueNode>>());
        user = Named(new ValueNode(), "User");
        first = Named(new ValueNode(1.0), "First");
        second = Named(new ValueNode(2.0), "Second");
        for (ValueNode* node : {user, first, second})
            EXPECT_TRUE(core->Add(node));
    }

    // Hands the node back so that it can be made and named in one expression. The names matter,
    // because the text of each step is built from them.
    static ValueNode* Named(ValueNode* node, const std::string& name)
    {
        node->SetName(name);
        return node;
    }

    Param* Input() const { return user->GetParam(0); }
    CentralExchange& Steps() { return core->Exchange(); }

    ValueNode* user = nullptr;
    ValueNode* first = nullptr;
    ValueNode* second = nullptr;
};
} // namespace

TEST_F(GraphEditUndo, LinksAndUnlinksAreUndoneAndRedoneInTurn)
{
    ASSERT_EQ(core->LinkRecorded(Input(), first), 1);
    ASSERT_EQ(core->LinkRecorded(Input(), second), 1);
    ASSERT_EQ(core->LinkRecorded(Input(), nullptr), 1);
    EXPECT_EQ(Steps().UndoCount(), 3u);
    const std::string where = "User " + Input()->GetName();
    // Each pair holds the function the input should have after an undo and the text of the step
    // undone, newest first. Replacing the first function by the second is a single step named
    // after the new one, so undoing it brings the first one back.
    const std::vector<std::pair<Function*, std::string>> undone = {
        {second, "Second unlink from " + where}, {first, "Second link to " + where}, {nullptr, "First link to " + where}};
    for (const auto& [function, change] : undone)
    {
        ASSERT_TRUE(Steps().Undo());
        EXPECT_EQ(Input()->GetFunction(), function) << change;
        EXPECT_EQ(Steps().LastChange(), change);
    }
    // Redo runs through the same three steps in the order they were made and ends with the input
    // cut again.
    for (Function* function : std::vector<Function*>{first, second, nullptr})
    {
        ASSERT_TRUE(Steps().Redo());
        EXPECT_EQ(Input()->GetFunction(), function);
    }
    EXPECT_FALSE(Steps().CanRedo());
}

TEST_F(GraphEditUndo, RefusedAndUnchangedLinksRecordNothing)
{
    ASSERT_EQ(core->LinkRecorded(Input(), first), 1);
    // A result of 1 says that the input reads the function asked for, not that a step was
    // recorded: the count stays at 1.
    EXPECT_EQ(core->LinkRecorded(Input(), first), 1) << "unchanged";
    EXPECT_EQ(core->LinkRecorded(first->GetParam(0), user), 0) << "a cycle";
    EXPECT_EQ(first->GetParam(0)->GetFunction(), nullptr);
    EXPECT_EQ(core->LinkRecorded(nullptr, first), 0);
    EXPECT_EQ(Steps().UndoCount(), 1u);
}

TEST_F(GraphEditUndo, AMadeFunctionGoesWithUndoAndComesBackWithRedo)
{
    auto* made = Named(new ValueNode(5.0), "Made");
    ASSERT_TRUE(core->AddRecorded(made));
    // The function is only put among the input's minders, not linked, and this happens after its
    // creation was recorded. Undo still has to take it out of that list and redo has to put it
    // back.
    Input()->AddToMinders(made);
    EXPECT_FALSE(core->AddRecorded(made)) << "in the world already";
    EXPECT_FALSE(core->AddRecorded(nullptr));
    EXPECT_EQ(Steps().UndoCount(), 1u);

    // The second round shows that a function brought back by redo can be taken out again. It is
    // looked up through the minders each time, since redo need not return the object at the old
    // address.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Steps().Undo());
        EXPECT_EQ(Steps().LastChange(), "Made creation");
        EXPECT_TRUE(Input()->GetMinders().empty());
        ASSERT_TRUE(Steps().Redo());
        EXPECT_EQ(Steps().LastChange(), "Made creation");
        ASSERT_EQ(Input()->GetMinders().size(), 1u);
        const Function* back = Input()->GetMinders().front();
        EXPECT_TRUE(core->IsWorldObject(back));
        EXPECT_EQ(back->Name(), "Made");
        EXPECT_EQ(back->GetParam(0)->GetDouble(Ctx()), 5.0);
    }
}

// A function deleted and put back by undo, or taken out and made again,
// is the one the steps made on it before name: its value and its link come
// back in turn, and redo makes them again.
TEST_F(GraphEditUndo, StepsOnAFunctionOutlastItsDeletionAndItsCreationUndone)
{
    const std::string link = "First link to User " + Input()->GetName();
    first->GetParam(0)->Set(3.0, Ctx());
    // Set alone records no step here, so the change is reported by hand with the new value first
    // and the old one second: undo gives 1.0 and redo 3.0.
    Steps().ProcessMessage(3.0, 1.0, first, first->GetParam(0), true);
    ASSERT_EQ(core->LinkRecorded(Input(), first), 1);
    ASSERT_TRUE(core->DeleteRecorded(first));
    first = nullptr;
    EXPECT_EQ(Input()->GetFunction(), nullptr);
    ASSERT_EQ(Steps().UndoCount(), 3u) << "the value and the link wait for the function";

    ASSERT_TRUE(Steps().Undo());
    EXPECT_EQ(Steps().LastChange(), "First deletion");
    // Undoing the deletion restores the link too, so the function is found through the input. The
    // older link and value steps must then act on this object.
    Function* back = Input()->GetFunction();
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(Steps().Undo());
    EXPECT_EQ(Steps().LastChange(), link);
    EXPECT_EQ(Input()->GetFunction(), nullptr);
    ASSERT_TRUE(Steps().Undo());
    EXPECT_EQ(back->GetParam(0)->GetDouble(Ctx()), 1.0);
    EXPECT_FALSE(Steps().CanUndo());
    ASSERT_TRUE(Steps().Redo());
    EXPECT_EQ(back->GetParam(0)->GetDouble(Ctx()), 3.0);
    ASSERT_TRUE(Steps().Redo());
    EXPECT_EQ(Input()->GetFunction(), back);
    ASSERT_TRUE(Steps().Redo());
    EXPECT_EQ(Input()->GetFunction(), nullptr);
    // The pointer is only compared with the world's objects here, as redoing the deletion has
    // taken the function out.
    EXPECT_FALSE(core->IsWorldObject(back));

    // Starts the second half with no steps, so the redo count below covers only the creation and
    // the link.
    Steps().Clear();
    auto* made = Named(new ValueNode(5.0), "Made");
    ASSERT_TRUE(core->AddRecorded(made));
    ASSERT_EQ(core->LinkRecorded(Input(), made), 1);
    ASSERT_TRUE(Steps().Undo());
    ASSERT_TRUE(Steps().Undo());
    EXPECT_EQ(Steps().LastChange(), "Made creation");
    EXPECT_EQ(Steps().RedoCount(), 2u) << "the link waits to be made again";
    ASSERT_TRUE(Steps().Redo());
    ASSERT_TRUE(Steps().Redo());
    EXPECT_EQ(Steps().LastChange(), "Made link to User " + Input()->GetName());
    // The function is read from the input again, because the pointer from before the undo may no
    // longer be valid.
    ASSERT_NE(Input()->GetFunction(), nullptr);
    EXPECT_EQ(Input()->GetFunction()->Name(), "Made");
    EXPECT_TRUE(core->IsWorldObject(Input()->GetFunction()));
}
