#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "VornTesting/ScratchFolder.h"
#include "VornUtil/FileBytes.h"

// Both buffer kinds read the same bytes and tell the same failures, which
// callers such as the elevation loaders turn into their own messages; the
// guard alone refuses the same kinds of file, and none of them waits.
TEST(FileBytes, ReadsRegularFilesAndTellsWhyOthersFail)
{
    ScratchFolder scratch;
    const std::string bytes("one\0two", 7);
    const std::string file = scratch.Write("data.bin", bytes);
    const std::string fifo = scratch.Path() + "/pipe.pkx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct
    {
        const char* name;
        std::string path;
        std::size_t maxBytes;
        FileReadFailure failure;
    } cases[] = {
        {"a regular file", file, 7, FileReadFailure::None},
        {"a missing file", scratch.Path() + "/missing.bin", 7, FileReadFailure::CannotOpen},
        {"a folder", scratch.Path(), 7, FileReadFailure::NotRegular},
        {"a device", "/dev/null", 7, FileReadFailure::NotRegular},
        {"a FIFO without a writer", fifo, 7, FileReadFailure::NotRegular},
        {"a file beyond the limit", file, 6, FileReadFailure::TooLarge},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string text, error;
        std::vector<unsigned char> raw;
        FileReadFailure asText = FileReadFailure::CannotRead, asRaw = FileReadFailure::CannotRead;
        const bool ok = c.failure == FileReadFailure::None;
        EXPECT_EQ(ReadFileBytes(c.path, c.maxBytes, text, error, &asText), ok);
        EXPECT_EQ(ReadFileBytes(c.path, c.maxBytes, raw, error, &asRaw), ok);
        EXPECT_EQ(asText, c.failure);
        EXPECT_EQ(asRaw, c.failure);
        // The guard alone: everything but the size limit.
        FileReadFailure checked = FileReadFailure::CannotRead;
        const bool regular = c.failure == FileReadFailure::None || c.failure == FileReadFailure::TooLarge;
        EXPECT_EQ(CheckRegularFile(c.path, error, &checked), regular);
        EXPECT_EQ(checked, regular ? FileReadFailure::None : c.failure);
        if (ok)
        {
            EXPECT_EQ(text, bytes);
            EXPECT_EQ(std::string(raw.begin(), raw.end()), bytes);
        }
        else
            EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}
