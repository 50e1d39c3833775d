// Parameter blocks from a file: version, count, records. Loads the bytes into
// a node with one parameter of every type and an empty slot, then feeds them
// to single parameters; nothing may crash, over-read or allocate wildly.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornUtil/VornInputStream.h"

namespace
{
class FuzzNode : public Function
{
public:
    FuzzNode()
    {
        SetNumParams(10);
        for (int t = 0; t <= 8; ++t)
            SetParam(t, NewDefaultParameter(this, static_cast<PTYPE>(t), 1, "p"));
    }
    unsigned ObjectID() const override { return 0x7E57FFFF; }
    void CreateDefaultParameter(int index, PTYPE type) override
    {
        SetParam(index, NewDefaultParameter(this, type, 1, "created"));
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        FuzzNode node;
        node.Load(s);
    }
    for (int t = 0; t <= 8; ++t)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        Param* p = NewDefaultParameter(nullptr, static_cast<PTYPE>(t), 1, "p");
        p->Load(s);
        delete p;
    }
    return 0;
}
