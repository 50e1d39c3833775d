#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

#include "shell/EmbeddedArvelle.h"

// Asks the window for a repaint and waits for it to come. The toolkit lays
// out before it paints: once it has come, the window stands on the screen
// where and as large as the program placed it (until then an OpenGL view
// draws into the drawable of its old size). False when none came in time.
inline bool WaitForRepaint(wxWindow& window, int milliseconds = 5000)
{
    class Painted : public wxEventFilter
    {
    public:
        explicit Painted(const wxWindow& w) : window(w) { wxEvtHandler::AddFilter(this); }
        ~Painted() override { wxEvtHandler::RemoveFilter(this); }
        Painted(const Painted&) = delete;
        Painted& operator=(const Painted&) = delete;
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == &window)
                done = true;
            return Event_Skip;
        }
        bool done = false;

    private:
        const wxWindow& window;
    };
    Painted painted(window);
    window.Refresh(false);
    return EmbeddedArvelle::PumpUntil([&painted] { return painted.done; }, milliseconds);
}
