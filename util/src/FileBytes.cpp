#include "FileBytes.h"

#include <cerrno>
#include <cstring>
#include <new>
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
