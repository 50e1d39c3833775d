#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Builds an asset archive ("pkr") as ArchiveAssetLoader reads it: the index
// offset, the asset bytes in the order added, then the index text as one
// tagged string. Empty keys are written as "NONE".
class AssetArchiveWriter
{
public:
    enum class IndexForm
    {
        Tagged,  // tag 9321: byte count and bytes
        Legacy   // tag 9320: count and 16-bit code units
    };

    // False for an empty name or a name or key holding white space, which
    // the index cannot carry, and when the archive would outgrow the offsets.
    bool Add(const std::string& name, const std::string& platform, const std::string& major,
             const std::string& minor, std::vector<unsigned char> bytes);

    // The index lines, ending in LF, or CR LF when crlf is true.
    std::string IndexText(bool crlf) const;
    // False when the stream fails.
    bool Write(std::ostream& out, IndexForm form, bool crlf) const;

    std::size_t Count() const { return entries.size(); }

private:
    struct Entry
    {
        std::string name;
        std::string platform;
        std::string major;
        std::string minor;
        std::vector<unsigned char> bytes;
        std::uint32_t start = 0;
    };

    std::vector<Entry> entries;
    // The offset the next asset's bytes start at; the first follows the index offset.
    std::uint64_t nextStart = 4;
};
