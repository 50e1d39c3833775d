// Library items: one object and what it depends on, read back into the world.
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/POcean.h"
#include "VornCore/Primitive.h"
#include "VornCore/Core.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "VornCore/Satellite.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
class LibraryItem : public PluggedWorldTest
{
protected:
    std::string SaveItem(const std::vector<Plugged*>& objects)
    {
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        EXPECT_EQ(core->SaveToLibrary(objects, out), 1) << core->FileError();
        return bytes.str();
    }
};
} // namespace

TEST_F(LibraryItem, ObjectAndItsDependenciesComeBackAsNewWorldObjects)
{
    PlanetBody* planet = core->PlanetObject();
    const std::string item = SaveItem({planet});
    const int before = core->WorldObjects().Count();

    std::istringstream in(item, std::ios::binary);
    VornInputStream s(in);
    std::vector<Plugged*> loaded, created;
    ASSERT_EQ(core->LoadFromLibrary(loaded, s, &created), 1) << core->FileError();
    ASSERT_EQ(loaded.size(), 1u);
    auto* copy = dynamic_cast<PlanetBody*>(loaded[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, planet);
    EXPECT_EQ(core->PlanetObject(), planet);
    EXPECT_TRUE(core->IsWorldObject(copy));
    // The planet, its land material with four leaves and three owned blends
    // (each with its owned blend function), the grass leaf's texture with its
    // texture leaf and the leaf's four owned parts (fractal and its basis,
    // coordinates, output control), the terrain node, its position leaf and
    // the terrain's owned basis.
    EXPECT_EQ(created.size(), 21u);
    EXPECT_EQ(core->WorldObjects().Count(), before + 10);
    ASSERT_NE(copy->GetMaterial(), nullptr);
    EXPECT_NE(copy->GetMaterial(), planet->GetMaterial());
    Function* terrain = copy->GetParam(PlanetBody::HeightIndex)->GetFunction();
    ASSERT_NE(terrain, nullptr);
    EXPECT_NE(terrain, planet->GetParam(PlanetBody::HeightIndex)->GetFunction());
    EXPECT_EQ(core->IsLoading(), 0);
    // Saved again, the copy gives the same item.
    EXPECT_EQ(SaveItem({copy}), item);
}

TEST_F(LibraryItem, AnItemOfTheWrongKindCanBeTakenBackWithoutATrace)
{
    // An editor wanting a material is given a planet item: it reads the
    // kind of what came, refuses it and deletes everything the load made.
    const std::string item = SaveItem({core->PlanetObject()});
    const std::string worldBefore = core->SaveSnapshot();
    const int objects = core->WorldObjects().Count();
    const int materials = core->Materials().Count();

    std::istringstream in(item, std::ios::binary);
    VornInputStream s(in);
    std::vector<Plugged*> loaded, created;
    ASSERT_EQ(core->LoadFromLibrary(loaded, s, &created), 1) << core->FileError();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_NE(loaded[0]->ObjectType(), OT_MATERIAL);
    // The land material and its four leaves.
    EXPECT_EQ(core->Materials().Count(), materials + 5);
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        EXPECT_EQ(core->Delete(*it), 1);

    EXPECT_EQ(core->WorldObjects().Count(), objects);
    EXPECT_EQ(core->Materials().Count(), materials);
    EXPECT_EQ(core->SaveSnapshot(), worldBefore);
}

TEST_F(LibraryItem, RecognisersAnswerForItemsAndJunkAndKeepThePosition)
{
    Plugged* material = core->PlanetObject()->GetMaterial();
    const std::string item = SaveItem({material, core->PlanetObject()});
    std::istringstream in(item, std::ios::binary);
    VornInputStream s(in);
    EXPECT_EQ(core->LibraryType(s), OT_MATERIAL);
    EXPECT_EQ(core->LibraryCount(s), 2);
    EXPECT_EQ(s.tellg(), 0u);
    Plugged* first = core->LoadFromLibrary(s);
    ASSERT_NE(first, nullptr) << core->FileError();
    EXPECT_EQ(first->ObjectType(), OT_MATERIAL);

    for (const std::string& junk : {std::string(), std::string("ITEM"), std::string(64, '\xFF'), item.substr(0, 14)})
    {
        std::istringstream j(junk, std::ios::binary);
        VornInputStream js(j);
        EXPECT_EQ(core->LibraryType(js), Core::LibraryTypeUnknown);
        EXPECT_EQ(core->LibraryCount(js), 0);
    }
}

TEST_F(LibraryItem, DamagedItemsAddNothing)
{
    const std::string item = SaveItem({core->PlanetObject()});
    const int before = core->WorldObjects().Count();
    for (std::size_t n = 0; n < item.size(); n += 7)
    {
        std::istringstream in(item.substr(0, n), std::ios::binary);
        VornInputStream s(in);
        ASSERT_EQ(core->LoadFromLibrary(s), nullptr);
        ASSERT_FALSE(core->FileError().empty());
    }
    EXPECT_EQ(core->WorldObjects().Count(), before);
    // A planet body is not a library item, nor the other way round.
    std::istringstream in(core->SaveSnapshot(), std::ios::binary);
    VornInputStream s(in);
    EXPECT_EQ(core->LoadFromLibrary(s), nullptr);
    std::istringstream li(item, std::ios::binary);
    VornInputStream ls(li);
    EXPECT_EQ(core->LoadTheFile(ls), 0);
    EXPECT_EQ(core->WorldObjects().Count(), before);
}

// An item must save at least one of its objects: one that saves none would
// leave its objects in the world with nothing handed to the reader.
TEST_F(LibraryItem, AnItemThatSavesNoObjectIsRefused)
{
    std::string unsaved = SaveItem({core->PlanetObject()->GetMaterial()});
    // The first object's flags follow the header (3 words) and its frame (2).
    ASSERT_EQ(unsaved[20], '\x03') << "free and saved";
    unsaved[20] = '\x01';
    std::string empty = SaveItem({core->PlanetObject()->GetMaterial()});
    empty = empty.substr(0, 8) + std::string(12, '\0') + empty.substr(empty.size() - 4);
    const int before = core->WorldObjects().Count();
    for (const std::string& item : {unsaved, empty})
    {
        std::istringstream in(item, std::ios::binary);
        VornInputStream s(in);
        std::vector<Plugged*> loaded, created;
        EXPECT_EQ(core->LoadFromLibrary(loaded, s, &created), 0);
        EXPECT_EQ(core->FileError(), "The library item holds no saved object");
        EXPECT_TRUE(loaded.empty());
        EXPECT_TRUE(created.empty());
    }
    EXPECT_EQ(core->WorldObjects().Count(), before);
}

TEST_F(LibraryItem, WhileTheLibrarySaveBracketIsOpenObjectsStayOutOfTheWorld)
{
    const std::string item = SaveItem({core->PlanetObject()->GetMaterial()});
    const int before = core->WorldObjects().Count();
    core->StartLibrarySave();
    Plugged* made = core->Create(Sun::ID);
    std::istringstream in(item, std::ios::binary);
    VornInputStream s(in);
    Plugged* loaded = core->LoadFromLibrary(s);
    core->EndLibrarySave();
    EXPECT_EQ(core->WorldObjects().Count(), before);
    // The land material's leaves come with it, and the grass leaf's texture
    // with its texture leaf.
    auto* land = dynamic_cast<MUIMaterial*>(loaded);
    ASSERT_NE(land, nullptr);
    Function* meadows = land->GetMaterial(2)->GetParam(0)->GetFunction();
    ASSERT_NE(meadows, nullptr);
    EXPECT_EQ(core->LibrarySaveObjects(), (std::vector<Plugged*>{made, loaded, land->GetMaterial(0), land->GetMaterial(1),
                                                                 land->GetMaterial(2), land->GetMaterial(3), meadows}));
    EXPECT_EQ(core->LibrarySaveLeaves().size(), 1u);
    for (Plugged* obj : core->LibrarySaveObjects())
        delete obj;
    for (Plugged* obj : core->LibrarySaveLeaves())
        delete obj;
    core->LibrarySaveObjects().clear();
    core->LibrarySaveLeaves().clear();
}

TEST_F(LibraryItem, ItemsOfEveryKindReadBackAsTheyWereSaved)
{
    struct Kind
    {
        unsigned id;
        OTYPE type;
    };
    const Kind kinds[] = {{0x18001f, OT_FUNCTION},         {MUIMaterial::ID, OT_MATERIAL},
                          {Moon::ID, OT_SATELLITE},        {Backdrop::ID, OT_BACKDROP},
                          {Sun::ID, OT_SATELLITE},         {SpherePrimitive::ID, OT_RENDER_OBJECT},
                          {Atmosphere::ID, OT_ATMOSPHERE}, {PRing::ID, OT_SATELLITE},
                          {CloudLayer::ID, OT_CLOUD_LAYER}, {POcean::ID, OT_RENDER_OBJECT}};
    for (const Kind& k : kinds)
    {
        // The world has its one ocean already.
        auto* made = dynamic_cast<ParamObj*>(k.id == POcean::ID ? core->OceanObject() : core->Create(k.id));
        ASSERT_NE(made, nullptr) << std::hex << k.id;
        made->SetName("sample");
        if (made->NumParams() > 0)
            made->GetParam(0)->Set(0.75, core->BaseFunContext());
        if (auto* ro = dynamic_cast<RenderObject*>(made); ro && k.type == OT_RENDER_OBJECT)
            RenderObject::SetMaterial(ro, core->PlanetObject()->GetMaterial());
        const std::string item = SaveItem({made});
        std::istringstream in(item, std::ios::binary);
        VornInputStream s(in);
        EXPECT_EQ(core->LibraryType(s), k.type) << std::hex << k.id;
        EXPECT_EQ(core->LibraryCount(s), 1);
        Plugged* loaded = core->LoadFromLibrary(s);
        ASSERT_NE(loaded, nullptr) << std::hex << k.id << ": " << core->FileError();
        EXPECT_EQ(loaded->ObjectID(), k.id);
        EXPECT_EQ(loaded->InstanceName(), "sample");
        EXPECT_TRUE(core->IsWorldObject(loaded));
        EXPECT_EQ(SaveItem({loaded}), item) << std::hex << k.id;
    }
    EXPECT_EQ(core->CloudLayers().Count(), 2);
}
