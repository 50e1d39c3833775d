/*
 * Checks the search for a terrain file that may have moved since its path was stored: as named,
 * beside the current planet file, in another case, in the working directory, and at last by asking
 * the user. The fixture installs a recording UI that is told the planet's file name, hands out
 * queued file dialog answers and keeps what was shown. The found path starts as "unchanged"
 * wherever a failure must leave it alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "LocateFile.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"

namespace
{
// Runs a test step in another working directory.
class ScopedWorkingDirectory
{
public:
    // The old directory is saved in the initializer, before the body changes it. The working
    // directory belongs to the whole process, so it has to be put back for the tests that follow.
    explicit ScopedWorkingDirectory(const std::string& path) : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~ScopedWorkingDirectory() { std::filesystem::current_path(previous); }
    // A copy would restore the directory a second time, at its own end.
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path previous;
};

class LocateFileTest : public ::testing::Test
{
protected:
    RecordingUIServices ui;
    // Refers to ui, so it must be declared after it: members are built in this order and destroyed
    // in reverse.
    ScopedGlobalUIServices installed{ui};
    ScratchFolder planets;
    ScratchFolder elsewhere;
};

TEST_F(LocateFileTest, FindsTheFileWithoutAskingWhereverThePlanetCanSeeIt)
{
    const std::string there = planets.Write("area.dem", "x");
    // The planet file is named but not written; its folder is what the search needs.
    ui.SetCurrentFileName(planets.File("world.pkx"));
    struct Case
    {
        const char* where;
        std::string name;
    };
    // The last argument of LocateFile allows asking the user, yet none of these names may lead to
    // a dialog; the empty lists at the end of the test prove it.
    const Case cases[] = {
        {"as named", there},
        {"as named, with backslashes", "C:" + planets.Path() + "\\area.dem"},
        {"moved beside the planet", "/no/such/folder/area.dem"},
        {"named in another case", planets.File("AREA.DEM")},
    };
    for (const Case& c : cases)
    {
        std::string found = "unchanged";
        EXPECT_TRUE(LocateFile(c.name, found, true)) << c.where;
        EXPECT_EQ(found, there) << c.where;
    }

    const std::string local = elsewhere.Write("local.ddf", "x");
    // With no planet file name, the working directory is the only place left where local.ddf can
    // be seen.
    ui.SetCurrentFileName(std::string());
    const ScopedWorkingDirectory cwd(elsewhere.Path());
    std::string found;
    EXPECT_TRUE(LocateFile("/gone/away/local.ddf", found, true));
    EXPECT_EQ(found, local);
    EXPECT_TRUE(ui.Dialogs().empty());
    EXPECT_TRUE(ui.FileDialogs().empty());
}

TEST_F(LocateFileTest, AsksTheUserOnlyWhenAllowedAndKeepsTheFoundPathOnCancel)
{
    const std::string missing = "/lost/terrain/peak.dem";
    std::string found = "unchanged";
    EXPECT_FALSE(LocateFile(missing, found, false));
    EXPECT_TRUE(ui.Dialogs().empty());

    ui.QueueFileCancel();
    EXPECT_FALSE(LocateFile(missing, found, true));
    EXPECT_EQ(found, "unchanged");
    // Asking takes two steps: a message saying which file is wanted, then the file dialog.
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Please locate the file " + missing);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Couldn't find file");
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    const UIFileDialogInfo& info = ui.FileDialogs()[0].info;
    EXPECT_EQ(info.title, "Please Select File");
    EXPECT_EQ(info.saveMode, 0);
    ASSERT_EQ(info.types.size(), 1u);
    EXPECT_EQ(info.types[0].description, "All Files");
    // The dialog opens where the file used to be: the missing path is split after its last slash.
    EXPECT_EQ(info.defaultFolder, "/lost/terrain/");
    EXPECT_EQ(info.defaultFile, "peak.dem");

    // A folder, or a file that went away, is not an answer.
    ui.QueueFileChoice(elsewhere.Path());
    ui.QueueFileChoice(elsewhere.File("vanished.dem"));
    // Each call uses up one queued answer, the folder first and then the vanished file.
    EXPECT_FALSE(LocateFile(missing, found, true));
    EXPECT_FALSE(LocateFile(missing, found, true));
    EXPECT_EQ(found, "unchanged");

    const std::string chosen = elsewhere.Write("picked.dem", "x");
    ui.QueueFileChoice(chosen);
    EXPECT_TRUE(LocateFile(missing, found, true));
    EXPECT_EQ(found, chosen);
}

// A pipe named as a terrain file exists, so "please locate" misleads; and
// reading it would wait for a writer for ever.
TEST_F(LocateFileTest, APipeIsNamedForWhatItIsAndNeverTaken)
{
    const std::string pipe = planets.File("terrain.dem");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string found = "unchanged";
    ui.QueueFileCancel();
    EXPECT_FALSE(LocateFile(pipe, found, true));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Not a file");
    EXPECT_EQ(ui.Dialogs()[0].info.message,
              pipe + " is a named pipe (FIFO), not a file that can be read. Please locate the file to use instead.");

    ui.QueueFileChoice(pipe);
    EXPECT_FALSE(LocateFile("/lost/peak.dem", found, true)) << "a pipe chosen in the file dialog is no answer";
    EXPECT_EQ(found, "unchanged");
}

// Uses TEST without the fixture, so no UI services are installed here. The suite also needs a name
// other than LocateFileTest, because GoogleTest does not allow TEST and TEST_F to share one.
TEST(LocateFile, WithoutAUserNothingIsAskedAndNothingFound)
{
    std::string found = "unchanged";
    EXPECT_FALSE(LocateFile("/lost/peak.dem", found, true));
    EXPECT_FALSE(LocateFile("", found, true));
    EXPECT_EQ(found, "unchanged");
}
} // namespace
