// The own records of every material and texture kind. The first byte picks
// the kind, the rest is the record. A refused record says why; an accepted
// one writes bytes that a fresh object of the kind reads back to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzRoundTrip.h"
#include "VornCore/ParamObj.h"
// Last: see there.
#include "FuzzCore.h"

namespace
{
const unsigned Kinds[] = {
    0x18,    0x1A,    0x70010, 0x70011, 0x70012, 1,       2,       5,       8,       9,       10,
    19,      20,      23,      0x1E,    0x70001, 0x70009, 0x7000A, 0x60003, 0x60009, 0x6000A, 0x6000C,
    0x6000D, 0x60010, 0x40002, 0x40006, 0x4000C, 0x40020, 0x40021, 0x40022,
};

std::unique_ptr<ParamObj> Make(Core& core, unsigned id)
{
    Plugged* made = core.Registry().Create(id);
    auto* po = dynamic_cast<ParamObj*>(made);
    if (!po)
    {
        delete made;
        std::abort();
    }
    return std::unique_ptr<ParamObj>(po);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Core& core = FuzzCore();
    const unsigned id = Kinds[data[0] % (sizeof Kinds / sizeof Kinds[0])];
    const std::string record(reinterpret_cast<const char*>(data + 1), size - 1);

    std::unique_ptr<ParamObj> first = Make(core, id);
    const std::string read = FuzzRead(record, [&](VornInputStream& in) { return first->Load(in) != 0; });
    if (read == "short" && first->LoadError().empty())
        std::abort();
    if (read != "ok")
        return 0;
    const std::string saved = FuzzWritten([&](VornOutputStream& out) { return first->Save(out) != 0; });
    std::unique_ptr<ParamObj> second = Make(core, id);
    if (FuzzRead(saved, [&](VornInputStream& in) { return second->Load(in) != 0; }) != "ok")
        std::abort();
    if (FuzzWritten([&](VornOutputStream& out) { return second->Save(out) != 0; }) != saved)
        std::abort();
    return 0;
}
