#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VornCore/ParamObj.h"

class FunContext;
class Renderer;
class VornInputStream;
class VornOutputStream;

// One named set of render settings: the renderer's quality controls, the
// image size and the tiling of a large image. It is a parameter object, so
// the parameter tree can show and edit it, and it keeps a plain copy of
// every value in its own fields for the render code. Entries live outside
// the world: their creator owns them.
//
// Stored record: tagged versions 4 (written), 3, 2 and 1 begin with
// version x 256 + 1 and end with version x 256 + 2; the untagged version 0
// begins with the name. Fields in order: name, antialiasing, geometry detail
// (version 0: the slider value), sub-primitive threshold, bucket size,
// shadows, redo buckets (versions 0 and 1: an ignored int, read as 1), width,
// height, then tile size and border size (versions 3 and 4) and start and end
// tile (version 4). The id is not stored.
class VornRenderEntry : public ParamObj
{
public:
    static constexpr unsigned ID = 0x20019;
    static constexpr int ParamCount = 12;
    enum ParamIndex : int
    {
        AntialiasingParam = 0,
        BucketSizeParam = 1,
        GeometryDetailParam = 2,
        SubPrimThresholdParam = 3,
        ShadowsParam = 4,
        RedoBucketsParam = 5,
        WidthParam = 6,
        HeightParam = 7,
        TileSizeParam = 8,
        BorderSizeParam = 9,
        StartTileParam = 10,
        EndTileParam = 11
    };
    // The "Geometry Detail" parameter holds a slider value 0 to 10.
    static double DetailFromSlider(double slider);
    static double SliderFromDetail(double detail);
    // Smallest stored record (version 0 with an empty name).
    static constexpr unsigned MinStoredBytes = 8 + 4 * 6 + 10 * 2;

    VornRenderEntry();
    // A default entry with the quality values of a preset, named and numbered.
    static std::unique_ptr<VornRenderEntry> Preset(int id, const std::string& name, int antialiasing,
                                                   double detail, int shadows);
    // Every member, name and id; fresh parameters.
    VornRenderEntry(const VornRenderEntry& other);
    // Every member and the name; the id stays. Then the entry's own update.
    VornRenderEntry& operator=(const VornRenderEntry& other);
    ~VornRenderEntry() override;

    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;
    // Clamps the size, takes the parameters into the fields, pulls End Tile
    // back to the last tile, then tells the viewers.
    void Update(int index, FunContext* ctx) override;
    // One display group, "Advanced Settings"; the rest ungrouped.
    int NumGroups() const override;
    bool GetParamsInGroup(int group, std::vector<int>& indices) const override;
    std::string GetGroupName(int group) const override;

    // The stored record. Read tries the five layouts from the newest and
    // answers false, with the stream back where the record began, when none
    // fits; a damaged string length throws (const char*).
    virtual bool Read(VornInputStream& in);
    virtual bool Write(VornOutputStream& out) const;
    // Width and Height parameters from 1 with no upper bound of their own:
    // the update stops each side at the largest a render can have.
    virtual void ApplySizeLimits();

    int GetId() const { return id; }
    void SetId(int newId) { id = newId; }

    void CreateParameters();
    void UpdateParamsFromFields();
    void UpdateFieldsFromParams();
    // Pulls the Width and Height parameters into their ranges, each side at
    // most the largest a render can have; true when either changed. The
    // fields are not touched.
    bool ClampSize(FunContext* ctx);
    // A size whose image the program cannot hold goes back to the fields'
    // size (shrunk to the limit when that does not fit either); true when
    // it did.
    bool KeepHoldableSize(FunContext* ctx);
    // What the last clamp or refusal of the size did, as a sentence for the
    // user; empty when nothing happened since the last call.
    std::string TakeSizeNotice();
    void SetShadows(int on);
    // Field and parameter take the value as given; true when it lies outside
    // the parameter's range. With notify the entry's own update follows.
    bool SetWidth(int newWidth, bool notify);
    bool SetHeight(int newHeight, bool notify);
    // Fits the size into the ranges keeping its aspect; true when it had to
    // scale or a value lies outside its range.
    bool SetSize(int newWidth, int newHeight, bool notify);

    // Hands the quality settings to a renderer; a null renderer is ignored.
    void FillRenderer(Renderer* renderer) const;

    // Extent of tile t, its border included; the image's size without tiling.
    int GetTileWidth(int tile) const;
    int GetTileHeight(int tile) const;

    int GetAntialiasing() const { return antialiasing; }
    double GetGeometryDetail() const { return geometryDetail; }
    double GetSubPrimThreshold() const { return subPrimThreshold; }
    int GetBucketSize() const { return bucketSize; }
    int GetShadows() const { return shadows; }
    int GetRedoBuckets() const { return redoBuckets; }
    int GetTileSize() const { return tileSize; }
    int GetBorderSize() const { return borderSize; }
    int GetStartTile() const { return startTile; }
    int GetEndTile() const { return endTile; }
    int GetTileCount() const { return tileCount; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

protected:
    // Reads one layout into the fields without touching the parameters;
    // the caller has remembered the start and seeks back on failure.
    bool ReadLayout(VornInputStream& in, unsigned version);
    // Tries every layout; false (stream back at the start) when none fits.
    bool ReadFields(VornInputStream& in);
    // Parameters from fields, then the entry's own update of everything.
    void ApplyFields();
    void ComputeTileCount();
    // Sets the parameter from the int without telling anyone.
    void SetIntParam(int index, int value);
    // The range a side is pulled into: its parameter's, up to the largest
    // side a render can have.
    void SideRange(int index, int& minimum, int& maximum) const;
    // Width or height: field and parameter as given; true when outside the range.
    bool SetSide(int index, int& field, int value, bool notify);

    int antialiasing = 1;
    double geometryDetail = 0.1;
    double subPrimThreshold = 1.1;
    int bucketSize = 30;
    int shadows = 0;
    int redoBuckets = 1;
    int tileSize = 0;
    int borderSize = 0;
    int startTile = -1;
    int endTile = -1;
    int tileCount = 1;
    int width = 1024;
    int height = 468;
    int id = 0;
    std::string sizeNotice;
};
