#pragma once

#include <string>
#include <vector>

class Plugged;
class wxWindow;

// The save command every component editor shares: asks for a file in the
// type code's library folder (through the installed UI services' file
// dialog), writes the item and shows "Library Save Error" when that fails.
class EditorLibrarySave
{
public:
    static void Run(wxWindow* parent, int libraryTypeCode, const std::vector<Plugged*>& objects,
                    const std::string& extraData = std::string());
};
