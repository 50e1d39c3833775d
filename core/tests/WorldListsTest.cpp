// The world's lists and members: who joins them, and that every way out of
// the world (Delete, RemoveFromLists, a direct delete) leaves nothing behind.
#include <functional>

#include "CoreTestSupport.h"

#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/Material.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/Satellite.h"

namespace
{
class WorldLists : public PluggedWorldTest
{
protected:
    // Reads the base context anew on each call, so a test sees the camera the core has set there
    // by then.
    FunContext* Ctx() { return core->BaseFunContext(); }
};

// Whether the world lists or holds obj as a member of its kind; by address
// alone, as obj may be gone.
struct Kind
{
    const char* name;
    unsigned id;
    std::function<bool(Core&, const Plugged*)> listed;
    // Makes a new object the member of its kind, where the world has one.
    std::function<void(Core&, Plugged*)> adopt;
};

// The live entry is converted to Plugged* before the comparison, because a base part may lie at
// another address than the whole T. The conversion is done on that side only: a dynamic_cast on
// obj would read memory that may already be freed.
template <class T>
bool InList(const TList<T*>& list, const Plugged* obj)
{
    for (T* entry : list)
        if (static_cast<const Plugged*>(entry) == obj)
            return true;
    return false;
}

// Kinds with a null adopt must join their lists through Create alone; a moon counts as listed only
// when it is in both Satellites and FarObjects. The atmosphere and the backdrop are single
// members, so adopt has to set them. Their test for a null o keeps a null pointer from matching an
// empty member.
const Kind kinds[] = {
    {"moon", Moon::ID, [](Core& c, const Plugged* o) { return InList(c.Satellites(), o) && InList(c.FarObjects(), o); }, nullptr},
    {"ring", PRing::ID, [](Core& c, const Plugged* o) { return InList(c.Satellites(), o); }, nullptr},
    {"sun", Sun::ID, [](Core& c, const Plugged* o) { return InList(c.Satellites(), o); }, nullptr},
    {"cloud layer", CloudLayer::ID, [](Core& c, const Plugged* o) { return InList(c.CloudLayers(), o); }, nullptr},
    {"material", StandardMaterial::ID, [](Core& c, const Plugged* o) { return InList(c.Materials(), o); }, nullptr},
    {"camera", Camera::ID, [](Core& c, const Plugged* o) { return InList(c.Cameras(), o); }, nullptr},
    {"primitive", SpherePrimitive::ID, [](Core& c, const Plugged* o) { return InList(c.SceneObjects(), o); }, nullptr},
    {"atmosphere", Atmosphere::ID,
     [](Core& c, const Plugged* o) { return o && static_cast<const Plugged*>(c.GetAtmosphere()) == o; },
     [](Core& c, Plugged* o) { c.SetAtmosphere(dynamic_cast<Atmosphere*>(o)); }},
    {"backdrop", Backdrop::ID,
     [](Core& c, const Plugged* o) { return o && static_cast<const Plugged*>(c.GetBackdrop()) == o; },
     [](Core& c, Plugged* o) { c.SetBackdrop(dynamic_cast<Backdrop*>(o)); }},
};
} // namespace

TEST_F(WorldLists, EveryKindJoinsItsListAndLeavesItWhicheverWayItIsDeleted)
{
    // Each pass must come back to this count, so an object left over by one kind fails in that
    // kind's own pass.
    const int before = core->WorldObjects().Count();
    // Nine kinds in two ways make eighteen passes, all in the same world; the second round creates
    // every kind again after the first has deleted it.
    for (const bool direct : {false, true})
        for (const Kind& k : kinds)
        {
            SCOPED_TRACE(std::string(k.name) + (direct ? " deleted directly" : " deleted by the core"));
            Plugged* made = core->Create(k.id);
            ASSERT_NE(made, nullptr);
            if (k.adopt)
                k.adopt(*core, made);
            // Checked before the delete, as the EXPECT_FALSE below would also pass for an object
            // that had never joined.
            ASSERT_TRUE(k.listed(*core, made));
            if (direct)
                delete made;
            else
                EXPECT_EQ(core->Delete(made), 1);
            // From here on made points to freed memory: it may be compared by address but not
            // dereferenced.
            EXPECT_FALSE(k.listed(*core, made)) << "a deleted object stays listed";
            EXPECT_FALSE(core->IsWorldObject(made));
            EXPECT_EQ(core->WorldObjects().Count(), before);
        }
    // The members of the default world, too.
    delete core->OceanObject();
    // The ocean went by a plain delete, so its own destruction has to make the core forget it;
    // without an ocean the sea level answers 0.0.
    EXPECT_FALSE(core->HasOcean());
    EXPECT_EQ(core->SeaLevel(), 0.0);
}

TEST_F(WorldLists, DeletingTheOceanOrAMaterialLeavesNoDanglingMember)
{
    POcean* ocean = core->OceanObject();
    PlanetBody* planet = core->PlanetObject();
    ASSERT_NE(ocean, nullptr);
    Material* rock = planet->GetMaterial();
    ASSERT_NE(rock, nullptr);
    // Ocean and planet now share rock, so deleting the ocean shows whether a material outlives one
    // of its users.
    RenderObject::SetMaterial(ocean, rock);
    EXPECT_EQ(core->Delete(ocean), 1);
    EXPECT_FALSE(core->HasOcean());
    EXPECT_TRUE(core->IsWorldObject(rock)) << "materials live on their own";

    // A render object drawn with a deleted material is left without one.
    EXPECT_EQ(core->Delete(rock), 1);
    // The planet is still alive and can be asked; rock is gone and serves below only as an address
    // to look for.
    EXPECT_EQ(planet->GetMaterial(), nullptr);
    EXPECT_FALSE(InList(core->Materials(), rock));
}

TEST_F(WorldLists, TheLastCameraStaysAndAnotherTakesOverFromADeletedCurrentOne)
{
    Camera* first = core->GetCurrentCamera();
    // With more than one camera the next Delete would not meet the rule about the last one.
    ASSERT_EQ(core->Cameras().Count(), 1);
    // An answer of 0 means refused and nothing freed, which is why first can still be used below.
    EXPECT_EQ(core->Delete(first), 0);
    EXPECT_EQ(core->GetCurrentCamera(), first);
    EXPECT_TRUE(core->IsWorldObject(first));

    auto* second = dynamic_cast<Camera*>(core->Create(Camera::ID));
    ASSERT_NE(second, nullptr);
    // The same call succeeds now that second exists. Nobody made second current beforehand, so
    // Delete itself has to hand over.
    EXPECT_EQ(core->Delete(first), 1);
    EXPECT_EQ(core->GetCurrentCamera(), second);
    // The context holds a camera pointer of its own, which must follow the change or it would
    // point to the deleted camera.
    EXPECT_EQ(Ctx()->camera, second);

    // Taken out of the lists but kept: the caller owns it afterwards.
    auto* third = dynamic_cast<Camera*>(core->Create(Camera::ID));
    // Made current first, so that RemoveFromLists has to find a successor as Delete did; second is
    // the only camera left to take over.
    core->SetCurrentCamera(third);
    EXPECT_TRUE(core->RemoveFromLists(third));
    EXPECT_FALSE(core->IsWorldObject(third));
    EXPECT_FALSE(core->Cameras().Contains(third));
    EXPECT_EQ(core->GetCurrentCamera(), second);
    // Already out of the lists, so a repeat changes nothing and answers false.
    EXPECT_FALSE(core->RemoveFromLists(third));
    third->SetName("still alive");
    delete third;
    EXPECT_EQ(core->Cameras().Count(), 1);
}

TEST_F(WorldLists, ClonesGoIntoTheWorldOrIntoAnOpenLibrarySave)
{
    Function* terrain = core->PlanetObject()->GetParam(PlanetBody::HeightIndex)->GetFunction();
    ASSERT_NE(terrain, nullptr);
    ASSERT_NE(terrain->GetSubPlug(0), nullptr);
    // The checks on the copied basis need a slot that owns its sub plug; with a shared one they
    // would say nothing about ownership.
    ASSERT_TRUE(terrain->SubPlugOwned(0));
    const int before = core->WorldObjects().Count();

    auto* copy = dynamic_cast<Function*>(terrain->Clone(1, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(core->IsWorldObject(copy));
    EXPECT_EQ(core->WorldObjects().Count(), before + 1) << "the owned basis copy belongs to its slot";
    ASSERT_NE(copy->GetSubPlug(0), nullptr);
    // Were both slots to hold the same basis, deleting the copy would take the terrain's basis
    // with it.
    EXPECT_NE(copy->GetSubPlug(0), terrain->GetSubPlug(0));
    EXPECT_FALSE(core->IsWorldObject(copy->GetSubPlug(0)));
    EXPECT_EQ(core->Delete(copy), 1);

    // While the save is open, both the created moon and its clone go into LibrarySaveObjects
    // instead of the world lists.
    core->StartLibrarySave();
    auto* moon = core->Create(Moon::ID);
    Plugged* kept = dynamic_cast<ParamObj*>(moon)->Clone(1, 1);
    core->EndLibrarySave();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(core->IsWorldObject(kept));
    EXPECT_FALSE(core->Satellites().Contains(dynamic_cast<Satellite*>(kept)));
    // Order matters in this comparison: the moon was created first, its clone second.
    EXPECT_EQ(core->LibrarySaveObjects(), (std::vector<Plugged*>{moon, kept}));
    // The world does not hold these objects, so the test has to delete them itself.
    for (Plugged* obj : core->LibrarySaveObjects())
        delete obj;
    // Emptied by hand so that the core keeps no pointers to the objects just deleted.
    core->LibrarySaveObjects().clear();
    EXPECT_EQ(core->WorldObjects().Count(), before);
}

TEST_F(WorldLists, AClonedSceneObjectKeepsItsPlaceLookAndMaterial)
{
    auto* sphere = dynamic_cast<RenderObject*>(core->Create(SpherePrimitive::ID));
    ASSERT_NE(sphere, nullptr);
    // Borrowed from the planet, so after the clone three objects use this one material.
    Material* rock = core->PlanetObject()->GetMaterial();
    RenderObject::SetMaterial(sphere, rock);
    sphere->SetTranslation(Vec3d(10.0, -20.0, 6.1e6));
    sphere->SetVisible(false);

    auto* copy = dynamic_cast<RenderObject*>(sphere->Clone(1, 1));
    ASSERT_NE(copy, nullptr);
    // The coordinates are passed on without arithmetic, so exact equality is right even at 6.1e6.
    EXPECT_EQ(copy->Centre(), Vec3d(10.0, -20.0, 6.1e6));
    EXPECT_FALSE(copy->IsVisible());
    EXPECT_EQ(copy->GetMaterial(), rock) << "materials are shared, not copied";
    // Clone put the copy into the scene list by itself; the test never calls Add.
    EXPECT_TRUE(InList(core->SceneObjects(), copy));
}
