/*
 * Checks how a control group files its members, passes calls on to them and stays valid while they
 * come and go. Members write their names into one shared log, so the order and number of calls can
 * be compared as a list. Optional actions run from inside those calls and destroy, replace or add
 * members, or destroy the group itself, in the middle of a pass. Controls are children of the
 * frame, which deletes those a test leaves alive, while the groups belong to the test that makes
 * them.
 */
#include "ControlTestSupport.h"

#include "VornTesting/ReusedStorage.h"

#include "VornUI/IntValChanged.h"
#include "VornUI/MessageReceiver.h"
#include "VornUI/VirtualButton.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornValueControlGroup1ofN.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace controltest;

namespace
{
using Log = std::vector<std::string>;

// A control that logs its updates under a name and can run an action then.
class LogControl : public VornControl
{
public:
    LogControl(wxWindow* parent, int id, VornControlGroup* group, Log* target, std::string tag,
               bool* deletedFlag = nullptr)
        : VornControl(0, 0, 10, 10, parent, id, group, 0), log(target), name(std::move(tag)),
          deleted(deletedFlag)
    {
    }
    // Writes through the pointer at the moment of the real deletion, so the flag has to outlive
    // the control.
    ~LogControl() override
    {
        if (deleted != nullptr)
            *deleted = true;
    }
    void OnUpdate(unsigned, VornControl*, VornControlHint*) override
    {
        // The name is logged before the action, so members reached through the action's effects
        // come later in the log.
        log->push_back(name);
        if (onUpdate)
            onUpdate();
    }

    Log* log;
    std::string name;
    bool* deleted;
    std::function<void()> onUpdate;
};

class LogVirtual : public VirtualControl
{
public:
    LogVirtual(Log* target, std::string tag) : log(target), name(std::move(tag)) {}
    void OnUpdate(unsigned, VornControl*, VornControlHint*) override { log->push_back(name); }

    Log* log;
    std::string name;
};

// A window-less control that logs when it is enabled or disabled and can
// run an action then.
class EnableLogVirtual : public VirtualControl
{
public:
    EnableLogVirtual(Log* target, std::string tag) : log(target), name(std::move(tag)) {}
    // Update skips windowless members filed under an id, but SetEnableAll reaches them, so this
    // hook makes a pass over those members visible.
    void SetEnabled(bool enable) override
    {
        log->push_back(name);
        VirtualControl::SetEnabled(enable);
        if (onEnable)
            onEnable();
    }

    Log* log;
    std::string name;
    std::function<void()> onEnable;
};

// Listens to a group without being a control. Its action can destroy the control that is
// reporting, or register further receivers during the pass.
class LogReceiver : public MessageReceiver
{
public:
    LogReceiver(Log* target, std::string tag) : log(target), name(std::move(tag)) {}
    void OnUpdate(unsigned, VornControl*, VornControlHint*) override
    {
        log->push_back(name);
        if (onUpdate)
            onUpdate();
    }

    Log* log;
    std::string name;
    std::function<void()> onUpdate;
};

class LogGroup : public VornControlGroup
{
public:
    LogGroup(Log* target, std::string tag) : log(target), name(std::move(tag)) {}
    void Update(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        // Logged before the base passes the update on, so a nested group stands ahead of its own
        // members, as in "child", "child-member".
        log->push_back(name);
        VornControlGroup::Update(id, source, hint);
    }

    Log* log;
    std::string name;
};

// A button that runs an action when switched, as a subclass may.
class ActingButton : public VornButton
{
public:
    // There is no skin to take a size from, so the constructor with an explicit size is used.
    ActingButton(wxWindow* parent, int id, VornControlGroup* group)
        : VornButton(nullptr, 0, 0, 10, 10, parent, id, group, 0)
    {
    }
    void SetOn(bool on) override
    {
        // The on flag is already set when the action runs. Nothing of the button is read after the
        // action, because it may have destroyed the button.
        VornButton::SetOn(on);
        if (onSwitch)
            onSwitch();
    }

    std::function<void()> onSwitch;
};

// A group whose selection hook runs an action.
class SelectingGroup : public VornControlGroup
{
public:
    // The action may destroy this group, so nothing of the group is touched after it.
    void ControlSelected(unsigned, VornControl*) override
    {
        if (onSelected)
            onSelected();
    }

    std::function<void()> onSelected;
};

class VornControlGroupTest : public FrameTest
{
protected:
    // The frame is the parent and deletes the control in the end. With a null group the control
    // starts unregistered, and the test files it by hand.
    LogControl* Control(int id, VornControlGroup* group, const std::string& name,
                        bool* deleted = nullptr)
    {
        return new LogControl(frame, id, group, &log, name, deleted);
    }

    // A control left to the frame sets its flag when the frame is torn down,
    // after the test's own locals are gone.
    bool& DeletionFlag() { return deletionFlags.emplace_back(false); }

    Log log;
    // A deque keeps references to earlier elements valid when it grows at the end, and unlike
    // std::vector<bool> it holds real bools that can be pointed at.
    std::deque<bool> deletionFlags;
};
} // namespace

TEST_F(VornControlGroupTest, UpdateOrderIsUnsignedIdsThenListsThenGroupsThenReceivers)
{
    VornControlGroup group;
    LogGroup child(&log, "child");
    LogReceiver receiver(&log, "receiver");
    LogVirtual idless(&log, "virtual");
    LogVirtual numbered(&log, "virtual-with-id");

    // An automatic id is negative and becomes very large when read as unsigned (-2 turns into
    // 4294967294 with 32 bits), so this control comes after 1 and 5 although it registered first.
    Control(wxID_ANY, &group, "negative-id");
    Control(5, &group, "id5");
    Control(1, &group, "id1");
    group.Register(Control(wxID_ANY, nullptr, "idless"));
    Control(3, &child, "child-member");
    group.Register(&idless);
    // Filed under an id, this windowless member is missing from the expected log, while the one in
    // the list is reached.
    group.Register(9u, &numbered);
    group.Register(&receiver);
    // Attached after the receiver, yet updated before it: the kind of member decides the order,
    // not the time of registration.
    child.SetGroup(&group);

    group.Update(0, nullptr, nullptr);
    EXPECT_EQ(log, (Log{"id1", "id5", "negative-id", "idless", "virtual", "child", "child-member",
                        "receiver"}));
}

TEST_F(VornControlGroupTest, FirstRegistrationOfAnIdWins)
{
    VornControlGroup group;
    LogControl* a = Control(wxID_ANY, nullptr, "a");
    LogControl* b = Control(wxID_ANY, nullptr, "b");
    EXPECT_TRUE(group.Register(5u, a));
    // The refused call leaves the first entry in place, so the update below reaches a and not b.
    EXPECT_FALSE(group.Register(5u, b));
    // The casts choose the control overload; a bare null pointer would fit several of them.
    EXPECT_FALSE(group.Register(6u, static_cast<VornControl*>(nullptr)));
    EXPECT_FALSE(group.Register(static_cast<VornControl*>(nullptr)));
    group.Update(0, nullptr, nullptr);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(VornControlGroupTest, DeRegisterKeepsOrDeletesOwnedMembers)
{
    VornControlGroup group;
    bool& keptDeleted = DeletionFlag();
    bool& ownedDeleted = DeletionFlag();
    LogControl* kept = Control(wxID_ANY, nullptr, "kept", &keptDeleted);
    LogControl* owned = Control(wxID_ANY, nullptr, "owned", &ownedDeleted);
    group.RegisterOwner(5u, kept);
    group.RegisterOwner(6u, owned, "named");

    // The true argument means keep: the entry goes, but the control lives on although the group
    // owned it.
    EXPECT_TRUE(group.DeRegister(5u, true));
    EXPECT_FALSE(keptDeleted);
    // With keep false an owned member is deleted at once, which the flag shows before the frame is
    // torn down.
    EXPECT_TRUE(group.DeRegister(6u, false));
    EXPECT_TRUE(ownedDeleted);
    // The id is no longer filed, so a second removal reports false.
    EXPECT_FALSE(group.DeRegister(6u, false));
    EXPECT_TRUE(group.IsEmpty());

    // Not owned: keep false deletes nothing, and the member's link is cleared.
    LogControl* plain = Control(7, &group, "plain");
    // The answer is true because an entry was removed; it says nothing about deletion.
    EXPECT_TRUE(group.DeRegister(7u, false));
    EXPECT_EQ(plain->GetGroup(), nullptr);
    group.Update(0, nullptr, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(VornControlGroupTest, DestroyingOrClearingAGroupDeletesNothing)
{
    bool& deleted = DeletionFlag();
    LogControl* owned = Control(wxID_ANY, nullptr, "owned", &deleted);
    LogControl* elsewhere = Control(wxID_ANY, nullptr, "elsewhere");
    {
        VornControlGroup group;
        group.RegisterOwner(11u, owned);
        owned->SetGroup(&group); // also under its own id
        group.Register(4242u, elsewhere); // filed under an id not its own
        group.Register(static_cast<VornControl*>(elsewhere));
        // Has to drop four entries for two controls: owned under 11 and under its own id,
        // elsewhere under 4242 and in the list.
        group.Clear();
        EXPECT_TRUE(group.IsEmpty());
        EXPECT_EQ(owned->GetGroup(), nullptr);
        // Filed as owned once more, so that the group's destructor also meets an owned member at
        // the end of the block.
        group.RegisterOwner(11u, owned);
    }
    EXPECT_FALSE(deleted);
    owned->Update(); // still a live window
}

// Each kind of member is destroyed while still registered, and must take all of its entries with
// it.
TEST_F(VornControlGroupTest, DestroyedMembersLeaveWhateverIdTheyWereFiledUnder)
{
    VornControlGroup group;
    VornControlGroup other;
    LogControl* control = Control(12, &group, "control");
    // The control now has ids 12 and 77 in this group, soon a list entry too, and id 3 in another
    // group that it was not created with.
    group.Register(77u, control);
    group.Register(static_cast<VornControl*>(control));
    other.Register(3u, control);
    auto child = std::make_unique<LogGroup>(&log, "child");
    child->SetGroup(&group);
    auto receiver = std::make_unique<LogReceiver>(&log, "receiver");
    group.Register(receiver.get());
    auto windowless = std::make_unique<LogVirtual>(&log, "virtual");
    windowless->Create(0, 0, 0, frame, 8, &group);
    // Also in the list, beside the entry under id 8 that Create made.
    group.Register(windowless.get());

    control->Destroy();
    child.reset();
    receiver.reset();
    windowless.reset();
    EXPECT_TRUE(group.IsEmpty());
    EXPECT_TRUE(other.IsEmpty());
    group.Update(0, nullptr, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(VornControlGroupTest, MembersMayDestroyAndRebuildDuringUpdate)
{
    VornControlGroup group;
    LogGroup child(&log, "child");
    child.SetGroup(&group);
    LogControl* first = Control(1, &group, "1");
    LogControl* second = Control(2, &group, "2");
    Control(3, &group, "3");
    LogControl* idlessA = Control(wxID_ANY, nullptr, "idlessA");
    LogControl* idlessB = Control(wxID_ANY, nullptr, "idlessB");
    group.Register(static_cast<VornControl*>(idlessA));
    group.Register(static_cast<VornControl*>(idlessB));
    LogReceiver receiver(&log, "receiver");
    group.Register(&receiver);

    // Once: member 1 destroys member 2 and puts a new control in its place;
    // the first idless member removes the second and appends a third; the
    // receiver destroys member 1.
    first->onUpdate = [&] {
        // Member 2 is destroyed before its turn, so "2" must not appear. Its replacement takes the
        // same id but has to wait for the next update.
        second->Destroy();
        Control(2, &group, "replacement");
    };
    idlessA->onUpdate = [&] {
        // The action runs again in the second update, when there is nothing left to remove.
        if (idlessB == nullptr)
            return;
        idlessB->Destroy();
        idlessB = nullptr;
        // Appended to the list during the pass and still reached by it, unlike the replacement in
        // the id map.
        group.Register(static_cast<VornControl*>(Control(wxID_ANY, nullptr, "appended")));
    };
    receiver.onUpdate = [&] {
        if (first != nullptr)
            first->Destroy();
        // Cleared so that the second update does not destroy the same control twice.
        first = nullptr;
    };

    group.Update(0, nullptr, nullptr);
    EXPECT_EQ(log, (Log{"1", "3", "idlessA", "appended", "child", "receiver"}));

    log.clear();
    group.Update(0, nullptr, nullptr);
    // "1" is gone because the receiver destroyed it at the end of the first update, and the
    // replacement now answers for id 2.
    EXPECT_EQ(log, (Log{"replacement", "3", "idlessA", "appended", "child", "receiver"}));
}

// The id map's snapshot must not take a new member for the one it replaced
// because both live at the same address; the lists must still reach a member
// appended at the address of one already visited.
TEST_F(VornControlGroupTest, AMemberRebuiltAtAFreedAddressIsANewRegistration)
{
    VornControlGroup group;
    EnableLogVirtual first(&log, "1");
    group.Register(1, &first);
    ReusedStorage<EnableLogVirtual> place;
    group.Register(2, place.Build(&log, "2"));
    first.onEnable = [&] {
        // Built where member 2 stood while the pass is still at member 1. Comparing addresses
        // alone would take it for the old member and log "replacement" as well.
        EnableLogVirtual* replacement = place.Build(&log, "replacement");
        group.Register(2, replacement);
    };
    // The windowless members here are filed under ids, so an Update would not reach them.
    group.SetEnableAll(nullptr, false, nullptr);
    EXPECT_EQ(log, (Log{"1"}));

    log.clear();
    ReusedStorage<LogReceiver> receiverPlace;
    group.Register(receiverPlace.Build(&log, "visited"));
    LogReceiver rebuilder(&log, "rebuilder");
    group.Register(&rebuilder);
    bool rebuilt = false;
    rebuilder.onUpdate = [&] {
        // Limits the rebuilding to one, however often the receiver is called.
        if (!rebuilt)
            group.Register(receiverPlace.Build(&log, "appended"));
        rebuilt = true;
    };
    group.Update(0, nullptr, nullptr);
    // "appended" stands at the address of "visited", which this pass has already called, and is
    // called all the same.
    EXPECT_EQ(log, (Log{"visited", "rebuilder", "appended"}));
}

TEST_F(VornControlGroupTest, AGroupDestroyedInsideItsOwnBroadcastStops)
{
    VornControlGroup parent;
    auto child = std::make_unique<LogGroup>(&log, "child");
    child->SetGroup(&parent);
    LogControl* killer = Control(1, child.get(), "killer");
    Control(2, child.get(), "after");
    LogReceiver receiver(&log, "receiver");
    parent.Register(&receiver);
    // Destroys the child group while its own Update is still running. The killer itself is a
    // window of the frame and lives on.
    killer->onUpdate = [&] { child.reset(); };
    // Kept only as an address to look up afterwards; it is not dereferenced.
    VornControlGroup* const gone = child.get();

    parent.Update(0, nullptr, nullptr);
    // "after" is missing because the child's pass stopped, while the parent's pass went on to its
    // receiver.
    EXPECT_EQ(log, (Log{"child", "killer", "receiver"}));
    EXPECT_FALSE(parent.CurrentlyRegistered(gone));
}

TEST_F(VornControlGroupTest, ReceiverMayDestroyTheSourceInsideItsReport)
{
    controltest::Recording<VornControlGroup> group;
    LogReceiver receiver(&log, "receiver");
    group.Register(&receiver);
    auto* toggle = new VornButtonToggle(nullptr, 0, 0, 10, 10, frame, wxID_ANY, &group, 0);
    // Read now, because the toggle no longer exists when the id is looked up at the end.
    const unsigned id = toggle->GetId();
    receiver.onUpdate = [&] { toggle->Destroy(); };
    Click(toggle);
    EXPECT_EQ(group.Words(), (std::vector<std::string>{"selected", "update:1"}));
    // The toggle took its entry with it when it was destroyed, so there is nothing left to remove.
    EXPECT_FALSE(group.DeRegister(id, true));
}

// Switching by id survives a button that destroys itself or the group.
TEST_F(VornControlGroupTest, SwitchedButtonsMayDestroyThemselvesOrTheGroup)
{
    {
        VornControlGroup group;
        auto* numbered = new ActingButton(frame, 4, &group);
        auto* idless = new VornButton(nullptr, 0, 0, 10, 10, frame, wxID_ANY, nullptr, 0);
        group.Register(static_cast<VornControl*>(idless));
        numbered->onSwitch = [numbered] { numbered->Destroy(); };
        group.SetOnControl(4, true, nullptr);
        // A button without an id of its own in the group is switched along with id 4, and the pass
        // reached it after the numbered button had destroyed itself.
        EXPECT_TRUE(idless->GetOn());
        EXPECT_FALSE(group.DeRegister(4, true));
    }
    auto group = std::make_unique<VornControlGroup>();
    auto* numbered = new ActingButton(frame, 5, group.get());
    auto* idless = new VornButton(nullptr, 0, 0, 10, 10, frame, wxID_ANY, nullptr, 0);
    group->Register(static_cast<VornControl*>(idless));
    auto* windowless = new VirtualButton();
    group->Register(5u, static_cast<VirtualControl*>(windowless));
    // The group goes during the first switch, so the numbered button ends up on and the other two
    // must stay off.
    numbered->onSwitch = [&group] { group.reset(); };
    group->SetOnControl(5, true, nullptr);
    EXPECT_EQ(group, nullptr);
    EXPECT_TRUE(numbered->GetOn());
    EXPECT_FALSE(idless->GetOn());
    EXPECT_FALSE(windowless->GetOn());
    // It has no parent window to delete it, and the group did not own it.
    delete windowless;
}

// A toggle whose selection hook destroys its group reports no value to it.
TEST_F(VornControlGroupTest, ToggleSkipsTheValueReportWhenItsGroupIsGone)
{
    auto group = std::make_unique<SelectingGroup>();
    LogReceiver receiver(&log, "receiver");
    group->Register(&receiver);
    auto* toggle = new VornButtonToggle(nullptr, 0, 0, 10, 10, frame, wxID_ANY, group.get(), 0);
    // Runs inside the click, after the toggle has reported its selection and before it would
    // report its value.
    group->onSelected = [&group] { group.reset(); };
    Click(toggle);
    EXPECT_EQ(group, nullptr);
    EXPECT_TRUE(toggle->GetOn());
    // The dying group cleared the link, which is how the toggle is left without a pointer to freed
    // memory.
    EXPECT_EQ(toggle->GetGroup(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(VornControlGroupTest, BulkOperationsReachWindowlessMembersButUpdateDoesNot)
{
    VornControlGroup group;
    VirtualButton button;
    button.Create(nullptr, false, 0, 0, 0, frame, 4, &group);
    LogVirtual listener(&log, "virtual");
    listener.Create(0, 0, 0, frame, 5, &group);

    // The two null arguments and the flag between them are all the call needs to reach windowless
    // members.
    group.ShowAll(nullptr, true, nullptr);
    EXPECT_TRUE(button.IsShown());
    group.SetEnableAll(nullptr, false, nullptr);
    EXPECT_FALSE(button.GetEnabled());
    group.SetOnControl(4, true, nullptr);
    EXPECT_TRUE(button.GetOn());
    // The listener is filed under id 5 and has no list entry, so the log stays empty.
    group.Update(0, nullptr, nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(group.DeRegister(&button, true));
    // Removal by pointer clears the member's own link to the group, just as removal by id does.
    EXPECT_EQ(button.GetGroup(), nullptr);
}

TEST_F(VornControlGroupTest, EnableAndSwitchByIdTouchOnlyButtons)
{
    VornControlGroup group;
    LogControl* plain = Control(3, &group, "plain");
    auto* numbered = new VornButton(nullptr, 0, 0, 10, 10, frame, 4, &group, 0);
    auto* idless = new VornButton(nullptr, 0, 0, 10, 10, frame, wxID_ANY, nullptr, 0);
    group.Register(static_cast<VornControl*>(idless));

    // Id 3 belongs to a plain control, which is left alone. The button in the list is disabled
    // whatever id is given, and the button with id 4 is not.
    group.SetEnableControl(3, false, nullptr);
    EXPECT_TRUE(plain->GetEnabled());
    EXPECT_FALSE(idless->GetEnabled());
    EXPECT_TRUE(numbered->GetEnabled());
    group.SetEnableControl(4, false, nullptr);
    EXPECT_FALSE(numbered->GetEnabled());

    // The same rule holds for switching: the listed button goes on, even though it is disabled at
    // this point.
    group.SetOnControl(3, true, nullptr);
    EXPECT_FALSE(numbered->GetOn());
    EXPECT_TRUE(idless->GetOn());

    group.SetEnableAll(nullptr, true, nullptr);
    EXPECT_TRUE(numbered->GetEnabled());
    // Unlike the calls by id, showing and hiding also affects the plain control.
    group.ShowAll(nullptr, false, nullptr);
    EXPECT_FALSE(plain->IsVisible());
    EXPECT_FALSE(idless->IsShown());
}

TEST_F(VornControlGroupTest, OneOfNKeepsTheChosenIdAndSwitchesTheOthers)
{
    VornControlGroup1ofN group;
    auto* a = new VornButton(nullptr, 0, 0, 10, 10, frame, 21, &group, 0);
    auto* b = new VornButton(nullptr, 0, 0, 10, 10, frame, 22, &group, 0);
    auto* c = new VornButton(nullptr, 0, 0, 10, 10, frame, 23, &group, 0);
    // A member that cannot be switched, so the pass over the others has to step over it.
    Control(24, &group, "not a button");
    a->SetOn(true);
    c->SetOn(true);
    b->SetOn(true);
    // Leaves b as it is, switches a and c off, and records b's id 22 as the selection.
    group.SetOnAll(b, false, nullptr);
    EXPECT_FALSE(a->GetOn());
    EXPECT_TRUE(b->GetOn());
    EXPECT_FALSE(c->GetOn());
    EXPECT_EQ(group.GetSelected(), 22);

    // No member has id 7, yet it becomes the selection: the id is stored without looking for a
    // button.
    group.SetOnControl(7, true, nullptr);
    EXPECT_EQ(group.GetSelected(), 7);
    // Switching a button off does not move the selection, so it stays at 7 rather than becoming
    // 23.
    group.SetOnControl(23, false, nullptr);
    EXPECT_EQ(group.GetSelected(), 7);
    group.SetOnControl(21, true, nullptr);
    EXPECT_TRUE(a->GetOn());
    EXPECT_EQ(group.GetSelected(), 21);
}

TEST_F(VornControlGroupTest, CopiesShareMembersAndForgetThemToo)
{
    VornControlGroup group;
    LogControl* control = Control(1, &group, "member");
    // The copy constructor and the assignment below are separate paths, and both must take over
    // the members.
    VornControlGroup copy(group);
    VornControlGroup assigned;
    assigned = group;
    copy.Update(0, nullptr, nullptr);
    assigned.Update(0, nullptr, nullptr);
    EXPECT_EQ(log, (Log{"member", "member"}));
    // The control was created with the first group only, but the copies must also lose their
    // entries or they would keep a dangling pointer.
    control->Destroy();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(assigned.IsEmpty());
    EXPECT_TRUE(group.IsEmpty());
}

TEST_F(VornControlGroupTest, ListRemovalDetachesAndPointerRemovalTakesEveryEntry)
{
    VornControlGroup group;
    LogGroup child(&log, "child");
    child.SetGroup(&group);
    EXPECT_TRUE(group.DeRegister(&child));
    EXPECT_EQ(child.GetGroup(), nullptr);
    EXPECT_FALSE(group.DeRegister(&child));

    LogControl* control = Control(31, &group, "control");
    // Now filed under both 31 and 32; a single removal by pointer has to drop both entries.
    group.Register(32u, control);
    EXPECT_TRUE(group.DeRegister(static_cast<VornControl*>(control), true));
    EXPECT_TRUE(group.IsEmpty());
}

TEST_F(VornControlGroupTest, ValueOneOfNRemovesFromWhicheverRegistryHoldsTheId)
{
    VornValueControlGroup1ofN group;
    // Two base-class views of one object, each with its own registry, so a member can be filed on
    // one side and asked for on the other.
    VornControlGroup1ofN& radios = group;
    VornControlGroupValue& values = group;
    LogControl* inRadios = Control(41, &radios, "radio-side");
    bool& deleted = DeletionFlag();
    LogControl* inValues = Control(wxID_ANY, nullptr, "value-side", &deleted);
    values.RegisterOwner(42u, inValues);

    // Id 41 was filed through the radio side, but the call through the value side must find it
    // too.
    values.DeRegister(41u, true);
    EXPECT_EQ(inRadios->GetGroup(), nullptr);
    // The opposite direction, with an owned member: keep is false, so the control is deleted as
    // well as removed.
    radios.DeRegister(42u, false);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(radios.IsEmpty());
    EXPECT_TRUE(values.IsEmpty());
}
