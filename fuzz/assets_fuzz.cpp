// Fuzzes the asset archive reader and the colour, font and message table
// loaders. The first byte picks the reader; the rest is its input.
#include "SilentUIServices.h"
#include "VornUI/ArchiveAsset.h"
#include "VornUI/ArchiveAssetLoader.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/ColorA.h"

#include <wx/colour.h>
#include <wx/debug.h>
#include <wx/font.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Reads the bytes as an archive, then uses the archive's own index to look up and read what it
// holds. A refused archive ends the run early.
void FuzzArchive(const std::string& bytes)
{
    AssetManager manager;
    manager.SetPlatform("Windows");
    manager.SetLanguage("English", "American");
    // The manager takes ownership, so the plain pointer is kept for the calls below and is good
    // only while the manager lives. The bytes come from the stream given to ReadArchive.
    auto owned = std::make_unique<ArchiveAssetLoader>("fuzz.pkr");
    ArchiveAssetLoader* loader = owned.get();
    manager.SetAssetLoader(std::move(owned));
    std::istringstream in(bytes);
    if (!loader->ReadArchive(in))
        return;
    loader->LoadResources(manager);
    // Read every asset the index names, as text and as bytes.
    std::istringstream lines(loader->GetIndexText());
    std::string name;
    std::string line;
    while (std::getline(lines, line))
    {
        // The first word of a line is taken as the asset's name, so "a.txt 0 12" asks for a.txt.
        // Blank lines hold no word and are passed over.
        std::istringstream words(line);
        if (!(words >> name))
            continue;
        std::vector<Asset*> assets;
        manager.GetAllAssets(name.c_str(), assets);
        std::string text;
        manager.LoadText(name.c_str(), text);
        for (Asset* asset : assets)
        {
            const unsigned char* data = asset->GetDataPtr();
            // Adding up the bytes touches each one up to GetSize, so a size larger than the data
            // behind it becomes a read the sanitizer can report. An asset of size 0 is never
            // dereferenced.
            unsigned sum = 0;
            for (int i = 0; i < asset->GetSize(); ++i)
                sum += data[i];
            (void)sum;
        }
    }
}

// Wraps the input as the asset the three table loaders ask for by the same name. It is handed a
// pointer into bytes, and in each caller that string outlives the manager.
std::unique_ptr<Asset> TableAsset(const std::string& bytes)
{
    auto asset = std::make_unique<ArchiveAsset>(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()));
    asset->SetName("table.txt");
    return asset;
}

// The names come from the table just loaded, so every lookup is for an entry the input defined.
// Both forms of GetColour are tried on each.
void FuzzColours(const std::string& bytes)
{
    AssetManager manager;
    manager.SetAsset(TableAsset(bytes));
    manager.LoadColourData("table.txt");
    std::vector<std::string> names;
    manager.GetColourNameList(names);
    for (const std::string& name : names)
    {
        wxColour colour;
        manager.GetColour(name, colour);
        ColorA channels;
        manager.GetColour(name, channels);
    }
}

// Works as FuzzColours does, asking for a wxFont for each name the table lists.
void FuzzFonts(const std::string& bytes)
{
    AssetManager manager;
    manager.SetAsset(TableAsset(bytes));
    manager.LoadFontData("table.txt");
    std::vector<std::string> names;
    manager.GetFontNameList(names);
    for (const std::string& name : names)
    {
        wxFont font;
        manager.GetFont(name, font);
    }
}

void FuzzMessages(const std::string& bytes)
{
    AssetManager manager;
    manager.SetAsset(TableAsset(bytes));
    manager.LoadMessages("table.txt");
    // Asked for whether or not the table defines it, so inputs can reach both the found and the
    // missing case.
    manager.GetMessage(std::string("FINISH"));
}

// Without a GUI the toolkit's own assertion handler needs a display; a
// failed assertion is a finding.
void AbortOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message)
{
    // The text goes out before the abort, since nothing runs after it. The converted strings are
    // temporaries that last until the end of this statement.
    std::fprintf(stderr, "wx assertion %s:%d in %s: %s %s\n", static_cast<const char*>(file.utf8_str()),
                 line, static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
    std::abort();
}

} // namespace

// The first font made loads the system's font configuration, which stays
// allocated until exit; leaks in our own code still count.
extern "C" const char* __lsan_default_suppressions()
{
    // The leak checker matches each pattern against the frames of an allocation's stack, so it
    // covers whatever was allocated through these libraries.
    return "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n";
}

// Runs once, before the first input. The services are static because the global pointer to them is
// used for the rest of the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxSetAssertHandler(AbortOnAssert);
    static SilentUIServices services;
    SetGlobalUIServices(&services);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The selector byte must exist; an input of that byte alone still runs its reader, on an empty
    // string.
    if (size < 1)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder spreads all byte values over the four readers: 65 % 4 = 1, for instance, picks
    // the colours.
    switch (data[0] % 4)
    {
    case 0:
        FuzzArchive(input);
        break;
    case 1:
        FuzzColours(input);
        break;
    case 2:
        FuzzFonts(input);
        break;
    default:
        FuzzMessages(input);
        break;
    }
    return 0;
}
