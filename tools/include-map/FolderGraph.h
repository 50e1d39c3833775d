#pragma once

#include "SourceTree.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The tree's files grouped by folder, and the arrows between the folders: an
// arrow from A to B says files of A include files of B, weighed by the number
// of such include lines. A folder is the first name of a file's path, or the
// first two names where the first folder has folders of its own (its own
// files then make a folder of that first name alone); files at the root make
// the folder ".".
class FolderGraph
{
public:
    // With firstLevelOnly, folders are never split.
    FolderGraph(const SourceTree& tree, bool firstLevelOnly);

    const std::vector<std::string>& Folders() const { return folders; }
    int FolderOf(int file) const { return folderOfFile[static_cast<size_t>(file)]; }
    // Arrows between different folders, keyed by (from, to), with their include counts.
    const std::map<std::pair<int, int>, int>& Arrows() const { return arrows; }
    int IndexOf(const std::string& folder) const;

private:
    std::vector<std::string> folders;
    std::vector<int> folderOfFile;
    std::map<std::pair<int, int>, int> arrows;
};
