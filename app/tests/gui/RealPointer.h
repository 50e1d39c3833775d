#pragma once

#include <string>

#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "VornUI/VornEdit.h"
#include "shell/EmbeddedArvelle.h"

// The real pointer of the X server, moved as a user moves it, for the GUI
// suites that run inside the program.
namespace realpointer
{
// The window's centre on the screen.
inline wxPoint ScreenCentre(const wxWindow* window)
{
    const wxRect r = window->GetScreenRect();
    return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

// The pointer to a screen point, waiting until the X server has it there
// and the program has seen it arrive.
inline void PointerTo(const wxPoint& to)
{
    wxUIActionSimulator().MouseMove(to);
    EmbeddedArvelle::PumpUntil([to] { return wxGetMousePosition() == to; }, 1000);
    EmbeddedArvelle::Pump(30);
}

// A left click at a screen point.
inline void ClickAt(const wxPoint& at)
{
    PointerTo(at);
    wxUIActionSimulator().MouseClick();
}

// Clicks into the edit box, empties it and types the text with the real
// keyboard, then Enter, which commits it to the box's group.
inline void TypeInto(VornEdit* box, const std::string& text)
{
    ClickAt(ScreenCentre(box));
    EmbeddedArvelle::PumpUntil([box] { return wxWindow::FindFocus() == box; }, 2000);
    std::string shown;
    box->GetText(shown);
    wxUIActionSimulator keys;
    keys.Char(WXK_END);
    for (std::size_t i = 0; i < shown.size() + 4; ++i)
        keys.Char(WXK_BACK);
    keys.Text(text.c_str());
    // A box may refuse some of the characters: then it waits the time out.
    EmbeddedArvelle::PumpUntil([box, text] {
        std::string typed;
        box->GetText(typed);
        return typed == text;
    }, 1000);
    keys.Char(WXK_RETURN);
    EmbeddedArvelle::PumpUntil([box] { return !box->IsModified(); }, 2000);
}
} // namespace realpointer
