// Texture records: the own records' layout, textured planets and library
// items read back byte-equal with their leaves, damaged records refused.
#include <algorithm>
#include <sstream>

#include "CoreTestSupport.h"
#include "TextureTestSupport.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/RenderObject.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureBlends.h"

namespace
{
// Writes worlds, library items and single objects to byte strings, reads them back and compares
// bytes, structure and sampled colours. BuildTexturedPlanet supplies the same varied world to the
// round trips and the damage test, and PlanetTexture finds the texture again after a load by
// following the planet's material. Since a successful load replaces the world, whatever is to be
// compared has to be taken before it. A refused load must leave the old world standing, down to
// the same objects.
class TextureRecord : public TextureTest
{
protected:
    // The assertion sits in a lambda because a fatal one needs a function that returns nothing.
    // When it fails it leaves just the lambda, so the caller still gets the bytes written so far,
    // and the failure is on record.
    std::string SaveWorld()
    {
        return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveTheFile(out), 1) << core->FileError(); });
    }
    // Answers 1 for a loaded world and 0 for a refused one, whose reason is then in FileError.
    int LoadWorld(const std::string& bytes)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return core->LoadTheFile(s);
    }
    std::string SaveItem(Plugged* obj)
    {
        return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveToLibrary(obj, out), 1) << core->FileError(); });
    }
    // Gives null when the item cannot be read. Where the new objects go depends on whether a
    // library save bracket is open during the call.
    Plugged* LoadItem(const std::string& bytes)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return core->LoadFromLibrary(s);
    }
    // Holds what the object's own Save writes, without the framing of a world or library file, so
    // it can be looked for inside one.
    static std::string OwnRecord(Plugged& obj)
    {
        return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(obj.Save(out), 1); });
    }

    // A planet whose standard material takes its colour from a balanced
    // colour texture: a distorted leaf, a switched-off leaf, a converted
    // leaf over a world fractal and a procedural blend over its own leaf.
    MUITexture* BuildTexturedPlanet()
    {
        auto* camera = dynamic_cast<Camera*>(core->Create(Camera::ID));
        core->SetCurrentCamera(camera);
        auto* planet = dynamic_cast<PlanetBody*>(core->Create(PlanetBody::ID));
        planet->GetParam(PlanetBody::RadiusIndex)->Set(6.0e6, Ctx());
        planet->Update(-1, Ctx());
        core->UpdateClipPlanes();
        auto* material = dynamic_cast<StandardMaterial*>(core->Create(StandardMaterial::ID));
        RenderObject::SetMaterial(planet, material);
        auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
        tree->SetIsColor(true);
        // Makes leaf 0. The three blends that follow bring leaves 1 to 3, and the third also turns
        // the tree balanced.
        tree->AddFirstTexture();
        EXPECT_TRUE(tree->AddBlend(0x10003));
        EXPECT_TRUE(tree->AddBlend(LeafFunctionIds::ProceduralBlend));
        EXPECT_TRUE(tree->AddBlend(LeafFunctionIds::AltitudeBlend));
        auto* first = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
        first->SetDistortion(LeafFunctionIds::DriverFractal);
        first->SetCoordinates(LeafFunctionIds::SlopeCoordinates);
        first->SetName("Grain");
        tree->GetLeaf(1)->SetActive(0);
        auto* general = dynamic_cast<Function*>(core->Create(LeafFunctionIds::DriverFractal));
        // Turns slot 3 into a converted leaf over a function that is a world object itself, so the
        // file has to restore a link between the two.
        tree->SetLeafFunction(3, general);
        tree->GetBlend(2)->GetBlendFunction()->GetParam(3)->Set(2500.0, Ctx());
        // Needed after SetActive, which marks the leaf but does not rewire the tree; the rebuild
        // takes leaf 1 out of the evaluation.
        tree->RebuildTree();
        // A result other than 0 means the parameter accepted the tree. PlanetTexture relies on
        // this link to find it.
        EXPECT_NE(material->GetParam(StandardMaterial::ColourIndex)->SetFunction(tree), 0);
        return tree;
    }
    std::vector<Color> Sample(MUITexture& tree)
    {
        std::vector<Color> out;
        FunContext at = *Ctx();
        for (int i = 0; i < 16; ++i)
        {
            at.position = Vec3d(6.0e6 + 3.0e3 * i, 2.0e4 * i, -7.0e3 * i);
            // Runs from 0 to 6000, so the samples fall on both sides of the 2500 set on the
            // altitude blend: 2400 at i = 6 and 2800 at i = 7.
            at.altitude = 400.0 * i;
            // Tilts step by step from straight up at i = 0, so the slope coordinates of the first
            // leaf get a different input at each point.
            at.normal = Vec3d(0.1 * i, 0.0, 1.0);
            Color c;
            tree.Eval(c, &at);
            out.push_back(c);
        }
        return out;
    }
    // Goes from the planet to its material to the function on the colour parameter. The answer is
    // null if there is no material or if that function is not a texture tree.
    static MUITexture* PlanetTexture(Core& core)
    {
        auto* material = dynamic_cast<Material*>(core.PlanetObject()->GetMaterial());
        return material ? dynamic_cast<MUITexture*>(material->GetParam(StandardMaterial::ColourIndex)->GetFunction())
                        : nullptr;
    }
};

// Where two byte strings first differ; npos when they are equal.
std::size_t FirstDifference(const std::string& a, const std::string& b)
{
    // Takes both ends, so strings of unequal length are handled: "abc" against "abcd" stops at 3,
    // the length of the shorter one, and "abc" against itself gives npos.
    const auto m = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return m.first == a.end() && m.second == b.end() ? std::string::npos
                                                     : static_cast<std::size_t>(m.first - a.begin());
}

// Compares exactly, since a reloaded texture must compute the same numbers and not merely close
// ones. The size check comes first because the loop indexes both lists by the length of the first.
bool SameColours(const std::vector<Color>& a, const std::vector<Color>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b)
            return false;
    return true;
}
} // namespace

TEST_F(TextureRecord, OwnRecordsArePinned)
{
    auto* tree = dynamic_cast<MUITexture*>(core->Create(MUITexture::ID));
    tree->SetIsColor(true);
    // Sets the balanced shape on a tree without blends, just so that its flag shows up in the
    // record.
    tree->SetTreeMode(true);
    std::string want;
    PutU32(want, 1);    // parameter version
    PutU32(want, 1);    // one parameter: the output
    PutU32(want, 14);   // parameter record tag
    PutU32(want, PT_COLOR);
    // Three numbers of ten bytes each. With the four words before and the flags after them the
    // record comes to 50 bytes.
    want.append(30, '\0');   // black, three extended doubles
    PutU32(want, 3);    // balanced, colour
    // Compared as hex text, so a failure prints bytes that can be read.
    EXPECT_EQ(Hex(OwnRecord(*tree)), Hex(want));

    MUITextureLeaf* leaf = FixedLeaf(0.5);
    leaf->SetIsColor(true);
    const std::string record = OwnRecord(*leaf);
    // The checks below cut from offset 4 and from four bytes before the end, which needs a record
    // long enough for both.
    ASSERT_GT(record.size(), 12u);
    // The count follows the version word. The length is given explicitly because the literal
    // contains zero bytes and would otherwise end at the first of them.
    EXPECT_EQ(record.substr(4, 4), std::string("\x01\0\0\0", 4)) << "one parameter: the distortion amount";
    EXPECT_EQ(record.substr(record.size() - 4), std::string("\x03\0\0\0", 4)) << "colour, converted";
}

TEST_F(TextureRecord, ATexturedPlanetSavedAndReopenedIsByteEqual)
{
    MUITexture* tree = BuildTexturedPlanet();
    // Sampled before the load, because the tree belongs to the world that the load replaces and
    // must not be touched afterwards.
    const std::vector<Color> before = Sample(*tree);
    const int leaves = core->TextureLeaves().Count();
    const std::string first = SaveWorld();
    ASSERT_EQ(LoadWorld(first), 1) << core->FileError();
    EXPECT_EQ(FirstDifference(SaveWorld(), first), std::string::npos);

    MUITexture* loaded = PlanetTexture(*core);
    ASSERT_NE(loaded, nullptr);
    // The same count as before: the loaded leaves took the place of the old ones and were not
    // added to them.
    EXPECT_EQ(core->TextureLeaves().Count(), leaves);
    EXPECT_TRUE(loaded->IsColor());
    EXPECT_TRUE(loaded->IsBalanced());
    ASSERT_EQ(loaded->GetNumBlends(), 3);
    EXPECT_NE(dynamic_cast<ProceduralTexBlend*>(loaded->GetBlend(1)), nullptr);
    // Blend 1 is the root of the balanced shape, so its first input must be blend 0's function.
    // This link is rebuilt on loading.
    EXPECT_EQ(loaded->GetBlend(1)->GetInput(0), loaded->GetBlend(0)->GetFunction());
    EXPECT_EQ(loaded->GetLeaf(0)->GetName(), "Grain");
    EXPECT_FALSE(loaded->GetLeaf(1)->IsActive());
    EXPECT_FALSE(loaded->GetLeaf(3)->IsProcedural());
    EXPECT_TRUE(core->TextureLeaves().Contains(loaded->GetLeaf(2)));
    EXPECT_TRUE(SameColours(Sample(*loaded), before));
}

TEST_F(TextureRecord, ALibraryItemOfATextureBringsItsLeavesAndReadsBackEqual)
{
    MUITexture* tree = BuildTexturedPlanet();
    const std::vector<Color> before = Sample(*tree);
    const std::string item = SaveItem(tree);
    const int leaves = core->TextureLeaves().Count();
    auto* copy = dynamic_cast<MUITexture*>(LoadItem(item));
    ASSERT_NE(copy, nullptr) << core->FileError();
    // Loading the item makes a second set of leaves next to the first, with none shared and none
    // left out.
    EXPECT_EQ(core->TextureLeaves().Count(), 2 * leaves);
    EXPECT_NE(copy->GetLeaf(0), tree->GetLeaf(0));
    EXPECT_NE(copy->GetLeaf(1), nullptr) << "a switched-off leaf travels too";
    EXPECT_TRUE(SameColours(Sample(*copy), before));
    // Saving the copy must give the item's bytes again, so nothing in the file may depend on which
    // set of objects it was made from.
    EXPECT_EQ(FirstDifference(SaveItem(copy), item), std::string::npos);

    // Loads the same item once more inside the bracket, where new objects go to the save lists and
    // the world stays as it was.
    core->StartLibrarySave();
    auto* kept = dynamic_cast<MUITexture*>(LoadItem(item));
    core->EndLibrarySave();
    ASSERT_NE(kept, nullptr) << core->FileError();
    EXPECT_FALSE(core->IsWorldObject(kept));
    EXPECT_EQ(core->TextureLeaves().Count(), 2 * leaves) << "the bracket keeps the leaves out of the world";
    EXPECT_EQ(core->LibrarySaveLeaves().size(), static_cast<std::size_t>(leaves));
    // Leaves have a list of their own. One that also stood among the objects would be deleted
    // twice below.
    for (Plugged* p : core->LibrarySaveObjects())
        EXPECT_EQ(dynamic_cast<MUITextureFunction*>(p), nullptr);
    // Takes the pointers over and empties the core's lists before deleting, so the core holds no
    // pointer to an object that is being destroyed.
    std::vector<Plugged*> made = core->LibrarySaveObjects();
    made.insert(made.end(), core->LibrarySaveLeaves().begin(), core->LibrarySaveLeaves().end());
    core->LibrarySaveObjects().clear();
    core->LibrarySaveLeaves().clear();
    // Runs backwards: the leaves were appended last and so go first, then the other objects from
    // the last entry to the first.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        delete *it;
}

TEST_F(TextureRecord, DamagedTextureRecordsAreRefusedAndTheWorldStays)
{
    MUITexture* tree = BuildTexturedPlanet();
    const std::string body = SaveWorld();
    const int objects = core->WorldObjects().Count();

    // The tree's and a leaf's own records end with their flags; unknown bits are refused.
    for (Plugged* obj : {static_cast<Plugged*>(tree), static_cast<Plugged*>(tree->GetLeaf(0))})
    {
        const std::string own = OwnRecord(*obj);
        // The own record appears unchanged within the world file, which gives the place to damage
        // without knowing the file's layout.
        const std::size_t at = body.find(own);
        ASSERT_NE(at, std::string::npos);
        // A fresh copy per turn, so the second damage is tested alone.
        std::string bad = body;
        // The flags are the last four bytes with the lowest first, so this overwrites the low byte
        // and turns a value such as 3 into 8.
        bad[at + own.size() - 4] = '\x08';
        EXPECT_EQ(LoadWorld(bad), 0);
        // Checks the reason as well, since a changed byte could also be refused for something
        // else.
        EXPECT_NE(core->FileError().find("flags are unknown"), std::string::npos) << core->FileError();
    }
    // Cut anywhere: refused with a reason, nothing lost.
    for (std::size_t n = 0; n < body.size(); n += 89)
    {
        // The lengths are 0, 89, 178 and so on, starting with an empty file. Each attempt meets
        // the world that the refusals before it left behind.
        EXPECT_EQ(LoadWorld(body.substr(0, n)), 0);
        EXPECT_FALSE(core->FileError().empty());
    }
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    // Compares pointers: the tree must be the same object, not an equal one rebuilt after a failed
    // load.
    EXPECT_EQ(PlanetTexture(*core), tree);
    EXPECT_EQ(FirstDifference(SaveWorld(), body), std::string::npos);
}
