/*
 * Builds a planet file in memory and checks one on disk. Saving takes two steps: the parts are
 * gathered as separate strings, then joined and compressed. Checking goes through the file in the
 * same order, from header to body to application data, and stops at the first problem.
 */
#include "shell/PlanetFileContent.h"

#include <sstream>

#include "VornCore/Core.h"
#include "VornUtil/VornOutputStream.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"
#include "shell/ApplicationData.h"

namespace
{
// Runs write on a binary string stream and counts it as done only if the stream is still good as
// well. The bytes are stored even on failure, so the result must be tested before they are used.
template <class Write>
bool Written(std::string& bytes, Write write)
{
    std::ostringstream s(std::ios::binary);
    VornOutputStream out(s);
    const bool ok = write(out) && out.good();
    bytes = s.str();
    return ok;
}
} // namespace

bool CurrentPlanetParts(Core& core, const ApplicationData& data, const std::string& description,
                        const wxImage* preview, PlanetFileParts& parts, std::string& error)
{
    Written(parts.header, [&](VornOutputStream& out) {
        return WriteLibraryHeader(out, LibraryTypeTag(PlanetLibraryType), description, "", preview);
    });
    if (!Written(parts.body, [&](VornOutputStream& out) { return core.SaveTheFile(out) != 0; }))
    {
        // FileError carries no full stop, so one is added here; the fixed sentence covers a core
        // that gives no reason.
        error = core.FileError().empty() ? "The planet could not be put into a file." : core.FileError() + ".";
        return false;
    }
    if (!Written(parts.appData, [&data](VornOutputStream& out) { return data.WriteAppData(out); }))
    {
        error = "The planet's application data could not be put into a file.";
        return false;
    }
    return true;
}

std::string PlanetFileBytes(const PlanetFileParts& parts)
{
    // The order is part of the format, because the reader goes through the stream from front to
    // back.
    return ZlibCompress(parts.header + parts.body + parts.appData);
}

std::string PlanetFileProblem(Core& core, const std::string& path)
{
    LibraryInputHandler handler(path, LibraryTypeTag(PlanetLibraryType));
    VornInputStream* body = handler.HoldsRequestedKind() ? handler.OpenStream() : nullptr;
    if (body == nullptr)
        return "It is not a planet file" +
               (handler.GetFailure().empty() ? std::string(".") : ": " + handler.GetFailure() + ".");
    // Both checks read the same stream, so the body must be consumed before the application data
    // can be checked.
    if (core.CheckTheFile(*body) == 0)
        return "Its planet cannot be read: " + core.FileError() + ".";
    if (const std::string problem = ApplicationData::Check(*body); !problem.empty())
        return "Its application data cannot be read: " + problem + ".";
    return std::string();
}
