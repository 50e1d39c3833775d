/*
 * Helpers for the image tests: a temporary folder that cleans up after itself, whole-file reading
 * and writing, and small tools for PNG and TIFF bytes. A typical test writes bytes to a path from
 * TempFolder::File, runs the code under test and looks at the result with ReadAll, Names or
 * PngChunks. LibtiffFile builds a valid TIFF and returns its bytes, which PatchTiffTag can then
 * spoil in memory.
 */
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
#include <tiffio.h>
#include <unistd.h>
#include <vector>

// A fresh folder for one test, removed with its files afterwards.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = testing::TempDir() + "vornimgXXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable buffer. If it fails,
        // path_ stays empty and Names() finds nothing to delete.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder()
    {
        // Names() returns a finished list, so deleting does not disturb a running readdir. Files
        // and empty folders go; a filled subfolder would stay and keep the rmdir below from
        // working.
        for (const std::string& name : Names())
            std::remove((path_ + "/" + name).c_str());
        rmdir(path_.c_str());
    }
    // A copy would delete the folder while the other object still uses it.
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
                // Copied at once, as the next readdir may overwrite the entry.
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
    // A file that cannot be opened gives an empty vector and no error, so callers check the size
    // before they index.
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
    // Asks for existence alone, so a folder counts as well.
    return access(path.c_str(), F_OK) == 0;
}

// The chunk types of a PNG stream in order ("IHDR", "IDAT", ...).
inline std::vector<std::string> PngChunks(const std::vector<unsigned char>& png)
{
    std::vector<std::string> chunks;
    // Starts behind the 8-byte signature and stops when no full length and type are left; input
    // shorter than 16 bytes gives an empty list.
    for (std::size_t pos = 8; pos + 8 <= png.size();)
    {
        const std::uint32_t length = (std::uint32_t(png[pos]) << 24) | (std::uint32_t(png[pos + 1]) << 16) |
                                     (std::uint32_t(png[pos + 2]) << 8) | png[pos + 3];
        chunks.emplace_back(reinterpret_cast<const char*>(&png[pos + 4]), 4);
        // Length, type and checksum take 4 bytes each. A header chunk with 13 data bytes leads
        // from 8 to 33.
        pos += 12 + std::size_t(length);
    }
    return chunks;
}

// Writes one uncompressed strip through libtiff; the samples are given in
// the file's sample order (signed Lab components as their two's complement).
inline std::vector<unsigned char> LibtiffFile(const std::string& path, std::uint16_t photometric,
                                              std::uint16_t bits, std::uint16_t samples, std::uint32_t width,
                                              std::uint32_t height, const std::vector<unsigned char>& strip)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    EXPECT_NE(tiff, nullptr) << path;
    if (!tiff)
        return {};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // One strip holds the whole picture, which matches the single strip written as number 0 below.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
    EXPECT_EQ(TIFFWriteEncodedStrip(tiff, 0, const_cast<unsigned char*>(strip.data()), tmsize_t(strip.size())),
              tmsize_t(strip.size()));
    // Closing writes the directory, so the file must not be read back before this.
    TIFFClose(tiff);
    return ReadAll(path);
}

// Sets the first value of a tag in a little-endian classic TIFF's first
// directory; false when the tag is not there.
inline bool PatchTiffTag(std::vector<unsigned char>& tiff, std::uint16_t tag, std::uint32_t value)
{
    const auto at16 = [&tiff](std::size_t i) { return std::uint32_t(tiff[i]) | (std::uint32_t(tiff[i + 1]) << 8); };
    // Bytes 4 to 7 hold the offset of the first directory, which begins with a 2-byte entry count
    // followed by entries of 12 bytes.
    const std::size_t directory = at16(4) | (at16(6) << 16);
    const std::size_t entries = at16(directory);
    for (std::size_t e = 0; e < entries; ++e)
    {
        const std::size_t entry = directory + 2 + 12 * e;
        if (at16(entry) != tag)
            continue;
        // The value field is the last 4 bytes of an entry and is written low byte first:
        // 0x80000000 becomes 0, 0, 0, 0x80. The entry's type and count stay as they are.
        for (int k = 0; k < 4; ++k)
            tiff[entry + 8 + k] = std::uint8_t(value >> (8 * k));
        return true;
    }
    return false;
}

#endif
