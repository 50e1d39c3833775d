#ifndef VORNUTIL_IMAGEFAILUREREPORT_H
#define VORNUTIL_IMAGEFAILUREREPORT_H

#include <string>

// Shows a failed image read or write in a one-button box through the
// installed UI services, or as a warning when none is installed. It never
// ends the process: a bad file from anyone must not take the program down.
void ReportImageFailure(const std::string& title, const std::string& message, bool stableState);

#endif
