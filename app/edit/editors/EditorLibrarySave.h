#pragma once

#include <functional>
#include <string>
#include <vector>

class Plugged;
class wxImage;
class wxWindow;

// The save command every component editor shares: asks for a file in the
// type code's library folder (through the installed UI services' file
// dialog), writes the item and shows "Library Save Error" when that fails.
// The item is titled with the name the user gave the file, and its preview
// is the given picture, else the 3-D view as it was when the command came.
class EditorLibrarySave
{
public:
    static void Run(wxWindow* parent, int libraryTypeCode, const std::vector<Plugged*>& objects,
                    const std::string& extraData = std::string(), const wxImage* preview = nullptr);
    // The same dialog and error message for an item that is not a world
    // object: write gets the chosen path and answers "" or why it failed.
    static void Run(int libraryTypeCode, const std::string& name,
                    const std::function<std::string(const std::string& path)>& write);
};
