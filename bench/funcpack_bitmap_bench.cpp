// Points per second of the two image nodes, one point at a time (Eval)
// against 64x64 blocks (SIMDEval), over a 512x512 picture read through the
// core's image cache, its position driven per point. The colour node reads
// colours: per point the full picture, per block the mip levels the points'
// spacing calls for (argument: spacing in texels x 10; below one texel the
// block reads the full picture too). The height node reads heights
// bilinearly and bicubically (the core's default block, point by point).
// The peer is Magick++ reading the same picture's pixels at the same points
// (pixelColor, nearest pixel), the plainest way to ask an image library for
// colours at points.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
// After the benchmark header: Magick++ wraps the C library headers it includes.
#include <Magick++.h>
#include <unistd.h>

#include "FBitmap.h"
#include "FBitmapHeight.h"
#include "NodeBenchBlock.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"

namespace
{
constexpr int PictureSide = 512;

// A picture with detail at every scale, written once for the run.
const std::string& PicturePath()
{
    static const std::string path = [] {
        char pattern[] = "/tmp/vornbenchXXXXXX";
        const std::string folder = mkdtemp(pattern) ? pattern : "/tmp";
        const std::string file = folder + "/picture.png";
        Bitmap b(PictureSide, PictureSide, 3, 0);
        unsigned char* p = b.GetData();
        for (int y = 0; y < PictureSide; ++y)
            for (int x = 0; x < PictureSide; ++x, p += 3)
            {
                p[0] = static_cast<unsigned char>(x ^ y);
                p[1] = static_cast<unsigned char>(128 + 127 * std::sin(x * 0.05) * std::cos(y * 0.07));
                p[2] = static_cast<unsigned char>((x * y) >> 6);
            }
        SaveBitmap(file, b, ImageSettings(), true);
        return file;
    }();
    return path;
}

// Points spaced texels apart in one region of the picture.
std::vector<FunContext> SpacedBlock(double texels)
{
    std::vector<FunContext> block(Points);
    const double step = texels / PictureSide;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
        {
            FunContext& c = block[static_cast<std::size_t>(y * Side + x)];
            c.position = Vec3d(0.3 + x * step, 0.2 + y * step * 1.1, 0.0);
            c.dP = step;
        }
    return block;
}

template <class Node>
struct Driven
{
    Driven()
    {
        TheCore();
        node.GetParam(Node::FileName)->Set(PicturePath(), TheCore().BaseFunContext());
        node.Update(Node::FileName, TheCore().BaseFunContext());
        node.GetParam(Node::BitmapPoint)->SetFunction(&point);
    }
    BlockPosition point;
    Node node;
};

template <class Node, class T>
void PerPoint(benchmark::State& state, Node& node, double texels = 1.8)
{
    std::vector<FunContext> block = SpacedBlock(texels);
    for (auto _ : state)
    {
        for (FunContext& c : block)
        {
            T v;
            node.Eval(v, &c);
            benchmark::DoNotOptimize(v);
        }
    }
    Report(state);
}

template <class Node, class T>
void PerBlock(benchmark::State& state, Node& node, double texels = 1.8)
{
    std::vector<FunContext> block = SpacedBlock(texels);
    std::vector<T> out(Points);
    for (auto _ : state)
    {
        node.SIMDEval(out.data(), block.data(), Side, Side);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    if (!TheCore().GetMemStack().Balanced())
        state.SkipWithError("scratch stack left unbalanced");
    Report(state);
}

void ColourEval(benchmark::State& state)
{
    Driven<FBitmap> d;
    PerPoint<FBitmap, Color>(state, d.node, state.range(0) / 10.0);
}

void ColourSIMDEval(benchmark::State& state)
{
    Driven<FBitmap> d;
    PerBlock<FBitmap, Color>(state, d.node, state.range(0) / 10.0);
}

void HeightEval(benchmark::State& state)
{
    Driven<FBitmapHeight> d;
    d.node.GetParam(FBitmapHeight::Bicubic)->Set(static_cast<int>(state.range(0)), TheCore().BaseFunContext());
    d.node.Update(FBitmapHeight::Bicubic, TheCore().BaseFunContext());
    PerPoint<FBitmapHeight, double>(state, d.node);
}

void HeightSIMDEval(benchmark::State& state)
{
    Driven<FBitmapHeight> d;
    d.node.GetParam(FBitmapHeight::Bicubic)->Set(static_cast<int>(state.range(0)), TheCore().BaseFunContext());
    d.node.Update(FBitmapHeight::Bicubic, TheCore().BaseFunContext());
    PerBlock<FBitmapHeight, double>(state, d.node);
}

void MagickPixelColor(benchmark::State& state)
{
    Magick::InitializeMagick(nullptr);
    // The library is handed bytes with the coder named, never a file name.
    std::FILE* f = std::fopen(PicturePath().c_str(), "rb");
    std::vector<char> bytes;
    char piece[65536];
    for (std::size_t got; f && (got = std::fread(piece, 1, sizeof piece, f)) > 0;)
        bytes.insert(bytes.end(), piece, piece + got);
    if (f)
        std::fclose(f);
    Magick::Image image;
    image.magick("PNG");
    image.read(Magick::Blob(bytes.data(), bytes.size()));
    std::vector<FunContext> block = SpacedBlock(1.8);
    for (auto _ : state)
    {
        for (const FunContext& c : block)
        {
            const auto x = static_cast<ssize_t>(c.position.x * PictureSide);
            const auto y = static_cast<ssize_t>((1.0 - c.position.y) * PictureSide);
            Magick::ColorRGB colour = image.pixelColor(x, y);
            benchmark::DoNotOptimize(colour);
        }
    }
    Report(state);
}
} // namespace

BENCHMARK(ColourEval)->Arg(5)->Arg(18);
BENCHMARK(ColourSIMDEval)->Arg(5)->Arg(18);
// Argument: 1 bicubic, 0 bilinear.
BENCHMARK(HeightEval)->Arg(0)->Arg(1);
BENCHMARK(HeightSIMDEval)->Arg(0)->Arg(1);
BENCHMARK(MagickPixelColor);
