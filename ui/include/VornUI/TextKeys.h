#pragma once

#include <wx/string.h>

class wxKeyEvent;

// What the text widgets share in reading the keyboard and the clipboard.
namespace textkeys
{
// A character event as typed: its key code, the character (0 for keys that
// carry none, such as arrows) and whether Control was held. GTK delivers
// Control with a letter as the control codes 1 to 26; they come back as the
// lower-case letter with Control.
struct Typed
{
    long code = 0;
    long character = 0;
    bool control = false;
};
Typed Read(const wxKeyEvent& event);
// What a text box takes as typing: every character event but Tab, which
// moves the focus on key down instead. False for Tab.
bool ReadTyping(const wxKeyEvent& event, Typed& typed);

// False when the clipboard cannot be opened (nothing is written then).
bool PutText(const wxString& text);
// False when the clipboard cannot be opened or holds no text.
bool TakeText(wxString& text);
} // namespace textkeys
