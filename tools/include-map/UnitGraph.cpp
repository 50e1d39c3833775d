/*
 * Turns the file-to-file includes into includes between units, numbered in the order their first
 * file appears. One pass counts the headers and other files of each stem, the next gives each file
 * its unit, and only then are the includes translated, dropping those that stay inside a unit.
 */
#include "UnitGraph.h"

#include <algorithm>
#include <map>

namespace
{
bool IsHeader(const std::string& path)
{
    const std::string ending = path.substr(path.rfind('.') + 1);
    return ending == "h" || ending == "hpp" || ending == "hh";
}

std::string Stem(const std::string& path)
{
    return path.substr(0, path.rfind('.'));
}
} // namespace

UnitGraph::UnitGraph(const SourceTree& tree, const FolderGraph& folders, bool filesOnly)
{
    const std::vector<std::string>& files = tree.Files();
    std::map<std::string, int> headers;
    std::map<std::string, int> sources;
    for (size_t file = 0; file < files.size(); ++file)
        (IsHeader(files[file]) ? headers : sources)[Stem(files[file])] += 1;
    std::map<std::string, int> unitOfName;
    std::vector<int> unitOfFile;
    for (size_t file = 0; file < files.size(); ++file)
    {
        const std::string stem = Stem(files[file]);
        // Only one header and one other file make a pair. Anything not h, hpp or hh counts as a
        // source, so a.h with a.inl pairs, while a.h, a.inl and a.cpp make three units.
        const bool paired = !filesOnly && headers[stem] == 1 && sources[stem] == 1;
        const std::string name = paired ? stem : files[file];
        const auto [found, added] = unitOfName.emplace(name, static_cast<int>(names.size()));
        if (added)
        {
            names.push_back(name);
            folderOfUnit.push_back(folders.FolderOf(static_cast<int>(file)));
        }
        unitOfFile.push_back(found->second);
    }
    for (const SourceTree::Include& include : tree.Includes())
    {
        const int from = unitOfFile[static_cast<size_t>(include.from)];
        const int to = unitOfFile[static_cast<size_t>(include.to)];
        if (from != to)
            includes.emplace_back(from, to);
    }
}

std::vector<std::vector<int>> UnitGraph::Successors() const
{
    std::vector<std::vector<int>> next(names.size());
    for (const auto& [from, to] : includes)
        next[static_cast<size_t>(from)].push_back(to);
    // a.h and a.cpp may both include b.h, which puts b in a's list twice. The sort comes first,
    // since unique drops only equal neighbours.
    for (auto& targets : next)
    {
        std::sort(targets.begin(), targets.end());
        targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    }
    return next;
}
