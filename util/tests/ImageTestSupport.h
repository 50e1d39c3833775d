#ifndef VORNUTIL_TESTS_IMAGETESTSUPPORT_H
#define VORNUTIL_TESTS_IMAGETESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh folder for one test, removed with its files afterwards.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = testing::TempDir() + "vornimgXXXXXX";
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder()
    {
        for (const std::string& name : Names())
            std::remove((path_ + "/" + name).c_str());
        rmdir(path_.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // Every entry but . and .., in no particular order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(path_.c_str()))
        {
            while (const dirent* entry = readdir(dir))
            {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            closedir(dir);
        }
        return names;
    }

private:
    std::string path_;
};

inline std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// The chunk types of a PNG stream in order ("IHDR", "IDAT", ...).
inline std::vector<std::string> PngChunks(const std::vector<unsigned char>& png)
{
    std::vector<std::string> chunks;
    for (std::size_t pos = 8; pos + 8 <= png.size();)
    {
        const std::uint32_t length = (std::uint32_t(png[pos]) << 24) | (std::uint32_t(png[pos + 1]) << 16) |
                                     (std::uint32_t(png[pos + 2]) << 8) | png[pos + 3];
        chunks.emplace_back(reinterpret_cast<const char*>(&png[pos + 4]), 4);
        pos += 12 + std::size_t(length);
    }
    return chunks;
}

#endif
