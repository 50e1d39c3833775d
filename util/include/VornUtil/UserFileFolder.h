#pragma once

#include <cstddef>
#include <string>

// Where the program keeps the files it writes (preferences, settings): its
// own folder when a file can be created there, else "$HOME/.vorndata/",
// created on demand with mode 0700. Writability is found by creating a file,
// never by permission bits, which the superuser ignores.
class UserFileFolder
{
public:
    // homeFolder may be empty: no home is known and only the program folder is used.
    UserFileFolder(std::string programFolder, std::string homeFolder);

    // The running executable's folder and $HOME.
    static UserFileFolder ForProgram();
    // From now on ForProgram keeps its files in folder, with no home copy:
    // for the program run inside a test or benchmark process, where the
    // program folder is the shared build's and must stay as it is.
    static void RedirectForProgram(std::string folder);

    // "$HOME/.vorndata/"; empty without a home.
    std::string HomeDataFolder() const;

    // A file can be created in the program folder.
    bool ProgramFolderWritable() const;

    // Where outputs go by default (render jobs' pictures and movies), with an
    // ending slash: the program folder when a file can be created there, else
    // the home folder, created on demand; empty when neither can be used.
    std::string OutputFolder() const;

    // The file read under name: the home copy when the program folder is
    // read-only and the home copy exists, else the program folder's.
    std::string ReadPath(const std::string& name) const;

    // Whole file of at most maxBytes; false when missing, unreadable or larger.
    bool ReadText(const std::string& name, std::string& text, std::size_t maxBytes) const;

    enum class Found
    {
        Read,
        // Nothing is there: a new file may be made.
        Missing,
        // Something is there but could not be read whole: it must not be
        // written over.
        Unreadable
    };
    // ReadText telling a missing file from one that could not be read;
    // error says why when Unreadable.
    Found Read(const std::string& name, std::string& text, std::size_t maxBytes, std::string& error) const;

    // Writes a temporary file beside the target and renames it into place:
    // the program folder first, the home folder when no file can be created
    // there. writtenPath receives the file written; on failure error says
    // why and any old file is untouched.
    bool WriteText(const std::string& name, const std::string& text, std::string& writtenPath,
                   std::string& error) const;

private:
    std::string programFolder;
    std::string homeFolder;
};
