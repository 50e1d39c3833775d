/*
 * Reads a whole regular file into a byte vector or a string, or just checks that a path opens as a
 * regular file. Both public readers go through ReadInto, which opens, checks the type, checks the
 * size and then reads, while CheckRegularFile stops after the type check. Each failure yields an
 * error text and a FileReadFailure, which Succeeded turns into the bool result.
 */
#include "VornUtil/FileBytes.h"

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

// Opening never waits: a FIFO would block until a writer came.
int OpenWithoutWaiting(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

// Accepts an opened regular file only; info receives what the file is.
FileReadFailure CheckOpened(const std::string& path, const FileDescriptor& file, struct stat& info,
                            std::string& error)
{
    if (file.Get() < 0)
    {
        error = "Could not open \"" + path + "\": " + Reason(errno) + ".";
        return FileReadFailure::CannotOpen;
    }
    // The open descriptor is examined, not the path, so the answer concerns the very file that
    // will be read even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        error = "\"" + path + "\" is not a regular file.";
        return FileReadFailure::NotRegular;
    }
    return FileReadFailure::None;
}

// One read for both kinds of byte buffer, so neither is copied.
template <typename Bytes>
FileReadFailure ReadInto(const std::string& path, std::size_t maxBytes, Bytes& bytes, std::string& error)
{
    FileDescriptor file(OpenWithoutWaiting(path));
    struct stat info;
    if (const FileReadFailure opened = CheckOpened(path, file, info, error); opened != FileReadFailure::None)
        return opened;
    // Checked before resizing, so an oversized file costs no memory. A file of exactly maxBytes is
    // accepted.
    if (std::size_t(info.st_size) > maxBytes)
    {
        error = "\"" + path + "\" is too large.";
        return FileReadFailure::TooLarge;
    }
    try
    {
        bytes.resize(std::size_t(info.st_size));
    }
    catch (const std::bad_alloc&)
    {
        error = "Not enough memory to read \"" + path + "\".";
        return FileReadFailure::OutOfMemory;
    }
    std::size_t done = 0;
    while (done < bytes.size())
    {
        // A read may return fewer bytes than asked for, so each one continues at done: a 10-byte
        // file may arrive as 4 bytes and then 6.
        const ssize_t got = ::read(file.Get(), &bytes[done], bytes.size() - done);
        // A signal interrupted the call before any data came, so it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            error = "Could not read \"" + path + "\": " + Reason(errno) + ".";
            return FileReadFailure::CannotRead;
        }
        if (got == 0)
            break; // shrank while reading
        done += std::size_t(got);
    }
    // Cuts off the unread tail if the file shrank. Bytes appended after the size was taken are not
    // read.
    bytes.resize(done);
    return FileReadFailure::None;
}

bool Succeeded(FileReadFailure why, FileReadFailure* failure)
{
    // The failure pointer is optional; when given, it is also set on success, to None.
    if (failure != nullptr)
        *failure = why;
    return why == FileReadFailure::None;
}
} // namespace

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes,
                   std::string& error, FileReadFailure* failure)
{
    return Succeeded(ReadInto(path, maxBytes, bytes, error), failure);
}

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error,
                   FileReadFailure* failure)
{
    return Succeeded(ReadInto(path, maxBytes, bytes, error), failure);
}

bool CheckRegularFile(const std::string& path, std::string& error, FileReadFailure* failure)
{
    const FileDescriptor file(OpenWithoutWaiting(path));
    struct stat info;
    return Succeeded(CheckOpened(path, file, info, error), failure);
}
