// The create panel's kinds in the registry: ids, object types, which kinds
// users may create, and planet files that keep them.
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Primitive.h"

namespace
{
// What the registry and a made object must both report for one kind.
struct Kind
{
    unsigned id;
    OTYPE type;
    const char* name;
};

const Kind CreateKinds[] = {
    {0x20001, OT_RENDER_OBJECT, "Sphere"},       {0x20009, OT_RENDER_OBJECT, "Box"},
    {0x20008, OT_RENDER_OBJECT, "Cylinder"},     {0x20010, OT_RENDER_OBJECT, "Cone"},
    {0x20011, OT_RENDER_OBJECT, "Torus"},        {0x2001b, OT_RENDER_OBJECT, "Rectangle"},
    {0x2001c, OT_RENDER_OBJECT, "Pyramid"},      {0x2001d, OT_RENDER_OBJECT, "Circle"},
    {0x2001e, OT_MARKER, "Marker"},              {0x2001f, OT_RENDER_OBJECT, "Height Map"},
    {0x20020, OT_LIGHT, "Point Light"},          {0x20021, OT_LIGHT, "Spot Light"},
    {0x2001a, OT_HELPER, "Square Scatterfall"},  {0x20013, OT_HELPER, "Circle Scatterfall"},
    {0x72401, OT_HELPER, "River Scatterfall"},
};

class Kinds : public CoreTest
{
};

// Returns the bytes of a saved world. A failed save is reported but doesn't stop the test, so the
// bytes may then be incomplete.
std::string SavedWorld(Core& core)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_EQ(core.SaveTheFile(out), 1) << core.FileError();
    return bytes.str();
}

// Returns the core's own result, which is 1 on success, and leaves the check to the caller.
int LoadWorld(Core& core, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    return core.LoadTheFile(s);
}
} // namespace

TEST_F(Kinds, EveryCreatePanelKindIsRegisteredWithItsTypeAndName)
{
    for (const Kind& k : CreateKinds)
    {
        Plugin* factory = core->Registry().GetByID(k.id);
        ASSERT_NE(factory, nullptr) << std::hex << k.id;
        EXPECT_EQ(factory->ObjectType(), k.type) << std::hex << k.id;
        EXPECT_EQ(factory->Name(), k.name);
        // The caller owns what Create returns, so the pointer frees it at the end of each turn.
        std::unique_ptr<Plugged> made(factory->Create());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->ObjectID(), k.id);
        EXPECT_EQ(made->ObjectType(), k.type) << std::hex << k.id;
        EXPECT_EQ(made->TypeName(), k.name);
        EXPECT_NE(dynamic_cast<PendingObject*>(made.get()), nullptr) << std::hex << k.id;
    }
}

TEST_F(Kinds, OnlyTheCreatePanelsPreviewKindsAreCreatable)
{
    std::set<unsigned> expected;
    // Lights are in the panel's list but are not preview kinds, so they are left out of the
    // expected set.
    for (const Kind& k : CreateKinds)
        if (k.type != OT_LIGHT)
            expected.insert(k.id);
    // Mesh import is a preview kind too, when it is registered.
    if (core->Registry().GetByID(0x20012) != nullptr)
        expected.insert(0x20012);
    std::set<unsigned> creatable;
    for (int i = 0; i < core->Registry().NumPlugins(); ++i)
    {
        Plugin* factory = core->Registry().GetByIndex(i);
        std::unique_ptr<Plugged> made(factory->Create());
        if (auto* preview = dynamic_cast<PreviewObject*>(made.get()); preview != nullptr && preview->IsCreatable())
            creatable.insert(factory->ObjectID());
    }
    // Comparing whole sets catches a kind that is wrongly creatable as well as one that is
    // missing.
    EXPECT_EQ(creatable, expected);
}

TEST_F(Kinds, APlanetFileKeepsEveryKindWithItsPlacementAndParameters)
{
    ASSERT_EQ(core->Initialize(nullptr), 1);
    std::map<unsigned, Vec3d> places;
    for (const Kind& k : CreateKinds)
    {
        // The pointer is not freed here: the object is in the core's world, where the lookups
        // below find it again.
        auto* object = dynamic_cast<Object*>(core->Create(k.id));
        ASSERT_NE(object, nullptr) << std::hex << k.id;
        Matrix m = core->PlanetSpace(Vec3d(1.0, 2.0, 3.0));
        m *= 2.5;
        // The place depends on the id, so that mixed-up objects show. Id 0x20001 is 131073, which
        // leaves 26 over 97 and 7 over 13, giving (6000026, 70, -3.5). Such values are exact in a
        // double, so they can be compared with plain equality later.
        const Vec3d at(6.0e6 + k.id % 97, 10.0 * (k.id % 13), -3.5);
        for (int c = 0; c < 3; ++c)
            m.m[3][c] = at[c];
        // The position and this corner are written after the scaling, so the 2.5 affects just the
        // three axes.
        m.m[3][3] = 1.0;
        object->SetPlacement(m);
        places[k.id] = at;
    }
    // Finds a parameter by the object's id, first among the scene objects and then among the
    // lights. Objects are looked up afresh on each call, so it works both before and after
    // loading. It returns null for an id that is in neither list, and the calls below use the
    // result without a check.
    auto param = [&](unsigned id, int index) -> Param* {
        for (RenderObject* o : core->SceneObjects())
            if (o->ObjectID() == id)
                return o->GetParam(index);
        for (Light* o : core->Lights())
            if (o->ObjectID() == id)
                return o->GetParam(index);
        return nullptr;
    };
    param(TorusPrimitive::ID, 1)->Set(0.55, Ctx());
    param(SpotLightID, 1)->Set(45.0, Ctx());
    param(RiverScatterfall::ID, 0)->Set(0.4, Ctx());
    param(BoxPrimitive::ID, 0)->Set(Color(0.1, 0.2, 0.3), Ctx());

    const std::string bytes = SavedWorld(*core);
    ASSERT_EQ(LoadWorld(*core, bytes), 1) << core->FileError();
    // Saving the loaded world must give the same bytes, which also covers state that the checks
    // below don't look at.
    EXPECT_EQ(SavedWorld(*core), bytes);
    std::set<unsigned> found;
    auto check = [&](Object* o) {
        // The world may hold objects this test didn't make; they have no recorded place and are
        // skipped.
        if (places.count(o->ObjectID()) == 0)
            return;
        found.insert(o->ObjectID());
        EXPECT_EQ(o->Centre(), places[o->ObjectID()]) << std::hex << o->ObjectID();
        // The frame's rows had length 1 before scaling, so the third row's length is the scale
        // itself.
        EXPECT_DOUBLE_EQ(Vec3d(o->transform.m[2][0], o->transform.m[2][1], o->transform.m[2][2]).Length(), 2.5);
    };
    for (RenderObject* o : core->SceneObjects())
        check(o);
    for (Light* o : core->Lights())
        check(o);
    // Being a set, found counts a kind once however many objects have it; equal sizes mean that
    // each kind came back.
    EXPECT_EQ(found.size(), places.size());
    EXPECT_DOUBLE_EQ(param(TorusPrimitive::ID, 1)->GetDouble(Ctx()), 0.55);
    EXPECT_DOUBLE_EQ(param(SpotLightID, 1)->GetDouble(Ctx()), 45.0);
    EXPECT_DOUBLE_EQ(param(RiverScatterfall::ID, 0)->GetDouble(Ctx()), 0.4);
    EXPECT_EQ(param(BoxPrimitive::ID, 0)->GetColor(Ctx()), Color(0.1, 0.2, 0.3));
}
