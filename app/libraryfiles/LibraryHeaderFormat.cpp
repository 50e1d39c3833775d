/*
 * Derives an item's title from its file path and writes the header records in the order start,
 * extra data, preview, end.
 */
#include "libraryfiles/LibraryHeaderFormat.h"

#include <wx/image.h>

#include "VornOhNo/PathHelpers.h"
#include "VornUtil/VornOutputStream.h"
#include "services/RecordFields.h"

std::string HeaderTitleOf(std::string path)
{
    ToFileNameOnly(path);
    // Only the last extension goes, and a leading dot starts none: "a.b.pkz" gives "a.b", while
    // ".pkz" stays whole.
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos || dot == 0 ? path : path.substr(0, dot);
}

bool WriteLibraryHeader(VornOutputStream& out, const std::string& typeTag, const std::string& description,
                        const std::string& extraData, const wxImage* preview, const std::string& title)
{
    // The start tag tells the reader whether a title string follows, so an empty title must use
    // the record without one.
    if (title.empty())
        out << LibraryHeaderFormat::Start << typeTag << description;
    else
        out << LibraryHeaderFormat::StartWithText << typeTag << title << description;
    if (!extraData.empty())
        out << LibraryHeaderFormat::ExtraData << extraData;
    if (preview != nullptr && preview->IsOk())
    {
        out << LibraryHeaderFormat::Preview << preview->GetWidth() << preview->GetHeight();
        WriteRgbPixels(out, *preview);
    }
    out << LibraryHeaderFormat::End;
    return out.good();
}
