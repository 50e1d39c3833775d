/*
 * Checks how a ParamObj keeps its parameters, its sub-plug slots, its viewers and its dependency
 * records. The tests build small nodes, change them through their public calls and compare the
 * results with a log or a counter that the helper objects write to. Viewers and dependants are
 * registered by plain pointer, so a viewer has to be taken off the list before it dies while the
 * node lives on. Several cases delete or rebuild such objects from inside a running notification,
 * where the log shows both who was told and who was passed over.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornTesting/ReusedStorage.h"

using ParamObjTest = CoreTest;

TEST_F(ParamObjTest, ParameterTableOwnsAndReplacesItsParameters)
{
    // Nine parameters make 0 to 8 the valid indices, so 9 and -1 below are the nearest misses on
    // either side; both give null.
    AllTypesNode n;
    EXPECT_EQ(n.NumParams(), 9);
    Param* p3 = n.GetParam(3);
    EXPECT_EQ(n.FindParamFromPtr(p3), 3);
    EXPECT_EQ(n.FindParamFromPtr(nullptr), -1);
    EXPECT_EQ(n.GetParam(9), nullptr);
    EXPECT_EQ(n.GetParam(-1), nullptr);

    // Ownership passes to the caller and slot 3 stays in the table as null; the later parameters
    // don't move down. The parameter is still alive in taken, so the search for p3 fails because
    // the slot is empty.
    std::unique_ptr<Param> taken = n.TakeParam(3);
    EXPECT_EQ(taken.get(), p3);
    EXPECT_EQ(n.GetParam(3), nullptr);
    EXPECT_EQ(n.FindParamFromPtr(p3), -1);

    // The parameter is made without an owner; storing it in the table is what sets the owner to n.
    n.SetParam(3, NewDefaultParameter(nullptr, PT_DOUBLE, 1, "x"));
    EXPECT_EQ(n.GetParam(3)->GetOwner(), &n);
    n.SetNumParams(2);
    EXPECT_EQ(n.NumParams(), 2);
    n.SetParam(5, new SParam<int>(nullptr, 1));  // outside the table: deleted, not stored
    EXPECT_EQ(n.NumParams(), 2);
}

TEST_F(ParamObjTest, CreatingSlotsOwnTheirObjectsAndSharingSlotsDoNot)
{
    // Each CountedObject adds one to this counter when it dies, so the counter must outlive the
    // inner block.
    int deaths = 0;
    {
        SlotNode n;
        EXPECT_EQ(n.GetSubPlugName(0), "Basis Function");
        std::vector<OTYPEFamilyPair> accepted;
        n.SubPlugType(0, accepted);
        EXPECT_EQ(accepted, std::vector<OTYPEFamilyPair>{OTYPEFamilyPair(OT_BASIS, 0)});

        EXPECT_EQ(n.SetSubPlug(0, new CountedObject(deaths)), 1);
        EXPECT_TRUE(n.SubPlugOwned(0));
        // The slot already holds an object. Replacing it deletes that one at once (deaths 1), and
        // setting null deletes the second (deaths 2).
        EXPECT_EQ(n.SetSubPlug(0, new CountedObject(deaths)), 1);
        EXPECT_EQ(deaths, 1) << "replacing deletes the old object";
        n.SetSubPlug(0, nullptr);
        EXPECT_EQ(deaths, 2);
        n.SetSubPlug(0, new CountedObject(deaths));

        // Declared after n, so it is destroyed before n at the end of the block. Slot 1 is cleared
        // first so that n doesn't keep a pointer to a dead object.
        CountedObject shared(deaths);
        n.SetSubPlug(1, &shared);
        EXPECT_FALSE(n.SubPlugOwned(1));
        n.SetSubPlug(1, nullptr);
        EXPECT_EQ(deaths, 2);
        // Slot 2 is refused with 0, and the refused object is left alone: it lives on the stack
        // and must not be deleted.
        EXPECT_EQ(n.SetSubPlug(2, &shared), 0);
    }
    // The count goes from 2 to 3 when shared leaves the block and to 4 when n deletes the third
    // object put into slot 0.
    EXPECT_EQ(deaths, 4) << "the owner deletes its creating slot's object; the shared one died on its own";
}

TEST_F(ParamObjTest, RegistrationAssignsMemberIdsAndFindsViewersByKind)
{
    std::vector<std::string> log;
    ValueNode n;
    LoggingViewer a(log, "a", UIV_FUNCTION_GRAPH), b(log, "b", UIV_EDITOR), c(log, "c", UIV_FUNCTION_GRAPH);
    n.RegisterCallback(&a);
    n.RegisterCallback(&b);
    // Registering a again is a no-op: it keeps member ID 0, and c gets 2, not 3.
    n.RegisterCallback(&a);
    n.RegisterCallback(&c);
    EXPECT_EQ(a.GetMemberID(), 0);
    EXPECT_EQ(b.GetMemberID(), 1);
    EXPECT_EQ(c.GetMemberID(), 2);
    EXPECT_EQ(n.NumCallbacks(), 3);
    // The matches come back in order of registration, with b left out because its kind differs.
    EXPECT_EQ(n.GetCallbacksOfType(UIV_FUNCTION_GRAPH), (std::vector<ParamObjUICallback*>{&a, &c}));
    EXPECT_TRUE(n.GetCallbacksOfType(UIV_MAIN_FRAME).empty());
    n.DeRegisterCallback(&a);
    EXPECT_FALSE(n.CurrentlyRegistered(&a));
    EXPECT_TRUE(n.CurrentlyRegistered(&c));
    n.DeRegisterCallback(&b);
    n.DeRegisterCallback(&c);
}

TEST_F(ParamObjTest, NotificationsSkipTheOriginatorAndReachTheOthersInOrder)
{
    std::vector<std::string> log;
    AllTypesNode n;
    LoggingViewer a(log, "a"), b(log, "b");
    n.RegisterCallback(&a);
    n.RegisterCallback(&b);

    n.Update(3, Ctx());
    // The first argument is the member ID of the viewer that made the change, which is skipped: a
    // has 0, so only b hears -2. An ID of -2, as used further down, matches no viewer and reaches
    // both.
    n.NotifyUIObserversOfChange(a.GetMemberID(), -2);
    n.UICall_Update(5, Ctx(), b.GetMemberID());
    n.NotifyUIObserversOfChange(-2, -1);
    n.PrepareForParameterSetChanged();
    n.ParameterSetChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"a:changed 3", "b:changed 3", "b:changed -2", "a:changed 5",
                                             "a:changed -1", "b:changed -1", "a:prepare", "b:prepare",
                                             "a:set changed", "b:set changed"}));
    // Update and UICall_Update reach the node's own update hook; the plain notifications don't, so
    // just 3 and 5 are recorded.
    EXPECT_EQ(n.updates, (std::vector<int>{3, 5}));
    n.DeRegisterCallback(&a);
    n.DeRegisterCallback(&b);
}

// Under AddressSanitizer a use after free here fails the suite.
TEST_F(ParamObjTest, ViewersMayDeleteThemselvesOrOthersDuringANotification)
{
    std::vector<std::string> log;
    ValueNode n;
    auto* self = new LoggingViewer(log, "self");
    auto* victim = new LoggingViewer(log, "victim");
    LoggingViewer last(log, "last");
    // The victim is taken off the list before it is told, so it never appears in the log. Deleting
    // self has to be the last step, because self holds this lambda and its captures.
    self->onChanged = [&n, self, victim] {
        n.DeRegisterCallback(victim);
        delete victim;
        n.DeRegisterCallback(self);
        delete self;
    };
    n.RegisterCallback(self);
    n.RegisterCallback(victim);
    n.RegisterCallback(&last);
    n.NotifyUIObserversOfChange(-2, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"self:changed 0", "last:changed 0"}));
    EXPECT_EQ(n.NumCallbacks(), 1);
    n.DeRegisterCallback(&last);
}

TEST_F(ParamObjTest, ViewersMayDeleteThemselvesWhileTheObjectIsDestroyed)
{
    std::vector<std::string> log;
    auto n = std::make_unique<ValueNode>();
    auto* self = new LoggingViewer(log, "self");
    // The callback needs this raw pointer: reset() empties the unique_ptr before it deletes the
    // node, so n.get() would give null by then.
    ValueNode* raw = n.get();
    self->onDestroying = [raw, self] {
        raw->DeRegisterCallback(self);
        delete self;
    };
    LoggingViewer other(log, "other");
    n->RegisterCallback(self);
    n->RegisterCallback(&other);
    n.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"self:destroying", "other:destroying"}));
}

TEST_F(ParamObjTest, AViewerMayDeleteTheObjectItWatches)
{
    std::vector<std::string> log;
    auto* n = new ValueNode();
    LoggingViewer killer(log, "killer"), after(log, "after");
    // After this lambda the node is gone, so the notification loop has to stop without touching it
    // again. Both viewers are taken off first, and "after" is not told.
    killer.onChanged = [&] {
        n->DeRegisterCallback(&killer);
        n->DeRegisterCallback(&after);
        delete n;
    };
    n->RegisterCallback(&killer);
    n->RegisterCallback(&after);
    n->NotifyUIObserversOfChange(-2, 1);
    EXPECT_EQ(log, std::vector<std::string>{"killer:changed 1"});
}

TEST_F(ParamObjTest, DependencyRecordsRefuseCyclesAndVanishWithTheirObjects)
{
    ValueNode a, b, c;
    EXPECT_EQ(a.AddDependsOn(&b), 1);
    EXPECT_EQ(b.AddDependsOn(&c), 1);
    EXPECT_EQ(a.AddDependsOn(&b), 1);
    EXPECT_EQ(a.DependsOn().size(), 1u);
    // a depends on b and b on c, so c depending on a would close the ring a, b, c, a. The next two
    // calls are refused for that ring and for an object depending on itself.
    EXPECT_TRUE(c.CheckDependsOnCycle(&a));
    EXPECT_EQ(c.AddDependsOn(&a), 0);
    EXPECT_EQ(c.AddDependsOn(&c), 0);
    EXPECT_EQ(b.DependedOnBy(), std::vector<ParamObj*>{&a});

    {
        auto d = std::make_unique<ValueNode>();
        EXPECT_EQ(d->AddDependsOn(&a), 1);
        // The message ends d's record at a while d still lives. The record is then made again so
        // that the destructor has one to drop.
        d->TellDependsOn(DEPEND_GOING_AWAY, nullptr);
        EXPECT_TRUE(a.DependedOnBy().empty());
        EXPECT_EQ(d->AddDependsOn(&a), 1);
    }
    EXPECT_TRUE(a.DependedOnBy().empty()) << "the destructor drops the records";

    // This goes the other way, to those depending on b: a forgets b, while b's own record on c
    // stays until it is removed below.
    b.TellDependedOnBy(DEPEND_GOING_AWAY, nullptr);
    EXPECT_TRUE(a.DependsOn().empty());
    b.RemoveDependsOn(&c);
    EXPECT_TRUE(c.DependedOnBy().empty());
}

namespace
{
// A dependant that logs the messages it is told and can run an action then.
class ListeningNode : public ValueNode
{
public:
    ListeningNode(std::vector<std::string>& sharedLog, std::string tag) : log(sharedLog), name(std::move(tag)) {}
    void HandleDependsOnMessage(DependMessage msg, void* sender, FunContext* ctx) override
    {
        // The name is logged before the action runs, so the log keeps the order in which the
        // messages arrived.
        log.push_back(name);
        if (onMessage)
            onMessage();
        ValueNode::HandleDependsOnMessage(msg, sender, ctx);
    }

    std::function<void()> onMessage;

private:
    std::vector<std::string>& log;
    std::string name;
};
} // namespace

// A dependant or viewer deleted during a message, with a new one built at
// its address, is not taken for the old one: the new one is not told.
TEST_F(ParamObjTest, ObjectsRebuiltAtAFreedAddressAreNotTakenForTheOld)
{
    std::vector<std::string> log;
    ValueNode source;
    ListeningNode first(log, "first");
    ReusedStorage<ListeningNode> place;
    // The order matters: first is told before second, so its action runs while second is still
    // waiting for its message.
    first.AddDependsOn(&source);
    place.Build(log, "second")->AddDependsOn(&source);
    first.onMessage = [&] { place.Build(log, "rebuilt")->AddDependsOn(&source); };
    source.TellDependedOnBy(DEPEND_CHANGED, Ctx());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    // Without this the second round would rebuild the object again before its turn. Now the
    // rebuilt one is an ordinary dependant and is told.
    first.onMessage = nullptr;
    source.TellDependedOnBy(DEPEND_CHANGED, Ctx());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "rebuilt"}));

    log.clear();
    LoggingViewer killer(log, "killer");
    ReusedStorage<LoggingViewer> viewerPlace;
    LoggingViewer* const oldViewer = viewerPlace.Build(log, "old");
    source.RegisterCallback(&killer);
    source.RegisterCallback(oldViewer);
    killer.onChanged = [&] {
        source.DeRegisterCallback(oldViewer);
        source.RegisterCallback(viewerPlace.Build(log, "new"));
    };
    source.NotifyUIObserversOfChange(-2, 0);
    EXPECT_EQ(log, std::vector<std::string>{"killer:changed 0"});
    source.DeRegisterCallback(&killer);
    // The new viewer stands at the old one's address, so this pointer takes the new one off the
    // list.
    source.DeRegisterCallback(oldViewer);
}

TEST_F(ParamObjTest, BaseHooksAnswerTheDefaults)
{
    ValueNode n;
    EXPECT_EQ(n.ParamVersion(), 1);
    EXPECT_EQ(n.OldVersionNumParams(7), 1);
    // The base hook does no mapping: index 4 of version 7 comes back as 4.
    EXPECT_EQ(n.ParamVersionConvert(7, 4), 4);
    EXPECT_EQ(n.SubPlugWidgetType(0), 1);
    EXPECT_EQ(n.SubPlugCreate(0), 1);
    EXPECT_EQ(n.ShowSubPlugsBtn(), 1);
    EXPECT_EQ(n.NumGroups(), -1);
    std::vector<int> group;
    // Group -1 lists parameter 0 and succeeds although NumGroups is -1; group 0 doesn't exist and
    // is refused.
    EXPECT_TRUE(n.GetParamsInGroup(-1, group));
    EXPECT_EQ(group, std::vector<int>{0});
    EXPECT_FALSE(n.GetParamsInGroup(0, group));
    EXPECT_TRUE(n.GetStackDisplayList().empty());
    EXPECT_EQ(n.IsActive(), 1);
    EXPECT_EQ(n.GetNodeFlag(), 0);
    EXPECT_EQ(n.UsageFlags(), 0);
    EXPECT_EQ(n.FileBased(), 0);
    EXPECT_EQ(n.Execute(nullptr, nullptr, nullptr, nullptr), 0);
    n.SetLanguage("English", "American");
    EXPECT_EQ(n.LanguageSecond(), "American");
    TList<Plugged*> loaded;
    EXPECT_EQ(n.PostLoad(&loaded), 1);
}
