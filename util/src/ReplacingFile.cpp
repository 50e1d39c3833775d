#include "VornUtil/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VornUtil/FileDescriptor.h"

namespace
{
std::string Reason(int error)
{
    return std::strerror(error);
}

std::string TemporaryName(const std::string& path, int attempt)
{
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".part" + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + "-" + std::to_string(attempt);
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
