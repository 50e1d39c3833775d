#pragma once

#include <string>
#include <vector>

#include "VornTesting/ScratchFolder.h"

// The desktop's web browser while a test runs: either a stand-in that the
// GUI library starts as the desktop's opener (first on the PATH) and that
// records each address it is given, or no browser at all (nothing on the
// PATH). The environment comes back when the object goes.
class StandInBrowser
{
public:
    enum Kind
    {
        Recording,
        Missing
    };

    explicit StandInBrowser(Kind kind);
    ~StandInBrowser();
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // The addresses the stand-in was started with, in order. It runs as its
    // own process, so a launch may show up a little after the call.
    std::vector<std::string> Opened() const;
    // The address is the last one opened; a local page may have been given
    // as the path of its file URL.
    bool LastOpened(const std::string& address) const;

private:
    ScratchFolder folder;
    std::string log;
    std::string savedPath;
    std::string savedBrowser;
    bool hadBrowser = false;
};
