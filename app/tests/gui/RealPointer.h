#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <dlfcn.h>

#include <wx/eventfilter.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "VornTesting/EffectWait.h"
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

// Notes where the program last saw the pointer, from the motion and
// entering events its windows get, while it lives.
class SeenPointer : public wxEventFilter
{
public:
    SeenPointer() { wxEvtHandler::AddFilter(this); }
    ~SeenPointer() override { wxEvtHandler::RemoveFilter(this); }
    SeenPointer(const SeenPointer&) = delete;
    SeenPointer& operator=(const SeenPointer&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MOTION || type == wxEVT_ENTER_WINDOW)
            if (const auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
                at = window->ClientToScreen(static_cast<wxMouseEvent&>(event).GetPosition());
        return Event_Skip;
    }

    wxPoint at{-1, -1};
};

// The pointer to a screen point, waiting until the X server has it there
// and the program has seen it arrive: on a loaded machine the motion can
// come well after the server has moved. The steps of a drag whose effect
// is checked only at its end need not let the program settle after each.
inline void PointerTo(const wxPoint& to, bool settle = true)
{
    const bool moves = wxGetMousePosition() != to;
    SeenPointer seen;
    wxUIActionSimulator().MouseMove(to);
    // Both waits have short bounds of their own: a point off the screen is
    // never reached, and a window holding a press is told of moves past its
    // edge in places of its own.
    EmbeddedArvelle::PumpUntil([to] { return wxGetMousePosition() == to; }, 5000);
    // A window of the program under it or holding the pointer is told.
    if (moves && (wxFindWindowAtPoint(to) != nullptr || wxWindow::GetCapture() != nullptr))
        EmbeddedArvelle::PumpUntil([&seen, to] { return seen.at == to; }, 5000);
    if (settle)
        EmbeddedArvelle::Pump(30);
}

// A left click at a screen point.
inline void ClickAt(const wxPoint& at)
{
    PointerTo(at);
    wxUIActionSimulator().MouseClick();
}

// Notes whether a left press (or the double click GTK sends in place of a
// quick second press) and a left release reached one window.
class SeenClick : public wxEventFilter
{
public:
    explicit SeenClick(wxWindow* w) : target(w) { wxEvtHandler::AddFilter(this); }
    ~SeenClick() override { wxEvtHandler::RemoveFilter(this); }
    SeenClick(const SeenClick&) = delete;
    SeenClick& operator=(const SeenClick&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventObject() != target)
            return Event_Skip;
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
            pressed = true;
        else if (type == wxEVT_LEFT_UP)
            released = true;
        return Event_Skip;
    }
    bool pressed = false;
    bool released = false;

private:
    wxWindow* target;
};

// A left click on a window that must reach it, for buttons whose command
// opens no dialog. A press that comes while the program yields with its
// windows disabled (a long step reporting progress) is dropped by the
// toolkit, as a user's would be: a click whose press or release the window
// never got is made once more (and said on stderr), while one it got whole
// and ignored still fails the test.
inline void ClickOn(wxWindow* window)
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        SeenClick click(window);
        ClickAt(ScreenCentre(window));
        EmbeddedArvelle::PumpUntil([&click] { return click.released; }, EffectWaitMs);
        if (click.pressed && click.released)
            return;
        std::fprintf(stderr, "realpointer: the %s of a click on %s never reached it\n",
                     click.pressed ? "release" : "press",
                     wxString(window->GetClassInfo()->GetClassName()).utf8_str().data());
    }
}

// A drag with the left button from one screen point to another, starting on
// a window that must get its press; one whose press or release never reached
// the window is made once more (and said on stderr), as ClickOn does.
inline void DragOn(wxWindow* window, const wxPoint& from, const wxPoint& to)
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        SeenClick drag(window);
        PointerTo(from);
        wxUIActionSimulator().MouseDown();
        PointerTo(to);
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::PumpUntil([&drag] { return drag.released; }, EffectWaitMs);
        if (drag.pressed && drag.released)
            return;
        std::fprintf(stderr, "realpointer: the %s of a drag on %s never reached it\n",
                     drag.pressed ? "release" : "press",
                     wxString(window->GetClassInfo()->GetClassName()).utf8_str().data());
        PointerTo(from);
    }
}

// Clicks into the edit box, empties it and types the text with the real
// keyboard, then Enter, which commits it to the box's group.
inline void TypeInto(VornEdit* box, const std::string& text)
{
    ClickAt(ScreenCentre(box));
    EmbeddedArvelle::PumpUntil([box] { return wxWindow::FindFocus() == box; }, EffectWaitMs);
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
    // Enter is handled once the box has committed and kept the keyboard, or
    // has given it away (the text a readout then writes back marks the box
    // modified again, without the focus).
    EmbeddedArvelle::PumpUntil([box] { return !box->IsModified() || wxWindow::FindFocus() != box; }, EffectWaitMs);
}
// Wheel notches at a screen point, as the X server sends them: presses of
// button 4 (away from the user) for a positive count, of button 5 for a
// negative one. False when the X test extension cannot be reached.
inline bool WheelAt(const wxPoint& at, int notches)
{
    using DisplayOf = void* (*)();
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);
    const auto display = reinterpret_cast<DisplayOf>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    const auto button = reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    void* const x = display != nullptr ? display() : nullptr;
    if (x == nullptr || button == nullptr || flush == nullptr)
        return false;
    PointerTo(at);
    for (int i = 0; i < std::abs(notches); ++i)
    {
        button(x, notches > 0 ? 4 : 5, 1, 0);
        button(x, notches > 0 ? 4 : 5, 0, 0);
    }
    flush(x);
    return true;
}
} // namespace realpointer
