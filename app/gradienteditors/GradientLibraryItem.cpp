/*
 * Turns a gradient into library file bytes and back. Save packs what Contents builds, while Read
 * expects a stream already standing at the body, behind the header.
 */
#include "gradienteditors/GradientLibraryItem.h"

#include <sstream>
#include <stdexcept>

#include "VornUtil/Gradient.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/editors/LibraryItemFile.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"

namespace
{
constexpr int GradientLibraryType = 15;
} // namespace

std::string GradientLibraryItem::Contents(const Gradient& g)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    // An empty string stands for failure here, and Save relies on it: a successful result holds at
    // least the header.
    if (!WriteLibraryHeader(out, LibraryTypeTag(GradientLibraryType), g.GetName(), std::string(), nullptr) ||
        !Gradient::SaveToStream(out, g) || !out.good())
        return std::string();
    return bytes.str();
}

std::string GradientLibraryItem::Save(const std::string& path, const Gradient& g)
{
    const std::string contents = Contents(g);
    if (contents.empty())
        return "The gradient could not be written.";
    return LibraryItemFile::WritePacked(path, contents);
}

bool GradientLibraryItem::Read(VornInputStream& body, Gradient& g)
{
    // Loading goes into a local gradient, and g is assigned only after every check has passed, so
    // a stream that breaks off halfway cannot leave g half filled.
    Gradient read;
    try
    {
        if (!Gradient::LoadFromStream(body, read))
            return false;
    }
    catch (const char*)
    {
        return false;
    }
    catch (const std::exception&)
    {
        return false;
    }
    // A ramp needs a point to take its colours from.
    if (read.GetSortedPoints().empty())
        return false;
    g = read;
    return true;
}
