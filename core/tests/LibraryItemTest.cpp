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
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "VornCore/Satellite.h"
#include "VornCore/TextureLeaf.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "files/BodyFormat.h"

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

// A texture leaf's output control refers back to the leaf that owns it:
// saved on its own it would travel with its owner, and the reader would be
// handed an object the owner also deletes.
TEST_F(LibraryItem, AnOwnedObjectIsNeitherSavedNorReadAsASavedObject)
{
    auto* land = dynamic_cast<MUIMaterial*>(core->PlanetObject()->GetMaterial());
    ASSERT_NE(land, nullptr);
    auto* meadows = dynamic_cast<MUITexture*>(land->GetMaterial(2)->GetParam(0)->GetFunction());
    ASSERT_NE(meadows, nullptr);
    auto* leaf = dynamic_cast<MUITextureLeaf*>(meadows->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    ParamObj* output = leaf->GetOutputControl();
    ASSERT_NE(output, nullptr);
    const std::string worldBefore = core->SaveSnapshot();

    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_EQ(core->SaveToLibrary(std::vector<Plugged*>{output}, out), 0);
    EXPECT_EQ(core->FileError(), "Object 0 (\"" + output->InstanceName() +
                                     "\") is owned by another object it depends on and cannot be saved on its own");
    EXPECT_TRUE(bytes.str().empty());

    // The leaf's item with its output control flagged as saved: the first
    // word of each record holds its flags.
    std::string item = SaveItem({leaf});
    const auto word = [&item](std::size_t i) {
        unsigned v = 0;
        for (int k = 3; k >= 0; --k)
            v = v << 8 | static_cast<unsigned char>(item[i + static_cast<std::size_t>(k)]);
        return v;
    };
    // Frames (kind, length, record) follow the header's three words.
    std::size_t at = 12;
    bool flagged = false;
    while (!flagged && at + 12 <= item.size())
    {
        if (word(at) == output->ObjectID())
        {
            ASSERT_EQ(word(at + 8), 0u) << "owned, not saved";
            item[at + 8] = static_cast<char>(BodyFormat::FlagRoot);
            flagged = true;
        }
        at += 8 + word(at + 4);
    }
    ASSERT_TRUE(flagged);
    std::istringstream in(item, std::ios::binary);
    VornInputStream s(in);
    std::vector<Plugged*> loaded, created;
    EXPECT_EQ(core->LoadFromLibrary(loaded, s, &created), 0);
    EXPECT_NE(core->FileError().find("is saved on its own but owned by another"), std::string::npos)
        << core->FileError();
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(core->SaveSnapshot() == worldBefore) << "the world changed";
}

// An item may list an owned object before its owner. The objects a load made
// still come owners first, so taking the load back from the end never meets
// an object its owner has already deleted.
TEST_F(LibraryItem, AnOwnedObjectListedBeforeItsOwnerIsTakenBackSafely)
{
    std::string item = SaveItem({core->PlanetObject()->GetMaterial()});
    const auto word = [&item](std::size_t i) {
        unsigned v = 0;
        for (int k = 3; k >= 0; --k)
            v = v << 8 | static_cast<unsigned char>(item[i + static_cast<std::size_t>(k)]);
        return v;
    };
    const auto put = [&item](std::size_t i, unsigned v) {
        for (int k = 0; k < 4; ++k)
            item[i + static_cast<std::size_t>(k)] = static_cast<char>(v >> (8 * k) & 0xFF);
    };
    // Frames (id, length, record whose first word holds the flags) follow
    // the header's three words; then the links and the members.
    const unsigned count = word(8);
    std::vector<std::pair<std::size_t, std::size_t>> frames;
    std::size_t at = 12;
    for (unsigned i = 0; i < count; ++i)
    {
        frames.emplace_back(at, 8 + word(at + 4));
        at += frames.back().second;
    }
    unsigned moved = count;
    for (unsigned i = count; i-- > 0 && moved == count;)
        if (!(word(frames[i].first + 8) & BodyFormat::FlagFree))
            moved = i;
    ASSERT_LT(moved, count) << "the material owns nothing";
    ASSERT_GT(moved, 0u);
    // The owned object's frame goes first; indices of links and members follow.
    const auto renumber = [moved](unsigned index) {
        return index == moved ? 0u : index < moved ? index + 1 : index;
    };
    const unsigned links = word(at);
    for (unsigned i = 0; i < links; ++i)
    {
        const std::size_t link = at + 4 + 16 * static_cast<std::size_t>(i);
        put(link + 4, renumber(word(link + 4)));
        if (word(link) == BodyFormat::LinkMaterial)
            put(link + 8, renumber(word(link + 8)));
        else
            put(link + 12, renumber(word(link + 12)));
    }
    at += 4 + 16 * static_cast<std::size_t>(links);
    for (unsigned i = 0, members = word(at); i < members; ++i)
        put(at + 8 + 8 * static_cast<std::size_t>(i), renumber(word(at + 8 + 8 * static_cast<std::size_t>(i))));
    const std::string frame = item.substr(frames[moved].first, frames[moved].second);
    item = item.substr(0, 12) + frame + item.substr(12, frames[moved].first - 12) +
           item.substr(frames[moved].first + frames[moved].second);

    const std::string worldBefore = core->SaveSnapshot();
    std::istringstream in(item, std::ios::binary);
    VornInputStream s(in);
    std::vector<Plugged*> loaded, created;
    ASSERT_EQ(core->LoadFromLibrary(loaded, s, &created), 1) << core->FileError();
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        ASSERT_EQ(core->Delete(*it), 1) << "object " << created.rend() - it - 1 << " of the load was gone";
    EXPECT_TRUE(core->SaveSnapshot() == worldBefore) << "the world changed";
}
