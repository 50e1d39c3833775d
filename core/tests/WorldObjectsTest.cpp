/*
 * Checks how the core's world takes objects in and lets them go, with exact counts that rely on a
 * world that starts empty. Nodes come from Create or AddNew and are then tied together by slots,
 * parameter functions and dependencies before one of them is deleted. Slot 0 of a SlotNode owns
 * what it holds while slot 1 only shares it, and the delete tests rest on that difference. Logging
 * viewers and death counters record what happens on the way, as the objects themselves cannot be
 * asked afterwards.
 */
#include "CoreTestSupport.h"

#include "VornCore/Light.h"
#include "VornCore/Object.h"

namespace
{
class WorldObjects : public CoreTest
{
protected:
    // A node made outside the world and then added, as editors do.
    template <class T>
    T* AddNew()
    {
        T* made = new T();
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and so cannot
        // stand in a function that returns T*.
        EXPECT_TRUE(core->Add(made));
        return made;
    }
};
} // namespace

TEST_F(WorldObjects, CreateAndAddKeepObjectsInOrderAndRefuseRepeats)
{
    EXPECT_EQ(core->Create(0x12345), nullptr);
    Plugged* light = core->Create(DistantLightID);
    ASSERT_NE(light, nullptr);
    SlotNode* node = AddNew<SlotNode>();
    EXPECT_FALSE(core->Add(node));
    EXPECT_FALSE(core->Add(nullptr));

    const TList<Plugged*>& world = core->WorldObjects();
    ASSERT_EQ(world.Count(), 2);
    EXPECT_EQ(world.GetAt(0), light);
    EXPECT_EQ(world.GetAt(1), node);
    // One past the end: GetAt answers null for an index outside the list.
    EXPECT_EQ(world.GetAt(2), nullptr);
    EXPECT_TRUE(core->IsWorldObject(node));
    ASSERT_EQ(core->Lights().Count(), 1);
    EXPECT_EQ(core->Lights().GetAt(0), light);
    // Compares addresses: the context points at the core's own list, so later lights show up there
    // without another assignment.
    EXPECT_EQ(Ctx()->lights, &core->Lights());
}

TEST_F(WorldObjects, DeleteClearsListsSlotsLinksAndRecords)
{
    Plugged* light = core->Create(PointLightID);
    auto* target = AddNew<ValueNode>();
    auto* sharer = AddNew<SlotNode>();
    auto* driven = AddNew<AllTypesNode>();
    auto* dependant = AddNew<SlotNode>();
    // The target is now referred to in four ways: a shared slot, a parameter's function, a
    // dependency and an entry in the context. Delete has to clear each of them.
    sharer->SetSubPlug(1, target);
    ASSERT_TRUE(driven->GetParam(1)->SetFunction(target));
    ASSERT_EQ(dependant->AddDependsOn(target), 1);
    Ctx()->objects[0] = target;

    std::vector<std::string> log;
    LoggingViewer watching(log, "target");
    target->RegisterCallback(&watching);
    LoggingViewer sharerViewer(log, "sharer");
    sharer->RegisterCallback(&sharerViewer);

    EXPECT_EQ(core->Delete(target), 1);
    EXPECT_FALSE(core->IsWorldObject(target));
    EXPECT_EQ(sharer->GetSubPlug(1), nullptr);
    EXPECT_FALSE(driven->GetParam(1)->HasFunction());
    EXPECT_TRUE(dependant->DependsOn().empty());
    EXPECT_EQ(Ctx()->objects[0], nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "target:destroying"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "sharer:changed -1"), log.end());
    // The sharer outlives this local viewer and would otherwise keep a pointer to it. The viewer
    // of the target needs no such call, as the target is gone.
    sharer->DeRegisterCallback(&sharerViewer);

    EXPECT_EQ(core->Delete(light), 1);
    EXPECT_EQ(core->Lights().Count(), 0);
    // Five objects were put in; without the target and the light, three remain.
    EXPECT_EQ(core->WorldObjects().Count(), 3);
}

TEST_F(WorldObjects, DeleteTakesWhatCreatingSlotsOwnAndRefusesStrangers)
{
    auto* owner = AddNew<SlotNode>();
    // Neither inner nor innerBasis is added to the world; they belong to it only through the chain
    // of owning slots below owner.
    auto* inner = new SlotNode();
    owner->SetSubPlug(0, inner);
    auto* innerBasis = new ValueNode();
    inner->SetSubPlug(0, innerBasis);
    auto* sharer = AddNew<SlotNode>();
    sharer->SetSubPlug(1, innerBasis);

    // Held in a creating slot: the slot lets go, and the shared reference to
    // what the deleted object owned is cleared too.
    EXPECT_EQ(core->Delete(inner), 1);
    // Delete answered 1 although innerBasis went along with inner, so its result is no count of
    // the objects freed.
    EXPECT_EQ(owner->GetSubPlug(0), nullptr);
    EXPECT_EQ(sharer->GetSubPlug(1), nullptr);

    // Lives on the stack, so the core must refuse it: deleting it would be undefined behaviour.
    ValueNode stranger;
    EXPECT_EQ(core->Delete(&stranger), 0);
    EXPECT_EQ(core->Delete(nullptr), 0);
    EXPECT_EQ(core->WorldObjects().Count(), 2);
}

TEST_F(WorldObjects, ViewersHearOfADeleteOnceWhileTheObjectIsWhole)
{
    auto* owner = AddNew<SlotNode>();
    auto* node = new AllTypesNode();
    owner->SetSubPlug(0, node);

    std::vector<std::string> log;
    LoggingViewer watching(log, "node");
    node->RegisterCallback(&watching);
    // The starting values differ from the expected ones, so the checks below fail if the callback
    // never runs.
    unsigned seenId = 0;
    double seenValue = 0.0;
    bool stillListed = false;
    int secondDelete = -1;
    // Runs inside Delete(owner), while that call is still at work, and calls Delete again from
    // there.
    watching.onDestroying = [&] {
        seenId = node->ObjectID();
        seenValue = node->GetParam(1)->GetDouble(Ctx());
        // Viewers are told before any link is cut: the owner is still in the world and its slot
        // still holds the node.
        stillListed = core->IsWorldObject(owner) && owner->GetSubPlug(0) == node;
        secondDelete = core->Delete(node);
    };
    LoggingViewer ownerViewer(log, "owner");
    owner->RegisterCallback(&ownerViewer);

    EXPECT_EQ(core->Delete(owner), 1);
    EXPECT_EQ(seenId, AllTypesNode::ID) << "told before the derived parts went";
    EXPECT_EQ(seenValue, 0.1);
    EXPECT_TRUE(stillListed);
    EXPECT_EQ(secondDelete, 0) << "a viewer cannot delete it a second time";
    EXPECT_EQ(std::count(log.begin(), log.end(), "node:destroying"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "owner:destroying"), 1);
    EXPECT_EQ(core->WorldObjects().Count(), 0);
}

TEST_F(WorldObjects, LightsAnswerTheirHomogeneousPositions)
{
    auto* distant = dynamic_cast<Light*>(core->Create(DistantLightID));
    auto* ambient = dynamic_cast<Light*>(core->Create(AmbientLightID));
    auto* point = dynamic_cast<Light*>(core->Create(PointLightID));
    ASSERT_TRUE(distant && ambient && point);
    EXPECT_EQ(distant->ObjectType(), OT_LIGHT);

    distant->GetParam(0)->Set(Vec3d(0.2, 0.4, 0.0), Ctx());
    point->SetTranslation(Vec3d(1.0, 2.0, 3.0));
    const Vec4d d = distant->HomogeneousPosition();
    const Vec4d a = ambient->HomogeneousPosition();
    const Vec4d p = point->HomogeneousPosition();
    // The direction comes back negated, with w = 0 for a point at infinity. The sign of the last
    // zero does not matter, as -0.0 == 0.0.
    EXPECT_EQ(Vec3d(d.x, d.y, d.z), Vec3d(-0.2, -0.4, -0.0));
    EXPECT_EQ(d.w, 0.0);
    EXPECT_EQ(Vec3d(a.x, a.y, a.z), Vec3d(0.0));
    EXPECT_EQ(a.w, 0.0);
    EXPECT_EQ(Vec3d(p.x, p.y, p.z), Vec3d(1.0, 2.0, 3.0));
    EXPECT_EQ(p.w, 1.0);
    EXPECT_EQ(point->Centre(), Vec3d(1.0, 2.0, 3.0));
    // The inverse undoes the translation: (4 - 1, 5 - 2, 6 - 3) = (3, 3, 3).
    EXPECT_EQ(Vec3d(4.0, 5.0, 6.0) * point->inverse, Vec3d(3.0, 3.0, 3.0));
}

TEST_F(WorldObjects, UninitializeDeletesTheWorld)
{
    int deaths = 0;
    core->Add(new CountedObject(deaths));
    auto* owner = AddNew<SlotNode>();
    // Held by a slot and not added itself, so two deaths show that owned objects go with the world
    // too.
    owner->SetSubPlug(0, new CountedObject(deaths));
    VornUninitialize(core);
    EXPECT_EQ(deaths, 2);
    // The old core is gone, so the fixture's pointer gets a new one before the test ends.
    core = VornInitialize(std::string());
}
