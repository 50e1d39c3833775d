/*
 * Answers image colours for single points or whole blocks, and loads the image they come from.
 * Both routes turn the bitmap point into image coordinates using size and offset, then share
 * SampleAt, which reads the mipmap and returns a Texel for ToType to convert. Update and PostLoad
 * set fileName and holder; sampling only reads holder, and a null one means the grey of NoImage.
 * The version methods read blocks stored in earlier layouts and fill in the inputs those lacked.
 */
#include "FBitmap.h"

#include <algorithm>

#include "ImagePlacement.h"
#include "ValueOps.h"
#include "VornCore/BitmapManager.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUtil/BitmapHolder.h"
#include "VornUtil/VornInputStream.h"

namespace
{
constexpr double ByteScale = 0.00392156862745098;
constexpr double Third = 0.3333333333333333;
const char* const LoadFailureTitle = "File Load Error";

// Parameter counts of the older layouts: 1 point and name; 2 up to "Tile?";
// 3 up to "loaded".
int StoredCount(int version)
{
    // The current version 4 also lands in the default: -1 means there is no older layout to read.
    switch (version)
    {
    case 1:
        return 2;
    case 2:
        return 5;
    case 3:
        return 6;
    default:
        return -1;
    }
}
} // namespace

// The inputs other than the bitmap point that decide where a point falls on the image, already
// decoded.
struct FBitmap::Layout
{
    Vec2d size;
    Vec2d offset;
    bool tile;
    bool flipHorizontal;
    bool flipVertical;
    ImageRotation rotation;
};

FBitmap::Layout FBitmap::LayoutAt(FunContext* c) const
{
    // Tiling needs exactly 1, while any non-zero value flips; SampleBlock applies the same tests,
    // so both routes agree.
    return Layout{ReadInput<Vec2d>(GetParam(Size), c),
                  ReadInput<Vec2d>(GetParam(Offset), c),
                  ReadInput<int>(GetParam(Tile), c) == 1,
                  ReadInput<int>(GetParam(FlipHorizontal), c) != 0,
                  ReadInput<int>(GetParam(FlipVertical), c) != 0,
                  RotationOf(ReadInput<std::string>(GetParam(Rotate), c))};
}

FBitmap::FBitmap() : TypedNode(Identity, 9)
{
    AddFixedInput(BitmapPoint, "Bitmap Point", Vec2d(0.0, 0.0))->SetScatterfall(1);
    GetParam(BitmapPoint)->SetVisible(0);
    AddFixedInput(FileName, "File Name", std::string())->SetWidget(WIDGET_FILENAME);
    AddFixedInput(Size, "Bitmap Size", Vec2d(1.0, 1.0))->SetWidget(WIDGET_TEXTEDIT);
    AddFixedInput(Offset, "Bitmap Offset", Vec2d(0.0, 0.0))->SetWidget(WIDGET_TEXTEDIT);
    AddFixedInput(Tile, "Tile?", 0)->SetWidget(WIDGET_CHECKBOX);
    AddFixedInput(Loaded, "loaded", 0)->SetWidget(WIDGET_CHECKBOX);
    GetParam(Loaded)->SetVisible(0);
    AddFixedInput(FlipHorizontal, "Flip Horizontal?", 0)->SetWidget(WIDGET_CHECKBOX);
    AddFixedInput(FlipVertical, "Flip Vertical?", 0)->SetWidget(WIDGET_CHECKBOX);
    AddFixedInput(Rotate, "Rotate Bitmap", RotationEnumeration())->SetWidget(WIDGET_ENUM_LIST);
}

// ---- evaluation

FBitmap::Texel FBitmap::FromBytes(const unsigned char* rgb)
{
    Texel t;
    t.colour = Color(rgb[0] * ByteScale, rgb[1] * ByteScale, rgb[2] * ByteScale);
    t.mean = (t.colour.r + t.colour.g + t.colour.b) * Third;
    // Integer division drops the fraction: bytes 10, 10, 12 give grey 10, while mean is taken from
    // the scaled channels and keeps it.
    t.grey = (rgb[0] + rgb[1] + rgb[2]) / 3;
    return t;
}

FBitmap::Texel FBitmap::NoImage()
{
    Texel t;
    t.colour = Color(NoImageGrey, NoImageGrey, NoImageGrey);
    t.mean = NoImageGrey;
    // 0.2 * 255 gives 51.
    t.grey = static_cast<int>(NoImageGrey * 255.0);
    return t;
}

FBitmap::Texel FBitmap::SampleAt(Vec2d uv, const Layout& layout, double footprint) const
{
    // uv is a by-value copy, so placing it leaves the caller's coordinates alone. A point off the
    // image gets the default Texel, which is black.
    if (!PlaceOnImage(uv, layout.tile, layout.flipHorizontal, layout.flipVertical, layout.rotation))
        return Texel();
    // A holder without a mipmap answers black, not the grey used when there is no holder.
    const BitmapMipmap* mipmap = holder->GetMipMap();
    if (!mipmap)
        return Texel();
    unsigned char rgb[3] = {0, 0, 0};
    mipmap->GetColor(uv.x, uv.y, footprint, rgb);
    return FromBytes(rgb);
}

FBitmap::Texel FBitmap::Sample(FunContext* c) const
{
    if (!holder)
        return NoImage();
    const Layout layout = LayoutAt(c);
    const Vec2d uv = ImageCoordinates(ReadInput<Vec2d>(GetParam(BitmapPoint), c), layout.size, layout.offset);
    // Footprint 0, as a single point has no neighbours to measure a spacing from.
    return SampleAt(uv, layout, 0.0);
}

// Every input is read for every point, so a point's colour depends on its
// own context alone (and on its neighbours' coordinates for the footprint),
// however the block is cut.
void FBitmap::SampleBlock(Texel* out, FunContext* b, int nx, int ny) const
{
    Scratch<Vec2d> coords(b, nx, ny);
    Scratch<Vec2d> sizes(b, nx, ny);
    Scratch<Vec2d> offsets(b, nx, ny);
    Scratch<int> tiles(b, nx, ny);
    Scratch<int> flipsH(b, nx, ny);
    Scratch<int> flipsV(b, nx, ny);
    // An enumeration nobody drives is the same text everywhere: read and
    // decoded once, without a block of texts.
    const Param* rotate = GetParam(Rotate);
    const bool rotationVaries = rotate && rotate->HasFunction();
    // Zero columns when the rotation is constant, so no strings are set aside; rotations must then
    // not be indexed.
    Scratch<std::string> rotations(b, rotationVaries ? nx : 0, ny);
    ReadInputBlock(GetParam(BitmapPoint), coords.get(), b, nx, ny);
    ReadInputBlock(GetParam(Size), sizes.get(), b, nx, ny);
    ReadInputBlock(GetParam(Offset), offsets.get(), b, nx, ny);
    ReadInputBlock(GetParam(Tile), tiles.get(), b, nx, ny);
    ReadInputBlock(GetParam(FlipHorizontal), flipsH.get(), b, nx, ny);
    ReadInputBlock(GetParam(FlipVertical), flipsV.get(), b, nx, ny);
    if (rotationVaries)
        ReadInputBlock(rotate, rotations.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    // The whole block is converted before sampling starts, because FindBestdP is handed the full
    // coordinate array; converting inside the loop below would mix raw bitmap points with image
    // coordinates.
    for (int i = 0; i < n; ++i)
        coords[i] = ImageCoordinates(coords[i], sizes[i], offsets[i]);
    const std::string* decoded = nullptr;
    // An empty block has no context to read the rotation from, so the read is skipped.
    ImageRotation rotation =
        rotationVaries || n == 0 ? ImageRotation::None : RotationOf(ReadInput<std::string>(rotate, b));
    for (int row = 0; row < ny; ++row)
        for (int column = 0; column < nx; ++column)
        {
            const int i = row * nx + column;
            if (!b[i].evaluate)
            {
                out[i] = Texel();
                continue;
            }
            if (!holder)
            {
                out[i] = NoImage();
                continue;
            }
            // decoded points at the last text that was decoded, so a run of equal texts is decoded
            // once: A, A, B costs two calls. The pointer stays valid because rotations outlives
            // the loop and is not changed in it.
            if (rotationVaries && (!decoded || rotations[i] != *decoded))
            {
                rotation = RotationOf(rotations[i]);
                decoded = &rotations[i];
            }
            const Layout layout{sizes[i], offsets[i], tiles[i] == 1, flipsH[i] != 0, flipsV[i] != 0, rotation};
            out[i] = SampleAt(coords[i], layout, FunContext::FindBestdP(column, nx, row, ny, coords.get(), b));
        }
}

// ---- loading

bool FBitmap::LoadBitmapFile(std::string& path)
{
    EnsureCorrectPlatformPath(path);
    const std::string asked = path;
    // A missing bitmap manager counts as a failed load. On success path holds the name the manager
    // found.
    const bool loaded = globalBitmapManager &&
                        globalBitmapManager->PO_FindFileAquireBitmap(asked, path, holder, this, FileNameInput, true);
    if (loaded)
    {
        ForgetReportedFailure();
    }
    else
    {
        // The search was given holder and path to write to, so both are reset: no image, and the
        // name as it was asked for.
        holder = nullptr;
        path = asked;
        ReportLoadFailure(asked, "Could not load file [" + asked + "],  assuming a blank state.", LoadFailureTitle);
    }
    SetQuietly(Loaded, loaded ? 1 : 0);
    return loaded;
}

void FBitmap::Update(int index, FunContext* ctx)
{
    // Calls that come back into Update while one is running return at once; without this, changing
    // the file name parameter from within could start the load again.
    if (updating)
        return;
    updating = true;
    // Index -1 reloads even when the name is unchanged. The remembered failure is dropped only for
    // a new name, before the load can report another.
    if (index == -1 || index == FileNameInput)
    {
        const std::string name = ReadFileName(ctx);
        if (name != fileName)
            ForgetReportedFailure();
        fileName = name;
        if (name.empty())
        {
            ReleaseImage();
        }
        else
        {
            // One plain reference keeps the cached image while the
            // registration is renewed, so the same file is not read again.
            const BitmapHolder* kept = holder;
            if (kept && globalBitmapManager)
                globalBitmapManager->AquireBitmap(kept);
            ReleaseImage();
            std::string path = name;
            if (LoadBitmapFile(path))
                TakeResolvedName(path, ctx, true, 1);
            // The extra reference must outlive the load above, and is released whether or not the
            // load succeeded.
            if (kept && globalBitmapManager)
                globalBitmapManager->ReleaseBitmap(kept);
        }
    }
    FuncNode::Update(index, ctx);
    updating = false;
}

int FBitmap::PostLoad(TList<Plugged*>* loaded)
{
    // Starts from no image, then loads whatever name the parameters now hold; an empty name leaves
    // the node without one and reports nothing.
    ReleaseImage();
    fileName = ReadFileName(ReadContext());
    if (!fileName.empty())
    {
        std::string path = fileName;
        if (LoadBitmapFile(path))
            TakeResolvedName(path, ReadContext(), false, 1);
    }
    return FuncNode::PostLoad(loaded);
}

// ---- versions

int FBitmap::ParamVersion() const { return 4; }

int FBitmap::OldVersionNumParams(int version) const { return StoredCount(version); }

int FBitmap::ParamVersionConvert(int version, int index) const
{
    // Later layouts only append inputs, so an index means the same in versions 1 to 4: index 1 is
    // the file name in each.
    return version >= 1 && version <= 4 ? index : -1;
}

int FBitmap::OldVersionParamLoad(int version, VornInputStream& in)
{
    const int expected = StoredCount(version);
    // Refused before anything is taken from the stream.
    if (expected < 0)
        return 0;
    // A version-2 block may also carry "loaded"; the core skips it, since the
    // next load sets it anyway. A short block keeps the defaults below.
    if (!LoadStoredParams(in, std::min(StoredParamCount(), expected)))
        return 0;
    // Version 1 ends at the file name, so size, offset and tiling get the constructor's defaults.
    if (version == 1)
    {
        SetQuietly(Size, Vec2d(1.0, 1.0));
        SetQuietly(Offset, Vec2d(0.0, 0.0));
        SetQuietly(Tile, 0);
    }
    if (version < 3)
        SetQuietly(Loaded, 0);
    // No older layout holds the flips or the rotation, so these are set for versions 1 to 3 alike.
    SetQuietly(FlipHorizontal, 0);
    SetQuietly(FlipVertical, 0);
    SetQuietly(Rotate, RotationEnumeration());
    return 1;
}

UIFileDialogInfo FBitmap::GetFileDialogInfo(int)
{
    std::vector<VornFileType> types;
    if (globalBitmapManager)
        globalBitmapManager->GetSupportedFileTypes(types);
    return DialogInfo("Please select Image.", types);
}
