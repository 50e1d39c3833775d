/*
 * Tests how the bitmap cache shares, finds and drops images. The fixture writes small pictures to
 * a scratch folder and acquires them for two owner nodes. A registration belongs to a pair of
 * owner and index, while a plain reference has no owner; both count towards keeping an image,
 * which goes when the last one is released.
 */
#include "CoreTestSupport.h"

#include <unistd.h>

#include "VornCore/BitmapManager.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"

namespace
{
class BitmapCache : public CoreTest
{
protected:
    BitmapManager& Manager() { return *globalBitmapManager; }

    // A w x h picture whose every pixel is (value, value, value).
    std::string Picture(const std::string& name, unsigned char value, int w = 4, int h = 3)
    {
        Bitmap b(w, h, 3, 0);
        b.Set(1, &value);
        const std::string path = folder.File(name);
        EXPECT_TRUE(SaveBitmap(path, b, ImageSettings(), true));
        return path;
    }

    // The path starts as a marker, so a test that asks for the resolved name can tell whether the
    // manager wrote one.
    bool Acquire(const std::string& name, const BitmapHolder*& holder, ParamObj* owner, int index = 1,
                 std::string* resolved = nullptr)
    {
        std::string path = "unchanged";
        const bool ok = Manager().PO_FindFileAquireBitmap(name, path, holder, owner, index, true);
        if (resolved)
            *resolved = path;
        return ok;
    }

    ScratchFolder folder;
    ValueNode a;
    ValueNode b;
};
} // namespace

TEST_F(BitmapCache, OneImagePerResolvedPathSharedByReferences)
{
    // The helpers go through the global pointer, so it must be this core's cache for the counts
    // below to mean anything.
    ASSERT_EQ(globalBitmapManager, &core->Bitmaps());
    const std::string path = Picture("grey.png", 128);
    const BitmapHolder* first = nullptr;
    const BitmapHolder* second = nullptr;
    std::string resolved;
    ASSERT_TRUE(Acquire(path, first, &a, 1, &resolved));
    EXPECT_EQ(resolved, path);
    // Another spelling of the same file: it must resolve to the same path and add a reference, not
    // a second image.
    ASSERT_TRUE(Acquire(folder.Path() + "/.//grey.png", second, &b));
    EXPECT_EQ(first, second);
    EXPECT_EQ(Manager().NumImages(), 1);
    EXPECT_EQ(Manager().References(first), 2);
    EXPECT_TRUE(Manager().RegisteredColour(&a, 1));
    const Bitmap* image = first->GetBitmap();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 4);
    EXPECT_EQ(image->GetHeight(), 3);
    EXPECT_EQ(image->GetNumChannels(), 3);
    EXPECT_EQ(image->GetData()[0], 128);
    EXPECT_NE(first->GetMipMap(), nullptr);

    // A plain reference keeps the image after both registrations go.
    Manager().AquireBitmap(first);
    Manager().PO_ReleaseBitmap(first, &a, 1);
    Manager().PO_ReleaseBitmap(first, &b, 1);
    // A repeated release of the same pair must not eat the plain reference: the count goes from 3
    // to 2 to 1 and then stays at 1.
    Manager().PO_ReleaseBitmap(first, &b, 1);
    EXPECT_EQ(Manager().References(first), 1);
    Manager().ReleaseBitmap(first);
    EXPECT_EQ(Manager().NumImages(), 0);
    // The cache holds no image by now, so this release must find nothing and do nothing.
    Manager().ReleaseBitmap(first);
}

TEST_F(BitmapCache, ARegistrationOfTheSamePairReplacesTheOldOne)
{
    const BitmapHolder* dark = nullptr;
    const BitmapHolder* light = nullptr;
    ASSERT_TRUE(Acquire(Picture("dark.png", 10), dark, &a));
    // The pair of a and index 1 moves to the light picture. The dark one loses its last reference
    // and leaves the cache, so one image remains.
    ASSERT_TRUE(Acquire(Picture("light.png", 240), light, &a));
    EXPECT_NE(dark, light);
    EXPECT_EQ(Manager().NumImages(), 1);
    // Replacing a registration with the same image must neither drop it nor count it twice. Index
    // 2 below is a different pair, so there the count rises to 2.
    ASSERT_TRUE(Acquire(folder.File("light.png"), light, &a));
    EXPECT_EQ(Manager().References(light), 1);
    ASSERT_TRUE(Acquire(folder.File("light.png"), light, &a, 2));
    EXPECT_EQ(Manager().References(light), 2);
}

TEST_F(BitmapCache, LooksBesideThePlanetThenWithoutRegardToCase)
{
    RecordingUIServices ui;
    // Declared after ui, so it is destroyed first and the services outlive their installation.
    ScopedGlobalUIServices installed(ui);
    Picture("beside.png", 50);
    Picture("Mixed.PNG", 60);
    // Only the folder part matters to the search; no world.pkx is ever written.
    ui.SetCurrentFileName(folder.File("world.pkx"));

    const BitmapHolder* h = nullptr;
    std::string resolved;
    // The backslashes must be taken as separators here too, so that beside.png is left to look for
    // in the planet's folder.
    ASSERT_TRUE(Acquire("C:\\gone\\folder\\beside.png", h, &a, 1, &resolved));
    EXPECT_EQ(resolved, folder.File("beside.png"));
    ASSERT_TRUE(Acquire(folder.File("mixed.png"), h, &a, 1, &resolved));
    EXPECT_EQ(resolved, folder.File("Mixed.PNG"));
    ASSERT_TRUE(Acquire("/gone/MIXED.png", h, &a, 1, &resolved));
    EXPECT_EQ(resolved, folder.File("Mixed.PNG"));
    EXPECT_TRUE(ui.Dialogs().empty());

    // A relative name is taken from the working directory first.
    char* cwd = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    const bool relative = Acquire("beside.png", h, &b, 1, &resolved);
    // The working directory belongs to the whole process, so it is restored before the results are
    // checked.
    EXPECT_EQ(chdir(cwd), 0);
    // Given a null buffer, getcwd allocates the string with malloc, so free is its match.
    free(cwd);
    EXPECT_TRUE(relative);
    EXPECT_EQ(resolved, folder.File("beside.png"));
}

TEST_F(BitmapCache, MissingOrUnreadableFilesGiveNothing)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);
    const std::string junk = folder.Write("junk.png", "this is no picture");
    // Four ways to fail: an empty name, no such file, a file that is no picture, and a folder.
    for (const std::string& name : {std::string(), folder.File("absent.png"), junk, folder.Path()})
    {
        // A non-null start value shows that a failed call sets the holder to null itself. The
        // address is only a marker and must not be read through.
        const BitmapHolder* h = reinterpret_cast<const BitmapHolder*>(&ui);
        std::string path = "unchanged";
        EXPECT_FALSE(Manager().PO_FindFileAquireBitmap(name, path, h, &a, 1, false)) << name;
        EXPECT_EQ(h, nullptr);
        EXPECT_EQ(path, "unchanged");
    }
    EXPECT_EQ(Manager().NumImages(), 0);
    EXPECT_TRUE(ui.Dialogs().empty()) << "the nodes report, not the cache";

    std::vector<VornFileType> types;
    Manager().GetSupportedFileTypes(types);
    EXPECT_TRUE(ContainsExtention(types, "png"));
    EXPECT_TRUE(ContainsExtention(types, "tif"));
}
