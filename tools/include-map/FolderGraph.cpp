/*
 * Reduces the includes between files to weighted arrows between folders. The constructor first
 * finds which top folders split, then names a folder for each file, sorts the distinct names and
 * only then turns names into indexes, which the arrows use as keys.
 */
#include "FolderGraph.h"

#include <algorithm>
#include <set>

namespace
{
// "a/b/c.h" gives a, b and c.h; a file at the root gives one name.
std::vector<std::string> Names(const std::string& path)
{
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start))
    {
        names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    names.push_back(path.substr(start));
    return names;
}
} // namespace

FolderGraph::FolderGraph(const SourceTree& tree, bool firstLevelOnly)
{
    // One deep file splits its top folder for all files, so this needs a pass of its own.
    std::set<std::string> split;
    for (const std::string& file : tree.Files())
    {
        const std::vector<std::string> names = Names(file);
        if (names.size() > 2 && !firstLevelOnly)
            split.insert(names[0]);
    }
    std::vector<std::string> folderOfName;
    for (const std::string& file : tree.Files())
    {
        const std::vector<std::string> names = Names(file);
        std::string folder = ".";
        if (names.size() > 2 && split.count(names[0]) != 0)
            folder = names[0] + "/" + names[1];
        else if (names.size() > 1)
            folder = names[0];
        folderOfName.push_back(folder);
    }
    folders = folderOfName;
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const std::string& folder : folderOfName)
        folderOfFile.push_back(IndexOf(folder));
    for (const SourceTree::Include& include : tree.Includes())
    {
        const int from = FolderOf(include.from);
        const int to = FolderOf(include.to);
        if (from != to)
            ++arrows[{from, to}];
    }
}

// The binary search needs folders sorted; an unknown name gives -1.
int FolderGraph::IndexOf(const std::string& folder) const
{
    const auto found = std::lower_bound(folders.begin(), folders.end(), folder);
    if (found == folders.end() || *found != folder)
        return -1;
    return static_cast<int>(found - folders.begin());
}
