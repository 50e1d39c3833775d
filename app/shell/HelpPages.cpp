/*
 * Turns the program directory into a base address and appends a fixed page path to it.
 */
#include "shell/HelpPages.h"

#include <algorithm>

#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/PathHelpers.h"

namespace
{
bool PageURL(std::string& out, const char* page)
{
    // The page is appended only after the base is known, so a failure leaves out untouched.
    if (!GetHelpPagesBase(out))
        return false;
    out += page;
    return true;
}
} // namespace

bool HelpPagesBaseFor(std::string path, std::string& out)
{
    if (path.empty())
        return false;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.front() != '/')
        path.insert(path.begin(), '/');
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (!InMacOSX())
        out = "file://";
    out += path;
    return true;
}

bool GetHelpPagesBase(std::string& out) { return HelpPagesBaseFor(GetApplicationPath(), out); }

bool GetRoamexQuickStartTutURL(std::string& out) { return PageURL(out, "/HelpPages/RoamexQuickStartTut.htm"); }

bool GetRoamexQuickRefURL(std::string& out) { return PageURL(out, "/HelpPages/RoamexQuickRef.htm"); }

bool GetKilnardQuickStartTutURL(std::string& out) { return PageURL(out, "/HelpPages/KilnardQuickStartTut.htm"); }

bool GetKilnardQuickRefURL(std::string& out) { return PageURL(out, "/HelpPages/KilnardQuickRef.htm"); }
