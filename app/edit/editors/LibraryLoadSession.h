#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "VornCore/CoreTypes.h"

class AttachmentStep;
class Function;
class Param;
class Plugged;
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
    // Reads the item into the world and answers its first object; null when
    // there is no stream or the item cannot be read.
    Plugged* Load();
    // Reads the item into the world, appending its saved objects to loaded;
    // false when there is no stream or the item cannot be read.
    bool LoadAll(std::vector<Plugged*>& loaded);
    // Whether the loaded objects include one of the kinds the editor takes.
    // If not, the item is refused before anything of the world is touched:
    // what it brought is discarded and the message names what it holds
    // instead of the expected kinds.
    bool Holds(const std::vector<Plugged*>& loaded, std::initializer_list<OTYPE> kinds, const std::string& expected);
    // Everything the loads made, dependencies and owned objects too.
    const std::vector<Plugged*>& Made() const { return created; }
    // Links the loaded texture into the parameter and answers the step that
    // undoes the link (null when the load cannot be kept for an undo). A
    // link the parameter refuses (a function that would read itself, a
    // chain too long) is refused with the reason and what the load brought
    // is discarded: false then.
    bool LinkTexture(Param* param, Function& texture, std::unique_ptr<AttachmentStep>& step);
    // Takes everything Load brought into the world out again, newest first:
    // an item the editor refuses leaves nothing behind.
    void Discard();

    // "Library Load Error" OK dialog, when UI services are installed.
    static void ShowLoadError(const std::string& message);

private:
    VornLibraryImport* dialog = nullptr;
    bool confirmed = false;
    std::vector<Plugged*> created;
};
