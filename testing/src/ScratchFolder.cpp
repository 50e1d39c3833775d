/*
 * Owns a temporary folder that is removed with all its contents on destruction. If the folder
 * cannot be made, path stays empty and the destructor deletes nothing.
 */
#include "VornTesting/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <gtest/gtest.h>

ScratchFolder::ScratchFolder()
{
    std::string pattern = ::testing::TempDir() + "vornscratch_XXXXXX";
    // Replaces the six X characters in place, so the string must be writable.
    if (mkdtemp(pattern.data()))
    {
        std::error_code error;
        path = std::filesystem::canonical(pattern, error).string();
        if (error)
            path = pattern;
    }
}

ScratchFolder::~ScratchFolder()
{
    if (!path.empty())
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const
{
    const std::string file = File(name);
    // Replaces an existing file; the stream is closed before the caller continues.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file;
}
