/*
 * Checks that a save writes a temporary beside the target and renames it into place, so that a
 * failed save leaves the old file as it was. Each test works in its own scratch folder and looks
 * at the bytes, the permissions and the number of entries, since a leftover temporary shows up as
 * an extra entry. The checks cover failures at opening, at the caller's read-back and at the
 * rename, and then the clean-up of temporaries whose writer has died. The tests need POSIX calls
 * for modes, links and processes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "VornTesting/FileBytes.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/ReplacingFile.h"

namespace
{
namespace fs = std::filesystem;

int Entries(const std::string& folder)
{
    int count = 0;
    // The iterator skips the dot entries but includes hidden files, so a leftover temporary with a
    // leading dot is counted.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

unsigned Mode(const std::string& path)
{
    struct stat info;
    // An ASSERT would not compile here, since it returns without a value. The mask below drops the
    // file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Sets the process umask for one test.
class ScopedUmask
{
public:
    // umask returns the previous mask, which the destructor puts back. The mask belongs to the
    // whole process, so without that later tests would create files under it.
    explicit ScopedUmask(mode_t mask) : old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old;
};
} // namespace

TEST(ReplacingFile, ReplacesTheBytesAndKeepsThePermissions)
{
    ScratchFolder scratch;
    // The length is given because the text holds a null byte, at which the plain constructor would
    // stop. Three, one and five bytes make 9.
    const std::string bytes("new\0bytes", 9);
    for (const unsigned mode : {0640u, 0600u, 0664u})
    {
        const std::string file = scratch.Write("planet.pkx", "old bytes");
        // Set explicitly because the umask can take bits away when a file is created, but does not
        // affect chmod.
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        std::string error;
        ASSERT_EQ(WriteFileReplacing(file, bytes, error), FileWriteStatus::Written) << error;
        EXPECT_EQ(FileBytes(file), bytes);
        EXPECT_EQ(Mode(file), mode) << "an existing file keeps its permissions";
        EXPECT_EQ(Entries(scratch.Path()), 1) << "the temporary went by rename";
    }
}

TEST(ReplacingFile, NewFileGetsTheUsualPermissions)
{
    // A new file starts from 0666, and taking away 027 leaves the 0640 expected below.
    const ScopedUmask mask(027);
    ScratchFolder scratch;
    const std::string file = scratch.File("height.png");
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G'};
    std::string error;
    ASSERT_EQ(WriteFileReplacing(file, bytes, sizeof bytes, error), FileWriteStatus::Written) << error;
    EXPECT_EQ(FileBytes(file), "\x89PNG");
    EXPECT_EQ(Mode(file), 0640u);
}

TEST(ReplacingFile, FailuresLeaveNothingBehind)
{
    ScratchFolder scratch;
    // A folder in the file's place: the rename fails.
    const std::string folder = scratch.File("folder.pkx");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::string error;
    EXPECT_EQ(WriteFileReplacing(folder, "x", error), FileWriteStatus::WriteFailed);
    EXPECT_NE(error.find("Could not replace \"" + folder + "\": "), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Entries(scratch.Path()), 1);

    EXPECT_EQ(WriteFileReplacing(scratch.File("missing/planet.pkx"), "x", error), FileWriteStatus::OpenFailed);
    EXPECT_EQ(error, "Could not create a file beside \"" + scratch.File("missing/planet.pkx") +
                         "\": No such file or directory.");

    EXPECT_EQ(WriteFileReplacing(scratch.Path() + "/", "x", error), FileWriteStatus::OpenFailed);
    EXPECT_EQ(error, "\"" + scratch.Path() + "/\" is not a file name.");
    EXPECT_EQ(Entries(scratch.Path()), 1);
}

TEST(ReplacingFile, ACheckReadsTheWrittenFileBeforeItReplacesTheOldOne)
{
    ScratchFolder scratch;
    const std::string file = scratch.Write("planet.pkx", "old bytes");
    std::string seen, error;
    // Runs while the old file is still in place. It stores what it read in seen, and its reason
    // ends up at the end of the error text.
    const auto refuse = [&](const std::string& written, std::string& why) {
        seen = FileBytes(written);
        why = "It ends early.";
        return false;
    };
    EXPECT_EQ(WriteFileReplacing(file, "new bytes", error, refuse), FileWriteStatus::WriteFailed);
    EXPECT_EQ(seen, "new bytes") << "the check reads what was written";
    EXPECT_EQ(error, "\"" + file + "\" was not replaced: what was written does not read back. It ends early.");
    EXPECT_EQ(FileBytes(file), "old bytes");
    EXPECT_EQ(Entries(scratch.Path()), 1) << "the temporary is gone";

    const auto accept = [](const std::string&, std::string&) { return true; };
    ASSERT_EQ(WriteFileReplacing(file, "new bytes", error, accept), FileWriteStatus::Written) << error;
    EXPECT_EQ(FileBytes(file), "new bytes");
}

// A save killed halfway leaves its hidden temporary beside the file; the
// next save of that file removes those whose writer has gone, and nothing
// else.
TEST(ReplacingFile, TheNextSaveRemovesTemporariesOfSavesThatDied)
{
    // Yields a process id that no longer runs. The child leaves through _exit, so it neither
    // flushes the test program's buffers a second time nor runs its exit handlers. waitpid is
    // needed too: until it is collected, an ended child still holds its id.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string gone = std::to_string(child);
    const std::string own = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());

    ScratchFolder scratch;
    const std::string file = scratch.Write("planet.pkx", "old bytes");
    const std::string stale[] = {".planet.pkx.part" + gone + "-3-0", ".planet.pkx.part" + gone + "-0-12"};
    // Each name differs from a stale one in a single respect, so a looser match or a missing test
    // for a live process would remove one of them.
    const std::string kept[] = {
        ".planet.pkx.part" + own + "-9-0",     // a save of this program still running
        ".planet.pkx.part" + parent + "-1-0",  // a writer that still runs
        ".planet.pkx.partial",                 // not our pattern
        ".planet.pkx.part" + gone + "-0-0x",   // not our pattern
        ".other.pkx.part" + gone + "-0-0",     // another file's
        "planet.pkx.part" + gone + "-0-0",     // not hidden
    };
    for (const std::string& name : stale)
        scratch.Write(name, "half");
    for (const std::string& name : kept)
        scratch.Write(name, "keep");
    // The name matches a dead writer's temporary, so only its being a link can save it. It points
    // at the file being saved.
    const std::string link = scratch.File(".planet.pkx.part" + gone + "-7-0");
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);

    std::string error;
    ASSERT_EQ(WriteFileReplacing(file, "new bytes", error), FileWriteStatus::Written) << error;
    EXPECT_EQ(FileBytes(file), "new bytes");
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(scratch.File(name))) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(FileBytes(scratch.File(name)), "keep") << name;
    EXPECT_TRUE(fs::is_symlink(link)) << "a link is never followed or removed";
}
