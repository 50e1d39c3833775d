// Gradient files as the gradient editor loads them: the library header (or
// a bare gradient of the previous version), then the gradient. A refused
// file leaves the edited gradient exactly as it was; an accepted gradient
// has its points in order within 0..1 and saves to an item that reads back
// the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "VornUtil/Gradient.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "gradienteditors/GradientLibraryItem.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/VornInputStreammingZip.h"

namespace
{
std::string Bytes(const Gradient& g)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    Gradient::SaveToStream(out, g);
    return bytes.str();
}

Gradient Edited()
{
    Gradient g("Edited");
    g.AddPoint(Gradient::CONTROL_POINT{0, 0.5, Color(0.1, 0.2, 0.3), true, true, false});
    return g;
}

void CheckOrdered(const Gradient& g)
{
    const auto& points = g.GetSortedPoints();
    if (points.empty())
        std::abort();
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const double p = points[i]->position;
        if (!(p >= 0.0 && p <= 1.0) || (i > 0 && points[i - 1]->position > p))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string editedBytes = Bytes(Edited());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream file(bytes, std::ios::binary);
    VornInputStreammingZip in(file);
    LibraryInputHandler handler("", LibraryTypeTag(15));
    if (!handler.ReadHeader(in) || !handler.HoldsRequestedKind())
        return 0;

    Gradient edited = Edited();
    if (!GradientLibraryItem::Read(in, edited))
    {
        if (Bytes(edited) != editedBytes)
            std::abort();
        return 0;
    }
    CheckOrdered(edited);

    const std::string item = GradientLibraryItem::Contents(edited);
    std::istringstream again(item, std::ios::binary);
    VornInputStream s(again);
    LibraryInputHandler reread("", LibraryTypeTag(15));
    Gradient back;
    if (!reread.ReadHeader(s) || !reread.HoldsRequestedKind() || !GradientLibraryItem::Read(s, back) ||
        back.IsIdentical(&edited) != 1 || back.GetName() != edited.GetName())
        std::abort();
    return 0;
}
