#include "files/LibraryHeaderFormat.h"

#include <wx/image.h>

#include "VornUtil/VornOutputStream.h"

bool WriteLibraryHeader(VornOutputStream& out, const std::string& typeTag, const std::string& description,
                        const std::string& extraData, const wxImage* preview)
{
    out << LibraryHeaderFormat::Start << typeTag << description;
    if (!extraData.empty())
        out << LibraryHeaderFormat::ExtraData << extraData;
    if (preview != nullptr && preview->IsOk())
    {
        const int width = preview->GetWidth();
        const int height = preview->GetHeight();
        out << LibraryHeaderFormat::Preview << width << height;
        out.write(reinterpret_cast<const char*>(preview->GetData()), static_cast<unsigned>(width * height * 3));
    }
    out << LibraryHeaderFormat::End;
    return out.good();
}
