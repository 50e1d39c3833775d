// Packs a resource tree into an asset archive.
#include "VornUI/AssetArchiveWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

const char* const Usage =
    "Usage: pkr-pack [--legacy-index] [--crlf] <folder> <archive.pkr>\n"
    "\n"
    "Packs the files of a resource tree into an asset archive. The folder is\n"
    "laid out like a resource tree: files in the folder itself get no keys,\n"
    "files in <platform>/ the platform key (\"Generic\" included), files in\n"
    "<platform>/<major>/ and <platform>/<major>/<minor>/ the language keys too.\n"
    "Deeper folders are not packed.\n"
    "\n"
    "  --legacy-index  write the index in the older 16-bit form (tag 9320)\n"
    "  --crlf          end index lines with CR LF instead of LF\n"
    "  --help          show this text\n";

// Reads a whole file, in binary mode so the bytes stay as they are on disk. An empty file counts
// as read and gives an empty list.
bool ReadFile(const fs::path& path, std::vector<unsigned char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Gives either the sub-folders or the regular files directly in the folder, by the flag. Directory
// iteration promises no order, so the paths are sorted and the writer gets the files of an
// unchanged tree in the same order each run.
std::vector<fs::path> SortedEntries(const fs::path& folder, bool directories)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        std::error_code typeError;
        if (directories ? entry.is_directory(typeError) : entry.is_regular_file(typeError))
            entries.push_back(entry.path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Adds the files of one folder with the keys its path gives (platform,
// major, minor: the folder names below the tree's root), then its
// sub-folders, down to the language-minor level.
bool PackFolder(AssetArchiveWriter& writer, const fs::path& folder, const std::vector<std::string>& keys)
{
    std::vector<std::string> fileKeys = keys;
    // Padded to three so the indexes below exist: the single key "Generic" is followed by two
    // empty strings. The list in keys stays short, as its length tells the depth.
    fileKeys.resize(3);
    for (const fs::path& file : SortedEntries(folder, false))
    {
        std::vector<unsigned char> bytes;
        if (!ReadFile(file, bytes))
        {
            std::cerr << "pkr-pack: cannot read " << file.string() << "\n";
            return false;
        }
        if (!writer.Add(file.filename().string(), fileKeys[0], fileKeys[1], fileKeys[2], std::move(bytes)))
        {
            std::cerr << "pkr-pack: cannot pack " << file.string()
                      << " (white space in its name or folders, or the archive is full)\n";
            return false;
        }
    }
    for (const fs::path& sub : SortedEntries(folder, true))
    {
        // In Generic/9/4 there are already three keys, so a folder found there is named on
        // standard error and passed over, while the packing goes on. This also keeps the recursion
        // from going deeper and keys from growing past three.
        if (keys.size() == 3)
        {
            std::cerr << "pkr-pack: skipping " << sub.string() << " (deeper than a language folder)\n";
            continue;
        }
        // A copy for each sub-folder, so one sibling's name does not reach the next.
        std::vector<std::string> subKeys = keys;
        subKeys.push_back(sub.filename().string());
        if (!PackFolder(writer, sub, subKeys))
            return false;
    }
    return true;
}

// Writes beside the final name and renames, so a failure leaves no partial archive.
bool WriteArchive(const AssetArchiveWriter& writer, const std::string& path,
                  AssetArchiveWriter::IndexForm form, bool crlf)
{
    // Beside the final path the rename normally stays within one file system, which std::rename
    // needs on POSIX; the process id keeps two runs at the same time from sharing a name.
    const std::string temporary = path + ".tmp" + std::to_string(getpid());
    {
        // The stream lives in a block of its own so that it is closed before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // flush pushes the buffered bytes out here, while a failure such as a full disk can still
        // stop the rename.
        if (!out || !writer.Write(out, form, crlf) || !out.flush())
        {
            std::remove(temporary.c_str());
            return false;
        }
    }
    // On POSIX this puts the new archive in place of an old one in one step, so whoever opens the
    // path finds either the one or the other.
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

// Options and operands may come in any order, and a lone "-" counts as an operand. Returns 2 for a
// wrong call and 1 when the folder test, the packing or the writing fails.
int main(int argc, char** argv)
{
    auto form = AssetArchiveWriter::IndexForm::Tagged;
    bool crlf = false;
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h")
        {
            std::cout << Usage;
            return 0;
        }
        if (argument == "--legacy-index")
            form = AssetArchiveWriter::IndexForm::Legacy;
        else if (argument == "--crlf")
            crlf = true;
        else if (argument.size() > 1 && argument[0] == '-')
        {
            std::cerr << "pkr-pack: unknown option " << argument << "\n" << Usage;
            return 2;
        }
        else
            operands.push_back(argument);
    }
    if (operands.size() != 2)
    {
        std::cerr << Usage;
        return 2;
    }
    std::error_code error;
    if (!fs::is_directory(operands[0], error))
    {
        std::cerr << "pkr-pack: " << operands[0] << " is not a folder\n";
        return 1;
    }
    AssetArchiveWriter writer;
    // The whole tree is added before the archive is opened for writing, so a file that cannot be
    // packed leaves an older archive untouched.
    if (!PackFolder(writer, operands[0], {}))
        return 1;
    if (!WriteArchive(writer, operands[1], form, crlf))
    {
        std::cerr << "pkr-pack: cannot write " << operands[1] << "\n";
        return 1;
    }
    std::cout << "pkr-pack: " << writer.Count() << " assets written to " << operands[1] << "\n";
    return 0;
}
