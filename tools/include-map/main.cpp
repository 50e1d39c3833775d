// Draws the structure of a source tree from its quoted includes: folders,
// the arrows between them, floors, and the loops among its files.
#include "Floors.h"
#include "FolderGraph.h"
#include "LoopCuts.h"
#include "SourceTree.h"
#include "StrongComponents.h"
#include "UnitGraph.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// The defaults named here (app, 10 and 10) are set in Options, so a change to one needs the other.
const char* const Usage =
    "Usage: include-map [options] [folder]\n"
    "\n"
    "Reads the C++ files below the folder (default: app), resolves each\n"
    "#include \"...\" to a file of that tree (beside the including file, then\n"
    "in the include folders, the folder itself last) and prints:\n"
    "  - the folders: the first name under the folder, or the first two where\n"
    "    the first has folders of its own (edit/panels);\n"
    "  - the arrows between folders with their include counts;\n"
    "  - the floors, top first, and the arrows that point up or sideways on them;\n"
    "  - the loops among units (strongly connected components of more than one\n"
    "    unit) with their sizes and members; a unit is a header and the source\n"
    "    file of the same name beside it, or a file alone;\n"
    "  - for the biggest loop, the files and the includes that close it most.\n"
    "\n"
    "  -I DIR         look for includes in DIR too, before the folder itself\n"
    "                 (may be given more than once)\n"
    "  --skip PATH    leave out the files below PATH, relative to the folder\n"
    "                 (may be given more than once; e.g. --skip tests)\n"
    "  --flat         folders are the first names only, never split\n"
    "  --files        every file is a unit of its own (header loops only)\n"
    "  --floors FILE  the intended floors: one line a floor, the top floor\n"
    "                 first, folder names separated by spaces, # comments;\n"
    "                 without it the floors are worked out from the arrows\n"
    "  --members N    members listed for each loop (default 10, 0: all)\n"
    "  --cuts N       files and includes listed as closing the biggest loop\n"
    "                 (default 10)\n"
    "  --cut UNIT     also tell the largest loop left when nothing in the\n"
    "                 biggest loop includes UNIT (a unit's name as listed, such\n"
    "                 as shell/MainWindow; may be given more than once: all go)\n"
    "  --dot FILE     also write the folder graph as Graphviz dot\n"
    "  --help         show this text\n";

struct Options
{
    fs::path folder = "app";
    std::vector<fs::path> includeFolders;
    std::vector<std::string> skipped;
    std::vector<std::string> cutUnits;
    bool flat = false;
    bool filesOnly = false;
    std::optional<fs::path> floorsFile;
    std::optional<fs::path> dotFile;
    int members = 10;
    int cuts = 10;
};

// Takes a whole word as a count of 0 or more. std::stoi stops at the first character that does not
// belong to the number, so used is compared with the length: "12x" uses 2 of 3 characters and is
// refused, as is "-1". Words without a number, or with one too big for an int, throw and give
// false too.
bool ReadCount(const std::string& text, int& count)
{
    try
    {
        size_t used = 0;
        count = std::stoi(text, &used);
        return used == text.size() && count >= 0;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// Empty with a message on standard error when the words make no call.
std::optional<Options> ReadOptions(int argc, char** argv)
{
    Options options;
    bool folderGiven = false;
    for (int k = 1; k < argc; ++k)
    {
        const std::string word = argv[k];
        // Tested for the value options in one branch before any of them is read, so each ++k below
        // stays inside argv. The value is taken as it stands, even when it begins with a dash.
        const bool hasValue = k + 1 < argc;
        if (word == "--help" || word == "-h")
        {
            std::cout << Usage;
            // Ends the program here, since an empty result would make main return 2.
            std::exit(0);
        }
        if (word == "--flat")
            options.flat = true;
        else if (word == "--files")
            options.filesOnly = true;
        else if ((word == "-I" || word == "--skip" || word == "--cut" || word == "--floors" || word == "--dot" || word == "--members"
                  || word == "--cuts")
                 && !hasValue)
        {
            std::cerr << "include-map: " << word << " needs a value\n";
            return std::nullopt;
        }
        else if (word == "-I")
            options.includeFolders.emplace_back(argv[++k]);
        else if (word == "--skip")
            options.skipped.push_back(fs::path(argv[++k]).lexically_normal().generic_string());
        else if (word == "--cut")
            options.cutUnits.emplace_back(argv[++k]);
        else if (word == "--floors")
            options.floorsFile = argv[++k];
        else if (word == "--dot")
            options.dotFile = argv[++k];
        else if (word == "--members" || word == "--cuts")
        {
            if (!ReadCount(argv[++k], word == "--members" ? options.members : options.cuts))
            {
                std::cerr << "include-map: " << word << " takes a whole number, not " << argv[k] << "\n";
                return std::nullopt;
            }
        }
        else if (!word.empty() && word[0] == '-')
        {
            std::cerr << "include-map: unknown option " << word << "\n" << Usage;
            return std::nullopt;
        }
        else if (folderGiven)
        {
            std::cerr << "include-map: one folder only\n";
            return std::nullopt;
        }
        else
        {
            options.folder = word;
            folderGiven = true;
        }
    }
    // IsSkipped expects a '/' right after the name, so an ending slash would match nothing:
    // "./tests/" was normalised to "tests/" and becomes "tests" here.
    for (std::string& skipped : options.skipped)
        while (!skipped.empty() && skipped.back() == '/')
            skipped.pop_back();
    // Added after the loop, when the folder is known wherever it stood among the words, and last,
    // so the -I folders are searched first.
    options.includeFolders.push_back(options.folder);
    return options;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

void PrintFolders(const SourceTree& tree, const FolderGraph& graph)
{
    std::vector<int> files(graph.Folders().size(), 0);
    for (size_t file = 0; file < tree.Files().size(); ++file)
        ++files[static_cast<size_t>(graph.FolderOf(static_cast<int>(file)))];
    std::cout << "folders: " << graph.Folders().size() << "\n";
    // setw holds for one item only, while left and right stay set, so each line sets the side
    // again for both columns. A name longer than 24 characters is not cut but pushes the count to
    // the right.
    for (size_t folder = 0; folder < graph.Folders().size(); ++folder)
        std::cout << "  " << std::left << std::setw(24) << graph.Folders()[folder] << std::right << std::setw(5)
                  << files[folder] << " files\n";
}

// Lists the floors from the highest number down. Folders without a floor are left out, because a
// floor number is asked for only after Placed. The intended flag changes the headline only.
void PrintFloors(const FolderGraph& graph, const Floors& floors, bool intended)
{
    std::cout << "floors: " << floors.Count() << (intended ? " (intended" : " (worked out") << ", top first)\n";
    std::map<int, std::vector<std::string>, std::greater<>> byFloor;
    for (size_t folder = 0; folder < graph.Folders().size(); ++folder)
        if (floors.Placed(static_cast<int>(folder)))
            byFloor[floors.Of(static_cast<int>(folder))].push_back(graph.Folders()[folder]);
    for (const auto& [floor, names] : byFloor)
        std::cout << "  " << floor << ": " << Joined(names) << "\n";
}

// Passes over the arrows twice, since the headline needs the totals of upward and sideways arrows
// before the first arrow is printed.
void PrintArrows(const FolderGraph& graph, const Floors& floors)
{
    // Copied so the arrows can be sorted by count, largest first; the stable sort keeps arrows
    // with equal counts in the graph's order.
    std::vector<std::pair<std::pair<int, int>, int>> arrows(graph.Arrows().begin(), graph.Arrows().end());
    std::stable_sort(arrows.begin(), arrows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    int up = 0;
    int sideways = 0;
    for (const auto& [arrow, count] : arrows)
    {
        up += floors.PointsUp(arrow.first, arrow.second) ? 1 : 0;
        sideways += floors.PointsSideways(arrow.first, arrow.second) ? 1 : 0;
    }
    std::cout << "arrows: " << arrows.size() << " (" << up << " pointing up, " << sideways << " sideways)\n";
    for (const auto& [arrow, count] : arrows)
    {
        const char* direction = floors.PointsUp(arrow.first, arrow.second)         ? "  up"
                                : floors.PointsSideways(arrow.first, arrow.second) ? "  sideways"
                                                                                   : "";
        std::cout << "  " << std::left << std::setw(24) << graph.Folders()[static_cast<size_t>(arrow.first)] << " -> "
                  << std::setw(24) << graph.Folders()[static_cast<size_t>(arrow.second)] << std::right << std::setw(5)
                  << count << direction << "\n";
    }
}

// Finds the groups of units that reach one another through includes and puts the biggest first;
// main relies on that order when it takes the front as the biggest loop.
std::vector<std::vector<int>> Loops(const UnitGraph& units)
{
    std::vector<std::vector<int>> loops;
    // Members() returns lists of its own, so they outlive the temporary StrongComponents and can
    // be moved from. UnitGraph drops a unit's includes of itself, so a component of one unit is no
    // loop.
    for (auto& members : StrongComponents(units.Successors()).Members())
        if (members.size() > 1)
            loops.push_back(std::move(members));
    std::stable_sort(loops.begin(), loops.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return loops;
}

// Prints for each loop its size, its units counted by folder, and names up to the limit in shown,
// where 0 means no limit.
void PrintLoops(const UnitGraph& units, const FolderGraph& graph, const std::vector<std::vector<int>>& loops,
                int shown)
{
    size_t inLoops = 0;
    for (const auto& loop : loops)
        inLoops += loop.size();
    std::cout << "loops: " << loops.size() << " (" << inLoops << " units in loops)\n";
    for (size_t k = 0; k < loops.size(); ++k)
    {
        const auto& loop = loops[k];
        std::map<std::string, int> byFolder;
        for (const int unit : loop)
            ++byFolder[graph.Folders()[static_cast<size_t>(units.FolderOf(unit))]];
        // The map orders by name; this copy is sorted by count, and the stable sort leaves folders
        // with equal counts in name order.
        std::vector<std::pair<std::string, int>> folders(byFolder.begin(), byFolder.end());
        std::stable_sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::string> counts;
        for (const auto& [folder, count] : folders)
            counts.push_back(folder + " " + std::to_string(count));
        std::cout << "  loop " << k + 1 << ": " << loop.size() << " units; by folder: " << Joined(counts) << "\n";
        // A loop of 25 units with shown at 10 lists 10 and then (+15 more); with shown at 0 it
        // lists all 25 and that last line is left out.
        const size_t listed = shown == 0 ? loop.size() : std::min(loop.size(), static_cast<size_t>(shown));
        for (size_t m = 0; m < listed; ++m)
            std::cout << "    " << units.Names()[static_cast<size_t>(loop[m])] << "\n";
        if (listed < loop.size())
            std::cout << "    (+" << loop.size() - listed << " more)\n";
    }
}

// Prints the hubs, then the single includes, then the answer for the units named with --cut. The
// limit in shown holds for the first two lists, and 0 lists none of them, unlike the member count,
// where 0 means all.
void PrintCuts(const UnitGraph& units, const LoopCuts& cuts, size_t biggest, int shown,
               const std::vector<std::string>& cutNames)
{
    const auto name = [&](int unit) { return units.Names()[static_cast<size_t>(unit)]; };
    // A largest component of 1 means that no two units reach each other any more, so it reads as
    // no loop rather than as a size.
    const auto left = [](int largest) { return largest > 1 ? std::to_string(largest) : std::string("no loop"); };
    std::cout << "closing the biggest loop (" << biggest << " units):\n"
              << "  units it includes, by the largest loop left without the includes of them from inside it:\n";
    const size_t hubs = std::min(cuts.Hubs().size(), static_cast<size_t>(shown));
    for (size_t k = 0; k < hubs; ++k)
    {
        const LoopCuts::Hub& hub = cuts.Hubs()[k];
        std::cout << "    " << name(hub.unit) << ": from " << hub.includerFolders << " folders, " << hub.includers
                  << " units; leaves " << left(hub.largestLeft) << "\n";
    }
    std::cout << "  single includes, by the largest loop left without them:\n";
    const size_t edges = std::min(cuts.Cuts().size(), static_cast<size_t>(shown));
    for (size_t k = 0; k < edges; ++k)
    {
        const LoopCuts::Cut& cut = cuts.Cuts()[k];
        std::cout << "    " << name(cut.from) << " -> " << name(cut.to) << ": leaves " << left(cut.largestLeft) << "\n";
    }
    if (cutNames.empty())
        return;
    std::vector<int> cutUnits;
    for (const std::string& cutName : cutNames)
    {
        // The name must equal the listed one: a paired unit has no ending, a file alone keeps it,
        // and with --files every name keeps it. An unknown name gets a message and the others
        // still count.
        const auto found = std::find(units.Names().begin(), units.Names().end(), cutName);
        if (found == units.Names().end())
            std::cerr << "include-map: --cut: no unit " << cutName << "\n";
        else
            cutUnits.push_back(static_cast<int>(found - units.Names().begin()));
    }
    std::cout << "  without the includes of " << Joined(cutNames) << " from inside it: leaves "
              << left(cuts.LargestWithoutIncludesOf(cutUnits)) << "\n";
}

// Draws the folders floor by floor, then the arrows labelled with their include counts. A folder
// without a floor is not listed by itself and shows only if an arrow names it.
bool WriteDot(const fs::path& path, const FolderGraph& graph, const Floors& floors)
{
    // If the file cannot be opened, the stream stays failed, the writes below do nothing and the
    // last test tells the caller.
    std::ofstream out(path);
    out << "digraph includes {\n  rankdir=TB;\n  node [shape=box];\n";
    std::map<int, std::vector<size_t>> byFloor;
    for (size_t folder = 0; folder < graph.Folders().size(); ++folder)
        if (floors.Placed(static_cast<int>(folder)))
            byFloor[floors.Of(static_cast<int>(folder))].push_back(folder);
    for (const auto& [floor, folders] : byFloor)
    {
        // Ties the folders of a floor to one row. Which row comes higher is left to the arrows, as
        // no order between floors is written.
        out << "  { rank=same;";
        for (const size_t folder : folders)
            out << " \"" << graph.Folders()[folder] << "\";";
        out << " }\n";
    }
    for (const auto& [arrow, count] : graph.Arrows())
    {
        out << "  \"" << graph.Folders()[static_cast<size_t>(arrow.first)] << "\" -> \""
            << graph.Folders()[static_cast<size_t>(arrow.second)] << "\" [label=" << count;
        // An arrow pointing up is kept out of Graphviz's ranking; otherwise it would pull its
        // target below its source and work against the other arrows.
        if (floors.PointsUp(arrow.first, arrow.second))
            out << ", color=red, constraint=false";
        out << "];\n";
    }
    out << "}\n";
    return static_cast<bool>(out);
}

} // namespace

// Returns 2 when the words cannot be used and 1 when a folder or file cannot be. Each stage needs
// the one before: the tree gives the folder graph, the graph gives the floors, and tree and graph
// together give the units whose loops are printed.
int main(int argc, char** argv)
{
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options)
        return 2;
    std::error_code error;
    if (!fs::is_directory(options->folder, error))
    {
        std::cerr << "include-map: no folder " << options->folder.string() << "\n";
        return 1;
    }
    const SourceTree tree(options->folder, options->includeFolders, options->skipped);
    const FolderGraph graph(tree, options->flat);
    // Starts empty because the two ways to get floors lie in separate branches; both fill it, so
    // the uses below may dereference it.
    std::optional<Floors> floors;
    if (options->floorsFile)
    {
        std::ifstream in(*options->floorsFile);
        if (!in)
        {
            std::cerr << "include-map: cannot read " << options->floorsFile->string() << "\n";
            return 1;
        }
        std::vector<std::string> problems;
        // Problems found in the floors file are only reported; the run goes on with the floors
        // returned.
        floors = Floors::Intended(in, graph.Folders(), problems);
        for (const std::string& problem : problems)
            std::cerr << "include-map: floors: " << problem << "\n";
    }
    else
        floors = Floors::Computed(static_cast<int>(graph.Folders().size()), graph.Arrows());

    std::cout << "include-map: " << options->folder.generic_string() << ": " << tree.Files().size() << " files, "
              << tree.Includes().size() << " includes inside the tree\n";
    PrintFolders(tree, graph);
    PrintFloors(graph, *floors, options->floorsFile.has_value());
    PrintArrows(graph, *floors);
    const UnitGraph units(tree, graph, options->filesOnly);
    const std::vector<std::vector<int>> loops = Loops(units);
    PrintLoops(units, graph, loops, options->members);
    // front() needs a loop to exist, so without one nothing is printed and the --cut names are not
    // looked at. The LoopCuts temporary lives until PrintCuts returns.
    if (!loops.empty())
        PrintCuts(units, LoopCuts(units, loops.front()), loops.front().size(), options->cuts,
                  options->cutUnits);
    // Comes last, so the report is already printed when the dot file cannot be written.
    if (options->dotFile && !WriteDot(*options->dotFile, graph, *floors))
    {
        std::cerr << "include-map: cannot write " << options->dotFile->string() << "\n";
        return 1;
    }
    return 0;
}
