/*
 * Turns an image or elevation file into a grid of floats and interpolates a height from it at each
 * point. Update and PostLoad set fileName and call Reload, which picks a reader by file kind and
 * fills grid; Natural maps the point to a cell and a fraction, and Sample blends the cells around
 * it. An empty grid means no heights, and evaluation then gives 0. Clone lends its grid to the
 * copy through cloneSource, so the copy need not read the file again.
 */
#include "FBitmapHeight.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "HeightFileLoading.h"
#include "ImagePlacement.h"
#include "LocateFile.h"
#include "ValueOps.h"
#include "VornCore/BitmapManager.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/GrayScaleImages.h"

// Set only while Clone runs and read by Reload. Being per thread, clones made on different threads
// do not see each other's source.
thread_local const FBitmapHeight* FBitmapHeight::cloneSource = nullptr;

namespace
{
constexpr int VersionOneParams = 7;

// The uniform cubic B-spline kernel.
double Spline(double t)
{
    // Gives 2/3 at 0, 1/6 at 1 and 0 at 2. The second branch does not cut off past 2, so callers
    // must keep t within -2 to 2, as Sample does with fractions below 1.
    t = std::fabs(t);
    if (t <= 1.0)
        return 0.6666666666666666 - t * t + 0.5 * t * t * t;
    const double s = 2.0 - t;
    return s * s * s * 0.16666666666666666;
}

// Shows the busy cursor for the life of the object. Copying is barred because each copy would
// switch the cursor off once more.
class BusyCursor
{
public:
    explicit BusyCursor(bool wanted) : on(wanted && GlobalUIServicesObject)
    {
        if (on)
            GlobalUIServicesObject->BusyCursor(true, true);
    }
    ~BusyCursor()
    {
        // The services object is tested again, since it is a global that may have gone since
        // construction.
        if (on && GlobalUIServicesObject)
            GlobalUIServicesObject->BusyCursor(false, true);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool on;
};
} // namespace

FBitmapHeight::FBitmapHeight() : PointNode(Identity, 8)
{
    AddFixedInput(BitmapPoint, "Bitmap Point", Vec2d(0.0, 0.0))->SetScatterfall(1);
    GetParam(BitmapPoint)->SetVisible(0);
    AddFixedInput(FileName, "File Name", std::string())->SetWidget(WIDGET_FILENAME);
    AddFixedInput(Scale, "Height Scale", 1.0)->SetScatterfall(1);
    AddFixedInput(HeightOffset, "Height Offset", 0.0)->SetScatterfall(1);
    AddFixedInput(Size, "Bitmap Size", Vec2d(1.0, 1.0))->SetWidget(WIDGET_TEXTEDIT);
    AddFixedInput(Offset, "Bitmap Offset", Vec2d(0.0, 0.0))->SetWidget(WIDGET_TEXTEDIT);
    AddFixedInput(Tile, "Tile?", 0)->SetWidget(WIDGET_CHECKBOX);
    AddFixedInput(Bicubic, "Bicubic?", 1)->SetWidget(WIDGET_CHECKBOX);
}

FBitmapHeight::~FBitmapHeight() = default;

// ---- evaluation

double FBitmapHeight::Sample(int ix, int iy, double dx, double dy, bool tile) const
{
    const int w = grid.width;
    const int h = grid.height;
    const float* g = grid.values.get();
    // The row offset is computed as size_t, so a large grid does not overflow an int.
    auto cell = [&](int x, int y) { return static_cast<double>(g[x + static_cast<std::size_t>(y) * w]); };
    if (!bicubic)
    {
        // Neighbours past the edge wrap only when the grid repeats.
        const int x1 = ix + 1 < w ? ix + 1 : (tile ? 0 : w - 1);
        const int y1 = iy + 1 < h ? iy + 1 : (tile ? 0 : h - 1);
        // Weights are the fractions toward each neighbour: dx 0.25 and dy 0 give 0.75 of this cell
        // and 0.25 of the next column.
        return (1.0 - dx) * (1.0 - dy) * cell(ix, iy) + dx * (1.0 - dy) * cell(x1, iy) +
               (1.0 - dx) * dy * cell(ix, y1) + dx * dy * cell(x1, y1);
    }
    // Weights for columns ix - 1 to ix + 2. At dx 0 they are 1/6, 2/3, 1/6 and 0, so even exactly
    // on a cell the result is smoothed with its neighbours.
    const double columnWeights[4] = {Spline(1.0 + dx), Spline(dx), Spline(1.0 - dx), Spline(2.0 - dx)};
    double sum = 0.0;
    for (int j = -1; j <= 2; ++j)
    {
        // Cells off the grid add nothing and the remaining weights are not rescaled. On a grid of
        // ones, the corner cell at dx and dy 0 gives 5/6 * 5/6, about 0.69.
        const int y = iy + j;
        if (y < 0 || y >= h)
            continue;
        const double rowWeight = Spline(j - dy);
        for (int i = -1; i <= 2; ++i)
        {
            const int x = ix + i;
            if (x >= 0 && x < w)
                sum += rowWeight * columnWeights[i + 1] * cell(x, y);
        }
    }
    return sum;
}

void FBitmapHeight::Natural(double& r, FunContext* c)
{
    // Set first so that each early return answers plain 0, without the height offset.
    r = 0.0;
    const int w = grid.width;
    const int h = grid.height;
    if (!grid.values || w <= 0 || h <= 0)
        return;
    const Vec2d p = ReadInput<Vec2d>(GetParam(BitmapPoint), c);
    const double scale = ReadInput<double>(GetParam(Scale), c);
    const double offset = ReadInput<double>(GetParam(HeightOffset), c);
    const Vec2d s = ReadInput<Vec2d>(GetParam(Size), c);
    const Vec2d o = ReadInput<Vec2d>(GetParam(Offset), c);
    const bool tile = ReadInput<int>(GetParam(Tile), c) == 1;

    const Vec2d uv = ImageCoordinates(p, s, o);
    const double fx = w * uv.x;
    // Row 0 lies at uv.y = 1, so y is turned over: with 4 rows, uv.y 0.25 gives fy 3.
    const double fy = h - h * uv.y;
    // A size of 0 or a point far away: no cell to read.
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return;
    double cx = std::floor(fx);
    double cy = std::floor(fy);
    const double dx = fx - cx;
    const double dy = fy - cy;
    if (tile)
    {
        // Folded as doubles, so cells far out never overflow an int.
        cx = std::fmod(cx, static_cast<double>(w));
        cy = std::fmod(cy, static_cast<double>(h));
        // fmod keeps the sign of its first argument: with 4 columns, cell -1 stays -1 and becomes
        // 3 here. The fractions dx and dy were taken before folding and stay right.
        if (cx < 0.0)
            cx += w;
        if (cy < 0.0)
            cy += h;
    }
    else if (cx < 0.0 || cx >= w || cy < 0.0 || cy >= h)
    {
        return;
    }
    r = Sample(static_cast<int>(cx), static_cast<int>(cy), dx, dy, tile) * scale + offset;
}

int FBitmapHeight::Execute(void* a, void* b, void* c, void* d)
{
    // A points to an int command, and only RangeCommand is answered: b and c must then point to
    // doubles for the lowest and highest value, d to an int that tells whether there is a grid.
    // Null outputs are skipped.
    const auto* command = static_cast<const int*>(a);
    if (!command || *command != RangeCommand)
        return 0;
    // Without a grid the range is 0 to 1e-9, so high still exceeds low.
    double low = 0.0;
    double high = 1e-9;
    int valid = 0;
    const std::size_t n = static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height);
    if (grid.values && n > 0)
    {
        // Both start beyond the range of a float, so the first finite value replaces them. The
        // result is in raw grid values, before height scale and offset.
        low = 1e50;
        high = -1e50;
        for (std::size_t i = 0; i < n; ++i)
        {
            low = std::min(low, static_cast<double>(grid.values[i]));
            high = std::max(high, static_cast<double>(grid.values[i]));
        }
        valid = 1;
    }
    if (b)
        *static_cast<double*>(b) = low;
    if (c)
        *static_cast<double*>(c) = high;
    if (d)
        *static_cast<int*>(d) = valid;
    return 0;
}

// ---- loading

void FBitmapHeight::SetGrid(int w, int h, const float* values)
{
    // The old grid goes first, so rejected input leaves an empty one. For the same reason values
    // must not point into this node's own grid.
    grid = HeightGrid();
    if (w <= 0 || h <= 0 || !values)
        return;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    grid.values = std::make_unique<float[]>(n);
    std::memcpy(grid.values.get(), values, n * sizeof(float));
    grid.width = w;
    grid.height = h;
}

void FBitmapHeight::ReleaseHeights()
{
    grid = HeightGrid();
    ReleaseImage();
}

bool FBitmapHeight::LoadImageHeights(std::string& path)
{
    // Tries the greyscale reader first, then the bitmap manager. path is rewritten only on
    // success, so a failure leaves the caller's name as it was.
    std::string resolved;
    if (!LocateFile(path, resolved, true))
        return false;
    float* data = nullptr;
    int w = 0;
    int h = 0;
    const bool grey = LoadGrayScaleBitmap(resolved, &data, w, h, true);
    // A PNG is read in full and still answered false: its heights come from
    // the colour route below, and the array is ours to free.
    std::unique_ptr<float[]> values(data);
    // This route leaves holder null, which Clone uses to tell it from an image held by the
    // manager.
    if (grey && values && w > 0 && h > 0)
    {
        grid.values = std::move(values);
        grid.width = w;
        grid.height = h;
        path = resolved;
        return true;
    }
    std::string found;
    if (!globalBitmapManager ||
        !globalBitmapManager->PO_FindFileAquireBitmap(resolved, found, holder, this, FileNameInput, false))
        return false;
    const Bitmap& image = *holder->GetBitmap();
    const std::size_t n = static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
    grid.values = std::make_unique<float[]>(n);
    const unsigned char* rgb = image.GetData();
    const std::size_t stride = image.GetPixelStride();
    // Heights stay on the byte scale of 0 to 255 and keep fractions: bytes 10, 20, 34 give 21.33.
    // The stride steps over any further bytes of a pixel.
    for (std::size_t i = 0; i < n; ++i)
        grid.values[i] = static_cast<float>((rgb[i * stride] + rgb[i * stride + 1] + rgb[i * stride + 2]) / 3.0);
    grid.width = image.GetWidth();
    grid.height = image.GetHeight();
    path = found;
    return true;
}

bool FBitmapHeight::ReadHeights(HeightFileKind kind, std::string& path)
{
    switch (kind)
    {
    case HeightFileKind::Image:
        return LoadImageHeights(path);
    case HeightFileKind::Dem:
    case HeightFileKind::Sdts:
        return LoadElevationFile(path, grid);
    case HeightFileKind::None:
    default:
        return false;
    }
}

void FBitmapHeight::Reload(FunContext* ctx, bool busyCursor)
{
    ReleaseHeights();
    if (fileName.empty())
        return;
    // During a clone the source's grid is copied, provided both nodes name the same file; no file
    // is read and path resolution is skipped.
    if (cloneSource && cloneSource->fileName == fileName && cloneSource->grid.values)
    {
        SetGrid(cloneSource->grid.width, cloneSource->grid.height, cloneSource->grid.values.get());
        return;
    }
    const std::string name = fileName;
    const HeightFileKind kind = HeightFileKindOf(name);
    std::string path = name;
    bool loaded = false;
    {
        // The enclosing block takes the busy cursor down before the reports further on are shown.
        const BusyCursor busy(busyCursor && kind != HeightFileKind::None);
        loaded = ReadHeights(kind, path);
    }
    if (loaded)
    {
        ForgetReportedFailure();
        TakeResolvedName(path, ctx, true, -1);
    }
    else if (kind == HeightFileKind::Dem || kind == HeightFileKind::Sdts)
    {
        // The elevation readers have told the user why.
        ReleaseHeights();
    }
    else if (kind == HeightFileKind::Image)
    {
        // No release is needed here: the grid was emptied at the start and LoadImageHeights fills
        // it only when it succeeds.
        ReportLoadFailure(name, "Could not load file [" + name + "],  assuming a blank state.", "File Load Error");
    }
    else
    {
        ReportLoadFailure(name, "Cannot handle File [" + name + "]", "FBITMAPHEIGHT: File Load Error");
    }
}

void FBitmapHeight::Update(int index, FunContext* ctx)
{
    // Stops a nested call, such as one caused by storing the resolved name, from loading again.
    if (updating)
        return;
    updating = true;
    const std::string name = ReadFileName(ctx);
    // Kept in a member so that Sample need not read the input for each point; it is refreshed
    // whatever index changed.
    bicubic = ReadInput<int>(GetParam(Bicubic), ctx);
    // A change of the file name input always reloads, while the general index -1 does so only when
    // the name differs from the one in use.
    if (index == FileNameInput || (index == -1 && name != fileName))
    {
        if (name != fileName)
            ForgetReportedFailure();
        fileName = name;
        // One plain reference keeps the cached image while it is registered anew.
        const BitmapHolder* kept = holder;
        if (kept && globalBitmapManager)
            globalBitmapManager->AquireBitmap(kept);
        Reload(ctx, true);
        if (kept && globalBitmapManager)
            globalBitmapManager->ReleaseBitmap(kept);
    }
    PointNode::Update(index, ctx);
    updating = false;
}

int FBitmapHeight::PostLoad(TList<Plugged*>* loaded)
{
    fileName = ReadFileName(ReadContext());
    // Loads without the busy cursor, unlike Update.
    Reload(ReadContext(), false);
    return PointNode::PostLoad(loaded);
}

Plugged* FBitmapHeight::Clone(int a, int b)
{
    const FBitmapHeight* previous = cloneSource;
    // Lends the grid only when the heights do not come from a managed bitmap. With a holder, the
    // copy goes through the manager and registers itself there.
    cloneSource = !holder && grid.values ? this : nullptr;
    Plugged* copy = PointNode::Clone(a, b);
    // Restores the former value rather than null, so a clone made inside another leaves the outer
    // source in place.
    cloneSource = previous;
    return copy;
}

// ---- versions

int FBitmapHeight::ParamVersion() const { return 2; }

int FBitmapHeight::OldVersionNumParams(int version) const { return version == 1 ? VersionOneParams : -1; }

int FBitmapHeight::OldVersionParamLoad(int version, VornInputStream& in)
{
    if (version != 1)
        return 0;
    if (!LoadStoredParams(in, std::min(StoredParamCount(), VersionOneParams)))
        return 0;
    // Version 1 stored seven inputs and no bicubic choice. It is set to 0, although new nodes
    // start with 1, so these load with linear blending.
    SetQuietly(Bicubic, 0);
    return 1;
}

UIFileDialogInfo FBitmapHeight::GetFileDialogInfo(int)
{
    return DialogInfo("Please select File.", CacheImageTypes() + PgmFileTypes() + DemFileTypes() + SdtsFileTypes());
}
