#pragma once

#include <wx/timer.h>

class wxWindow;

// Makes the mouse capture of a top-level window just shown hold. Under a
// window manager the window is mapped some moments after it is shown, and
// the X server refuses the pointer grab the capture makes before then
// without a word: the window has the capture on paper while presses and
// releases still go elsewhere. The grab is made again until the server
// takes it, for as long as the window stays shown with the capture.
class PointerGrabRetry : private wxTimer
{
public:
    explicit PointerGrabRetry(wxWindow& window);

    // Call right after the window's CaptureMouse.
    void Hold();

private:
    void Notify() override;
    void TryGrab();

    wxWindow& window;
};
