/*
 * Maps library type codes to the directory last used, falls back to the library folder on lookup,
 * and streams the map between two markers. GetDirectory and SetDirectory fold the two planet codes
 * into one key through SharedCode. Every caller of GetLastWorkingDirHolder shares one instance,
 * created at the first call.
 */
#include "libraryfiles/LastWorkingDirHolder.h"

#include "VornOhNo/PathHelpers.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryTypes.h"

namespace
{
constexpr unsigned kStartMarker = 0x801003;
constexpr unsigned kEndMarker = 0x801004;

int SharedCode(int code) { return code == TransportLibraryType ? PlanetLibraryType : code; }
} // namespace

LastWorkingDirHolder::~LastWorkingDirHolder() = default;

std::string LastWorkingDirHolder::GetDirectory(int code)
{
    code = SharedCode(code);
    const auto found = directories.find(code);
    // The fallback is not stored, so a code nobody has set keeps following the library home when
    // that changes.
    if (found == directories.end())
        return LibraryFolderPath(code);
    if (VornDirExist(found->second))
        return found->second;
    found->second = LibraryFolderPath(code);
    return found->second;
}

void LastWorkingDirHolder::SetDirectory(int code, const std::string& directory)
{
    directories[SharedCode(code)] = directory;
}

bool LastWorkingDirHolder::Write(VornOutputStream& out) const
{
    if (!out.good())
        return false;
    out << kStartMarker << static_cast<int>(directories.size());
    for (const auto& [code, directory] : directories)
        out << code << directory;
    out << kEndMarker;
    return out.good();
}

bool LastWorkingDirHolder::Read(VornInputStream& in)
{
    directories.clear();
    if (!in.good())
        return false;
    unsigned marker = 0;
    in >> marker;
    if (!in.good() || marker != kStartMarker)
        return false;
    int count = 0;
    in >> count;
    // Checked before the loop, so a damaged count cannot send it through millions of pairs.
    if (!in.good() || count > MaxEntries)
        return false;
    try
    {
        for (int i = 0; i < count; ++i)
        {
            int code = 0;
            std::string directory;
            in >> code >> directory;
            if (!in.good())
                return false;
            directories[code] = directory;
        }
    }
    catch (const char*)
    {
        return false;
    }
    in >> marker;
    // The end marker shows that the count matched the pairs; a wrong count would leave the stream
    // elsewhere.
    return marker == kEndMarker && in.good();
}

LastWorkingDirHolder* GetLastWorkingDirHolder()
{
    static LastWorkingDirHolder holder;
    return &holder;
}
