// Render settings entries: the stored layouts byte by byte, parameters and
// fields kept in step, tiling, sizing and the presets.
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "StoredBytes.h"
#include "VornCore/Param.h"
#include "VornCore/Renderer.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/RenderImageLimit.h"
#include "renderroom/RenderPresets.h"
#include "renderroom/VornRenderEntry.h"

namespace
{
// Gives the record an entry writes as raw bytes, so layouts can be compared exactly. The check is
// an EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
std::string Written(const VornRenderEntry& entry)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_TRUE(entry.Write(out));
    return bytes.str();
}

// Reads one record followed by a marker word, which must be next.
bool ReadRecord(VornRenderEntry& entry, const std::string& bytes)
{
    // The marker catches a reader that takes too few or too many bytes, which the entry's fields
    // alone might not show.
    std::istringstream s(bytes + StoredBytes().U32(0xabcdef).Str(), std::ios::binary);
    VornInputStream in(s);
    const bool read = entry.Read(in);
    // After a refused record the position in the stream means nothing, so the marker is checked
    // only on success.
    if (read)
    {
        EXPECT_EQ(in.Read32(), 0xabcdefu) << "the record is read to its end and no further";
    }
    return read;
}

// Sets a parameter as an editor does, then updates the entry.
void Edit(VornRenderEntry& entry, int index, int value)
{
    // Set changes the parameter alone; the entry's own field follows in Update. Tests that need
    // two parameters changed before the entry reacts call the two steps themselves.
    entry.GetParam(index)->Set(value, nullptr);
    entry.Update(index, nullptr);
}

// The version 4 record of the given values.
std::string Version4(const std::string& name, int antialiasing, double detail, int shadows, int redo, int width,
                     int height, int tileSize, int border, int startTile, int endTile)
{
    // The opening tag 1025 is 4 * 256 + 1 and the closing tag 1026 is 4 * 256 + 2. The sub-prim
    // threshold 1.1 and the bucket size 30 are fixed here, so this matches only entries that keep
    // those two defaults.
    return StoredBytes()
        .U32(1025).S(name).I32(antialiasing).D(detail).D(1.1).I32(30).I32(shadows).I32(redo).I32(width).I32(height)
        .I32(tileSize).I32(border).I32(startTile).I32(endTile).U32(1026)
        .Str();
}
} // namespace

TEST(RenderEntry, ADefaultEntryHasTheDefaultsTwelveParametersAndOneGroup)
{
    const VornRenderEntry entry;
    EXPECT_EQ(entry.ObjectID(), 0x20019u);
    EXPECT_EQ(entry.ObjectType(), OT_RENDER_SETTINGS);
    EXPECT_EQ(entry.TypeName(), "Render Entry");
    // rfind with position 0 tests for a prefix. The rest of the name is left open, which is why
    // the expected record below takes the name from the entry.
    EXPECT_EQ(entry.Name().rfind("Render Entry", 0), 0u);
    EXPECT_EQ(entry.HasEditableName(), 0) << "no name row in the parameter tree";
    EXPECT_EQ(Written(entry), Version4(entry.Name(), 1, 0.1, 0, 1, 1024, 468, 0, 0, -1, -1));
    EXPECT_EQ(entry.GetTileCount(), 1);

    // Geometry Detail shows 0 here although the record holds 0.1: the parameter is a slider
    // position, and position 0 stands for a detail of 0.1.
    const struct
    {
        const char* name;
        int widget;
        double value;
        double minimum, maximum;
    } rows[] = {
        {"Antialiasing", 0, 1, 0, 6},           {"Bucket Size", 11, 30, -715827882, 715827882},
        {"Geometry Detail", 0, 0, 0, 10},        {"Sub-Prim Threshold", 11, 1.1, -1e300, 1e300},
        {"Shadows", 3, 0, -715827882, 715827882}, {"Redo Buckets?", 3, 1, -715827882, 715827882},
        {"Width", 6, 1024, 1, 2147483647},       {"Height", 6, 468, 1, 2147483647},
        {"Tile Size", 6, 0, 0, 100000},          {"Border Size", 6, 0, 0, 1000},
        {"Start Tile", 6, -1, -1, 100000},       {"End Tile", 6, -1, -1, 100000},
    };
    // Fatal on a mismatch, since the loop below asks for parameters 0 to 11.
    ASSERT_EQ(entry.NumParams(), 12);
    for (int i = 0; i < 12; ++i)
    {
        const Param* p = entry.GetParam(i);
        EXPECT_EQ(p->GetName(), rows[i].name);
        EXPECT_EQ(p->GetWidget(), rows[i].widget) << rows[i].name;
        EXPECT_DOUBLE_EQ(p->GetDouble(nullptr), rows[i].value) << rows[i].name;
        // The sub-prim row has 1e300 as its maximum, which skips the range check for that
        // parameter.
        if (rows[i].maximum < 1e300)
        {
            double minimum = 0, maximum = 0;
            p->GetRange(minimum, maximum);
            EXPECT_EQ(minimum, rows[i].minimum) << rows[i].name;
            EXPECT_EQ(maximum, rows[i].maximum) << rows[i].name;
        }
    }
    // Group -1 asks for the parameters outside any group. The two lists together hold the indexes
    // 0 to 11 once each, so a new parameter has to be added to one of them.
    std::vector<int> ungrouped, advanced, none;
    ASSERT_TRUE(entry.GetParamsInGroup(-1, ungrouped));
    ASSERT_TRUE(entry.GetParamsInGroup(0, advanced));
    EXPECT_FALSE(entry.GetParamsInGroup(1, none));
    EXPECT_EQ(ungrouped, (std::vector<int>{0, 2, 4, 6, 7}));
    EXPECT_EQ(advanced, (std::vector<int>{1, 3, 5, 8, 9, 10, 11}));
    EXPECT_EQ(entry.GetGroupName(0), "Advanced Settings");
}

TEST(RenderEntry, EveryStoredLayoutReads)
{
    // The fields that the layouts before version 4 share. The redo word is 0 on purpose: versions
    // 2 and 3 take it over, while versions 0 and 1 must come out as 1, so a reader that mixes them
    // up is caught.
    const std::string fields = StoredBytes().I32(2).D(0.5).D(1.2).I32(16).I32(1).I32(0).I32(320).I32(200).Str();
    // The tags carry the version: version 3 opens with 3 * 256 + 1 = 769 and closes with 770. What
    // a version adds goes between the shared fields and the closing tag.
    const auto tagged = [&](unsigned version, const char* name, const std::string& more) {
        return StoredBytes().U32(version * 256 + 1).S(name).Str() + fields + more +
               StoredBytes().U32(version * 256 + 2).Str();
    };
    // Tile size and border come in with version 3, start and end tile with version 4; where a
    // layout lacks them the defaults 0, 0, -1 and -1 are expected. Version 0 holds a slider
    // position, so its 0.5 reads as 0.5 * 0.19 + 0.1 = 0.195. The version 4 row expects a
    // threshold of 1.1 because Version4 writes that value.
    const struct
    {
        const char* what;
        std::string bytes;
        double detail, subPrim;
        int redo, tileSize, border, startTile, endTile;
    } cases[] = {
        {"version 4", Version4("Four", 2, 0.5, 1, 0, 320, 200, 100, 8, 1, 5), 0.5, 1.1, 0, 100, 8, 1, 5},
        {"version 3", tagged(3, "Three", StoredBytes().I32(100).I32(8).Str()), 0.5, 1.2, 0, 100, 8,
         -1, -1},
        {"version 2", tagged(2, "Two", ""), 0.5, 1.2, 0, 0, 0, -1, -1},
        {"version 1 ignores the redo word", tagged(1, "One", ""), 0.5, 1.2, 1, 0, 0,
         -1, -1},
        {"version 0 stores the slider value", StoredBytes().S("Zero").Str() + fields, 0.5 * 0.19 + 0.1, 1.2, 1, 0, 0,
         -1, -1},
    };
    for (const auto& c : cases)
    {
        // A fresh entry for each row, so a value left by an earlier record cannot pass for one
        // that was read.
        VornRenderEntry entry;
        ASSERT_TRUE(ReadRecord(entry, c.bytes)) << c.what;
        EXPECT_EQ(entry.GetAntialiasing(), 2) << c.what;
        EXPECT_DOUBLE_EQ(entry.GetGeometryDetail(), c.detail) << c.what;
        EXPECT_DOUBLE_EQ(entry.GetSubPrimThreshold(), c.subPrim) << c.what;
        EXPECT_EQ(entry.GetRedoBuckets(), c.redo) << c.what;
        EXPECT_EQ(entry.GetWidth(), 320) << c.what;
        EXPECT_EQ(entry.GetHeight(), 200) << c.what;
        EXPECT_EQ(entry.GetTileSize(), c.tileSize) << c.what;
        EXPECT_EQ(entry.GetBorderSize(), c.border) << c.what;
        EXPECT_EQ(entry.GetStartTile(), c.startTile) << c.what;
        EXPECT_EQ(entry.GetEndTile(), c.endTile) << c.what;
        EXPECT_EQ(entry.GetParam(VornRenderEntry::TileSizeParam)->GetInt(nullptr), c.tileSize) << "parameters follow";
    }

    VornRenderEntry zero;
    // The slider position 5 becomes 5 * 0.19 + 0.1 = 1.05.
    ASSERT_TRUE(ReadRecord(zero, StoredBytes().S("Z").I32(1).D(5.0).D(1.1).I32(30).I32(0).I32(0).I32(8).I32(8).Str()));
    EXPECT_DOUBLE_EQ(zero.GetGeometryDetail(), 1.05);
    EXPECT_EQ(zero.Name(), "Z") << "a record that starts with a bare string is version 0";
}

TEST(RenderEntry, WritingAndReadingBackGivesTheSameBytesAndKeepsTheId)
{
    VornRenderEntry entry;
    entry.SetName("Mine");
    entry.SetId(7);
    // The tile size must come before the end tile. Without tiling there is one tile, and an end
    // tile of 3 would be pulled back to 0.
    Edit(entry, VornRenderEntry::TileSizeParam, 256);
    Edit(entry, VornRenderEntry::EndTileParam, 3);
    Edit(entry, VornRenderEntry::RedoBucketsParam, 0);
    entry.GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.7), nullptr);
    entry.Update(VornRenderEntry::GeometryDetailParam, nullptr);
    const std::string bytes = Written(entry);
    // The detail is taken from the entry and not written as 0.7: the way through the slider and
    // back may change its last bits, and the records are compared byte by byte.
    EXPECT_EQ(bytes, Version4("Mine", 1, entry.GetGeometryDetail(), 0, 0, 1024, 468, 256, 0, -1, 3));

    VornRenderEntry read;
    // An id different from the source's 7, so an id carried over in the record would show.
    read.SetId(3);
    ASSERT_TRUE(ReadRecord(read, bytes));
    EXPECT_EQ(Written(read), bytes);
    EXPECT_EQ(read.GetId(), 3) << "the id is not part of the record";
    EXPECT_EQ(read.Name(), "Mine");
}

TEST(RenderEntry, ARecordOfNoLayoutIsRefused)
{
    VornRenderEntry entry;
    const std::string before = Written(entry);
    // The record ends after the antialiasing value. It is read directly because ReadRecord would
    // append its marker, giving the reader more bytes after the cut.
    std::istringstream s(StoredBytes().U32(1025).S("Cut").I32(1).Str(), std::ios::binary);
    VornInputStream in(s);
    EXPECT_FALSE(entry.Read(in));
    EXPECT_EQ(entry.GetParam(VornRenderEntry::WidthParam)->GetInt(nullptr), 1024) << "parameters untouched";
}

TEST(RenderEntry, TilesCoverTheImageAndEndTileStaysOnTheLastOne)
{
    VornRenderEntry entry;
    EXPECT_EQ(entry.GetTileWidth(0), 1024) << "no tiling: the whole image";
    EXPECT_EQ(entry.GetTileHeight(5), 468);

    entry.SetSize(1000, 1000, true);
    // 1000 pixels in tiles of 300 need four columns and four rows. Tiles are numbered row by row,
    // so tile 3 ends the first row and tile 12 starts the last one; these are the narrow and the
    // low tile checked below.
    Edit(entry, VornRenderEntry::TileSizeParam, 300);
    EXPECT_EQ(entry.GetTileCount(), 16);
    EXPECT_EQ(entry.GetTileWidth(3), 99);
    EXPECT_EQ(entry.GetTileHeight(3), 300);
    EXPECT_EQ(entry.GetTileHeight(12), 99);
    Edit(entry, VornRenderEntry::BorderSizeParam, 10);
    // The border widens a tile to its left, so the second column grows from 300 to 310.
    EXPECT_EQ(entry.GetTileWidth(1), 310);
    EXPECT_EQ(entry.GetTileWidth(0), 300) << "no border left of the first column";

    VornRenderEntry wide;
    Edit(wide, VornRenderEntry::EndTileParam, 5);
    EXPECT_EQ(wide.GetEndTile(), 0) << "one tile without tiling";
    Edit(wide, VornRenderEntry::TileSizeParam, 0);
    // Both parameters are set before one update that names only the tile size. Tiles of 500 split
    // 1024 x 468 into three columns and one row, so the end tile 5 must fall to 2, in the field
    // and in the parameter.
    wide.GetParam(VornRenderEntry::EndTileParam)->Set(5, nullptr);
    wide.GetParam(VornRenderEntry::TileSizeParam)->Set(500, nullptr);
    wide.Update(VornRenderEntry::TileSizeParam, nullptr);
    EXPECT_EQ(wide.GetTileCount(), 3);
    EXPECT_EQ(wide.GetEndTile(), 2);
    EXPECT_EQ(wide.GetParam(VornRenderEntry::EndTileParam)->GetInt(nullptr), 2);
}

TEST(RenderEntry, SizesBelowOnePixelArePulledInAndReported)
{
    VornRenderEntry entry;
    // The result tells whether the size had to be changed, not whether the call succeeded.
    EXPECT_FALSE(entry.SetSize(800, 400, true));
    EXPECT_EQ(entry.GetWidth(), 800);
    EXPECT_EQ(entry.GetHeight(), 400);
    // Both sides are scaled together: 131072 is halved to 65536, so 600 becomes 300 and the aspect
    // is kept.
    EXPECT_TRUE(entry.SetSize(131072, 600, true)) << "the renderer's reach bounds each side";
    EXPECT_EQ(entry.GetWidth(), 65536);
    EXPECT_EQ(entry.GetHeight(), 300);

    EXPECT_TRUE(entry.SetSize(0, -5, true));
    EXPECT_EQ(entry.GetWidth(), 1);
    EXPECT_EQ(entry.GetHeight(), 1);
    EXPECT_EQ(entry.GetParam(VornRenderEntry::HeightParam)->GetInt(nullptr), 1);

    // With false the value goes in unchanged, but the result still reports that it is out of
    // range. This gives the entry a bad width for ClampSize to work on.
    EXPECT_TRUE(entry.SetWidth(-3, false)) << "outside the range, taken as given";
    EXPECT_EQ(entry.GetWidth(), -3);
    EXPECT_TRUE(entry.ClampSize(nullptr));
    EXPECT_EQ(entry.GetParam(VornRenderEntry::WidthParam)->GetInt(nullptr), 1);
    EXPECT_EQ(entry.GetWidth(), -3) << "ClampSize leaves the fields to the update";
    // With -1 the update names no single parameter; the corrected width parameter now reaches the
    // field.
    entry.Update(-1, nullptr);
    EXPECT_EQ(entry.GetWidth(), 1);
}

TEST(RenderEntry, TheDetailParameterIsASlider)
{
    VornRenderEntry entry;
    EXPECT_DOUBLE_EQ(entry.GetParam(VornRenderEntry::GeometryDetailParam)->GetDouble(nullptr), 0.0);
    // The top of the slider: 10 * 0.19 + 0.1 = 2.0.
    entry.GetParam(VornRenderEntry::GeometryDetailParam)->Set(10.0, nullptr);
    entry.Update(VornRenderEntry::GeometryDetailParam, nullptr);
    EXPECT_DOUBLE_EQ(entry.GetGeometryDetail(), 2.0);
    // The setter changes field and parameter together, so no Update is needed after it.
    entry.SetShadows(1);
    EXPECT_EQ(entry.GetParam(VornRenderEntry::ShadowsParam)->GetInt(nullptr), 1);
    EXPECT_EQ(entry.GetShadows(), 1);
}

TEST(RenderEntry, CopiesKeepTheValuesAssignmentKeepsTheId)
{
    VornRenderEntry source;
    source.SetName("Source");
    source.SetId(4);
    Edit(source, VornRenderEntry::BucketSizeParam, 64);
    const VornRenderEntry copy(source);
    EXPECT_EQ(copy.GetId(), 4);
    EXPECT_EQ(Written(copy), Written(source));
    // If the copy shared the source's parameters, an edit of one entry would show in the other.
    EXPECT_NE(copy.GetParam(0), source.GetParam(0)) << "fresh parameters";

    VornRenderEntry target;
    // The copy above took the id along; assignment must leave the target's own 9 in place.
    target.SetId(9);
    target = source;
    EXPECT_EQ(target.GetId(), 9);
    EXPECT_EQ(Written(target), Written(source));
    EXPECT_EQ(target.GetParam(VornRenderEntry::BucketSizeParam)->GetInt(nullptr), 64);
    const VornRenderEntry& same = target;
    // Assigning an entry to itself must leave it whole. An assignment that dropped its parameters
    // before copying them would lose them here.
    target = same;
    EXPECT_EQ(Written(target), Written(source));
}

TEST(RenderEntry, PresetsDifferFromADefaultEntryInQualityNameAndIdOnly)
{
    const struct
    {
        // The factories take the id as their argument, so a table of function pointers can run
        // them through the same checks.
        std::unique_ptr<VornRenderEntry> (*create)(int);
        const char* name;
        int antialiasing;
        double detail;
        int shadows;
    } presets[] = {
        {CreateRenderPresetLow, "1. Low", 1, 0.1, 0},          {CreateRenderPresetMedium, "2. Medium", 1, 0.25, 0},
        {CreateRenderPresetNormal, "3. Normal", 2, 0.5, 0},    {CreateRenderPresetHigh, "4. High", 3, 0.7, 1},
        {CreateRenderPresetMaximum, "5. Maximum", 5, 1.0, 1},  {CreateWizardRenderEntry, "PWizard RenderEntry", 1, 0.25, 0},
    };
    int id = 11;
    for (const auto& p : presets)
    {
        const auto preset = p.create(id);
        // The id goes up after the comparison, so the factories get 11, 12 and so on, and a fixed
        // id in one of them would show.
        EXPECT_EQ(preset->GetId(), id++);
        // The detail is compared as stored bytes, so a preset has to hold the value of the table
        // exactly and not one that went through the slider. The check after it makes sure that the
        // slider parameter was set to match.
        EXPECT_EQ(Written(*preset), Version4(p.name, p.antialiasing, p.detail, p.shadows, 1, 1024, 468, 0, 0, -1, -1));
        EXPECT_DOUBLE_EQ(preset->GetParam(VornRenderEntry::GeometryDetailParam)->GetDouble(nullptr),
                         VornRenderEntry::SliderFromDetail(p.detail));
    }
}

TEST(RenderEntry, FillsTheRendererWithItsQualitySettings)
{
    // The renderer takes two values for antialiasing: a level that stays at 1 or above, and a
    // switch. Setting 0 gives level 1 with the switch off, and setting 1 gives the same level with
    // it on.
    struct Case
    {
        int antialiasing;
        int level;
        int on;
    };
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{5, 5, 1}})
    {
        VornRenderEntry entry;
        Edit(entry, VornRenderEntry::AntialiasingParam, c.antialiasing);
        Edit(entry, VornRenderEntry::BucketSizeParam, 17);
        Edit(entry, VornRenderEntry::ShadowsParam, 1);
        Edit(entry, VornRenderEntry::RedoBucketsParam, 0);
        Edit(entry, VornRenderEntry::TileSizeParam, 200);
        Edit(entry, VornRenderEntry::BorderSizeParam, 8);
        entry.GetParam(VornRenderEntry::GeometryDetailParam)->Set(5.0, nullptr);
        entry.GetParam(VornRenderEntry::SubPrimThresholdParam)->Set(2.5, nullptr);
        // One update without an index takes over both parameters set above.
        entry.Update(-1, nullptr);
        Renderer renderer;
        // Set before filling, so an overwritten thread count would be noticed.
        renderer.threads = 3;
        entry.FillRenderer(&renderer);
        EXPECT_EQ(renderer.antialiasing, c.level) << c.antialiasing;
        EXPECT_EQ(renderer.antialias, c.on) << c.antialiasing;
        EXPECT_EQ(renderer.bucketSize, 17);
        EXPECT_DOUBLE_EQ(renderer.geometryDetail, 1.05);
        EXPECT_DOUBLE_EQ(renderer.subPrimThreshold, 2.5);
        EXPECT_EQ(renderer.shadows, 1);
        EXPECT_EQ(renderer.redoBuckets, 0);
        EXPECT_EQ(renderer.tileSize, 200);
        EXPECT_EQ(renderer.borderSize, 8);
        EXPECT_EQ(renderer.threads, 3) << "the thread count is the program's own choice, not a setting";
    }
    // A null renderer must be accepted; reaching the end of the test is the check.
    VornRenderEntry().FillRenderer(nullptr);
}

// Each side stops at the renderer's reach, and a size whose image the
// program could not hold goes back to the last one it could; the entry says
// what it did once.
TEST(RenderEntry, SizesBeyondWhatCanBeRenderedArePulledBackAndSaidSo)
{
    EXPECT_EQ(RenderImageLimit::MaxSide(), Renderer::MaxImageSide);
    EXPECT_EQ(RenderImageLimit::MaxPixels(), 1431655765) << "4 GiB of three-byte pixels";
    // 37837 squared is 1431638569, just below the limit; 37838 squared is 1431714244, above it.
    // Likewise 65536 x 21845 is 1431633920 and one more row goes over. The pairs pin the limit
    // from both sides.
    EXPECT_TRUE(RenderImageLimit::Fits(37837, 37837));
    EXPECT_FALSE(RenderImageLimit::Fits(37838, 37838));
    EXPECT_TRUE(RenderImageLimit::Fits(65536, 21845));
    EXPECT_FALSE(RenderImageLimit::Fits(65536, 21846));
    EXPECT_EQ(RenderImageLimit::Problem(800, 600), "");

    VornRenderEntry entry;
    EXPECT_EQ(entry.TakeSizeNotice(), "");
    // The width breaks the limit for a single side, so it is cut to 65536. With the height of 468
    // the image is about 30 million pixels, and no further change is needed.
    Edit(entry, VornRenderEntry::WidthParam, std::numeric_limits<int>::max());
    EXPECT_EQ(entry.GetWidth(), 65536);
    EXPECT_EQ(entry.GetParam(VornRenderEntry::WidthParam)->GetInt(nullptr), 65536);
    EXPECT_EQ(entry.TakeSizeNotice(), "Width can be from 1 to 65536 pixels; it is now 65536.");
    EXPECT_EQ(entry.TakeSizeNotice(), "") << "said once";

    // 65536 is allowed for a side, but together with the width it makes 4294967296 pixels. This is
    // the other rule: the changed side goes back to its previous value instead of being cut to the
    // largest that would fit.
    Edit(entry, VornRenderEntry::HeightParam, 65536);
    EXPECT_EQ(entry.GetWidth(), 65536);
    EXPECT_EQ(entry.GetHeight(), 468) << "the size before the refused one";
    EXPECT_EQ(entry.GetParam(VornRenderEntry::HeightParam)->GetInt(nullptr), 468);
    EXPECT_EQ(entry.TakeSizeNotice(),
              "An image of 65536 x 65536 pixels is more than the program can hold: an image can have at most "
              "1431655765 pixels in all (37837 x 37837, for example).\nThe size is 65536 x 468.");

    // A stored record has no earlier size: it shrinks to the limit.
    VornRenderEntry stored;
    ASSERT_TRUE(ReadRecord(stored, Version4("Huge", 1, 0.1, 0, 1, 65536, 65536, 0, 0, -1, -1)));
    EXPECT_TRUE(RenderImageLimit::Fits(stored.GetWidth(), stored.GetHeight()));
    // The record is square and must stay so, which shows that both sides shrink together; the
    // bound below makes sure that they shrink no further than about the limit of 37837.
    EXPECT_EQ(stored.GetWidth(), stored.GetHeight());
    EXPECT_GT(stored.GetWidth(), 37000);
}
