#include "FileBytes.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string Reason(int error)
{
    return std::strerror(error);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Closes now so a failing close can be seen.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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
} // namespace

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string& error)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0)
    {
        error = "Could not open \"" + path + "\": " + Reason(errno) + ".";
        return false;
    }
    struct stat info;
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        error = "\"" + path + "\" is not a regular file.";
        return false;
    }
    if (std::size_t(info.st_size) > maxBytes)
    {
        error = "\"" + path + "\" is too large.";
        return false;
    }
    try
    {
        bytes.resize(std::size_t(info.st_size));
    }
    catch (const std::bad_alloc&)
    {
        error = "Not enough memory to read \"" + path + "\".";
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            error = "Could not read \"" + path + "\": " + Reason(errno) + ".";
            return false;
        }
        if (got == 0)
            break; // shrank while reading
        done += std::size_t(got);
    }
    bytes.resize(done);
    return true;
}

FileWriteStatus WriteFileReplacing(const std::string& path, const unsigned char* data, std::size_t size,
                                   std::string& error)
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
    const bool written = WriteAll(file.Get(), data, size) && ::fsync(file.Get()) == 0;
    const int writeError = errno;
    if (!file.Close() || !written)
    {
        error = "Could not write \"" + path + "\": " + Reason(written ? errno : writeError) + ".";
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
