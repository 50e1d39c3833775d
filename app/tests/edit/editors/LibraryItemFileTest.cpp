/*
 * Saves objects of a running core as library items in a scratch folder and checks the file bytes,
 * the way back through the reader, the radius kept as extra data, failed saves and the loading of
 * a material from an ocean item. Items go out through LibraryItemFile::Save and come back through
 * a LibraryInputHandler, whose stream is passed to the core or to LoadLibraryMaterial. Expected
 * files are put together from small byte helpers and a body the core writes for the same objects,
 * so no sample files are needed. The fixture starts a new core for each test, and the objects used
 * belong to that core's world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/LoadLibraryMaterial.h"
#include "edit/editors/VornMUILandEdit.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"

namespace
{
// Lowest byte first: 0x70008 becomes 08 00 07 00. The braces list four characters, so zero bytes
// stay in the string instead of ending it.
std::string ItemLe32(unsigned v)
{
    return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

// A text record is the marker 9321, the length and the characters with no terminator, so "Rock"
// takes 4 + 4 + 4 = 12 bytes.
std::string ItemStr(const std::string& s) { return ItemLe32(9321) + ItemLe32(static_cast<unsigned>(s.size())) + s; }

// Goes through VornOutputStream, so the bytes have the same form as in a double the program writes
// itself.
std::string Le64(double d)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    out << d;
    return bytes.str();
}

class LibraryItemFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize();
        core->Initialize(nullptr);
    }
    void TearDown() override { VornUninitialize(core); }

    std::string Body(const std::vector<Plugged*>& objects)
    {
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used
        // in a function that returns a string.
        EXPECT_EQ(core->SaveToLibrary(objects, out), 1) << core->FileError();
        return bytes.str();
    }
    Material* LandMaterial() const { return core->PlanetObject()->GetMaterial(); }
    // The land texture is the function that drives the planet's parameter 1. It is null when
    // nothing drives it, so a test should check it before use.
    Function* LandTexture() const { return core->PlanetObject()->GetParam(1)->GetFunction(); }

    Core* core = nullptr;
    ScratchFolder folder;
};
} // namespace

// Header records as the reader expects them, then the Core's library body,
// the whole one zlib stream.
TEST_F(LibraryItemFileTest, WritesHeaderAndBodyByteExact)
{
    ASSERT_NE(LandMaterial(), nullptr);
    const std::string path = folder.File("rock.pkz");
    // Save returns an empty text on success and the reason otherwise.
    ASSERT_EQ(LibraryItemFile::Save(path, 2, {LandMaterial()}, "Rock", "xd"), "");
    // The order is fixed: 0x70008 with the type tag and description, then 0x70003 with the extra
    // data, then 0x70002, after which the body runs to the end.
    const std::string expected = ItemLe32(0x70008) + ItemStr("20VornLibMAT") + ItemStr("Rock") + ItemLe32(0x70003) +
                                 ItemStr("xd") + ItemLe32(0x70002) + Body({LandMaterial()});
    EXPECT_EQ(FileBytes(path), ZlibCompress(expected));

    // Without extra data there is no extra-data record.
    ASSERT_EQ(LibraryItemFile::Save(path, 2, {LandMaterial()}, "Rock"), "");
    EXPECT_EQ(FileBytes(path), ZlibCompress(ItemLe32(0x70008) + ItemStr("20VornLibMAT") + ItemStr("Rock") +
                                            ItemLe32(0x70002) + Body({LandMaterial()})));
    // The file is written under this temporary name first; after a good save nothing of it may
    // remain.
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

// What one item holds comes back through the reader of the import dialog,
// and saving what was read gives the same body again.
TEST_F(LibraryItemFileTest, RoundTripsOneObjectAndAList)
{
    ASSERT_NE(LandTexture(), nullptr);
    const struct
    {
        const char* what;
        // The kind of item. Saving and reading must agree on it, as the handler below is asked for
        // the tag of this same code.
        int code;
        std::vector<Plugged*> objects;
    } items[] = {
        {"material", 2, {LandMaterial()}},
        {"texture and material", 1, {LandTexture(), LandMaterial()}},
    };
    for (const auto& item : items)
    {
        SCOPED_TRACE(item.what);
        const std::string path = folder.File(std::string(item.what) + ".pkz");
        const std::string extra = VornMUILandEdit::RadiusExtraData(6500000.0);
        ASSERT_EQ(LibraryItemFile::Save(path, item.code, item.objects, item.what, extra), "");
        LibraryInputHandler handler(path, LibraryTypeTag(item.code));
        ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
        EXPECT_EQ(handler.GetDescription(), item.what);
        EXPECT_EQ(handler.GetExtraData(), extra);
        VornInputStream* body = handler.OpenStream();
        ASSERT_NE(body, nullptr);
        std::vector<Plugged*> loaded;
        ASSERT_EQ(core->LoadFromLibrary(loaded, *body), 1) << core->FileError();
        ASSERT_EQ(loaded.size(), item.objects.size());
        for (std::size_t i = 0; i < loaded.size(); ++i)
        {
            EXPECT_EQ(loaded[i]->ObjectID(), item.objects[i]->ObjectID());
            // Loading must build new objects of the same class, not hand back the ones still in
            // the world.
            EXPECT_NE(loaded[i], item.objects[i]);
        }
        // Comparing the saved bytes covers the whole content of the objects, including parts this
        // test does not know about.
        EXPECT_EQ(Body(loaded), Body(item.objects));
    }
}

// The only extra data the land editor reads: the tag, then a usable radius.
TEST_F(LibraryItemFileTest, RadiusExtraData)
{
    double radius = 0.0;
    ASSERT_TRUE(VornMUILandEdit::ReadRadius(VornMUILandEdit::RadiusExtraData(1234.5), radius));
    EXPECT_EQ(radius, 1234.5);
    EXPECT_EQ(VornMUILandEdit::RadiusExtraData(1234.5), ItemLe32(0x1080003) + Le64(1234.5));
    // Each entry breaks one condition: a complete tag, the right tag, a complete double, and a
    // finite value above zero.
    const struct
    {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"empty", ""},
        {"short tag", ItemLe32(0x1080003).substr(0, 3)},
        {"tag alone", ItemLe32(0x1080003)},
        {"other tag", ItemLe32(0x1080004) + Le64(1000.0)},
        {"short double", ItemLe32(0x1080003) + Le64(1000.0).substr(0, 7)},
        {"not a number", ItemLe32(0x1080003) + Le64(std::numeric_limits<double>::quiet_NaN())},
        {"infinite", ItemLe32(0x1080003) + Le64(std::numeric_limits<double>::infinity())},
        {"zero", ItemLe32(0x1080003) + Le64(0.0)},
        {"negative", ItemLe32(0x1080003) + Le64(-5.0)},
    };
    for (const auto& item : refused)
    {
        SCOPED_TRACE(item.what);
        // A marker value: a refused read must leave the caller's radius as it was.
        radius = 77.0;
        EXPECT_FALSE(VornMUILandEdit::ReadRadius(item.bytes, radius));
        EXPECT_EQ(radius, 77.0);
    }
}

// A save that cannot finish says why and leaves the file that was there.
TEST_F(LibraryItemFileTest, FailureKeepsExistingFile)
{
    const std::string path = folder.Write("keep.pkz", "old contents");
    // A folder in the way of the temporary file: the file cannot be written.
    std::filesystem::create_directory(path + ".saving");
    const struct
    {
        const char* what;
        std::string path;
        int code;
        std::vector<Plugged*> objects;
        // A part of the message that is enough to tell the reasons apart.
        const char* says;
    } failures[] = {
        {"unwritable", path, 2, {LandMaterial()}, "cannot be written"},
        {"missing folder", folder.File("none/item.pkz"), 2, {LandMaterial()}, "cannot be written"},
        {"no object", path, 2, {nullptr}, "Nothing to save"},
        {"no objects", path, 2, {}, "Nothing to save"},
        {"not an item kind", path, 16, {LandMaterial()}, "no library item kind"},
    };
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.what);
        // The entries without objects or with a wrong kind use the blocked path too, yet report
        // their own reason, so those checks come before the file is written.
        const std::string why = LibraryItemFile::Save(failure.path, failure.code, failure.objects, "x");
        EXPECT_NE(why.find(failure.says), std::string::npos) << why;
        EXPECT_EQ(FileBytes(path), "old contents");
    }
    // Saving into a missing folder must fail without creating that folder.
    EXPECT_FALSE(std::filesystem::exists(folder.File("none")));
}

// An ocean item gives its material to the material editor and the ocean
// itself leaves again; any other item gives nothing and leaves nothing.
TEST_F(LibraryItemFileTest, OceanItemGivesItsMaterial)
{
    // Takes the world's ocean if there is one and makes one otherwise, since the item needs a real
    // ocean to save.
    auto* ocean = dynamic_cast<POcean*>(core->OceanObject() != nullptr ? core->OceanObject() : core->Create(0x20017));
    ASSERT_NE(ocean, nullptr);
    // The ocean gets the land material, so the body expected from its item is known in advance.
    RenderObject::SetMaterial(ocean, LandMaterial());
    const std::string expected = Body({LandMaterial()});
    const struct
    {
        const char* what;
        Plugged* saved;
        bool gives;
    } items[] = {{"ocean", ocean, true}, {"material alone", LandMaterial(), false}, {"texture", LandTexture(), false}};
    for (const auto& item : items)
    {
        SCOPED_TRACE(item.what);
        const std::string path = folder.File(std::string(item.what) + ".pkz");
        // Saved under the ocean's code 13 even for a bare material or texture. Save accepts that,
        // so LoadLibraryMaterial has to look at what the item really holds.
        ASSERT_EQ(LibraryItemFile::Save(path, 13, {item.saved}, item.what), "");
        LibraryInputHandler handler(path, LibraryTypeTag(13));
        // Taken before loading. For an item that gives nothing the count must be the same
        // afterwards, which shows that whatever was loaded has left the world again.
        const int count = core->WorldObjects().Count();
        Material* material = LoadLibraryMaterial(handler.OpenStream());
        EXPECT_EQ(material != nullptr, item.gives);
        if (material != nullptr)
        {
            EXPECT_NE(material, LandMaterial());
            EXPECT_EQ(Body({material}), expected);
            EXPECT_TRUE(core->IsWorldObject(material));
            // The ocean that came with the item must not take the place of the world's own.
            EXPECT_EQ(core->OceanObject(), ocean);
        }
        else
            EXPECT_EQ(core->WorldObjects().Count(), count);
    }
    EXPECT_EQ(LoadLibraryMaterial(nullptr), nullptr);
}
