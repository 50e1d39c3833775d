// Feeds arbitrary text to the image-script interpreter as a per-state, a
// single-image and an edit-box script, and as an asset that scripts may name
// as an operand (itself included). Every outcome must be a result, a
// warning or placeholders: never a crash, a hang or unbounded recursion.
#include "SilentUIServices.h"
#include "VornUI/Asset.h"
#include "VornUI/AssetManager.h"
#include "VornUI/ImageScriptParser.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornEditInfo.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace
{
class TextAsset : public Asset
{
public:
    TextAsset(const char* name, std::string content) : bytes(std::move(content)) { SetName(name); }
    bool Open() override { return true; }
    bool Close() override { return true; }
    const unsigned char* GetDataPtr() const override
    {
        return reinterpret_cast<const unsigned char*>(bytes.data());
    }
    const char* GetTextPtr() override { return bytes.c_str(); }
    int GetSize() const override { return static_cast<int>(bytes.size()); }
    std::string GetSource() const override { return "fuzz"; }

private:
    std::string bytes;
};

std::string GreyPng()
{
    wxImage image(4, 4);
    for (int i = 0; i < 16; ++i)
        image.SetRGB(i % 4, i / 4, i * 16, i * 16, i * 16);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

struct Setup
{
    Setup()
    {
        wxImage::AddHandler(new wxPNGHandler);
        SetGlobalUIServices(&ui);
        png = GreyPng();
    }
    wxInitializer initializer;
    SilentUIServices ui;
    std::string png;
};

// The interpreter takes sizes up to 8192 x 8192; the fuzzer skips large
// declared areas to stay fast (the bounds themselves are unit-tested).
bool DeclaresLargeImage(const std::string& text)
{
    std::istringstream first(text.substr(0, text.find('\n')));
    std::string size, kind;
    long long w = 0, h = 0;
    if (!(first >> size >> kind >> w >> h))
        return false;
    return w > 0 && h > 0 && w <= 8192 && h <= 8192 && w * h > 64 * 64;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    std::string text(reinterpret_cast<const char*>(data), size);
    // Asset texts end at their first NUL, as LoadText reads them.
    text = text.substr(0, text.find('\0'));
    if (DeclaresLargeImage(text))
        return 0;

    AssetManager manager;
    manager.SetColour("white", 255, 255, 255, 255);
    manager.SetColour("red", 255, 0, 0, 128);
    manager.SetAsset(std::make_unique<TextAsset>("self.sts", text));
    manager.SetAsset(std::make_unique<TextAsset>("other.sts", "size rgba 4 4\ncopy self.sts\nassign image\nfinish"));
    manager.SetAsset(std::make_unique<TextAsset>("grey.png", setup.png));

    {
        ImageScriptParser parser(&manager);
        VornBitmapACache cache;
        std::string script = text;
        parser.RunForCache(script, &cache);
    }
    {
        ImageScriptParser parser(&manager);
        BitmapA image;
        std::string script = text;
        parser.RunForImage(script, &image);
    }
    {
        ImageScriptParser parser(&manager);
        BitmapA image;
        VornEditInfo info;
        std::string script = text;
        parser.RunForEditBox(script, &image, &info);
    }
    const BitmapA* nested = nullptr;
    manager.LoadImageCached("self.sts", nested);
    const VornBitmapACache* states = nullptr;
    manager.LoadImagesCached("self.sts", states);
    return 0;
}
