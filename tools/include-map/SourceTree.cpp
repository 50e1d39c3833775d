/*
 * Builds a list of the C++ files below a root and the pairs of them joined by a quoted include.
 * The constructor first collects the paths, relative to the root and sorted, then reads each
 * listed file line by line and looks its includes up on disk. An include becomes a pair of indexes
 * into the sorted list, so the list must be complete and sorted before the first lookup and must
 * not change afterwards. Root and include folders are made canonical, which lets a found path be
 * compared with the list by its text alone.
 */
#include "SourceTree.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace
{
bool IsSource(const fs::path& path)
{
    static const std::vector<std::string> endings = {".h", ".hpp", ".hh", ".inl", ".cpp", ".cc", ".cxx"};
    return std::find(endings.begin(), endings.end(), path.extension().string()) != endings.end();
}

bool IsSkipped(const std::string& relative, const std::vector<std::string>& skipped)
{
    // A name matches whole path parts: "tests" skips "tests/a.cpp" but not "tests2/a.cpp".
    return std::any_of(skipped.begin(), skipped.end(), [&](const std::string& name) {
        return relative.compare(0, name.size(), name) == 0
               && (relative.size() == name.size() || relative[name.size()] == '/');
    });
}

// Where the compiler finds a quoted include: beside the including file,
// else in the first include folder that has it; empty where none has.
fs::path Locate(const fs::path& besideFolder, const std::string& name, const std::vector<fs::path>& folders)
{
    std::error_code error;
    if (fs::is_regular_file(besideFolder / name, error))
        return besideFolder / name;
    for (const auto& folder : folders)
        if (fs::is_regular_file(folder / name, error))
            return folder / name;
    return {};
}

std::vector<std::string> QuotedIncludes(const fs::path& file)
{
    // Anchored at the line start, so an include behind // gives nothing. Conditionals are not
    // evaluated: an include inside an #if block counts whichever way the condition goes.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, includeLine))
            names.push_back(match[1].str());
    return names;
}
} // namespace

SourceTree::SourceTree(const fs::path& rootFolder, const std::vector<fs::path>& includeFolders,
                       const std::vector<std::string>& skipped)
    : root(fs::weakly_canonical(rootFolder))
{
    Collect(skipped);
    Resolve(includeFolders);
}

void SourceTree::Collect(const std::vector<std::string>& skipped)
{
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file() || !IsSource(entry.path()))
            continue;
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        if (!IsSkipped(relative, skipped))
            files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
}

int SourceTree::IndexOf(const fs::path& candidate) const
{
    // Normalising folds the parts an include climbs through: root/a/../b/x.h becomes b/x.h. A file
    // outside the root comes out with a leading "..", matches no entry and gives -1.
    const std::string relative = candidate.lexically_normal().lexically_relative(root).generic_string();
    const auto found = std::lower_bound(files.begin(), files.end(), relative);
    if (found == files.end() || *found != relative)
        return -1;
    return static_cast<int>(found - files.begin());
}

void SourceTree::Resolve(const std::vector<fs::path>& includeFolders)
{
    std::vector<fs::path> folders;
    folders.reserve(includeFolders.size());
    for (const auto& folder : includeFolders)
        folders.push_back(fs::weakly_canonical(folder));
    for (int from = 0; from < static_cast<int>(files.size()); ++from)
    {
        const fs::path file = root / files[static_cast<size_t>(from)];
        for (const std::string& name : QuotedIncludes(file))
        {
            const fs::path found = Locate(file.parent_path(), name, folders);
            const int to = found.empty() ? -1 : IndexOf(found);
            if (to >= 0)
                includes.push_back({from, to});
        }
    }
}
