/*
 * Replaces a file's contents by way of a temporary file in the same folder, because a rename swaps
 * files in one step only within one file system.
 */
#include "files/ReplacingFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", where the one slash has to be
// kept.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        // One write may take fewer bytes than asked, so the loop drops what was taken and goes on;
        // a call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// New files get the usual permissions, not mkstemp's private ones; an
// existing file keeps its own.
mode_t ModeFor(const std::string& path)
{
    struct stat old;
    if (::stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once. With 022 the result is
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
} // namespace

bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string temp = FolderOf(path) + "/." + NameOf(path) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
    {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fchmod(fd, ModeFor(path)) == 0 && ::fsync(fd) == 0;
    // Kept here because close may overwrite errno before the message is built.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
    std::remove(temp.c_str());
    return false;
}
