/*
 * Keeps one set of render settings twice, as plain fields and as params that can be edited, and
 * stores it as a versioned record. Update treats the params as the truth: it first brings width
 * and height within the limits, then copies the params into the fields and derives the tile count.
 * Code that changes a field must therefore set its param before calling Update, or the old value
 * comes back. A size correction leaves a text that TakeSizeNotice hands out. The tile queries
 * number tiles row by row, using the current size.
 */
#include "renderroom/VornRenderEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "VornCore/Param.h"
#include "VornCore/Renderer.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/NameHelpers.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/RenderImageLimit.h"

namespace
{
// Raising this needs a matching branch in ReadLayout and the same field order in Write; ReadFields
// tries each version from here down to 0.
constexpr unsigned WrittenVersion = 4;
constexpr double DetailPerSliderStep = 0.19;
constexpr double DetailAtSliderZero = 0.1;
constexpr int AdvancedGroup = 0;
constexpr int Ungrouped = -1;

// Version 4 gives 1025 here and 1026 as its end tag, so no two versions share a tag.
unsigned StartTag(unsigned version) { return version * 256 + 1; }
unsigned EndTag(unsigned version) { return version * 256 + 2; }

// A row's position is its param's index: CreateParameters and GetParamsInGroup look rows up by it,
// so a row out of place would mislabel a param.
struct ParamRow
{
    const char* name;
    int widget;
    int group;
};

// In parameter order.
constexpr ParamRow Rows[VornRenderEntry::ParamCount] = {
    {"Antialiasing", WIDGET_SLIDER, Ungrouped},       {"Bucket Size", WIDGET_ASK_PARAM, AdvancedGroup},
    {"Geometry Detail", WIDGET_SLIDER, Ungrouped},    {"Sub-Prim Threshold", WIDGET_ASK_PARAM, AdvancedGroup},
    {"Shadows", WIDGET_CHECKBOX, Ungrouped},          {"Redo Buckets?", WIDGET_CHECKBOX, AdvancedGroup},
    {"Width", WIDGET_TEXTEDIT, Ungrouped},            {"Height", WIDGET_TEXTEDIT, Ungrouped},
    {"Tile Size", WIDGET_TEXTEDIT, AdvancedGroup},    {"Border Size", WIDGET_TEXTEDIT, AdvancedGroup},
    {"Start Tile", WIDGET_TEXTEDIT, AdvancedGroup},   {"End Tile", WIDGET_TEXTEDIT, AdvancedGroup},
};

// Extent of one tile along one side; the tile's place along it is its index.
int TileExtent(int place, int tileSize, int border, int side)
{
    // The 64-bit product cannot overflow as an int one could. With a side of 250, tiles of 100 and
    // a border of 10, place 1 runs from 90 to 200 and gives 110.
    const std::int64_t start = std::int64_t(place) * tileSize;
    const std::int64_t left = std::max<std::int64_t>(0, start - border);
    const std::int64_t right = std::min<std::int64_t>(side - 1, start + tileSize);
    return static_cast<int>(right - left);
}

// Tiles along a side of that many pixels.
std::int64_t TilesAlong(int side, int tileSize) { return (std::int64_t(side) + tileSize - 1) / tileSize; }
} // namespace

// Slider 0 gives a detail of 0.1 and slider 10 gives 2.0.
double VornRenderEntry::DetailFromSlider(double slider) { return slider * DetailPerSliderStep + DetailAtSliderZero; }

double VornRenderEntry::SliderFromDetail(double detail)
{
    // The factor is 1 / 0.19, so a detail of 1.05 lands at slider 5. It has to follow
    // DetailPerSliderStep if that changes.
    return (detail - DetailAtSliderZero) * 5.2631578947368425;
}

VornRenderEntry::VornRenderEntry()
{
    SetName(ObjectBaseName("Render Entry"));
    ComputeTileCount();
    CreateParameters();
}

VornRenderEntry::VornRenderEntry(const VornRenderEntry& other)
    : antialiasing(other.antialiasing), geometryDetail(other.geometryDetail),
      subPrimThreshold(other.subPrimThreshold), bucketSize(other.bucketSize), shadows(other.shadows),
      redoBuckets(other.redoBuckets), tileSize(other.tileSize), borderSize(other.borderSize),
      startTile(other.startTile), endTile(other.endTile), width(other.width), height(other.height), id(other.id)
{
    SetName(other.InstanceName());
    ComputeTileCount();
    CreateParameters();
}

// Unlike the copy constructor, assignment leaves id as it is. The params hold the old values until
// ApplyFields pushes the new fields into them.
VornRenderEntry& VornRenderEntry::operator=(const VornRenderEntry& other)
{
    if (this == &other)
        return *this;
    antialiasing = other.antialiasing;
    geometryDetail = other.geometryDetail;
    subPrimThreshold = other.subPrimThreshold;
    bucketSize = other.bucketSize;
    shadows = other.shadows;
    redoBuckets = other.redoBuckets;
    tileSize = other.tileSize;
    borderSize = other.borderSize;
    startTile = other.startTile;
    endTile = other.endTile;
    tileCount = other.tileCount;
    width = other.width;
    height = other.height;
    SetName(other.InstanceName());
    ApplyFields();
    return *this;
}

VornRenderEntry::~VornRenderEntry() = default;

std::unique_ptr<VornRenderEntry> VornRenderEntry::Preset(int presetId, const std::string& presetName,
                                                         int presetAntialiasing, double detail, int presetShadows)
{
    VornRenderEntry entry;
    entry.antialiasing = presetAntialiasing;
    entry.geometryDetail = detail;
    entry.shadows = presetShadows;
    entry.SetName(presetName);
    entry.id = presetId;
    // Update reads the fields back from the params, so the preset values must be pushed there
    // first.
    entry.UpdateParamsFromFields();
    entry.VornRenderEntry::Update(-1, ReadContext());
    // The copy constructor carries the id along and builds the new entry's own params from the
    // fields.
    return std::make_unique<VornRenderEntry>(entry);
}

unsigned VornRenderEntry::ObjectID() const { return ID; }

OTYPE VornRenderEntry::ObjectType() const { return OT_RENDER_SETTINGS; }

std::string VornRenderEntry::TypeName() const { return "Render Entry"; }

int VornRenderEntry::NumGroups() const { return 1; }

// Group -1 lists the params outside the advanced group, which are 0, 2, 4, 6 and 7. A group other
// than -1 or 0 answers false and leaves indices as it was.
bool VornRenderEntry::GetParamsInGroup(int group, std::vector<int>& indices) const
{
    if (group < Ungrouped || group > AdvancedGroup)
        return false;
    indices.clear();
    for (int i = 0; i < ParamCount; ++i)
        if (Rows[i].group == group)
            indices.push_back(i);
    return true;
}

std::string VornRenderEntry::GetGroupName(int group) const
{
    return group == AdvancedGroup ? "Advanced Settings" : std::string();
}

void VornRenderEntry::CreateParameters()
{
    SetNumParams(ParamCount);
    const auto intParam = [this](int value, int minimum, int maximum) {
        return new SParam<int>(this, value, minimum, maximum);
    };
    int intMin = 0, intMax = 0;
    ExtremeHelper::GetExtremes(intMin, intMax);
    double doubleMin = 0.0, doubleMax = 0.0;
    ExtremeHelper::GetExtremes(doubleMin, doubleMax);

    SetParam(AntialiasingParam, intParam(antialiasing, 0, 6));
    SetParam(BucketSizeParam, intParam(bucketSize, intMin, intMax));
    // The param holds the slider position, not the detail, so its range of 0 to 10 stands for
    // details from 0.1 to 2.0.
    SetParam(GeometryDetailParam, new SParam<double>(this, SliderFromDetail(geometryDetail), 0.0, 10.0));
    SetParam(SubPrimThresholdParam, new SParam<double>(this, subPrimThreshold, doubleMin, doubleMax));
    SetParam(ShadowsParam, intParam(shadows, intMin, intMax));
    SetParam(RedoBucketsParam, intParam(redoBuckets, intMin, intMax));
    // Wider than a render can be, so that a larger value typed into a row
    // reaches the update, which pulls it in and says so.
    constexpr int Unbounded = std::numeric_limits<int>::max();
    SetParam(WidthParam, intParam(width, 1, Unbounded));
    SetParam(HeightParam, intParam(height, 1, Unbounded));
    SetParam(TileSizeParam, intParam(tileSize, 0, 100000));
    SetParam(BorderSizeParam, intParam(borderSize, 0, 1000));
    SetParam(StartTileParam, intParam(startTile, -1, 100000));
    SetParam(EndTileParam, intParam(endTile, -1, 100000));
    for (int i = 0; i < ParamCount; ++i)
    {
        GetParam(i)->SetName(Rows[i].name);
        GetParam(i)->SetWidget(Rows[i].widget);
    }
    SetEditableName(0);
    // Update reads every param, so it can run only once all of them are in place.
    VornRenderEntry::Update(-1, ReadContext());
}

void VornRenderEntry::SetIntParam(int index, int value) { GetParam(index)->Set(value, ReadContext()); }

void VornRenderEntry::UpdateParamsFromFields()
{
    SetIntParam(AntialiasingParam, antialiasing);
    SetIntParam(BucketSizeParam, bucketSize);
    GetParam(GeometryDetailParam)->Set(SliderFromDetail(geometryDetail), ReadContext());
    GetParam(SubPrimThresholdParam)->Set(subPrimThreshold, ReadContext());
    SetIntParam(ShadowsParam, shadows);
    SetIntParam(RedoBucketsParam, redoBuckets);
    SetIntParam(WidthParam, width);
    SetIntParam(HeightParam, height);
    SetIntParam(TileSizeParam, tileSize);
    SetIntParam(BorderSizeParam, borderSize);
    SetIntParam(StartTileParam, startTile);
    SetIntParam(EndTileParam, endTile);
}

void VornRenderEntry::UpdateFieldsFromParams()
{
    FunContext* ctx = ReadContext();
    antialiasing = GetParam(AntialiasingParam)->GetInt(ctx);
    bucketSize = GetParam(BucketSizeParam)->GetInt(ctx);
    // The member keeps its exact value unless the slider moved, so records
    // read back byte for byte.
    const double slider = GetParam(GeometryDetailParam)->GetDouble(ctx);
    if (slider != SliderFromDetail(geometryDetail))
        geometryDetail = DetailFromSlider(slider);
    subPrimThreshold = GetParam(SubPrimThresholdParam)->GetDouble(ctx);
    shadows = GetParam(ShadowsParam)->GetInt(ctx);
    redoBuckets = GetParam(RedoBucketsParam)->GetInt(ctx);
    width = GetParam(WidthParam)->GetInt(ctx);
    height = GetParam(HeightParam)->GetInt(ctx);
    tileSize = GetParam(TileSizeParam)->GetInt(ctx);
    borderSize = GetParam(BorderSizeParam)->GetInt(ctx);
    startTile = GetParam(StartTileParam)->GetInt(ctx);
    endTile = GetParam(EndTileParam)->GetInt(ctx);
    ComputeTileCount();
}

void VornRenderEntry::ComputeTileCount()
{
    // A tile size below 1 renders the image in one piece.
    if (tileSize <= 0 || width <= 0 || height <= 0)
    {
        tileCount = 1;
        return;
    }
    // Partial tiles count as whole ones: 250 x 150 pixels with tiles of 100 make 3 x 2 = 6. Both
    // factors stay below 2^31, so the product fits 64 bits, but it can exceed int and is then
    // capped.
    const std::int64_t count = TilesAlong(width, tileSize) * TilesAlong(height, tileSize);
    tileCount = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

void VornRenderEntry::Update(int index, FunContext* ctx)
{
    // The size checks work on the params while the fields may still hold the previous size, which
    // KeepHoldableSize can return to. Copying the params into the fields earlier would lose it.
    bool clamped = ClampSize(ctx);
    // The call stands first so that the || cannot skip it after ClampSize has changed something.
    clamped = KeepHoldableSize(ctx) || clamped;
    UpdateFieldsFromParams();
    // This needs the tile count just renewed: with 6 tiles an endTile of 9 becomes 5. An endTile
    // of -1 passes unchanged, as tileCount is at least 1.
    if (endTile >= tileCount)
    {
        endTile = tileCount - 1;
        GetParam(EndTileParam)->Set(endTile, ctx);
    }
    // A size correction can change params other than the one at index, so -1 is passed on in its
    // place.
    ParamObj::Update(clamped ? -1 : index, ctx);
}

// Checks each side by itself; KeepHoldableSize then judges the two together, since two allowed
// sides can still make too large an image.
bool VornRenderEntry::ClampSize(FunContext* ctx)
{
    bool changed = false;
    for (const int index : {WidthParam, HeightParam})
    {
        Param* param = GetParam(index);
        int minimum = 0, maximum = 0;
        SideRange(index, minimum, maximum);
        int value = param->GetInt(ctx);
        if (ExtremeHelper::ClampValue(minimum, maximum, value))
        {
            param->Set(value, ctx);
            sizeNotice = param->GetName() + " can be from " + std::to_string(minimum) + " to " +
                         std::to_string(maximum) + " pixels; it is now " + std::to_string(value) + ".";
            changed = true;
        }
    }
    ComputeTileCount();
    return changed;
}

bool VornRenderEntry::KeepHoldableSize(FunContext* ctx)
{
    const int w = GetParam(WidthParam)->GetInt(ctx);
    const int h = GetParam(HeightParam)->GetInt(ctx);
    if (RenderImageLimit::Fits(w, h))
        return false;
    // If only the params were edited, the fields still hold the last size, and that one is
    // restored. SetSide writes the field first, so an oversized request through it is scaled down
    // instead.
    int keptWidth = width;
    int keptHeight = height;
    // Without a size of its own that fits (a stored record), the entry
    // shrinks to the limit, keeping its aspect.
    if (!RenderImageLimit::Fits(keptWidth, keptHeight))
    {
        // If the limit were 1,000,000 pixels, 4000 x 1000 would give a scale of 0.5 and become
        // 2000 x 500. The product is taken in double because w * h could overflow int, and the
        // casts round down so that rounding adds no pixels.
        const double scale = std::sqrt(static_cast<double>(RenderImageLimit::MaxPixels()) / (double(w) * h));
        keptWidth = std::max(1, static_cast<int>(w * scale));
        keptHeight = std::max(1, static_cast<int>(h * scale));
    }
    sizeNotice = RenderImageLimit::Problem(w, h) + "\nThe size is " + std::to_string(keptWidth) + " x " +
                 std::to_string(keptHeight) + ".";
    GetParam(WidthParam)->Set(keptWidth, ctx);
    GetParam(HeightParam)->Set(keptHeight, ctx);
    ComputeTileCount();
    return true;
}

std::string VornRenderEntry::TakeSizeNotice()
{
    std::string notice;
    // Swapping empties the member, so a notice is handed out once. A newer correction replaces a
    // notice not yet taken.
    notice.swap(sizeNotice);
    return notice;
}

void VornRenderEntry::SetShadows(int on)
{
    shadows = on;
    SetIntParam(ShadowsParam, on);
    Update(ShadowsParam, ReadContext());
}

void VornRenderEntry::SideRange(int index, int& minimum, int& maximum) const
{
    GetParam(index)->GetRange(minimum, maximum);
    // The size params themselves reach up to the largest int, so the real upper bound comes in
    // here.
    maximum = std::min(maximum, RenderImageLimit::MaxSide());
}

// Update may correct the field, but value is a copy, so the answer still tells whether the side
// asked for was out of range. Without notify this method runs no correction itself.
bool VornRenderEntry::SetSide(int index, int& field, int value, bool notify)
{
    int minimum = 0, maximum = 0;
    SideRange(index, minimum, maximum);
    field = value;
    SetIntParam(index, value);
    if (notify)
        Update(index, ReadContext());
    return value < minimum || value > maximum;
}

bool VornRenderEntry::SetWidth(int newWidth, bool notify) { return SetSide(WidthParam, width, newWidth, notify); }

bool VornRenderEntry::SetHeight(int newHeight, bool notify) { return SetSide(HeightParam, height, newHeight, notify); }

bool VornRenderEntry::SetSize(int newWidth, int newHeight, bool notify)
{
    int minW = 0, maxW = 0, minH = 0, maxH = 0;
    SideRange(WidthParam, minW, maxW);
    SideRange(HeightParam, minH, maxH);
    bool scaled = false;
    // The other side is scaled along to keep the aspect: with a maximum of 10000, 20000 x 5000
    // becomes 10000 x 2500. A height still too large after that is not scaled again here, but
    // SetHeight reports it.
    if (newWidth > maxW)
    {
        newHeight = static_cast<int>(double(maxW) / newWidth * newHeight + 0.5);
        newWidth = maxW;
        scaled = true;
    }
    else if (newHeight > maxH)
    {
        newWidth = static_cast<int>(double(maxH) / newHeight * newWidth + 0.5);
        newHeight = maxH;
        scaled = true;
    }
    const bool heightOutside = SetHeight(newHeight, notify);
    const bool widthOutside = SetWidth(newWidth, notify);
    // Scaled sides can pass the setters' range checks, so scaled is needed to tell the caller that
    // the size differs from the one asked for.
    return scaled || heightOutside || widthOutside;
}

void VornRenderEntry::ApplySizeLimits()
{
    for (const int index : {WidthParam, HeightParam})
    {
        // The cast relies on CreateParameters having made both size params as SParam<int>.
        auto* param = static_cast<SParam<int>*>(GetParam(index));
        param->minimum = 1;
        param->maximum = std::numeric_limits<int>::max();
    }
    // Setting both sides again with notify sends the current size through the checks in Update.
    SetHeight(height, true);
    SetWidth(width, true);
    ComputeTileCount();
}

// Passes on the quality and tile settings; width, height, startTile and endTile are not handed
// over here, and a null renderer is ignored.
void VornRenderEntry::FillRenderer(Renderer* renderer) const
{
    if (renderer == nullptr)
        return;
    renderer->bucketSize = bucketSize;
    renderer->geometryDetail = geometryDetail;
    renderer->subPrimThreshold = subPrimThreshold;
    renderer->shadows = shadows;
    renderer->redoBuckets = redoBuckets;
    renderer->tileSize = tileSize;
    renderer->borderSize = borderSize;
    // Level 0 means off: the renderer then gets antialias 0, but still a level of 1.
    renderer->antialiasing = antialiasing != 0 ? antialiasing : 1;
    renderer->antialias = antialiasing != 0 ? 1 : 0;
}

int VornRenderEntry::GetTileWidth(int tile) const
{
    if (tileSize <= 0)
        return width;
    // Numbers run along a row first: a width of 250 with tiles of 100 has 3 columns, so tile 4 is
    // in column 1. The minimum of 1 keeps the modulo from dividing by zero at width 0.
    const std::int64_t columns = std::max<std::int64_t>(1, TilesAlong(width, tileSize));
    return TileExtent(static_cast<int>(tile % columns), tileSize, borderSize, width);
}

int VornRenderEntry::GetTileHeight(int tile) const
{
    if (tileSize <= 0)
        return height;
    // The row also depends on the column count, so the width matters here too: with 3 columns,
    // tile 4 is in row 4 / 3 = 1.
    const std::int64_t columns = std::max<std::int64_t>(1, TilesAlong(width, tileSize));
    return TileExtent(static_cast<int>(tile / columns), tileSize, borderSize, height);
}

bool VornRenderEntry::ReadLayout(VornInputStream& in, unsigned version)
{
    // A version 0 record carries no tags, so its name string is the first thing that can refuse
    // it.
    if (version > 0)
    {
        const unsigned tag = in.Read32();
        if (tag != StartTag(version) || !in.good())
            return false;
    }
    // Every layout's name is a tagged string: a record read in the wrong
    // layout, or whose tags are damaged, is refused instead of read on.
    std::string storedName;
    if (!ReadTaggedString(in, storedName))
        return false;
    SetName(storedName);
    int ignored = 0;
    in >> antialiasing >> geometryDetail >> subPrimThreshold >> bucketSize >> shadows;
    in >> (version >= 2 ? redoBuckets : ignored);
    in >> width >> height;
    // Version 0 holds the slider position instead of the detail, so a stored 5 becomes 1.05.
    if (version == 0)
        geometryDetail = DetailFromSlider(geometryDetail);
    // Versions 0 and 1 have a number in this place too. It was read into ignored to keep the
    // stream in step, and the setting is fixed at 1.
    if (version <= 1)
        redoBuckets = 1;
    // Defaults for layouts that lack these values; 0 for the tile size means one piece. Versions 3
    // and 4 overwrite them below.
    tileSize = borderSize = 0;
    startTile = endTile = -1;
    if (version >= 3)
        in >> tileSize >> borderSize;
    if (version >= 4)
        in >> startTile >> endTile;
    // The version test must come first: version 0 has no end tag, and reading one would consume
    // data that follows the record.
    if (version > 0 && in.Read32() != EndTag(version))
        return false;
    return in.good();
}

bool VornRenderEntry::ReadFields(VornInputStream& in)
{
    const unsigned start = in.tellg();
    // Newest first, with version 0 last because it has no tag to refuse a wrong record. The
    // counter is signed, since an unsigned one would never fall below 0 and end the loop.
    for (int version = WrittenVersion; version >= 0; --version)
    {
        if (version != int(WrittenVersion))
            in.seekg(static_cast<int>(start), VORN_SEEK_BEG);
        if (ReadLayout(in, static_cast<unsigned>(version)))
            return true;
    }
    // With no layout accepted, the stream goes back to where the record began.
    in.seekg(static_cast<int>(start), VORN_SEEK_BEG);
    return false;
}

void VornRenderEntry::ApplyFields()
{
    UpdateParamsFromFields();
    Update(-1, ReadContext());
}

bool VornRenderEntry::Read(VornInputStream& in)
{
    // The param values are set only after a whole layout has been accepted. ApplyFields then also
    // corrects a stored size beyond the limits.
    if (!ReadFields(in))
        return false;
    ApplyFields();
    return true;
}

bool VornRenderEntry::Write(VornOutputStream& out) const
{
    // The order must match what ReadLayout expects for WrittenVersion, field by field. tileCount
    // is left out, as it is derived again from the size and the tile size.
    out << StartTag(WrittenVersion) << InstanceName() << antialiasing << geometryDetail << subPrimThreshold
        << bucketSize << shadows << redoBuckets << width << height << tileSize << borderSize << startTile << endTile
        << EndTag(WrittenVersion);
    return out.good();
}
