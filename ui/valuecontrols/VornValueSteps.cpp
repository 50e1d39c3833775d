/*
 * Turns scrolling and key presses into signed step counts for StepValue, which the control itself
 * carries out. AttachSteps must run first, since it stores the owner that CanStep asks.
 */
#include "VornUI/VornValueSteps.h"

#include "VornUI/VornControl.h"
#include "VornUI/VornWindowKeyEvent.h"

#include <wx/defs.h>

VornValueSteps::~VornValueSteps() = default;

void VornValueSteps::AttachSteps(VornControl* control)
{
    owner = control;
    owner->RegisterScrollHandler(this);
    owner->SetFocusOnPress(true);
    owner->Bind(VORN_EVT_KEY_PRESS, [this](VornWindowKeyEvent& event) {
        // Keys that mean no step are passed on to other handlers.
        if (!StepForKey(event.GetKeyCode(), event.ShiftDown() || event.AltDown()))
            event.Skip();
    });
}

bool VornValueSteps::CanStep() const
{
    // No steps while the mouse button is held, so they cannot disturb a drag.
    return owner != nullptr && owner->IsEnabled() && !owner->GetMouseDown();
}

void VornValueSteps::ScrollUp(int steps)
{
    if (CanStep())
        StepValue(steps, false);
}

void VornValueSteps::ScrollDown(int steps)
{
    if (CanStep())
        StepValue(-steps, false);
}

bool VornValueSteps::StepForKey(int keyCode, bool fine)
{
    int steps = 0;
    switch (keyCode)
    {
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_RIGHT:
        steps = 1;
        break;
    case WXK_DOWN:
    case WXK_LEFT:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_LEFT:
        steps = -1;
        break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        steps = 10;
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        steps = -10;
        break;
    default:
        return false;
    }
    // A stepping key counts as handled even when no step is possible now.
    if (CanStep())
        StepValue(steps, fine);
    return true;
}
