/*
 * Checks where a UserFileFolder, given a program folder and a home folder, writes and finds a
 * user's files. The tests build real folders with ScratchFolder, make the program folder writable,
 * impossible to create or read-only, and then compare the reported paths with what lies on disk.
 * Writes go to the program folder when it takes files and otherwise to .vorndata below the home
 * folder, whose copy is then the one read back. With neither place available, writing fails with a
 * message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "VornTesting/ScratchFolder.h"
#include "VornUtil/UserFileFolder.h"

namespace
{
namespace fs = std::filesystem;

// A failed read is reported here and leaves the text empty, so the caller's comparison fails as
// well. The limit of 1000 bytes is well above any text read back here.
std::string ReadBack(const UserFileFolder& folder, const std::string& name)
{
    std::string text;
    EXPECT_TRUE(folder.ReadText(name, text, 1000)) << name;
    return text;
}

// Counts the direct entries of the folder, hidden ones and subfolders included, so a leftover
// temporary file would raise the result.
int FileCount(const std::string& path)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path))
        ++count;
    return count;
}
} // namespace

TEST(UserFileFolder, WritableProgramFolderHoldsTheFile)
{
    ScratchFolder program, home;
    const UserFileFolder folder(program.Path(), home.Path());
    EXPECT_TRUE(folder.ProgramFolderWritable());
    std::string written, error;
    ASSERT_TRUE(folder.WriteText("Prefs.txt", "one\n", written, error)) << error;
    EXPECT_EQ(written, program.File("Prefs.txt"));
    ASSERT_TRUE(folder.WriteText("Prefs.txt", "two\n", written, error)) << error;
    EXPECT_EQ(ReadBack(folder, "Prefs.txt"), "two\n");
    // Only the file itself: the temporary went by rename, the probe was removed.
    EXPECT_EQ(FileCount(program.Path()), 1);
    EXPECT_FALSE(fs::exists(home.File(".vorndata")));
}

// A program folder below a regular file cannot hold a file, whoever runs the
// test (the superuser writes into read-only folders).
TEST(UserFileFolder, UncreatableProgramFolderSendsTheFileHome)
{
    ScratchFolder scratch, home;
    const std::string program = scratch.Write("plain", "x") + "/program";
    const UserFileFolder folder(program, home.Path());
    EXPECT_FALSE(folder.ProgramFolderWritable());
    EXPECT_EQ(folder.HomeDataFolder(), home.Path() + "/.vorndata/");

    std::string written, error;
    ASSERT_TRUE(folder.WriteText("Prefs.txt", "kept\n", written, error)) << error;
    EXPECT_EQ(written, home.Path() + "/.vorndata/Prefs.txt");
    struct stat info;
    ASSERT_EQ(::stat((home.Path() + "/.vorndata").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds; what remains must be access for
    // the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.ReadPath("Prefs.txt"), written);
    EXPECT_EQ(ReadBack(folder, "Prefs.txt"), "kept\n");
}

TEST(UserFileFolder, ReadOnlyProgramFolderSendsTheFileHome)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders; the uncreatable-folder test covers this";
    ScratchFolder program, home;
    program.Write("Prefs.txt", "shipped\n");
    // The mode keeps reading and entering but forbids new entries, so it is set after the shipped
    // file is in place.
    ASSERT_EQ(::chmod(program.Path().c_str(), 0500), 0);
    const UserFileFolder folder(program.Path(), home.Path());
    // Until the home copy exists, the shipped file is read.
    EXPECT_EQ(ReadBack(folder, "Prefs.txt"), "shipped\n");
    std::string written, error;
    EXPECT_TRUE(folder.WriteText("Prefs.txt", "mine\n", written, error)) << error;
    EXPECT_EQ(written, home.Path() + "/.vorndata/Prefs.txt");
    EXPECT_EQ(ReadBack(folder, "Prefs.txt"), "mine\n");
    ::chmod(program.Path().c_str(), 0700);
}

TEST(UserFileFolder, NoPlaceToWriteFailsWithAReason)
{
    ScratchFolder scratch;
    // An empty home path stands for having no home folder, so the unusable program folder leaves
    // nowhere to fall back to.
    const UserFileFolder folder(scratch.Write("plain", "x") + "/program", "");
    EXPECT_EQ(folder.HomeDataFolder(), "");
    std::string written, error;
    EXPECT_FALSE(folder.WriteText("Prefs.txt", "lost\n", written, error));
    EXPECT_NE(error.find("no home folder"), std::string::npos) << error;
    EXPECT_TRUE(written.empty());
}

TEST(UserFileFolder, MissingOrOversizedFilesAreNotRead)
{
    ScratchFolder program;
    program.Write("big.txt", std::string(2000, 'x'));
    const UserFileFolder folder(program.Path(), "");
    std::string text = "untouched";
    EXPECT_FALSE(folder.ReadText("missing.txt", text, 1000));
    EXPECT_FALSE(folder.ReadText("big.txt", text, 1000));
    EXPECT_EQ(text, "untouched");
    // Only a missing file may be made anew.
    std::string error;
    EXPECT_EQ(folder.Read("missing.txt", text, 1000, error), UserFileFolder::Found::Missing);
    EXPECT_EQ(folder.Read("big.txt", text, 1000, error), UserFileFolder::Found::Unreadable);
    EXPECT_NE(error.find("big.txt\" is too large"), std::string::npos) << error;
    // The limit is inclusive: 2000 bytes pass a limit of 2000 but not one of 1000.
    EXPECT_EQ(folder.Read("big.txt", text, 2000, error), UserFileFolder::Found::Read);
    EXPECT_EQ(text, std::string(2000, 'x'));
}

TEST(UserFileFolder, OutputsGoWhereFilesCanBeMade)
{
    ScratchFolder scratch, home;
    EXPECT_EQ(UserFileFolder(scratch.Path(), home.Path()).OutputFolder(), scratch.Path() + "/");
    const std::string program = scratch.Write("plain", "x") + "/program";
    EXPECT_EQ(UserFileFolder(program, home.Path()).OutputFolder(), home.Path() + "/.vorndata/");
    // Asking for the output folder leaves the directory existing although no file was written.
    EXPECT_TRUE(fs::is_directory(home.File(".vorndata")));
    EXPECT_EQ(UserFileFolder(program, "").OutputFolder(), "");
}
