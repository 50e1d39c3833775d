// Curve holder records from curve files and planets. Loads the bytes into a
// holder; a refused record must leave it as it was, an accepted one must read
// back equal from what it saves (the input itself may use other encodings of
// the same values) and evaluate to a number everywhere, flipped or not.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "VornCore/CurveHolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    CurveHolder holder(2, "before");
    const CurveHolder before = holder;
    if (!holder.Load(s))
    {
        if (holder != before)
            std::abort();
        return 0;
    }
    std::stringstream saved(std::ios::in | std::ios::out | std::ios::binary);
    VornOutputStream o(saved);
    holder.Save(o);
    VornInputStream back(saved);
    CurveHolder again;
    if (!again.Load(back) || again != holder)
        std::abort();
    for (int flip = 0; flip < 2; ++flip)
    {
        for (double x : {-1e300, -1.0, 0.0, 0.3, 1.0, 7.5, 1e300})
            if (std::isnan(holder.EvalGrey(x)))
                std::abort();
        holder.GetCurve(1)->InvertHorizontal();
        holder.GetCurve(1)->InvertVertical();
    }
    return 0;
}
