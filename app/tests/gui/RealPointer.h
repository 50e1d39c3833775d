#pragma once

#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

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
} // namespace realpointer
