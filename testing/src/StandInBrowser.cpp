/*
 * Takes the place of the desktop's link opener by changing PATH and BROWSER until destruction. The
 * Recording kind puts its own xdg-open first in PATH, a script that appends its first argument to
 * a log read back by Opened; otherwise PATH holds just an empty folder, so no opener is found.
 */
#include "VornTesting/StandInBrowser.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

StandInBrowser::StandInBrowser(Kind kind)
{
    if (const char* path = std::getenv("PATH"))
        savedPath = path;
    if (const char* browser = std::getenv("BROWSER"))
    {
        savedBrowser = browser;
        hadBrowser = true;
    }
    unsetenv("BROWSER");
    const std::string bin = folder.File("bin");
    mkdir(bin.c_str(), 0700);
    if (kind == Recording)
    {
        log = folder.File("opened.txt");
        const std::string opener = folder.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log + "'\n");
        chmod(opener.c_str(), 0700);
        setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    }
    else
        setenv("PATH", bin.c_str(), 1);
}

StandInBrowser::~StandInBrowser()
{
    setenv("PATH", savedPath.c_str(), 1);
    if (hadBrowser)
        setenv("BROWSER", savedBrowser.c_str(), 1);
}

std::vector<std::string> StandInBrowser::Opened() const
{
    std::vector<std::string> opened;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        opened.push_back(line);
    return opened;
}

bool StandInBrowser::LastOpened(const std::string& address) const
{
    const std::vector<std::string> opened = Opened();
    return !opened.empty() && (opened.back() == address || "file://" + opened.back() == address);
}
