#pragma once

#include <string>

// Addresses of the local help pages under the program directory, for the
// system's web browser. Each answers false, leaving out as it was, when the
// program directory is unknown.
bool GetHelpPagesBase(std::string& out);
bool GetRoamexQuickStartTutURL(std::string& out);
bool GetRoamexQuickRefURL(std::string& out);
bool GetKilnardQuickStartTutURL(std::string& out);
bool GetKilnardQuickRefURL(std::string& out);

// The base built from a given program directory (GetHelpPagesBase uses the
// running program's).
bool HelpPagesBaseFor(std::string path, std::string& out);
