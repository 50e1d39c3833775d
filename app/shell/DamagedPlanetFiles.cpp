/*
 * Builds a set of broken planet files from the three sound parts of a good one. The parts are
 * joined uncompressed, and the lengths of the header and body give the offsets at which to cut,
 * overwrite or replace data. Nearly every variant is damaged first and compressed afterwards, so
 * the compression layer itself stays sound and the damage is met by the code that parses the
 * contents. The last variant instead damages the compressed stream.
 */
#include "shell/DamagedPlanetFiles.h"

#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/ZlibCompress.h"

namespace
{
using Section = DamagedPlanetFile::Section;

// Lowest byte first, whatever the machine's own order: 0x8a8b8c8d becomes 8d 8c 8b 8a.
std::string Le32(unsigned v)
{
    return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

// A string record is the tag 9321, the length and the bytes without a terminator, so "Huge" takes
// 4 + 4 + 4 = 12 bytes.
std::string Str(const std::string& s) { return Le32(9321) + Le32(static_cast<unsigned>(s.size())) + s; }

// Overwrites four bytes in place, so the length and all later offsets stay as they were. An offset
// without four bytes left returns the input unchanged.
std::string Patched(std::string bytes, std::size_t at, unsigned value)
{
    if (at + 4 <= bytes.size())
        bytes.replace(at, 4, Le32(value));
    return bytes;
}
} // namespace

std::vector<DamagedPlanetFile> MakeDamagedPlanetFiles(const PlanetFileParts& good)
{
    const std::string whole = good.header + good.body + good.appData;
    const std::size_t bodyAt = good.header.size();
    const std::size_t dataAt = bodyAt + good.body.size();
    std::vector<DamagedPlanetFile> files;
    auto add = [&files](std::string name, Section section, std::string bytes) {
        files.push_back({std::move(name), section, ZlibCompress(bytes)});
    };
    // Lengths kept from the start of the joined data. The subtractions are unsigned, so the header
    // and the joined data must not be empty: 0 - 1 would wrap and substr would keep everything.
    const struct
    {
        const char* name;
        Section section;
        std::size_t length;
    } cuts[] = {
        {"cut-empty", Section::Header, 0},
        {"cut-in-start-record", Section::Header, 2},
        {"cut-after-start-record", Section::Header, 4},
        {"cut-in-header", Section::Header, bodyAt / 2},
        {"cut-before-header-end", Section::Body, bodyAt - 1},
        {"cut-after-header", Section::Body, bodyAt},
        {"cut-in-body-frame", Section::Body, bodyAt + 10},
        {"cut-in-body", Section::Body, bodyAt + good.body.size() / 2},
        {"cut-before-body-end", Section::Body, dataAt - 1},
        {"cut-after-body", Section::AppData, dataAt},
        {"cut-after-app-magic", Section::AppData, dataAt + 4},
        {"cut-before-app-end", Section::AppData, whole.size() - 1},
    };
    for (const auto& cut : cuts)
        add(cut.name, cut.section, whole.substr(0, cut.length));

    // A planet file's header with another kind's tag: a library item opened as a planet.
    add("tag-material", Section::Header,
        Le32(LibraryHeaderFormat::Start) + Str("20VornLibMAT") + Str("Not a planet") + Le32(LibraryHeaderFormat::End) +
            good.body + good.appData);
    add("tag-start-unknown", Section::Header, Patched(whole, 0, 0x70007));
    // Claims a preview of 2147483647 by 2147483647 with no pixels behind it; the good body follows
    // at once.
    add("preview-huge", Section::Header,
        Le32(LibraryHeaderFormat::Start) + Str("20VornLibPKX") + Str("Huge") + Le32(LibraryHeaderFormat::Preview) +
            Le32(0x7fffffff) + Le32(0x7fffffff) + whole.substr(bodyAt));
    // The conversion to unsigned keeps the bit pattern: -64 is written as 0xffffffc0, which reads
    // back as -64 in a signed field.
    add("preview-negative", Section::Header,
        Le32(LibraryHeaderFormat::Start) + Str("20VornLibPKX") + Str("Negative") +
            Le32(LibraryHeaderFormat::Preview) + Le32(-64) + Le32(64) + whole.substr(bodyAt));
    // The second string announces 4294967280 bytes, but only the five of "short" follow.
    add("description-huge", Section::Header,
        Le32(LibraryHeaderFormat::Start) + Str("20VornLibPKX") + Le32(9321) + Le32(0xfffffff0) + "short");
    add("body-magic", Section::Body, Patched(whole, bodyAt, 0x12345678));
    add("body-version", Section::Body, Patched(whole, bodyAt + 4, 99));
    add("body-object-count-huge", Section::Body, Patched(whole, bodyAt + 8, 0x7fffffff));
    add("body-record-length-huge", Section::Body, Patched(whole, bodyAt + 16, 0xfffffff0));
    add("app-magic", Section::AppData, Patched(whole, dataAt, 0x8a8b8c8c));
    // Keeps the good magic and replaces all the chunks after it; 7 is none of the chunk ids
    // ApplicationData defines.
    add("app-chunk-unknown", Section::AppData, whole.substr(0, dataAt + 4) + Le32(7) + Le32(0xffff));
    // A scene state chunk of version 1 announcing 2147483647 records, far above MaxSceneStates,
    // with only the end marker behind it.
    add("app-scene-states-huge", Section::AppData,
        whole.substr(0, dataAt + 4) + Le32(2) + Le32(1) + Le32(0x7fffffff) + Le32(0xffff));
    add("app-log-entries-huge", Section::AppData,
        whole.substr(0, dataAt + 4) + Le32(4) + Le32(2) + Le32(0xfffffff0) + Le32(0xffff));

    // Compressed data cut short is read as it is, and then has no header.
    const std::string compressed = ZlibCompress(whole);
    // Pushed directly because add would compress the bytes again and hide the cut inside a sound
    // stream.
    files.push_back({"zlib-cut", Section::Header, compressed.substr(0, compressed.size() / 2)});
    return files;
}
