/*
 * Checks the path helpers with a table of text rewrites and with separate tests for file queries,
 * the program's folder, web addresses and the bitmap dialog. Table rows share one signature
 * through small adapters, so a single test body can compare both the answer and the text left
 * behind. Tests that depend on the working directory or on files get a new temporary folder, which
 * is removed afterwards.
 */
#include "VornOhNo/PathHelpers.h"

#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace
{
// Runs a test inside a fresh temporary folder as working directory.
class InTempDir : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With a null buffer the C library allocates the text itself, so it has to be freed after
        // copying.
        char* old = getcwd(nullptr, 0);
        ASSERT_NE(old, nullptr);
        previous_ = old;
        std::free(old);
        // mkdtemp replaces the six X characters in place, which is why it gets the string's own
        // writable buffer.
        std::string pattern = ::testing::TempDir() + "vornpathsXXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The working directory is reported with symbolic links resolved. If the temporary folder
        // is reached through a link, the unresolved name would not match what EnsureFullPath
        // builds.
        char* real = realpath(pattern.c_str(), nullptr);
        ASSERT_NE(real, nullptr);
        dir_ = real;
        std::free(real);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }

    void TearDown() override
    {
        // The process leaves the folder before deleting it, so that later tests do not start in a
        // directory that is gone.
        ASSERT_EQ(chdir(previous_.c_str()), 0);
        std::error_code error;
        // The error_code form turns a failed removal into a test failure with a message instead of
        // an exception.
        std::filesystem::remove_all(dir_, error);
        EXPECT_FALSE(error) << error.message();
    }

    std::string dir_;
    std::string previous_;
};

// One row: a helper applied to `input` (with `other` as its second path where
// it takes one) must leave `output` and answer `result`. "<cwd>" in `output`
// stands for the working directory.
struct PathCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters and
    // digits.
    const char* name;
    std::function<long(std::string&, const std::string&)> run;
    std::string input;
    std::string other;
    std::string output;
    // For the yes/no helpers 1 is true and 0 is false; for StripToExtension it is the position of
    // the dot, or -1.
    long result;
};

// These adapters give every helper the same shape. A bool answer widens to 0 or 1, and the second
// path is ignored except by Equal.
long Platform(std::string& p, const std::string&) { return EnsureCorrectPlatformPath(p); }
long PlatformFile(std::string& p, const std::string&) { return EnsureCorrectPlatformFile(p); }
long EndingSlash(std::string& p, const std::string&) { return EnsureEndingSlash(p); }
long LeadingSlash(std::string& p, const std::string&) { return RemoveLeadingSlash(p); }
long FullPath(std::string& p, const std::string&) { return EnsureFullPath(p); }
long StripPath(std::string& p, const std::string&) { return StripPathAway(p); }
long PathOnly(std::string& p, const std::string&) { return ToPathOnly(p); }
long FileNameOnly(std::string& p, const std::string&) { return ToFileNameOnly(p); }
long Extension(std::string& p, const std::string&) { return StripToExtension(p); }
// VornPathsEqual takes copies, so its rows expect the input back unchanged, case and separators
// included.
long Equal(std::string& p, const std::string& o) { return VornPathsEqual(p, o); }

// Through InTempDir each row runs SetUp and TearDown of its own, which the full-path row needs for
// "<cwd>".
class PathTable : public InTempDir, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(PathTable, GivesLinuxPaths)
{
    const PathCase& c = GetParam();
    std::string path = c.input;
    std::string expected = c.output;
    const size_t marker = expected.find("<cwd>");
    // The folder's name is known only at run time, so the marker, five characters long, is
    // replaced here and not in the table.
    if (marker != std::string::npos)
        expected.replace(marker, 5, dir_);

    // Runs before the text is compared, because the helper edits path in place.
    EXPECT_EQ(c.run(path, c.other), c.result);
    EXPECT_EQ(path, expected);
}

// Some rows pin down edges. In "x*"<>|\y" six characters are replaced, hence six underscores. In
// "/dir/file.tar.png" the last dot is at 13, counted from 0. A relative path given to
// StripPathAway keeps its folder and answers 0, while ToFileNameOnly also accepts drive-relative
// names. Paths that EnsureFullPath finds absolute keep their backslashes, as it normalises only
// what it completes.
INSTANTIATE_TEST_SUITE_P(
    PathHelpers, PathTable,
    ::testing::Values(
        PathCase{"PlatformDoubledSeparator", Platform, "/data//maps/x.png", "", "/data/maps/x.png", 1},
        PathCase{"PlatformShareIsPlainRoot", Platform, "//server/share/x", "", "/server/share/x", 1},
        PathCase{"PlatformColonIsOrdinary", Platform, "Volume:Folder:x.png", "", "Volume:Folder:x.png", 1},
        PathCase{"PlatformRelative", Platform, "a/b", "", "a/b", 1},
        PathCase{"PlatformBackslashes", Platform, "a\\b", "", "a/b", 1},
        PathCase{"PlatformDriveDropped", Platform, "C:\\dir\\\\sub", "", "/dir/sub", 1},
        PathCase{"PlatformDriveWithSlashes", Platform, "c:/dir/x", "", "/dir/x", 1},
        PathCase{"PlatformRootOnly", Platform, "\\", "", "/", 1},
        PathCase{"PlatformEmpty", Platform, "", "", "", 1},
        PathCase{"FileNameCharacters", PlatformFile, "a/b:c?.png", "", "a_b_c_.png", 1},
        PathCase{"FileNameAllReplaced", PlatformFile, "x*\"<>|\\y", "", "x______y", 1},
        PathCase{"EndingSlashAdded", EndingSlash, "/dir", "", "/dir/", 1},
        PathCase{"EndingSlashPresent", EndingSlash, "/dir/", "", "/dir/", 1},
        PathCase{"EndingBackslashPresent", EndingSlash, "C:\\dir\\", "", "C:\\dir\\", 1},
        PathCase{"EndingSlashEmpty", EndingSlash, "", "", "", 1},
        PathCase{"LeadingSlashesRemoved", LeadingSlash, "//server/share", "", "server/share", 1},
        PathCase{"LeadingBackslashesRemoved", LeadingSlash, "\\\\server\\share", "", "server/share", 1},
        PathCase{"FullPathRelative", FullPath, "maps\\x.png", "", "<cwd>/maps/x.png", 1},
        PathCase{"FullPathAbsolute", FullPath, "/maps/x.png", "", "/maps/x.png", 0},
        PathCase{"FullPathBackslashRoot", FullPath, "\\maps\\x.png", "", "\\maps\\x.png", 0},
        PathCase{"FullPathDrive", FullPath, "C:\\maps", "", "C:\\maps", 0},
        PathCase{"StripPathAbsolute", StripPath, "/dir/file.png", "", "file.png", 1},
        PathCase{"StripPathDrive", StripPath, "C:\\dir\\file.png", "", "file.png", 1},
        PathCase{"StripPathRelative", StripPath, "dir/file.png", "", "dir/file.png", 0},
        PathCase{"PathOnly", PathOnly, "/dir/file.png", "", "/dir/", 1},
        PathCase{"PathOnlyWindowsInput", PathOnly, "C:\\dir\\file.png", "", "/dir/", 1},
        PathCase{"PathOnlyRootFile", PathOnly, "/file.png", "", "/", 1},
        PathCase{"PathOnlyNoFolder", PathOnly, "file.png", "", "", 0},
        PathCase{"FileNameOnlyFolder", FileNameOnly, "/dir/", "", "", 0},
        PathCase{"FileNameOnly", FileNameOnly, "/dir/file.png", "", "file.png", 1},
        PathCase{"FileNameOnlyWindowsInput", FileNameOnly, "C:\\dir\\file.png", "", "file.png", 1},
        PathCase{"FileNameOnlyDriveRelative", FileNameOnly, "C:file.png", "", "file.png", 1},
        PathCase{"ExtensionLastDot", Extension, "/dir/file.tar.png", "", "png", 13},
        PathCase{"ExtensionDotInFolder", Extension, "/dir.old/file", "", "", -1},
        PathCase{"ExtensionDotInWindowsFolder", Extension, "C:\\dir.old\\file", "", "", -1},
        PathCase{"ExtensionTrailingDot", Extension, "name.", "", "", 4},
        PathCase{"ExtensionNone", Extension, "name", "", "", -1},
        PathCase{"EqualIgnoringCaseAndEnding", Equal, "/Data/Maps", "/data/maps/", "/Data/Maps", 1},
        PathCase{"EqualMixedSeparators", Equal, "C:\\Data\\Maps", "c:/data/maps/", "C:\\Data\\Maps", 1},
        PathCase{"EqualLengthsDiffer", Equal, "/data", "/data//", "/data", 0},
        PathCase{"EqualDifferentName", Equal, "/data/a", "/data/b", "/data/a", 0}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(PathHelpers, NoPositionIsAllBitsSet)
{
    std::string path = "/no/extension";
    // npos has all bits set and becomes -1 as an int, so a comparison with npos cast to int also
    // recognises "no extension".
    EXPECT_EQ(StripToExtension(path), static_cast<int>(std::string::npos));
}

TEST_F(InTempDir, FileAndFolderQueries)
{
    std::ofstream("file.png") << "x";
    ASSERT_EQ(mkdir("sub", 0700), 0);
    // utimbuf holds the access time first and the modification time second; only the second is
    // expected back below.
    const struct utimbuf times = {1000000000, 1234567890};
    ASSERT_EQ(utime("file.png", &times), 0);

    EXPECT_TRUE(FileExist("file.png"));
    EXPECT_TRUE(FileExist(dir_ + "/file.png"));
    // Normalising drops "C:" and turns the backslash, which leaves the real path of the file.
    EXPECT_TRUE(FileExist("C:" + dir_ + "\\file.png")); // as written on another machine
    // FileExist asks only whether stat succeeds, so a folder counts as well.
    EXPECT_TRUE(FileExist("sub"));
    EXPECT_FALSE(FileExist("missing.png"));
    EXPECT_FALSE(FileExist(""));

    EXPECT_TRUE(VornDirExist("sub"));
    EXPECT_TRUE(VornDirExist("sub/"));
    EXPECT_TRUE(VornDirExist(dir_ + "\\sub\\"));
    EXPECT_TRUE(VornDirExist("/"));
    EXPECT_FALSE(VornDirExist("file.png"));
    EXPECT_FALSE(VornDirExist("missing"));
    EXPECT_FALSE(VornDirExist(""));

    EXPECT_EQ(GetFileModificationTime("file.png"), 1234567890L);
    EXPECT_EQ(GetFileModificationTime("missing.png"), -1L);
}

TEST_F(InTempDir, ApplicationPathIsTheExecutablesFolderWhateverTheWorkingDirectory)
{
    const std::string folder = GetApplicationPath();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    // Relies on the test program being built under this name; renaming it breaks the check.
    EXPECT_TRUE(FileExist(folder + "/VornOhNoTests"));
    // The link in /proc gives an absolute path, so moving to another directory must not change the
    // answer. TearDown restores the directory from previous_, not from here.
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(GetApplicationPath(), folder);
}

TEST(PathHelpers, OnlyWebAndFileAddressesAreLaunchable)
{
    // These go only to the check and not to LaunchURLBrowser, so the test opens no browser. The
    // upper-case address shows that the scheme is compared without regard to case.
    for (const char* good : {"http://example.org/help", "https://example.org/a?b=c#d",
                             "HTTPS://EXAMPLE.ORG", "file:///opt/arvelle/HelpPages/index.html"})
        EXPECT_TRUE(IsLaunchableURL(good)) << good;

    // The rejected addresses have no colon, nothing after it, another scheme, or a space or
    // control character somewhere in the text.
    for (const char* bad : {"", "http:", "ftp://example.org", "javascript:alert(1)",
                            "/etc/passwd", "HelpPages/index.html", "mailto:a@b.c",
                            "http://example.org/a b", "file:///x\n--option", "https://a\tb"})
    {
        EXPECT_FALSE(IsLaunchableURL(bad)) << bad;
        // LaunchURLBrowser turns these down before it reaches the desktop, so neither a browser
        // nor a warning appears.
        EXPECT_FALSE(LaunchURLBrowser(bad)) << bad;
    }
}

TEST(PathHelpers, FindBitmapAsksThroughTheInstalledServices)
{
    std::string result = "unchanged";
    EXPECT_FALSE(FindBitmap("rock.png", result)); // nothing installed
    EXPECT_EQ(result, "unchanged");

    RecordingUIServices services;
    ScopedGlobalUIServices install(services);
    // One choice and then one cancel, matching the two FindBitmap calls below that reach the
    // services.
    services.QueueFileChoice("/maps/rock.png");
    services.QueueFileCancel();

    EXPECT_TRUE(FindBitmap("rock.png", result));
    EXPECT_EQ(result, "/maps/rock.png");
    EXPECT_FALSE(FindBitmap("other.png", result));
    // The cancelled second call must leave the first answer in place.
    EXPECT_EQ(result, "/maps/rock.png");

    ASSERT_EQ(services.FileDialogs().size(), 2u);
    const UIFileDialogInfo& info = services.FileDialogs()[0].info;
    EXPECT_EQ(info.title, "Find Bitmap");
    EXPECT_EQ(info.saveMode, 0);
    EXPECT_FALSE(info.allSupportedEntry);
    EXPECT_EQ(info.defaultFolder, "");
    // The whole name goes into defaultFile, and the folder is left at its empty default.
    EXPECT_EQ(info.defaultFile, "rock.png");
    ASSERT_EQ(info.types.size(), 1u);
    EXPECT_EQ(info.types[0].description, "All files");
    EXPECT_EQ(info.types[0].extensions, std::vector<std::string>{"*"});
    EXPECT_FALSE(services.FileDialogs()[0].stableState);
}
} // namespace
