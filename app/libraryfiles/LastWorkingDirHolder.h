#pragma once

#include <map>
#include <string>

class VornInputStream;
class VornOutputStream;

// The directory last used for each library type code, kept in the settings
// file. Both planet file kinds share one directory: 17 is looked up and set
// as 16.
class LastWorkingDirHolder
{
public:
    virtual ~LastWorkingDirHolder();

    // The remembered directory, or the code's library folder when none is
    // remembered or the remembered one has gone (then it is remembered instead).
    std::string GetDirectory(int code);
    // Stored as given; callers pass a directory with its ending '/'.
    void SetDirectory(int code, const std::string& directory);

    // Start marker, count, (code, directory) pairs in code order, end marker.
    bool Write(VornOutputStream& out) const;
    // Empties the map first. False on a wrong marker or damaged data; the
    // pairs read before the damage stay.
    bool Read(VornInputStream& in);

    const std::map<int, std::string>& Entries() const { return directories; }

    // More pairs than this are damage: there are only 17 type codes.
    static constexpr int MaxEntries = 1024;

private:
    std::map<int, std::string> directories;
};

LastWorkingDirHolder* GetLastWorkingDirHolder();
