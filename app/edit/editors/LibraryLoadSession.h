#pragma once

#include <string>

class VornInputStream;
class VornLibraryImport;

// The steps around an editor's library load: busy state, the Core's loading
// flag and the import dialog of one type code, undone in reverse order when
// the session ends.
class LibraryLoadSession
{
public:
    explicit LibraryLoadSession(int libraryTypeCode);
    ~LibraryLoadSession();
    LibraryLoadSession(const LibraryLoadSession&) = delete;
    LibraryLoadSession& operator=(const LibraryLoadSession&) = delete;

    // Shows the dialog modally; whether the user confirmed a valid item.
    bool Run();
    // The confirmed item's body; null without one.
    VornInputStream* Stream();
    // Null when no main window could make one.
    VornLibraryImport* Dialog() { return dialog; }

    // "Library Load Error" OK dialog, when UI services are installed.
    static void ShowLoadError(const std::string& message);

private:
    VornLibraryImport* dialog = nullptr;
    bool confirmed = false;
};
