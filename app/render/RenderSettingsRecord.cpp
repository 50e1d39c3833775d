/*
 * Stores render settings in the newest layout and reads that one and the older ones. Read finds
 * the version from the first word, reads the fields the layouts share, then gives fixed values to
 * those an older layout lacks.
 */
#include "render/RenderSettingsRecord.h"

#include <algorithm>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/RecordFields.h"

namespace
{
constexpr unsigned WrittenVersion = 4;
constexpr unsigned StringTag = 9321;
// The geometry detail of version 0 is a slider value 0 to 10.
constexpr double DetailPerSliderStep = 0.19;
constexpr double DetailAtSliderZero = 0.1;

// Version 4 gives the start word 1025 and the end word 1026.
unsigned StartTag(unsigned version) { return version * 256 + 1; }
unsigned EndTag(unsigned version) { return version * 256 + 2; }

constexpr const char* Damage = "Damaged render settings";
} // namespace

bool RenderSettingsRecord::Read(VornInputStream& in)
{
    const unsigned first = in.Read32();
    if (!in.good())
        return false;
    unsigned version = 0;
    if (first == StringTag)
    {
        // Version 0 has no tag: the word was the name's string tag.
        const unsigned length = in.Read32();
        if (!in.good())
            return false;
        name = in.ReadBytes(length, Damage);
    }
    else
    {
        // Counts down until a tag fits: 513 stops at version 2. An unknown word runs down to 0,
        // which means failure here, as untagged data took the other branch.
        for (version = WrittenVersion; version >= 1 && first != StartTag(version); --version)
        {
        }
        if (version == 0 || !ReadRecordString(in, name, Damage))
            return false;
    }
    in >> antialiasing >> geometryDetail >> subPrimThreshold >> bucketSize >> shadows >> redoBuckets >> width >>
        height;
    // Slider value 5 becomes 5 x 0.19 + 0.1 = 1.05.
    if (version == 0)
        geometryDetail = geometryDetail * DetailPerSliderStep + DetailAtSliderZero;
    if (version <= 1)
        redoBuckets = 1;
    // Set before the version checks, so older data does not leave values from an earlier read.
    tileSize = borderSize = 0;
    startTile = endTile = -1;
    if (version >= 3)
        in >> tileSize >> borderSize;
    if (version >= 4)
        in >> startTile >> endTile;
    // Version 0 has no end word; reading one would consume bytes of whatever follows.
    if (version > 0 && in.Read32() != EndTag(version))
        return false;
    return in.good();
}

bool RenderSettingsRecord::Write(VornOutputStream& out) const
{
    out << StartTag(WrittenVersion) << name << antialiasing << geometryDetail << subPrimThreshold << bucketSize
        << shadows << redoBuckets << width << height << tileSize << borderSize << startTile << endTile
        << EndTag(WrittenVersion);
    return out.good();
}

bool RenderSettingsRecord::SetSize(int newWidth, int newHeight)
{
    // A call with 0 by 300 stores 1 by 300 and returns true.
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
    return newWidth < 1 || newHeight < 1;
}
