/*
 * Writes the header of a library file as a tagged sequence, from the start mark with type tag and
 * description, through optional extra data and preview, to the end mark, and reports the stream's
 * state once at the end.
 */
#include "files/LibraryHeaderFormat.h"

#include <wx/image.h>

#include "VornUtil/VornOutputStream.h"
#include "shell/RecordFields.h"

bool WriteLibraryHeader(VornOutputStream& out, const std::string& typeTag, const std::string& description,
                        const std::string& extraData, const wxImage* preview)
{
    out << LibraryHeaderFormat::Start << typeTag << description;
    if (!extraData.empty())
        out << LibraryHeaderFormat::ExtraData << extraData;
    // A null or invalid image leaves the preview section out altogether; the header still counts
    // as written.
    if (preview != nullptr && preview->IsOk())
    {
        out << LibraryHeaderFormat::Preview << preview->GetWidth() << preview->GetHeight();
        WriteRgbPixels(out, *preview);
    }
    out << LibraryHeaderFormat::End;
    return out.good();
}
