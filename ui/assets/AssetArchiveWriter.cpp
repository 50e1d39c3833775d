/*
 * Collects assets in memory and writes them as an archive: index offset, asset bytes, then index.
 * Add gives each entry its position at once, so by the time of Write nextStart is where the index
 * begins and can go out first.
 */
#include "VornUI/AssetArchiveWriter.h"

#include "VornUtil/VornOutputStream.h"

#include <algorithm>
#include <climits>
#include <ostream>

namespace
{

// The reader splits index lines at white space, so a word containing any would shift the fields
// after it.
bool Writable(const std::string& word)
{
    return std::none_of(word.begin(), word.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

std::string KeyWord(const std::string& key)
{
    return key.empty() ? "NONE" : key;
}

} // namespace

// A refused asset leaves the entries and the next position unchanged.
bool AssetArchiveWriter::Add(const std::string& name, const std::string& platform, const std::string& major,
                             const std::string& minor, std::vector<unsigned char> bytes)
{
    if (name.empty() || !Writable(name) || !Writable(platform) || !Writable(major) || !Writable(minor))
        return false;
    // The reader keeps offsets and sizes in ints.
    if (nextStart + bytes.size() > INT_MAX)
        return false;
    Entry entry{name, platform, major, minor, std::move(bytes), static_cast<std::uint32_t>(nextStart)};
    nextStart += entry.bytes.size();
    entries.push_back(std::move(entry));
    return true;
}

// An entry of 100 bytes starting at 4 is listed with 4 and 104, the end being exclusive.
std::string AssetArchiveWriter::IndexText(bool crlf) const
{
    std::string text;
    for (const Entry& entry : entries)
    {
        text += entry.name + ' ' + KeyWord(entry.platform) + ' ' + KeyWord(entry.major) + ' ' +
                KeyWord(entry.minor) + ' ' + std::to_string(entry.start) + ' ' +
                std::to_string(entry.start + entry.bytes.size());
        text += crlf ? "\r\n" : "\n";
    }
    return text;
}

bool AssetArchiveWriter::Write(std::ostream& out, IndexForm form, bool crlf) const
{
    VornOutputStream stream(out);
    stream.Write32(static_cast<unsigned>(nextStart));
    for (const Entry& entry : entries)
        if (!entry.bytes.empty())
            stream.write(reinterpret_cast<const char*>(entry.bytes.data()),
                         static_cast<unsigned>(entry.bytes.size()));
    const std::string index = IndexText(crlf);
    if (form == IndexForm::Tagged)
        stream << index;
    else
    {
        stream.Write32(9320);
        stream.Write32(static_cast<unsigned>(index.size()));
        // The cast prevents sign extension: where char is signed, byte 0xE9 would otherwise be
        // written as 0xFFE9.
        for (const char c : index)
            stream.Write16(static_cast<unsigned char>(c));
    }
    return stream.good();
}
