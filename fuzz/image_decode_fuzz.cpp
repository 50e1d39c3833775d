// Decodes one input as an image. The first byte chooses the route: odd
// values decode from memory (the coder found by signature), even ones go
// through a file named .tga, the only way a Targa picture is recognised.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "VornUtil/ImageFiles.h"

namespace
{
const std::string& TgaPath()
{
    static const std::string path = "/tmp/vorn_image_decode_fuzz_" + std::to_string(getpid()) + ".tga";
    return path;
}

bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > (1u << 20))
        return 0;
    const bool fromMemory = data[0] & 1;
    ++data;
    --size;
    if (fromMemory)
    {
        Bitmap plain;
        LoadBitmapDecode(data, int(size), plain, true);
        BitmapA withAlpha;
        LoadBitmapADecode(data, int(size), withAlpha, true);
    }
    else if (WriteFile(TgaPath(), data, size))
    {
        BitmapA bitmap;
        LoadBitmapA(TgaPath(), bitmap, true);
        std::remove(TgaPath().c_str());
    }
    return 0;
}
