// Renders every fractal node of the fractal plug-in over a patch of gradient
// noise and writes one greyscale PNG per node.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ImageFiles.h"

namespace
{
// Side of the square in samples. The evaluation block, the value arrays and the bitmap all share
// it, so element y * Size + x is the same point in each.
constexpr int Size = 512;
// The patch covers this many largest features along each side.
constexpr double PatchFeatures = 8.0;

struct Preview
{
    unsigned id;
    const char* file;
};

// Render passes the id to the registry. The usage text says "five nodes" in fixed words, so it has
// to change with the number of rows here.
const Preview Previews[] = {
    {0x180001, "monofractal.png"},
    {0x180005, "heterofractal.png"},
    {0x180009, "multifractal.png"},
    {0x18001f, "mountain-fractal.png"},
    {0x18001e, "simpler-multifractal.png"},
};

void Usage(std::FILE* to)
{
    std::fprintf(to,
                 "Usage: fractal-preview [--help] [output-folder]\n"
                 "\n"
                 "Loads the fractal plug-in from the plugins/ folder beside this program,\n"
                 "evaluates each of its five nodes as one %dx%d block over a patch of\n"
                 "gradient noise and writes a greyscale PNG per node into output-folder\n"
                 "(default: the current folder).\n",
                 Size, Size);
}

// Hands each block element its own position.
class PatchPosition : public Function
{
public:
    unsigned ObjectID() const override { return 0; }
    std::string TypeName() const override { return "Patch Position"; }
    void Eval(Vec4d& r, FunContext* ctx) override { r = Vec4d(ctx->position.x, ctx->position.y, ctx->position.z, 0.0); }
};

// Searches by exact name; empty slots are skipped, the first match wins and null means that no
// parameter has the name.
Param* FindParam(Function& node, const char* name)
{
    for (int i = 0; i < node.NumParams(); ++i)
        if (Param* p = node.GetParam(i); p && p->GetName() == name)
            return p;
    return nullptr;
}

// Values spread from black at the lowest to white at the highest.
Bitmap Greyscale(const std::vector<double>& values)
{
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // A flat picture would divide by zero, so it gets a range of 1 and comes out black. Otherwise,
    // with values from -1 to 3, a value of 1 gives 2 / 4 * 255 + 0.5 = 128.
    const double range = *hi > *lo ? *hi - *lo : 1.0;
    Bitmap image(Size, Size, 3, 0);
    unsigned char* pixel = image.GetData();
    for (const double v : values)
    {
        const auto level = static_cast<unsigned char>((v - *lo) / range * 255.0 + 0.5);
        pixel[0] = pixel[1] = pixel[2] = level;
        pixel += 3;
    }
    return image;
}

bool Render(Core& core, const Preview& preview, std::vector<FunContext>& block, const std::string& folder)
{
    std::unique_ptr<Plugged> made(core.Registry().Create(preview.id));
    auto* node = dynamic_cast<Function*>(made.get());
    if (!node)
    {
        std::fprintf(stderr, "fractal-preview: the registry has no node 0x%x (is the plug-in built?)\n", preview.id);
        return false;
    }
    PatchPosition position;
    FunContext* base = core.BaseFunContext();
    // A largest feature of 1 makes one position unit one feature, which is what lets main lay out
    // the patch as PatchFeatures units a side.
    FindParam(*node, "Largest Feature")->Set(Vec4d(1.0), base);
    FindParam(*node, "Position")->SetFunction(&position);
    node->SetSubPlug(0, new GradientNoise);
    node->Update(-1, base);

    std::vector<double> values(block.size());
    node->SIMDEval(values.data(), block.data(), Size, Size);
    // position is declared after made and so is destroyed first; the node must let go of it before
    // the function returns.
    FindParam(*node, "Position")->SetFunction(nullptr);

    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const std::string path = folder + "/" + preview.file;
    // The greyscale stretch hides the real range, so the lowest and highest values are printed.
    std::printf("%-22s %-24s values %.4f .. %.4f\n", node->TypeName().c_str(), path.c_str(), *lo, *hi);
    return SaveBitmap(path, Greyscale(values), ImageSettings(), false);
}
} // namespace

int main(int argc, char** argv)
{
    std::string folder = ".";
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            Usage(stdout);
            return 0;
        }
        if (argv[i][0] == '-' || i > 1)
        {
            Usage(stderr);
            return 2;
        }
        folder = argv[i];
    }

    Core* core = VornInitialize();
    // Row y of the block is row y of the bitmap, which the writer puts at the bottom.
    std::vector<FunContext> block(static_cast<std::size_t>(Size) * Size);
    // 8 features over 512 samples give a step of 0.015625, or 64 pixels per feature.
    const double step = PatchFeatures / Size;
    for (int y = 0; y < Size; ++y)
    {
        for (int x = 0; x < Size; ++x)
        {
            FunContext& c = block[static_cast<std::size_t>(y) * Size + x];
            // The patch is a flat slice: z stays at 0.5 while x and y run from 0 to 7.984375. dP
            // carries the distance between neighbouring samples.
            c.position = Vec3d(x * step, y * step, 0.5);
            c.dP = step;
        }
    }

    bool ok = true;
    // Render stands before && so that a failed preview does not keep the later ones from being
    // drawn.
    for (const Preview& preview : Previews)
        ok = Render(*core, preview, block, folder) && ok;
    VornUninitialize(core);
    return ok ? 0 : 1;
}
