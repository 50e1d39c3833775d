/*
 * Turns a curve holder into a library item. Contents builds the plain bytes in memory, and Save
 * passes them on to the packed writer only when that worked, with a non-empty message meaning
 * failure.
 */
#include "curveeditors/CurveLibraryFile.h"

#include "VornCore/CurveHolder.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/editors/LibraryItemFile.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"

#include <sstream>

namespace
{
constexpr int CurveItemType = 14;
}

std::string CurveLibraryFile::Contents(const CurveHolder& holder, std::string& why)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    // The header has to precede the body. The chain stops at the first failure, so no body follows
    // a header that could not be written.
    if (!WriteLibraryHeader(out, LibraryTypeTag(CurveItemType), holder.GetName(), std::string(), nullptr) ||
        holder.Save(out) == 0 || !out.good())
    {
        why = "The curves could not be written.";
        return std::string();
    }
    why.clear();
    return bytes.str();
}

std::string CurveLibraryFile::Save(const std::string& path, const CurveHolder& holder)
{
    std::string why;
    const std::string contents = Contents(holder, why);
    if (!why.empty())
        return why;
    return LibraryItemFile::WritePacked(path, contents);
}
