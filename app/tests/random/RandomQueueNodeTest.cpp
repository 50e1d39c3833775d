// History entries of the randomise strips: a live entry follows the starting
// object, a copy entry keeps a private tree out of the world and hands back
// fresh world copies of it, and deleting an entry frees exactly what it made.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MaterialWorld.h"
#include "TreeBytes.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/TextureBlends.h"
#include "random/RandomQueueNode.h"

namespace
{
// Where two trees' bytes first differ, -1 when they are equal: a short
// message instead of two pages of bytes.
long FirstDifference(const std::string& a, const std::string& b)
{
    // Equal strings are answered first, because the mismatch of two equal strings is their end and
    // would come back as their length.
    if (a == b)
        return -1;
    // Giving both ends stops the walk at the shorter string, so "abc" against "abcd" differs at 3
    // and nothing is read past either end.
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<long>(mismatch.first - a.begin());
}

constexpr unsigned TextureAdd = 0x10003;
constexpr unsigned TextureMax = 0x1000A;

// Fixture with a started core and builders for the two trees the entries are tried on. The tests
// compare object and leaf counts from before and after a step, so what else the world holds does
// not matter.
class SnapshotWorld : public MaterialWorld
{
protected:
    // gtest runs this before each test body, so the builders and counters below can rely on core
    // being set.
    void SetUp() override
    {
        core = VornInitialize();
        core->Initialize(nullptr);
    }

    // A colour texture of three leaves, each leaf given a fractal.
    MUITexture* ThreeLeafTexture()
    {
        auto* texture = Make<MUITexture>(MUITexture::ID);
        texture->SetIsColor(true);
        // The first texture gives one leaf and each AddBlend adds another, which makes the three
        // leaves that the loop below fills.
        texture->AddFirstTexture();
        EXPECT_TRUE(texture->AddBlend(TextureAdd));
        EXPECT_TRUE(texture->AddBlend(TextureMax));
        for (int k = 0; k < texture->GetNumLeafs(); ++k)
            if (auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(k)))
                leaf->SetFractal(DriverFractal::ID);
        return texture;
    }

    // A material tree of two standard leaves, each coloured by a texture of
    // its own, blended by a texture leaf.
    MUIMaterial* TexturedMaterial()
    {
        auto* material = Make<MUIMaterial>(MUIMaterial::ID);
        material->AddFirstMaterial();
        EXPECT_TRUE(material->AddBlend(MaterialBlendType::Procedural));
        // Each leaf material gets its own texture, and the extra blend gives that texture a second
        // leaf, so a copy has to go through materials, textures and leaves.
        for (int k = 0; k < material->GetNumMats(); ++k)
            TextureOn(material->GetMaterial(k))->AddBlend(TextureAdd);
        return material;
    }

    int Objects() { return core->WorldObjects().Count(); }
    int Leaves() { return core->TextureLeaves().Count(); }
};
} // namespace

TEST_F(SnapshotWorld, LiveEntryRegistersOnceAndLetsGoOfADestroyedObject)
{
    MUITexture* texture = ThreeLeafTexture();
    // Taken before the entry exists, so the check below measures only what the entry registers.
    const int callbacks = texture->NumCallbacks();
    auto entry = std::make_unique<RandomQueueNode>();
    entry->Store(texture, true);
    // Storing the same object again must not register a second time; the count below has to grow
    // by one, not two.
    entry->Store(texture, true);
    EXPECT_TRUE(entry->IsLive());
    EXPECT_EQ(texture->NumCallbacks(), callbacks + 1);
    EXPECT_EQ(entry->Restore(), texture) << "a live entry gives the object itself";

    // The entry still points at the texture here. Its callback must clear that pointer, or both
    // checks below would hand out a destroyed object.
    ASSERT_EQ(core->Delete(texture), 1);
    EXPECT_EQ(entry->Restore(), nullptr);
    EXPECT_EQ(entry->GetObject(), nullptr);
}

TEST_F(SnapshotWorld, EmptyEntriesRestoreNothing)
{
    RandomQueueNode entry;
    EXPECT_EQ(entry.Restore(), nullptr);
    // A null object is stored both as a copy and as a live entry, since the two ways of storing
    // must each cope with having nothing to hold.
    entry.Store(nullptr, false);
    EXPECT_EQ(entry.Restore(), nullptr);
    entry.Store(nullptr, true);
    EXPECT_EQ(entry.Restore(), nullptr);
}

TEST_F(SnapshotWorld, CopyEntryKeepsItsTreeOutOfTheWorldAndRestoresFreshCopies)
{
    MUITexture* texture = ThreeLeafTexture();
    // The reference for the later comparisons is taken before Store. It must not be empty, since
    // two empty strings would compare equal and prove nothing.
    const std::string stored = TreeBytes(texture);
    ASSERT_FALSE(stored.empty());
    // Counts from before Store; a copy that slipped into the world's lists would raise them.
    const int objects = Objects();
    const int leaves = Leaves();

    RandomQueueNode entry;
    entry.Store(texture, false);
    ASSERT_NE(entry.GetObject(), nullptr);
    EXPECT_FALSE(entry.IsLive());
    EXPECT_NE(entry.GetObject(), texture);
    EXPECT_FALSE(core->IsWorldObject(entry.GetObject()));
    EXPECT_EQ(Objects(), objects);
    EXPECT_EQ(Leaves(), leaves);
    // Store must leave no library save open, no records behind and no loading state set, or
    // objects created later would be treated as part of the copy.
    EXPECT_FALSE(core->LibrarySaveOpen());
    EXPECT_TRUE(core->LibrarySaveObjects().empty());
    EXPECT_TRUE(core->LibrarySaveLeaves().empty());
    EXPECT_EQ(core->IsLoading(), 0);

    // What happens to the world's tree afterwards does not reach the entry.
    texture->GetLeaf(1)->GetParam(0)->Set(12.5, core->BaseFunContext());
    // Proves that the edit shows in the bytes. Without this, the equal results below could not
    // tell a private copy from a shared tree.
    ASSERT_NE(FirstDifference(TreeBytes(texture), stored), -1);

    // Restored twice, because an entry can be visited again and again: each visit must get a tree
    // of its own and leave the stored one untouched.
    auto* first = dynamic_cast<MUITexture*>(entry.Restore());
    auto* second = dynamic_cast<MUITexture*>(entry.Restore());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(core->IsWorldObject(first));
    EXPECT_TRUE(core->IsWorldObject(second));
    EXPECT_EQ(FirstDifference(TreeBytes(first), stored), -1);
    EXPECT_EQ(FirstDifference(TreeBytes(second), stored), -1);
    // Leaves are compared one by one, since a new root could still share leaves with the other
    // copy or with the original, and an edit to one would then change both.
    for (int k = 0; k < first->GetNumLeafs(); ++k)
    {
        EXPECT_TRUE(core->TextureLeaves().Contains(first->GetLeaf(k))) << "leaf " << k;
        EXPECT_NE(first->GetLeaf(k), second->GetLeaf(k)) << "leaf " << k;
        EXPECT_NE(first->GetLeaf(k), texture->GetLeaf(k)) << "leaf " << k;
    }
    // Two restored copies with three leaves each add six to the world's leaves; the entry's
    // private leaves are not counted.
    EXPECT_EQ(Leaves(), leaves + 2 * texture->GetNumLeafs());
}

TEST_F(SnapshotWorld, DeletingATextureEntryFreesWhatItMadeAndNothingElse)
{
    MUITexture* texture = ThreeLeafTexture();
    // Held by pointer so that the test picks the moment of deletion and can look at the world
    // afterwards.
    auto entry = std::make_unique<RandomQueueNode>();
    entry->Store(texture, false);
    // The second Store meets an entry that already holds a tree, so deletion is tested on an entry
    // that has been filled twice.
    entry->Store(texture, false);
    MUITexture* restored = dynamic_cast<MUITexture*>(entry->Restore());
    ASSERT_NE(restored, nullptr);
    const std::string before = TreeBytes(texture);
    const std::string restoredBefore = TreeBytes(restored);
    const int objects = Objects();
    const int leaves = Leaves();

    // The entry's tree was never in the world's lists, so freeing it must leave both counts as
    // they were. The byte comparisons then show that neither the original nor the restored copy
    // lost a part.
    entry.reset();
    EXPECT_EQ(Objects(), objects);
    EXPECT_EQ(Leaves(), leaves);
    EXPECT_EQ(FirstDifference(TreeBytes(texture), before), -1);
    EXPECT_EQ(FirstDifference(TreeBytes(restored), restoredBefore), -1);
}

TEST_F(SnapshotWorld, MaterialEntryCopiesItsLeafMaterialsTexturesAndLeaves)
{
    MUIMaterial* material = TexturedMaterial();
    const std::string stored = TreeBytes(material);
    ASSERT_FALSE(stored.empty());
    const int objects = Objects();
    const int leaves = Leaves();

    auto entry = std::make_unique<RandomQueueNode>();
    entry->Store(material, false);
    // GetObject shows the private tree itself, whereas Restore would make another copy in the
    // world.
    auto* copy = dynamic_cast<MUIMaterial*>(entry->GetObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Objects(), objects);
    EXPECT_EQ(Leaves(), leaves);
    ASSERT_EQ(copy->GetNumMats(), material->GetNumMats());
    for (int k = 0; k < copy->GetNumMats(); ++k)
    {
        // Walks down from leaf material to colour texture to texture leaf. At each level the copy
        // must be outside the world, so a copy that stops at the root is caught.
        Material* leaf = copy->GetMaterial(k);
        ASSERT_NE(leaf, nullptr);
        EXPECT_NE(leaf, material->GetMaterial(k));
        EXPECT_FALSE(core->IsWorldObject(leaf));
        Function* colour = leaf->GetParam(StandardMaterial::ColourIndex)->GetFunction();
        ASSERT_NE(colour, nullptr);
        EXPECT_NE(colour, material->GetMaterial(k)->GetParam(StandardMaterial::ColourIndex)->GetFunction());
        EXPECT_FALSE(core->IsWorldObject(colour));
        auto* texture = dynamic_cast<MUITexture*>(colour);
        ASSERT_NE(texture, nullptr);
        EXPECT_FALSE(core->TextureLeaves().Contains(texture->GetLeaf(0)));
    }
    // The blend between the two leaf materials holds a texture leaf of its own, which hangs from
    // no material parameter and so is missed by the loop above.
    auto* blend = dynamic_cast<ProceduralMatBlend*>(copy->GetBlend(0));
    ASSERT_NE(blend, nullptr);
    EXPECT_NE(blend->GetTree(), nullptr);
    EXPECT_FALSE(core->TextureLeaves().Contains(blend->GetTree()));

    // The strip deletes the world's state when the user moves on; the entry
    // must still give it back whole.
    std::vector<Plugged*> doomed;
    // All pointers are collected before anything is deleted, because finding the textures means
    // reading through the materials.
    for (int k = 0; k < material->GetNumMats(); ++k)
    {
        Material* leaf = material->GetMaterial(k);
        doomed.push_back(leaf->GetParam(StandardMaterial::ColourIndex)->GetFunction());
        doomed.push_back(leaf);
    }
    doomed.push_back(material);
    for (Plugged* gone : doomed)
        ASSERT_EQ(core->Delete(gone), 1);

    // The original is gone by now, so equal bytes can only come from the entry's own tree.
    auto* restored = dynamic_cast<MUIMaterial*>(entry->Restore());
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(core->IsWorldObject(restored));
    EXPECT_EQ(FirstDifference(TreeBytes(restored), stored), -1);
    for (int k = 0; k < restored->GetNumMats(); ++k)
        EXPECT_TRUE(core->IsWorldObject(restored->GetMaterial(k))) << "leaf material " << k;

    // Counted after Restore, which has just added its copy to the world; only the effect of
    // deleting the entry is left to measure.
    const int withRestored = Objects();
    const int leavesWithRestored = Leaves();
    entry.reset();
    EXPECT_EQ(Objects(), withRestored);
    EXPECT_EQ(Leaves(), leavesWithRestored);
    EXPECT_EQ(FirstDifference(TreeBytes(restored), stored), -1);
}

TEST_F(SnapshotWorld, StoreInsideAnOpenBracketLeavesTheCallersRecordsAlone)
{
    MUITexture* texture = ThreeLeafTexture();
    // The caller's bracket is already open when Store runs, so Store must put back the caller's
    // open state and records when it has finished.
    core->StartLibrarySave();
    Plugged* outer = core->Create(StandardMaterial::ID);
    ASSERT_NE(outer, nullptr);
    // Copied by value, since a reference would follow the live lists and compare them with
    // themselves.
    const std::vector<Plugged*> outerObjects = core->LibrarySaveObjects();
    const std::vector<Plugged*> outerLeaves = core->LibrarySaveLeaves();

    auto entry = std::make_unique<RandomQueueNode>();
    entry->Store(texture, false);
    EXPECT_TRUE(core->LibrarySaveOpen());
    EXPECT_EQ(core->LibrarySaveObjects(), outerObjects);
    EXPECT_EQ(core->LibrarySaveLeaves(), outerLeaves);
    core->EndLibrarySave();
    entry.reset();

    // What the caller created inside the bracket is the caller's to delete. The list is cleared
    // afterwards so that it keeps no pointers to freed objects.
    for (Plugged* own : core->LibrarySaveObjects())
        delete own;
    core->LibrarySaveObjects().clear();
}

TEST_F(SnapshotWorld, EntriesOutliveTheWorldTheyWereTakenFrom)
{
    MUIMaterial* material = TexturedMaterial();
    MUITexture* texture = ThreeLeafTexture();
    const std::string stored = TreeBytes(material);
    RandomQueueNode start;
    start.Store(material, true);
    auto materialCopy = std::make_unique<RandomQueueNode>();
    materialCopy->Store(material, false);
    auto textureCopy = std::make_unique<RandomQueueNode>();
    textureCopy->Store(texture, false);

    // Empties the world under all three entries. The live one must then give null, while the
    // copies own their trees and can still restore them.
    core->CleanUp();
    EXPECT_EQ(start.Restore(), nullptr);
    EXPECT_EQ(Objects(), 0);
    ParamObj* restored = materialCopy->Restore();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(FirstDifference(TreeBytes(restored), stored), -1);
    // Entries are freed after the world they came from is gone, and the restored material must
    // survive that whole.
    materialCopy.reset();
    textureCopy.reset();
    EXPECT_EQ(FirstDifference(TreeBytes(restored), stored), -1);
}
