#pragma once

#include "FolderGraph.h"
#include "SourceTree.h"

#include <string>
#include <utility>
#include <vector>

// The tree's includes between units: a header and the source file of the
// same name beside it make one unit, since what one includes, the other
// needs as well; a file without such a twin is a unit alone. Loops live at
// this level: a header rarely includes its includer, but the includer's
// source often needs what includes its header.
class UnitGraph
{
public:
    // With filesOnly, every file is a unit of its own.
    UnitGraph(const SourceTree& tree, const FolderGraph& folders, bool filesOnly);

    // The unit's path without the ending, or the file's path when it stands alone.
    const std::vector<std::string>& Names() const { return names; }
    int FolderOf(int unit) const { return folderOfUnit[static_cast<size_t>(unit)]; }
    // Each include line between two different units.
    const std::vector<std::pair<int, int>>& Includes() const { return includes; }
    std::vector<std::vector<int>> Successors() const;

private:
    std::vector<std::string> names;
    std::vector<int> folderOfUnit;
    std::vector<std::pair<int, int>> includes;
};
