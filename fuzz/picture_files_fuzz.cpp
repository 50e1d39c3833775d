// Pictures the program takes from outside, through its own checks around
// the toolkit's decoders: skin pictures by name (a .png, also converted to
// the program's own raster, or a .jpg) and a splash folder's picture. The
// first byte chooses the route, the rest is the file. A picture is shown
// only within the size limits; anything else leaves no image (a skin) or
// the black 10 x 10 stand-in (a splash picture).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <wx/image.h>
#include <wx/init.h>

#include "SilentUIServices.h"
#include "VornUI/ArchiveAsset.h"
#include "VornUI/AssetManager.h"
#include "VornUI/PictureDecoding.h"
#include "VornUtil/Bitmap.h"
#include "shell/PickSplashImage.h"

namespace
{
struct PictureSetup
{
    PictureSetup()
    {
        SetGlobalUIServices(&ui);
        std::filesystem::create_directories(folder);
    }
    ~PictureSetup() { std::filesystem::remove_all(folder); }
    wxInitializer initializer;
    SilentUIServices ui;
    const std::string folder = "/tmp/vorn_picture_files_fuzz_" + std::to_string(getpid());
};

bool WithinLimits(const wxImage& image)
{
    const std::uint64_t width = static_cast<std::uint64_t>(image.GetWidth());
    const std::uint64_t height = static_cast<std::uint64_t>(image.GetHeight());
    return image.IsOk() && width >= 1 && height >= 1 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

void Skin(const std::uint8_t* data, std::size_t size, const char* name)
{
    AssetManager manager;
    auto asset = std::make_unique<ArchiveAsset>(data, static_cast<int>(size));
    asset->SetName(name);
    manager.SetAsset(std::move(asset));
    wxImage image;
    if (manager.LoadImageA(name, image) ? !WithinLimits(image) : image.IsOk())
        std::abort();
    Bitmap raster;
    if (manager.LoadImageA(name, raster) && (raster.GetWidth() != image.GetWidth() ||
                                             raster.GetHeight() != image.GetHeight()))
        std::abort();
}

void Splash(const std::string& folder, const std::uint8_t* data, std::size_t size)
{
    const std::string path = folder + "/picture.jpg";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return;
    int turn = 0;
    const std::unique_ptr<wxImage> picture = PickSplashImage(folder, turn);
    if (picture == nullptr || !WithinLimits(*picture) || turn != 0)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PictureSetup setup;
    if (size < 1 || size > (1u << 20))
        return 0;
    const std::uint8_t* file = data + 1;
    const std::size_t length = size - 1;
    switch (data[0] % 3)
    {
    case 0:
        Skin(file, length, "skin.png");
        break;
    case 1:
        Skin(file, length, "skin.jpg");
        break;
    default:
        Splash(setup.folder, file, length);
        break;
    }
    return 0;
}
