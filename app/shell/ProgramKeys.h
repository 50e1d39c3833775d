#pragma once

#include <wx/eventfilter.h>

class MainAppWindow;

// Takes the main frame's accelerator keys to the frame from whichever window
// of the program holds the keyboard: a floating editor, a pop-up frame, a
// control of the frame itself. The toolkit looks for accelerators only up
// to the top-level window that has the key, so a window of its own kept
// Ctrl+Q and the other program-wide keys. A modal dialog keeps its keys,
// also from the menus and lists it opens: the toolkit does not disable the
// frame behind it.
//
// It also keeps the program's active window holding the keyboard. The
// toolkit drops the focus of a window it disables (a yield that disables
// every window does), a click on a window's title band may leave it with no
// focused control, and a window with none hands its keys to nobody.
class ProgramKeys : public wxEventFilter
{
public:
    explicit ProgramKeys(MainAppWindow& frame);
    ~ProgramKeys() override;
    ProgramKeys(const ProgramKeys&) = delete;
    ProgramKeys& operator=(const ProgramKeys&) = delete;

    int FilterEvent(wxEvent& event) override;

private:
    // True when the key was one of the frame's and went to it.
    bool ToFrame(const wxKeyEvent& key);
    // The active window of the program, enabled and with no focus inside it,
    // takes the keyboard back: the main frame gives it to its 3-D view.
    void KeepKeyboard();

    MainAppWindow& frame;
};
