#pragma once

#include "BitmapFileNode.h"
#include "FuncPlug.h"
#include "NodeScratch.h"
#include "TypedNode.h"
#include "VornUtil/Converter.h"

// Lays an image file over the plane and answers its colour at "Bitmap Point":
// size s and offset o put the image's lower-left corner at o and its upper
// right at o + s. Per point the full-resolution image is read; a block reads
// the mip level its points' spacing calls for. Off the image the colour is
// black; with no image loaded it is 0.2 grey. Grey values are the mean of
// the channels (0 to 1), and as int the mean of the bytes (0 to 255).
class FBitmap : public TypedNode<FBitmap, BitmapFileNode>
{
public:
    static constexpr NodeIdentity Identity{0x1000c, "Bitmap Node", "Bitmap", Utilities, 0x104};
    enum Input
    {
        BitmapPoint = 0,
        FileName = 1,
        Size = 2,
        Offset = 3,
        Tile = 4,
        Loaded = 5,
        FlipHorizontal = 6,
        FlipVertical = 7,
        Rotate = 8
    };
    static constexpr double NoImageGrey = 0.2;

    FBitmap();

    int PostLoad(TList<Plugged*>* loaded) override;
    void Update(int index, FunContext* ctx) override;
    int ParamVersion() const override;
    int OldVersionParamLoad(int version, VornInputStream& in) override;
    int OldVersionNumParams(int version) const override;
    int ParamVersionConvert(int version, int index) const override;
    UIFileDialogInfo GetFileDialogInfo(int index) override;

    template <class T>
    void Point(T& r, FunContext* c)
    {
        ToType(Sample(c), r);
    }
    template <class T>
    void Block(T* r, FunContext* b, int nx, int ny)
    {
        Scratch<Texel> texels(b, nx, ny);
        SampleBlock(texels.get(), b, nx, ny);
        const int n = BlockCount(nx, ny);
        for (int i = 0; i < n; ++i)
            ToType(texels[i], r[i]);
    }

    // What one point reads: its colour (channels 0 to 1), the channel mean
    // and the int grey.
    struct Texel
    {
        Color colour{0.0, 0.0, 0.0};
        double mean = 0.0;
        int grey = 0;
    };
    static Texel FromBytes(const unsigned char* rgb);
    static Texel NoImage();
    static void ToType(const Texel& t, int& r) { r = t.grey; }
    static void ToType(const Texel& t, double& r) { r = t.mean; }
    static void ToType(const Texel& t, Color& r) { r = t.colour; }
    template <class T>
    static void ToType(const Texel& t, T& r)
    {
        r = T{};
        Converter::convert(t.colour, r);
    }

private:
    struct Layout;
    Layout LayoutAt(FunContext* c) const;
    Texel Sample(FunContext* c) const;
    void SampleBlock(Texel* out, FunContext* b, int nx, int ny) const;
    Texel SampleAt(Vec2d uv, const Layout& layout, double footprint) const;
    // Loads the file into holder; reports a failure; sets "loaded".
    bool LoadBitmapFile(std::string& path);
};

class FBitmapPlug final : public FuncPlug<FBitmap>
{
};
