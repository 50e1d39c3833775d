#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The C++ files below a folder and the quoted includes among them. An include
// is looked for beside the including file first, then in each include folder
// in turn, as the compiler does; one that reaches no file of the tree (a
// library header, a system header) is left out.
class SourceTree
{
public:
    struct Include
    {
        int from = 0;
        int to = 0;
    };

    // Folders under the root whose path starts with a skipped name are not read.
    SourceTree(const std::filesystem::path& root, const std::vector<std::filesystem::path>& includeFolders,
               const std::vector<std::string>& skipped);

    // Paths relative to the root, with '/' between names, in sorted order.
    const std::vector<std::string>& Files() const { return files; }
    // One entry per include line that reached a file of the tree.
    const std::vector<Include>& Includes() const { return includes; }

private:
    void Collect(const std::vector<std::string>& skipped);
    void Resolve(const std::vector<std::filesystem::path>& includeFolders);
    int IndexOf(const std::filesystem::path& candidate) const;

    std::filesystem::path root;
    std::vector<std::string> files;
    std::vector<Include> includes;
};
