#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include "VornOhNo/PathHelpers.h"
#include "VornTesting/ScratchFolder.h"
#include "files/FileContents.h"
#include "files/ReplacingFileWriter.h"

namespace
{
int Entries(const std::string& folder)
{
    int n = 0;
    DIR* dir = opendir(folder.c_str());
    while (dirent* e = readdir(dir))
        n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
    closedir(dir);
    return n;
}
} // namespace

TEST(ReplacingFileWriter, ReplacesOrLeavesTheOldFile)
{
    ScratchFolder scratch;
    const std::string file = scratch.Write("planet.pkx", "old bytes");
    chmod(file.c_str(), 0640);
    std::string error;
    ASSERT_TRUE(WriteFileReplacing(file, std::string("new\0bytes", 9), error)) << error;
    std::string now;
    ASSERT_TRUE(ReadFileContents(file, 100, now));
    EXPECT_EQ(now, std::string("new\0bytes", 9));
    struct stat info;
    stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "an existing file keeps its permissions";
    EXPECT_EQ(Entries(scratch.Path()), 1);

    // A folder in the file's place: the rename fails and nothing is left behind.
    const std::string folder = scratch.File("folder.pkx");
    mkdir(folder.c_str(), 0700);
    EXPECT_FALSE(WriteFileReplacing(folder, "x", error));
    EXPECT_NE(error.find("folder.pkx"), std::string::npos);
    EXPECT_TRUE(VornDirExist(folder));
    EXPECT_EQ(Entries(scratch.Path()), 2);

    EXPECT_FALSE(WriteFileReplacing(scratch.File("missing/planet.pkx"), "x", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}
