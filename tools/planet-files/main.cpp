// Writes planet and library files from the default world: the program's
// default planet, sample library items of every type, and a corpus of
// damaged planet files.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>

#include <wx/filefn.h>

#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/POcean.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/ReplacingFile.h"
#include "VornUtil/VornOutputStream.h"
#include "files/LibraryHeaderFormat.h"
#include "files/LibraryHome.h"
#include "files/LibraryTypes.h"
#include "files/ZlibCompress.h"
#include "shell/ApplicationData.h"
#include "shell/DamagedPlanetFiles.h"
#include "shell/PlanetFileContent.h"

namespace
{
const char* const usage =
    "Usage: planet-files default-planet FILE\n"
    "       planet-files library-samples HOME\n"
    "       planet-files damaged FOLDER\n"
    "\n"
    "default-planet   writes the default world as a planet file (the program\n"
    "                 reads vorndata/default.pkx at start-up)\n"
    "library-samples  writes one sample library item of every library type\n"
    "                 code 1 to 17 into its folder under HOME/Libraries/\n"
    "                 (the folders are made as needed)\n"
    "damaged          writes planet files damaged on purpose: cut short in\n"
    "                 every section, wrong tags and magics, huge counts\n"
    "  --help         this text\n";

// The description every file made here carries.
const std::string kDescription = "default";

bool Write(const std::string& path, const std::string& bytes)
{
    std::string error;
    if (WriteFileReplacing(path, bytes, error) == FileWriteStatus::Written)
        return true;
    std::fprintf(stderr, "planet-files: %s\n", error.c_str());
    return false;
}

bool DefaultPlanetParts(PlanetFileParts& parts, const std::string& tag, const std::string& description = kDescription)
{
    std::string error;
    const ApplicationData none;
    if (!CurrentPlanetParts(*globalCore, none, description, nullptr, parts, error))
    {
        std::fprintf(stderr, "planet-files: %s\n", error.c_str());
        return false;
    }
    std::ostringstream header(std::ios::binary);
    VornOutputStream out(header);
    WriteLibraryHeader(out, tag, description, "", nullptr);
    parts.header = header.str();
    return true;
}

// The first of the plug-in ids the core can make: the kind's own first, then
// the nearest kind the core has while it lacks that one.
Plugged* CreateFirst(std::initializer_list<unsigned> ids)
{
    for (unsigned id : ids)
        if (Plugged* object = globalCore->Create(id))
            return object;
    return nullptr;
}

Plugged* SampleObject(int code)
{
    switch (code)
    {
    case 1:
    case 3:
    case 4: return CreateFirst({0x18, 0x60002});
    case 2:
    case 5: return CreateFirst({0x40006, 0x40002});
    case 6: return CreateFirst({0x20014, 0x20015});
    case 8: return CreateFirst({0x20015});
    case 9: return CreateFirst({0x20001, 0x20009, 0x20003});
    case 11: return CreateFirst({0x20022, 0x20014, 0x20015});
    case 7: return CreateFirst({0x20031, 0x5000f});
    case 10: return CreateFirst({0x20030, 0x5000f});
    case 12: return CreateFirst({0x20032, 0x5000f});
    case 13: return CreateFirst({0x20017});
    default: return CreateFirst({0x5000f});
    }
}

// The body of a sample item of a code: a library item of the core, or the
// curve and gradient records.
bool SampleBody(int code, std::string& body)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    bool ok;
    if (code == 14)
        ok = CurveHolder(1, "Sample Curve").Save(out) != 0;
    else if (code == 15)
        ok = Gradient::SaveToStream(out, Gradient());
    else
    {
        // Made for the item only, so the world stays the default one; a world
        // holds one ocean, so its own stands in for a new one.
        constexpr int OceanCode = 13;
        Plugged* ocean = code == OceanCode ? globalCore->OceanObject() : nullptr;
        Plugged* object = ocean != nullptr ? ocean : SampleObject(code);
        ok = object != nullptr && globalCore->SaveToLibrary(object, out) != 0;
        if (object != nullptr && object != ocean)
            globalCore->Delete(object);
    }
    body = bytes.str();
    return ok && out.good();
}

int DefaultPlanet(const std::string& path)
{
    PlanetFileParts parts;
    return DefaultPlanetParts(parts, LibraryTypeTag(PlanetLibraryType)) && Write(path, PlanetFileBytes(parts)) ? 0
                                                                                                               : 1;
}

int LibrarySamples(std::string home)
{
    EnsureEndingSlash(home);
    SetLibraryHomePreferenceSource([home] { return LibraryHomePreference{true, home}; });
    if (!VornDirExist(home) && !wxMkdir(wxString::FromUTF8(home), 0777))
    {
        std::fprintf(stderr, "planet-files: cannot make %s\n", home.c_str());
        return 1;
    }
    CreateLibraryFolders();
    for (int code = FirstLibraryType; code <= LastLibraryType; ++code)
    {
        const std::string name = "Sample " + LibraryDisplayName(code);
        std::string bytes;
        if (code == PlanetLibraryType || code == TransportLibraryType)
        {
            PlanetFileParts parts;
            if (!DefaultPlanetParts(parts, LibraryTypeTag(code), name))
                return 1;
            bytes = PlanetFileBytes(parts);
        }
        else
        {
            std::string body;
            if (!SampleBody(code, body))
            {
                std::fprintf(stderr, "planet-files: no sample of library type %d\n", code);
                return 1;
            }
            std::ostringstream header(std::ios::binary);
            VornOutputStream out(header);
            WriteLibraryHeader(out, LibraryTypeTag(code), name, "", nullptr);
            bytes = ZlibCompress(header.str() + body);
        }
        const char* extension = code == PlanetLibraryType ? ".pkx" : code == TransportLibraryType ? ".pkq" : ".pkz";
        if (!Write(LibraryFolderPath(code) + name + extension, bytes))
            return 1;
    }
    return 0;
}

int Damaged(std::string folder)
{
    EnsureEndingSlash(folder);
    if (!VornDirExist(folder) && !wxMkdir(wxString::FromUTF8(folder), 0777))
    {
        std::fprintf(stderr, "planet-files: cannot make %s\n", folder.c_str());
        return 1;
    }
    PlanetFileParts parts;
    if (!DefaultPlanetParts(parts, LibraryTypeTag(PlanetLibraryType)))
        return 1;
    for (const DamagedPlanetFile& file : MakeDamagedPlanetFiles(parts))
        if (!Write(folder + file.name + ".pkx", file.bytes))
            return 1;
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
    {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 3)
    {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    const std::string target = argv[2];
    if (command != "default-planet" && command != "library-samples" && command != "damaged")
    {
        std::fputs(usage, stderr);
        return 2;
    }
    Core* core = VornInitialize();
    core->Initialize(nullptr);
    const int result = command == "default-planet"    ? DefaultPlanet(target)
                       : command == "library-samples" ? LibrarySamples(target)
                                                      : Damaged(target);
    VornUninitialize(core);
    return result;
}
