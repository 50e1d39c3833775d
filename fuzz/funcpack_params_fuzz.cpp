// Function node parameter blocks from a file. The first byte picks one of the
// function plug-in's nodes, the second the type its type-following inputs
// have before the load (or none); the rest is its stored block, any version.
// After the load the node is updated and evaluated per point and per block in
// all nine types: nothing may crash, over-read or leave scratch memory
// pushed, and a block that loaded must save, load and save again to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuncPlugTable.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
std::unique_ptr<Function> MakeNode(int index)
{
    std::unique_ptr<Plugin> factory(NewFuncPlug(index));
    return std::unique_ptr<Function>(factory ? dynamic_cast<Function*>(factory->Create()) : nullptr);
}

int Load(Function& node, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream stream(in);
    return node.Load(stream);
}

std::string Save(Function& node)
{
    std::ostringstream out(std::ios::binary);
    VornOutputStream stream(out);
    node.Save(stream);
    return out.str();
}

template <class T>
void Evaluate(Function& node, FunContext* block)
{
    T point{};
    node.Eval(point, &block[0]);
    T results[4];
    node.SIMDEval(results, block, 2, 2);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Core* core = VornInitialize(std::string());
    if (size < 2 || NumFuncPlugs() == 0)
        return 0;
    std::unique_ptr<Function> node = MakeNode(data[0] % NumFuncPlugs());
    if (!node)
        return 0;
    std::unique_ptr<Param> target;
    if (data[1] <= PT_STRING)
    {
        target.reset(NewDefaultParameter(nullptr, static_cast<PTYPE>(data[1]), 1, "target"));
        node->SetOverriddenParam(target.get());
    }
    const std::string record(reinterpret_cast<const char*>(data + 2), size - 2);
    const int loaded = Load(*node, record);
    for (int i = -1; i < node->NumParams(); ++i)
        node->Update(i, core->BaseFunContext());

    FunContext block[4] = {*core->BaseFunContext(), *core->BaseFunContext(), *core->BaseFunContext(),
                           *core->BaseFunContext()};
    block[1].position.x += 0.25;
    block[2].position.y -= 0.5;
    block[3].evaluate = 0;
    Evaluate<int>(*node, block);
    Evaluate<double>(*node, block);
    Evaluate<Vec2d>(*node, block);
    Evaluate<Vec3d>(*node, block);
    Evaluate<Vec4d>(*node, block);
    Evaluate<Quaternion>(*node, block);
    Evaluate<Color>(*node, block);
    Evaluate<ColorA>(*node, block);
    Evaluate<std::string>(*node, block);
    if (!core->GetMemStack().Balanced())
        __builtin_trap();

    if (loaded)
    {
        const std::string saved = Save(*node);
        std::unique_ptr<Function> copy = MakeNode(data[0] % NumFuncPlugs());
        if (!Load(*copy, saved) || Save(*copy) != saved)
            __builtin_trap();
    }
    node->SetOverriddenParam(nullptr);
    return 0;
}
