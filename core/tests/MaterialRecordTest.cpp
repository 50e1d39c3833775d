// Material records: the own record's layout, planet bodies and library items
// with material trees read back byte-equal, and damaged records refused.
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/RenderObject.h"
#include "VornCore/StandardMaterial.h"

namespace
{
// The object's own record without the parts it refers to. The ASSERT is allowed because it stands
// in a lambda that returns nothing; when it fails it leaves only the lambda, and the bytes are
// still returned.
std::string OwnRecord(Plugged& obj)
{
    return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(obj.Save(out), 1); });
}

class MaterialRecord : public CoreTest
{
protected:
    std::string SaveWorld()
    {
        return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveTheFile(out), 1) << core->FileError(); });
    }
    // Returns the core's own result, 1 for success and 0 for refusal, so that tests can expect
    // either.
    int LoadWorld(const std::string& bytes)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return core->LoadTheFile(s);
    }
    // Uses the form of SaveToLibrary that takes one object, and LoadItem the matching form that
    // returns one.
    std::string SaveItem(Plugged* obj)
    {
        return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveToLibrary(obj, out), 1) << core->FileError(); });
    }
    Plugged* LoadItem(const std::string& bytes)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return core->LoadFromLibrary(s);
    }

    // A planet whose material is a balanced four-leaf tree with a curve
    // blend, and a masked layer over it.
    MUIMaterial* BuildTexturedPlanet()
    {
        Camera* camera = nullptr;
        PlanetBody* planet = MakeCameraAndSmoothPlanet(6000000.0, camera);
        auto* tree = dynamic_cast<MUIMaterial*>(core->Create(MUIMaterial::ID));
        // Each added blend brings a leaf with it, so three blends turn the single first leaf into
        // four, the most a tree can have.
        EXPECT_TRUE(tree->AddBlend(MaterialBlendType::Max));
        EXPECT_TRUE(tree->AddBlend(MaterialBlendType::Altitude));
        EXPECT_TRUE(tree->AddBlend(MaterialBlendType::Multiply));
        // In balanced mode blend 1, the altitude one, is the root and joins blends 0 and 2.
        tree->SetTreeMode(true);
        // The switch, the colour and the curve range below are moved off their defaults, so that a
        // value lost on the way would change the bytes of the next save.
        tree->GetMaterial(2)->SetActive(false);
        tree->GetMaterial(1)->GetParam(StandardMaterial::ColourIndex)->Set(Color(0.1, 0.7, 0.2), Ctx());
        if (auto* curve = dynamic_cast<CurveMatBlend*>(tree->GetBlend(1)))
            curve->GetCurveObject()->GetCurve(0)->SetInputRange(0.2, 0.6);
        auto* layer = dynamic_cast<MaskedMaterialLayer*>(core->Create(MaskedMaterialLayer::ID));
        // The tree hangs under the layer and the layer is what the planet holds. After a load the
        // tree is therefore reached through the layer's slot, not directly from the planet.
        layer->SetSubPlug(MaskedMaterialLayer::BelowSlot, tree);
        layer->GetParam(MaskedMaterialLayer::MaskIndex)->Set(0.3, Ctx());
        RenderObject::SetMaterial(planet, layer);
        // As a load leaves them, so the first save is already what reloading gives.
        core->UpdateClipPlanes();
        return tree;
    }
};
} // namespace

TEST_F(MaterialRecord, OwnRecordsArePinned)
{
    auto* tree = dynamic_cast<MUIMaterial*>(core->Create(MUIMaterial::ID));
    tree->SetTreeMode(true);
    // The expected record is written out by hand, four 32-bit numbers or 16 bytes. The leaf is
    // absent from it, so a tree's own record does not contain its leaves.
    std::string want;
    PutU32(want, 1);   // parameter version
    PutU32(want, 0);   // no parameters
    PutU32(want, 1);   // active
    PutU32(want, 1);   // balanced
    EXPECT_EQ(OwnRecord(*tree), want);

    Material* leaf = tree->GetMaterial(0);
    leaf->SetActive(false);
    const std::string record = OwnRecord(*leaf);
    ASSERT_GT(record.size(), 8u);
    // Bytes 4 to 7 hold the number of parameters, low byte first, behind the version. The length
    // is given because the text contains zero bytes.
    EXPECT_EQ(record.substr(4, 4), std::string("\x03\0\0\0", 4));
    // A leaf has one switch at its end, and it is off here.
    EXPECT_EQ(record.substr(record.size() - 4), std::string(4, '\0'));
}

TEST_F(MaterialRecord, ATexturedPlanetSavedAndReopenedIsByteEqual)
{
    MUIMaterial* tree = BuildTexturedPlanet();
    // Taken before the load, because loading replaces the world and the old tree pointer must not
    // be used after it.
    const Color before = tree->SurfaceColour(Ctx());
    const std::string first = SaveWorld();
    ASSERT_EQ(LoadWorld(first), 1) << core->FileError();
    EXPECT_EQ(SaveWorld(), first);

    auto* layer = dynamic_cast<MaskedMaterialLayer*>(core->PlanetObject()->GetMaterial());
    ASSERT_NE(layer, nullptr);
    auto* loaded = dynamic_cast<MUIMaterial*>(layer->GetSubPlug(MaskedMaterialLayer::BelowSlot));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsBalanced());
    ASSERT_EQ(loaded->GetNumBlends(), 3);
    // Proves the balanced wiring was restored and not just the flag: in a chain the first input of
    // blend 1 would be leaf 1.
    EXPECT_EQ(loaded->GetBlend(1)->GetInput(0), loaded->GetBlend(0));
    EXPECT_FALSE(loaded->GetMaterial(2)->IsActive());
    EXPECT_TRUE(core->IsWorldObject(loaded->GetMaterial(3)));
    const Color after = loaded->SurfaceColour(Ctx());
    // Compared exactly, since parameters that come back bit for bit must give the same result bit
    // for bit.
    EXPECT_EQ(after.r, before.r);
    EXPECT_EQ(after.g, before.g);
}

TEST_F(MaterialRecord, ALibraryItemOfATreeBringsItsLeavesAndReadsBackEqual)
{
    MUIMaterial* tree = BuildTexturedPlanet();
    const std::string item = SaveItem(tree);
    // Counted after the tree was built and saved, so only the load can change it. The rise
    // expected below is the tree and its four leaves; the blends are not in the list.
    const int materials = core->Materials().Count();
    auto* copy = dynamic_cast<MUIMaterial*>(LoadItem(item));
    ASSERT_NE(copy, nullptr) << core->FileError();
    EXPECT_EQ(core->Materials().Count(), materials + 1 + MUIMaterial::MaxLeaves);
    EXPECT_NE(copy->GetMaterial(0), tree->GetMaterial(0));
    EXPECT_EQ(SaveItem(copy), item);
}

TEST_F(MaterialRecord, DamagedMaterialRecordsAreRefusedAndTheWorldStays)
{
    MUIMaterial* tree = BuildTexturedPlanet();
    const std::string body = SaveWorld();
    const int objects = core->WorldObjects().Count();
    Material* material = core->PlanetObject()->GetMaterial();

    // The tree's own record ends with its two switches; a 2 in either is refused.
    const std::string own = OwnRecord(*tree);
    // Finds the tree's record inside the world file. From its end, 8 bytes back is the active
    // switch and 4 bytes back the balanced one.
    const std::size_t at = body.find(own);
    ASSERT_NE(at, std::string::npos);
    for (std::size_t off : {own.size() - 8, own.size() - 4})
    {
        std::string bad = body;
        // Numbers are stored low byte first, so changing the first byte turns a switch of 1 into
        // 2, a value that is neither on nor off.
        bad[at + off] = '\x02';
        EXPECT_EQ(LoadWorld(bad), 0);
        EXPECT_NE(core->FileError().find("switch is damaged"), std::string::npos) << core->FileError();
    }
    // Cut anywhere: refused with a reason, nothing lost.
    for (std::size_t n = 0; n < body.size(); n += 97)
    {
        EXPECT_EQ(LoadWorld(body.substr(0, n)), 0);
        EXPECT_FALSE(core->FileError().empty());
    }
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    // The same pointer as before shows that the old world was kept and not rebuilt from a copy.
    EXPECT_EQ(core->PlanetObject()->GetMaterial(), material);
    EXPECT_EQ(SaveWorld(), body);
}
