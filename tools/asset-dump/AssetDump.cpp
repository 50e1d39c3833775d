// Shows which asset a program's resources answer for a name, and from where.
#include "VornUI/ArchiveAssetLoader.h"
#include "VornUI/Asset.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"

#include <iostream>
#include <string>
#include <vector>

namespace
{

const char* const Usage =
    "Usage: asset-dump [options] <program-folder> <asset-name>...\n"
    "\n"
    "Loads the assets of a program folder the way the program does (the\n"
    "numbered archives <prefix>_<n>.pkr of the folder in ascending number, then\n"
    "the loose files of its resources/ tree) and prints, for every name, the\n"
    "source and keys of the asset that wins, followed by every asset of that\n"
    "name the platform and language could choose from.\n"
    "\n"
    "  --platform NAME         platform served (default Windows)\n"
    "  --language MAJOR MINOR  language served (default English American)\n"
    "  --prefix PREFIX         archive name prefix (default AV020)\n"
    "  --help                  show this text\n"
    "\n"
    "Exit status: 0 when every name was found, 1 otherwise, 2 on bad usage.\n";

// The keys are quoted so that an empty one still shows, as "".
std::string Describe(const Asset& asset)
{
    return asset.GetSource() + "  (platform \"" + asset.GetPlatform() + "\", major \"" +
           asset.GetLanguageMajor() + "\", minor \"" + asset.GetLanguageMinor() + "\")";
}

} // namespace

// Parses the options, loads the archives and loose files into one AssetManager, then reports on
// each name in the order given. Options and operands may be mixed; the first operand is the folder
// and the rest are names.
int main(int argc, char** argv)
{
    std::string platform = "Windows";
    std::string major = "English";
    std::string minor = "American";
    std::string prefix = "AV020";
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h")
        {
            std::cout << Usage;
            return 0;
        }
        // An option counts only when all its values follow. With "--language French" at the end of
        // the line the test fails, and the argument falls through to the error branch below with
        // exit status 2. A lone "-" is an operand.
        if (argument == "--platform" && i + 1 < argc)
            platform = argv[++i];
        else if (argument == "--language" && i + 2 < argc)
        {
            major = argv[++i];
            minor = argv[++i];
        }
        else if (argument == "--prefix" && i + 1 < argc)
            prefix = argv[++i];
        else if (argument.size() > 1 && argument[0] == '-')
        {
            std::cerr << "asset-dump: unknown or incomplete option " << argument << "\n" << Usage;
            return 2;
        }
        else
            operands.push_back(argument);
    }
    // A folder and at least one name are required.
    if (operands.size() < 2)
    {
        std::cerr << Usage;
        return 2;
    }

    std::string folder = operands[0];
    // The loose files' path is made by appending to the folder, so "game" must become "game/" to
    // give "game/resources/".
    if (folder.back() != '/')
        folder += '/';
    AssetManager manager;
    manager.SetLanguage(major.c_str(), minor.c_str());
    manager.SetPlatform(platform.c_str());
    for (auto& loader : ArchiveAssetLoader::GetArchiveAssetLoaders(folder, prefix))
    {
        // Printed first, because the next line hands the loader over to the manager.
        std::cout << "archive: " << loader->GetPath() << "\n";
        manager.SetAssetLoader(std::move(loader));
    }
    // Added after the archives, to keep the loading order that the usage text promises.
    auto files = std::make_unique<FileAssetLoader>();
    files->Init(folder + "resources/");
    manager.SetAssetLoader(std::move(files));
    // A failed load is only reported; the names are still looked up, and the exit status depends
    // on them alone.
    if (!manager.LoadAssets())
        std::cerr << "asset-dump: not every archive could be read; the other archives and the loose files were still loaded\n";

    bool allFound = true;
    for (std::size_t i = 1; i < operands.size(); ++i)
    {
        const char* name = operands[i].c_str();
        Asset* best = nullptr;
        // best is dereferenced only after a successful lookup, as it starts out null.
        if (!manager.GetAsset(name, best))
        {
            std::cout << operands[i] << ": not found\n";
            allFound = false;
        }
        else
            std::cout << operands[i] << ": " << Describe(*best) << "\n";
        std::vector<Asset*> candidates;
        // Asked for even when the lookup failed, so the output shows any candidates beside "not
        // found".
        manager.GetAllAssets(name, candidates);
        for (const Asset* candidate : candidates)
            std::cout << "  candidate: " << Describe(*candidate) << "\n";
    }
    // One missing name is enough for status 1, but the loop still reports on all the others.
    return allFound ? 0 : 1;
}
