// Planet and library file headers, raw or zlib-compressed, as the library
// browser reads them from every file of a folder. Whatever the bytes, the
// read ends, and a refused header leaves every field at its default.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <wx/image.h>

#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/VornInputStreammingZip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int code : {PlanetLibraryType, 5, 14, 15})
    {
        std::istringstream file(bytes, std::ios::binary);
        VornInputStreammingZip in(file);
        LibraryInputHandler handler("", LibraryTypeTag(code));
        if (handler.ReadHeader(in))
        {
            if (const wxImage* preview = handler.GetPreview())
                if (!preview->IsOk() || preview->GetWidth() > LibraryInputHandler::MaxPreviewSide)
                    std::abort();
        }
        else if (handler.GetTypeTag() != BadLibraryTypeTag || handler.GetPreview() != nullptr ||
                 !handler.GetExtraData().empty() || handler.GetFailure().empty())
            std::abort();
    }
    return 0;
}
