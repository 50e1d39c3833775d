// Image decode and encode of a 2048 x 2048 picture through our path and
// through the image library alone, mipmap building and footprint sampling.
#include <benchmark/benchmark.h>

#include <Magick++.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapMipmap.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/PngEncoder.h"

namespace
{
// Times image work on one generated picture, with the image library alone as the peer for decoding
// and encoding. The picture is built on first use and then shared; its PNG bytes come from our own
// encoder, so every decode and load benchmark reads identical input. Each benchmark prepares its
// buffers or files before its loop and sets its counters after it. Throughput is counted in raw
// pixel bytes, not compressed ones, which keeps decoding, encoding and mipmap building comparable.
constexpr int kSide = 2048;

// Smooth gradients with a little noise, like a rendered texture.
const Bitmap& Picture()
{
    static const Bitmap picture = [] {
        Bitmap bitmap(kSide, kSide, 3, 0);
        std::uint32_t state = 12345;
        unsigned char* p = bitmap.GetData();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x, p += 3)
            {
                // A fixed starting state makes the noise, and so the compressed size, the same on
                // every run.
                state = state * 1664525u + 1013904223u;
                // The top four bits give noise of 0 to 15, shared by red and green.
                const int noise = int(state >> 28);
                // The mask wraps at the right edge: x = 2047 with noise 15 gives 255 + 15 = 270,
                // stored as 14. Blue has no noise and peaks at 4094 / 16 = 255.
                p[0] = static_cast<unsigned char>((x / 8 + noise) & 255);
                p[1] = static_cast<unsigned char>((y / 8 + noise) & 255);
                p[2] = static_cast<unsigned char>(((x + y) / 16) & 255);
            }
        return bitmap;
    }();
    return picture;
}

const std::vector<unsigned char>& EncodedPicture()
{
    static const std::vector<unsigned char> png = [] {
        std::vector<unsigned char> out;
        PngEncoder::EncodeRgb(Picture(), out);
        return out;
    }();
    return png;
}

std::string TempName(const char* extension)
{
    // The process id keeps two runs at the same time from writing each other's file. Within one
    // run the load and save benchmarks share the name, so each removes its file when done.
    return "/tmp/vorn_images_bench_" + std::to_string(getpid()) + extension;
}

void DecodePngOurPath(benchmark::State& state)
{
    const std::vector<unsigned char>& png = EncodedPicture();
    for (auto _ : state)
    {
        // A fresh bitmap per pass puts its allocation and release inside the measured time.
        Bitmap bitmap;
        benchmark::DoNotOptimize(LoadBitmapDecode(png.data(), int(png.size()), bitmap, true));
    }
    // Widening the first factor keeps the product in 64 bits; one pass counts 12,582,912 bytes.
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSide) * kSide * 3);
}
BENCHMARK(DecodePngOurPath)->Unit(benchmark::kMillisecond);

void LoadPngFileOurPath(benchmark::State& state)
{
    const std::string path = TempName(".png");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first load.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(EncodedPicture().data()), std::streamsize(EncodedPicture().size()));
    for (auto _ : state)
    {
        Bitmap bitmap;
        benchmark::DoNotOptimize(LoadBitmapA(path, bitmap, true));
    }
    std::remove(path.c_str());
}
BENCHMARK(LoadPngFileOurPath)->Unit(benchmark::kMillisecond);

void DecodePngMagickOnly(benchmark::State& state)
{
    Magick::InitializeMagick(nullptr);
    const Magick::Blob blob(EncodedPicture().data(), EncodedPicture().size());
    std::vector<unsigned char> rgb(std::size_t(kSide) * kSide * 3);
    for (auto _ : state)
    {
        Magick::Image image;
        image.read(blob, Magick::Geometry(), "PNG");
        // Exporting to packed 8-bit RGB is part of the measured work, because the library keeps
        // decoded pixels in a form of its own.
        image.write(0, 0, kSide, kSide, "RGB", Magick::CharPixel, rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(rgb.size()));
}
BENCHMARK(DecodePngMagickOnly)->Unit(benchmark::kMillisecond);

void EncodePngOurPath(benchmark::State& state)
{
    // Declared outside the loop because the size of the last encoding is reported afterwards.
    std::vector<unsigned char> out;
    for (auto _ : state)
        benchmark::DoNotOptimize(PngEncoder::EncodeRgb(Picture(), out));
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSide) * kSide * 3);
    state.counters["bytes_out"] = double(out.size());
}
BENCHMARK(EncodePngOurPath)->Unit(benchmark::kMillisecond);

void SavePngFileOurPath(benchmark::State& state)
{
    const std::string path = TempName(".png");
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveBitmap(path, Picture(), ImageSettings(), true));
    std::remove(path.c_str());
}
BENCHMARK(SavePngFileOurPath)->Unit(benchmark::kMillisecond);

void EncodePngMagickOnly(benchmark::State& state)
{
    Magick::InitializeMagick(nullptr);
    std::size_t length = 0;
    for (auto _ : state)
    {
        Magick::Image image;
        // Importing the raw pixels is timed along with the encoding.
        image.read(kSide, kSide, "RGB", Magick::CharPixel, Picture().GetData());
        Magick::Blob blob;
        image.write(&blob, "PNG");
        length = blob.length();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSide) * kSide * 3);
    state.counters["bytes_out"] = double(length);
}
BENCHMARK(EncodePngMagickOnly)->Unit(benchmark::kMillisecond);

void BuildMipmap(benchmark::State& state)
{
    const Bitmap& picture = Picture();
    for (auto _ : state)
    {
        // The mipmap is built and destroyed in each pass, so both are timed.
        const BitmapMipmap mipmap(&picture);
        benchmark::DoNotOptimize(mipmap.GetNumLevels());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSide) * kSide * 3);
}
BENCHMARK(BuildMipmap)->Unit(benchmark::kMillisecond);

// Footprints from a tenth of a texel to the whole picture, at scattered places.
void SampleFootprints(benchmark::State& state)
{
    const BitmapMipmap mipmap(&Picture());
    // The argument is the reciprocal of the footprint's width: 20480 gives 2048 / 20480 = 0.1
    // texel, 16 gives 128 texels and 1 the whole picture.
    const double size = 1.0 / double(state.range(0));
    std::uint32_t seed = 99;
    unsigned char out[3];
    for (auto _ : state)
    {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the weak low bits leaves 24, and scaling by 2 to the power -24 keeps the result
        // in [0, 1).
        const double u = (seed >> 8) * (1.0 / 16777216.0);
        seed = seed * 1664525u + 1013904223u;
        const double v = (seed >> 8) * (1.0 / 16777216.0);
        benchmark::DoNotOptimize(mipmap.GetColor(u, v, size, out));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SampleFootprints)->Arg(20480)->Arg(2048)->Arg(300)->Arg(16)->Arg(1);
} // namespace
