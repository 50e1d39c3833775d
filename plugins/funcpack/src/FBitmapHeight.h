#pragma once

#include "BitmapFileNode.h"
#include "FuncPlug.h"
#include "HeightFileKinds.h"
#include "PointNode.h"
#include "VornUtil/HeightGrid.h"

// A height field from an elevation file laid over the plane: the grid's
// columns run across "Bitmap Size" from "Bitmap Offset", its row 0 at the
// top. Each point samples the grid bilinearly or with a cubic B-spline and
// gives height x "Height Scale" + "Height Offset"; off the grid (without
// tiling) or without a grid it gives 0. Greyscale images and PGM files give
// heights 0 to 1, colour images the channel mean 0 to 255.
class FBitmapHeight : public PointNode<FBitmapHeight, double, BitmapFileNode>
{
public:
    static constexpr NodeIdentity Identity{0x10018, "Bitmap Heightfield", "Bitmap Heightfield", Utilities, 4};
    enum Input
    {
        BitmapPoint = 0,
        FileName = 1,
        Scale = 2,
        HeightOffset = 3,
        Size = 4,
        Offset = 5,
        Tile = 6,
        Bicubic = 7
    };
    // Command of Execute answering the range of the heights.
    static constexpr int RangeCommand = 1;

    FBitmapHeight();
    ~FBitmapHeight() override;

    // Command 1 (a, an int): the smallest and largest height into the
    // doubles b and c and 1 into the int d; without a grid 0, 1e-9 and 0.
    // Answers 0 always.
    int Execute(void* a, void* b, void* c, void* d) override;
    int PostLoad(TList<Plugged*>* loaded) override;
    // A copy of a node whose grid was read straight from a file takes the
    // grid instead of reading the file again.
    Plugged* Clone(int a, int b) override;
    void Update(int index, FunContext* ctx) override;
    int ParamVersion() const override;
    int OldVersionParamLoad(int version, VornInputStream& in) override;
    int OldVersionNumParams(int version) const override;
    UIFileDialogInfo GetFileDialogInfo(int index) override;

    void Natural(double& r, FunContext* c);

    const HeightGrid& Grid() const { return grid; }
    // The heights of a w x h grid, row 0 at the top (tests and tools).
    void SetGrid(int w, int h, const float* values);

private:
    // Frees the grid and releases the image registration.
    void ReleaseHeights();
    // Reads the named file into the grid by its kind; the resolved path on success.
    bool ReadHeights(HeightFileKind kind, std::string& path);
    bool LoadImageHeights(std::string& path);
    // Loads the current file name (Update's and PostLoad's common part).
    void Reload(FunContext* ctx, bool busyCursor);
    double Sample(int ix, int iy, double dx, double dy, bool tile) const;

    HeightGrid grid;
    int bicubic = 1;

    // The node being copied while its copy loads, so the copy can take its grid.
    static thread_local const FBitmapHeight* cloneSource;
};

class FBitmapHeightPlug final : public FuncPlug<FBitmapHeight>
{
};
