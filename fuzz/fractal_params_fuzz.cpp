// Fractal node parameter blocks from a file. The first byte picks one of the
// five nodes; the rest is its stored block (any version, old ones included).
// After the load the node is updated and evaluated per point and per block:
// nothing may crash, over-read, loop or leave scratch memory pushed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FHeterofractal.h"
#include "FMonofractal.h"
#include "FMountainFrac.h"
#include "FMultifractal.h"
#include "FNewMultiFrac.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/GradientNoise.h"
#include "VornUtil/VornInputStream.h"

namespace
{
std::unique_ptr<FractalNode> MakeNode(unsigned kind)
{
    switch (kind % 5)
    {
    case 0: return std::make_unique<FMonofractal>();
    case 1: return std::make_unique<FHeterofractal>();
    case 2: return std::make_unique<FMultifractal>();
    case 3: return std::make_unique<FMountainFrac>();
    default: return std::make_unique<FNewMultiFrac>();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Core* core = VornInitialize(std::string());
    if (size < 1)
        return 0;
    std::unique_ptr<FractalNode> node = MakeNode(data[0]);
    node->SetSubPlug(0, new GradientNoise);
    {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1), std::ios::binary);
        VornInputStream stream(in);
        node->Load(stream);
    }
    for (int i = -1; i < node->NumParams(); ++i)
        node->Update(i, core->BaseFunContext());

    FunContext point;
    point.position = Vec3d(0.3, -0.7, 1.9);
    point.dP = 0.01;
    Vec4d v;
    node->Eval(v, &point);
    double d = 0.0;
    node->Eval(d, &point);

    FunContext block[4] = {point, point, point, point};
    block[1].position.x += 0.01;
    block[2].position.y += 0.01;
    block[3].evaluate = 0;
    Vec4d vectors[4];
    node->SIMDEval(vectors, block, 2, 2);
    std::string texts[4];
    node->SIMDEval(texts, block, 2, 2);
    if (!core->GetMemStack().Balanced())
        __builtin_trap();
    return 0;
}
