#include "ElevationFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "VornCore/Core.h"
#include "VornOhNo/ErrorReports.h"
#include "VornUtil/FileDescriptor.h"

bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& error)
{
    // Non-blocking, so that opening a FIFO never waits for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info{};
    if (path.empty() || file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        error = "Unable to open the file " + path;
        return false;
    }
    if (info.st_size > kMaxElevationFileBytes)
    {
        error = "The file " + path + " is too large to be an elevation file";
        return false;
    }
    std::string data(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < data.size())
    {
        const ssize_t got = ::read(file.Get(), &data[done], data.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            error = "Unable to read the file " + path;
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes = std::move(data);
    return true;
}

void ReportElevationFailure(const std::string& message)
{
    if (globalCore)
        globalCore->SetStableState(0);
    WarningMessage("Couldn't load file", message);
    if (globalCore)
        globalCore->SetStableState(1);
}
