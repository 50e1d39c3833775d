#pragma once

#include <functional>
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
    // The same dialog and error message for an item that is not a world
    // object: write gets the chosen path and answers "" or why it failed.
    static void Run(int libraryTypeCode, const std::string& name,
                    const std::function<std::string(const std::string& path)>& write);
};
