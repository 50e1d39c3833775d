#include "VornUtil/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VornUtil/FileDescriptor.h"

namespace
{
std::string Reason(int error)
{
    return std::strerror(error);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Temporaries of path are ".<name>.part<pid>-<count>-<attempt>".
std::string TemporaryPrefix(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return "." + (slash == std::string::npos ? path : path.substr(slash + 1)) + ".part";
}

std::string TemporaryName(const std::string& path, int attempt)
{
    static std::atomic<unsigned> counter{0};
    return FolderOf(path) + TemporaryPrefix(path) + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + "-" + std::to_string(attempt);
}

// Digits up to the separator (or the end when separator is 0); false when
// there are none or anything else stands there.
bool ReadNumber(const char*& text, char separator, long& value)
{
    const char* start = text;
    value = 0;
    while (*text >= '0' && *text <= '9' && text - start < 10)
        value = value * 10 + (*text++ - '0');
    if (text == start || *text != separator)
        return false;
    if (separator != '\0')
        ++text;
    return true;
}

// The process that wrote a temporary of this pattern, or 0 when the name is
// not of it.
long WriterOf(const char* name, const std::string& prefix)
{
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
        return 0;
    const char* rest = name + prefix.size();
    long pid = 0;
    long count = 0;
    long attempt = 0;
    if (!ReadNumber(rest, '-', pid) || !ReadNumber(rest, '-', count) || !ReadNumber(rest, '\0', attempt))
        return 0;
    return pid;
}

// A save ended by a crash or a kill leaves its temporary behind; one whose
// writer no longer runs is removed. Only regular files of exactly our own
// pattern for this target go, never a symbolic link.
void RemoveStaleTemporaries(const std::string& path)
{
    const std::string folder = FolderOf(path);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir)
        return;
    const std::string prefix = TemporaryPrefix(path);
    while (const dirent* entry = ::readdir(dir.get()))
    {
        const long pid = WriterOf(entry->d_name, prefix);
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        const std::string stale = folder + entry->d_name;
        struct stat info;
        if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(stale.c_str());
    }
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// The replacement takes on the permission bits of the file it replaces; a
// new file keeps the 0666-less-umask it was created with.
bool KeepPermissions(const std::string& path, int fd)
{
    struct stat old;
    if (::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return true;
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}
} // namespace

FileWriteStatus WriteFileReplacing(const std::string& path, const unsigned char* data, std::size_t size,
                                   std::string& error, const WrittenFileCheck& check)
{
    if (path.empty() || path.back() == '/')
    {
        error = "\"" + path + "\" is not a file name.";
        return FileWriteStatus::OpenFailed;
    }
    RemoveStaleTemporaries(path);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        temporary = TemporaryName(path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
    {
        error = "Could not create a file beside \"" + path + "\": " + Reason(errno) + ".";
        return FileWriteStatus::OpenFailed;
    }
    FileDescriptor file(fd);
    const bool written =
        WriteAll(file.Get(), data, size) && KeepPermissions(path, file.Get()) && ::fsync(file.Get()) == 0;
    const int writeError = errno;
    if (!file.Close() || !written)
    {
        error = "Could not write \"" + path + "\": " + Reason(written ? errno : writeError) + ".";
        ::unlink(temporary.c_str());
        return FileWriteStatus::WriteFailed;
    }
    if (std::string why; check && !check(temporary, why))
    {
        error = "\"" + path + "\" was not replaced: what was written does not read back. " + why;
        ::unlink(temporary.c_str());
        return FileWriteStatus::WriteFailed;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        error = "Could not replace \"" + path + "\": " + Reason(errno) + ".";
        ::unlink(temporary.c_str());
        return FileWriteStatus::WriteFailed;
    }
    return FileWriteStatus::Written;
}

FileWriteStatus WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error,
                                   const WrittenFileCheck& check)
{
    return WriteFileReplacing(path, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), error, check);
}
