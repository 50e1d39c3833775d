#pragma once

#include "TextWidgetTestSupport.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"

#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

// The X server's real pointer and keyboard, driven as a user drives them,
// for faults that only show with the events the display itself sends.
namespace realinput
{
// The pointer to a point of a window, waiting until the server has it there.
inline bool PointerTo(wxWindow* window, int x, int y)
{
    const wxPoint to = window->ClientToScreen(wxPoint(x, y));
    wxUIActionSimulator().MouseMove(to);
    const bool there = texttest::PumpUntil([to] { return wxGetMousePosition() == to; }, EffectWaitMs);
    texttest::Pump(30);
    return there;
}

// A left click at a point of a window, handled before it answers.
inline bool ClickAt(wxWindow* window, int x, int y)
{
    if (!PointerTo(window, x, y))
        return false;
    wxUIActionSimulator().MouseClick();
    const bool handled = HandleSentInput();
    texttest::Pump(50);
    return handled;
}

// One key pressed and released on whatever window has the focus.
inline void PressKey(int code)
{
    wxUIActionSimulator().Char(code);
    HandleSentInput();
    texttest::Pump(50);
}

// Text typed on whatever window has the focus.
inline void Type(const char* text)
{
    wxUIActionSimulator().Text(text);
    HandleSentInput();
    texttest::Pump(50);
}
// A box's text replaced as a user does it: a click into the box, all of its
// text selected and typed over, then Enter.
inline bool ReplaceText(wxWindow* box, const char* text)
{
    if (!ClickAt(box, 6, box->GetClientSize().y / 2))
        return false;
    wxUIActionSimulator keys;
    keys.Char('a', wxMOD_CONTROL);
    keys.Char(WXK_BACK);
    keys.Text(text);
    keys.Char(WXK_RETURN);
    const bool handled = HandleSentInput();
    texttest::Pump(50);
    return handled;
}
} // namespace realinput
