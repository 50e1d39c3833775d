// The view's keyboard and mouse: navigation keys, drags by navigation mode,
// and the navigation operations other parts of the program call.
#include <algorithm>
#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornOhNo/ErrorReports.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "services/App.h"
#include "services/VornUserPreferences.h"
#include "view/ViewHost.h"
#include "view/VornCameraNavigation.h"
#include "view/VornGLCanvas.h"

namespace
{
using Command = void (VornCameraNavigation::*)();

// A navigation key: its codes, its slot in the key-state table and the
// commands of its press and release.
struct NavigationKey
{
    // Letters without a second key repeat their capital in the third place; a missing entry would
    // be 0 and so match key code 0.
    int codes[3];
    // Index into keyState, 0 to 7 and different for each entry, so a new key needs a free slot
    // within that table.
    int slot;
    // The two keys of an axis name the same stop command, so that command is not told which of the
    // two was released.
    Command start;
    Command stop;
};

// OnKeyDown asks this table before its own letters (F, G, L, B), so a letter added here takes
// precedence over one used there.
const NavigationKey NavigationKeys[] = {
    {{'W', 'w', WXK_UP}, 0, &VornCameraNavigation::StartForward, &VornCameraNavigation::StopForward},
    {{'S', 's', WXK_DOWN}, 1, &VornCameraNavigation::StartBackward, &VornCameraNavigation::StopForward},
    {{'A', 'a', WXK_LEFT}, 2, &VornCameraNavigation::StartLeft, &VornCameraNavigation::StopSideways},
    {{'D', 'd', WXK_RIGHT}, 3, &VornCameraNavigation::StartRight, &VornCameraNavigation::StopSideways},
    {{'Q', 'q', 'Q'}, 4, &VornCameraNavigation::StartRollLeft, &VornCameraNavigation::StopRoll},
    {{'E', 'e', 'E'}, 5, &VornCameraNavigation::StartRollRight, &VornCameraNavigation::StopRoll},
    {{'M', 'm', 'M'}, 6, &VornCameraNavigation::StartUp, &VornCameraNavigation::StopVertical},
    {{'N', 'n', 'N'}, 7, &VornCameraNavigation::StartDown, &VornCameraNavigation::StopVertical},
};

// Gives the first entry that lists the code, or nullptr. 'w' and WXK_UP both lead to slot 0. The
// pointer is into the constant table and stays valid.
const NavigationKey* FindNavigationKey(int code)
{
    for (const NavigationKey& key : NavigationKeys)
        for (int c : key.codes)
            if (c == code)
                return &key;
    return nullptr;
}

// The letter must be a capital: for 'F' the second test is 70 - 65 + 97 = 102, which is 'f'.
bool IsKey(int code, char letter) { return code == letter || code == letter - 'A' + 'a'; }

// Menu shortcuts (Ctrl, Alt) belong to the frame, not to navigation.
bool IsShortcut(const wxKeyEvent& event) { return event.ControlDown() || event.AltDown() || event.MetaDown(); }

// No effect within 5 pixels of the press; beyond, the offset less those 5.
double DeadZone(int offset) { return std::abs(offset) < 5 ? 0.0 : offset - std::copysign(5.0, offset); }

// Grows exponentially with the offset; the exponent is capped so a far
// drag gives a large speed, never infinity.
double Curve(double offset, double c)
{
    // Subtracting 1 makes the curve start at zero, so there is no jump where a dead zone ends; the
    // sign of the offset is put back last. With c = 0.005 an offset of 100 gives e^0.5 - 1, about
    // 0.65, and -100 gives about -0.65.
    return offset == 0.0 ? 0.0 : std::copysign(std::exp(std::min(c * std::fabs(offset), 200.0)) - 1.0, offset);
}

// A camera that is not null also means that globalCore is not null; DumpStatus and OnWalkDrag use
// globalCore on the strength of that one test.
Camera* NavigatedCamera() { return globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr; }

// Escape gives up an object that waits to be placed, as choosing another
// tool does.
void CancelPendingCreation(ViewHost& host)
{
    // Zero means that nothing waits to be placed, and then the host is not called.
    if (GlobalAppState.pendingCreation != 0)
        host.CancelCreate();
}
} // namespace

// The order of the tests matters: shortcuts are let through even while paused, then navigation
// keys, then the view's own keys, and what is left goes to PassKeyOn. A held key repeats its
// key-down event, so a start command may run many times before its stop.
void VornGLCanvas::OnKeyDown(wxKeyEvent& event)
{
    if (navigation == nullptr)
        return;
    const int code = event.GetKeyCode();
    // Pressing Ctrl itself already reports ControlDown, so the modifier keys are excepted to reach
    // their own cases below.
    if (IsShortcut(event) && code != WXK_SHIFT && code != WXK_CONTROL)
    {
        // Skip tells wxWidgets to go on looking for a handler; without it the shortcut would end
        // here.
        event.Skip();
        return;
    }
    // The world holds still while the program is busy (a render reads it).
    if (paused)
        return;
    if (const NavigationKey* key = FindNavigationKey(code))
    {
        // Shift is taken from this event before the command runs, because its own press or release
        // may have happened while another window had the keyboard.
        navigation->SetShiftDown(event.ShiftDown());
        (navigation.get()->*key->start)();
        keyState[static_cast<std::size_t>(key->slot)] = 1;
        return;
    }
    switch (code)
    {
    case WXK_SHIFT: navigation->SetShiftDown(true); return;
    // Swallowed, so a bare Ctrl press is not passed on as a key.
    case WXK_CONTROL: return;
    case '+':
    case WXK_NUMPAD_ADD: navigation->SetAxis(VF_FORWARD, VT_VALUE_FROM_VELOCITY, 2.0); return;
    case '-':
    case WXK_NUMPAD_SUBTRACT: navigation->SetAxis(VF_FORWARD, VT_VALUE_FROM_VELOCITY, 0.5); return;
    case WXK_ESCAPE: CancelPendingCreation(host); return;
    default: break;
    }
    if (IsKey(code, 'F'))
        showFrameRates = !showFrameRates;
    else if (IsKey(code, 'G'))
        DumpStatus();
    else if (IsKey(code, 'L'))
        navigation->LevelView(globalCore);
    else if (IsKey(code, 'B'))
        ResetView();
    else
        PassKeyOn(event, true);
}

void VornGLCanvas::OnKeyUp(wxKeyEvent& event)
{
    if (navigation == nullptr || paused)
        return;
    const int code = event.GetKeyCode();
    // Tested before the shortcuts, the reverse of OnKeyDown: letting go of W while Ctrl is held
    // must still stop the motion that W began.
    if (const NavigationKey* key = FindNavigationKey(code))
    {
        navigation->SetShiftDown(event.ShiftDown());
        (navigation.get()->*key->stop)();
        keyState[static_cast<std::size_t>(key->slot)] = 0;
        return;
    }
    switch (code)
    {
    case WXK_SHIFT: navigation->SetShiftDown(false); return;
    // These did their work on the press, or need none, so their release ends here instead of going
    // to PassKeyOn.
    case WXK_CONTROL:
    case '+':
    case '-':
    case WXK_NUMPAD_ADD:
    case WXK_NUMPAD_SUBTRACT: return;
    default: break;
    }
    if (IsShortcut(event))
    {
        event.Skip();
        return;
    }
    PassKeyOn(event, false);
}

// Wraps the key in the program's own event type and handles it synchronously, which is why a local
// event object is enough. The wxKeyEvent is not skipped, so for wxWidgets it counts as handled
// whether or not a receiver takes the new event.
void VornGLCanvas::PassKeyOn(wxKeyEvent& event, bool down)
{
    VornWindowKeyEvent key(down ? VORN_EVT_KEY_PRESS : VORN_EVT_KEY_RELEASE, event);
    key.SetFromView(true);
    key.SetEventObject(this);
    GetEventHandler()->ProcessEvent(key);
}

void VornGLCanvas::SetNavMode(int mode)
{
    if (navigation == nullptr)
        return;
    navigation->SetMode(mode);
}

// Folds the drag variants into their base mode: 4 to 6 report 3, and 8 to 10 report 7. A caller
// that saves this value and sets it again therefore loses the variant. Without navigation the
// answer is 0.
int VornGLCanvas::GetNavMode() const
{
    if (navigation == nullptr)
        return 0;
    const int mode = navigation->GetMode();
    if (mode >= 4 && mode <= 6)
        return 3;
    if (mode >= 8 && mode <= 10)
        return 7;
    return mode;
}

void VornGLCanvas::SetAltitude(Core* core, double altitude, bool level)
{
    if (navigation != nullptr)
        navigation->SetAltitude(core, altitude, level);
}

// For moments when the matching key-up events may go to another window. The table is cleared even
// if there is no navigation object.
void VornGLCanvas::ResetNavigationKeys()
{
    if (navigation != nullptr)
        navigation->ReleaseAll();
    keyState.fill(0);
}

void VornGLCanvas::ResetView()
{
    if (navigation == nullptr)
        return;
    // Motion is stopped before the jump, so that a key still held does not carry the camera away
    // from the new altitude.
    navigation->ReleaseAll();
    navigation->SetAltitude(globalCore, 10000.0, true);
}

void VornGLCanvas::DumpStatus() const
{
    Camera* camera = NavigatedCamera();
    if (camera == nullptr)
        return;
    // The position is taken in the base context, where its length is the distance from the origin
    // and can be compared with the planet radius printed beside it.
    Vec3d eye;
    camera->GetPosition(eye, globalCore->BaseFunContext());
    double aboveSurface = 0.0, aboveSea = 0.0;
    GetAltitudes(globalCore, &aboveSurface, &aboveSea);
    dprintf("Core %p, context %p", static_cast<void*>(globalCore), static_cast<void*>(globalCore->BaseFunContext()));
    dprintf("Step size %f, eye height %f, planet radius %f", globalCore->navigationStep, eye.Length(),
            globalCore->PlanetRadius());
    dprintf("Planet height %f, ocean %d", globalCore->PlanetHeight(eye, 1.0), globalCore->HasOcean() ? 1 : 0);
    dprintf("Altitude above surface %f, above sea %f", aboveSurface, aboveSea);
    dprintf("Clip planes %f .. %f", camera->nearClip, camera->farClip);
}

void VornGLCanvas::OnMouseEvent(wxMouseEvent& event)
{
    // The position is stored first because TrackButtons and the drag handlers read this member
    // rather than the event.
    mouse = wxPoint(event.GetX(), event.GetY());
    // A click on the view gives it the keyboard, as a user expects.
    if (event.ButtonDown())
        SetFocus();
    if (event.Entering() || event.Leaving())
    {
        // Off the view nothing keeps moving, unless a drag holds the mouse.
        if (event.Leaving() && !dragging)
            ResetNavigationKeys();
        // Entering also resets the last position, so the way the mouse went outside does not count
        // as movement inside.
        lastMouse = mouse;
        return;
    }
    if (navigation != nullptr && !paused)
    {
        // Must come before the crop and drag calls, which rely on leftDown, rightDown and the
        // press points it sets.
        if (event.IsButton())
            TrackButtons(event);
        if (CropWindowAllowed())
            BeginCropDrag(event);
        // BeginCropDrag may have set cropDragActive for this very event, so the press that takes
        // hold of the crop window already stays away from the camera.
        if (CropWindowAllowed() && cropDragActive)
            DragCropWindow(event);
        else
            DispatchDrag(event);
    }
    lastMouse = mouse;
}

void VornGLCanvas::TrackButtons(wxMouseEvent& event)
{
    // A release event counts as up even if its state flags still report the button as down.
    const bool left = event.LeftDown() || (event.LeftIsDown() && !event.LeftUp());
    const bool right = event.RightDown() || (event.RightIsDown() && !event.RightUp());
    // Kept in screen coordinates for OnWalkDrag; leftPress and rightPress are in view coordinates
    // for the offset drags.
    if (event.LeftDown() || event.RightDown())
        pressScreen = ClientToScreen(mouse);
    // The press point changes only when this button does, so pressing the second button during a
    // drag leaves the first one's origin alone.
    if (left != leftDown)
    {
        leftDown = left;
        if (left)
            leftPress = mouse;
    }
    if (right != rightDown)
    {
        rightDown = right;
        if (right)
            rightPress = mouse;
    }
    // Capture keeps the events coming when a drag leaves the view. It is taken with the first
    // button and given back after the last; HasCapture guards against taking it twice.
    if ((leftDown || rightDown) && !HasCapture())
        CaptureMouse();
    else if (!leftDown && !rightDown && HasCapture())
        ReleaseMouse();
    dragging = leftDown || rightDown;
    navigation->SetDragging(dragging);
}

void VornGLCanvas::EndDrag()
{
    if (cropDragActive)
    {
        // The real release will not arrive here, so the crop window is sent a made-up one to end
        // its own drag, as DragCropWindow does with a real one.
        wxMouseEvent up(wxEVT_LEFT_UP);
        cropWindow.OnMouse(up);
        cropDragActive = false;
    }
    // The mouse is not released here: after a lost capture there is nothing left to release.
    leftDown = rightDown = dragging = false;
    if (navigation != nullptr)
        navigation->SetDragging(false);
}

// wxWidgets expects a window that captures the mouse to handle this event. Button and key releases
// may now go elsewhere, so both kinds of state are dropped.
void VornGLCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    EndDrag();
    ResetNavigationKeys();
}

void VornGLCanvas::DispatchDrag(wxMouseEvent& event)
{
    // Runs for plain moves too, so each handler checks the buttons itself. The caller has made
    // sure that navigation exists.
    switch (navigation->GetMode())
    {
    case 1: OnWalkDrag(event); break;
    case 2: OnWalkTwoDrag(event); break;
    case 3:
    case 4: OnFlightDragGentle(event); break;
    case 5:
    case 9: OnDragIntermediate(event); break;
    case 6:
    case 10: OnDragExtreme(event); break;
    case 7:
    case 8: OnUFODragGentle(event); break;
    default: break;
    }
}

// Turns the camera by the movement since the previous event, not since the press: pressScreen
// moves along at the end. The right button turns ten times as fast.
void VornGLCanvas::OnWalkDrag(wxMouseEvent&)
{
    Camera* camera = NavigatedCamera();
    if ((!leftDown && !rightDown) || camera == nullptr)
        return;
    const double factor = rightDown ? 10.0 : 1.0;
    const wxPoint s = ClientToScreen(mouse);
    const double dx = (s.x - pressScreen.x) * factor;
    const double dy = (s.y - pressScreen.y) * factor * (GlobalUserPreferences.invertMouse ? -1.0 : 1.0);
    // Pitch about the camera's right vector, then yaw about the local vertical.
    const double pitch = dy * -0.0002;
    const Vec3d right = camera->GetRight();
    // The angle goes straight into sine and cosine, so it is the half angle of the quaternion: 50
    // pixels give 0.01 here and a turn of 0.02 radians.
    camera->Rotate(Quaternion(right.x * std::sin(pitch), right.y * std::sin(pitch), right.z * std::sin(pitch),
                              std::cos(pitch)));
    const double yaw = dx * 0.0002;
    Vec3d vertical;
    camera->GetPosition(vertical, globalCore->BaseFunContext());
    const double length = vertical.Length();
    // The direction from the origin to the camera serves as the vertical. At the origin there is
    // none, and dividing by the length would fail, so the yaw is left out.
    if (length > 0.0)
    {
        vertical = vertical / length;
        camera->Rotate(Quaternion(vertical.x * std::sin(yaw), vertical.y * std::sin(yaw), vertical.z * std::sin(yaw),
                                  std::cos(yaw)));
    }
    camera->Invalidate();
    // Without this the whole offset from the press would be applied again at each event.
    pressScreen = s;
}

void VornGLCanvas::OnWalkTwoDrag(wxMouseEvent& event) { OnWalkDrag(event); }

void VornGLCanvas::OffsetDrag(wxMouseEvent& event, double scale, bool deadZone, bool setRollPitch)
{
    if (!dragging)
        return;
    // The dead zone comes off first, then the scale, then the fraction is cut. At a scale of 1/6
    // an offset of 20 gives 15 / 6 = 2.5, so 2, and nothing moves before 11 pixels.
    auto offset = [scale, deadZone](int d) { return static_cast<int>((deadZone ? DeadZone(d) : d) * scale); };
    if (leftDown && setRollPitch)
        DragSetRollPitch(offset(mouse.x - leftPress.x), offset(mouse.y - leftPress.y));
    else if (leftDown)
        DragRollPitch(offset(mouse.x - leftPress.x), offset(mouse.y - leftPress.y), event.LeftDown());
    if (rightDown)
        DragYawForward(offset(mouse.x - rightPress.x), offset(mouse.y - rightPress.y), event.RightDown());
}

void VornGLCanvas::OnFlightDragGentle(wxMouseEvent& event) { OffsetDrag(event, 1.0 / 6.0, true, false); }

void VornGLCanvas::OnUFODragGentle(wxMouseEvent& event) { OffsetDrag(event, 1.0 / 6.0, true, false); }

void VornGLCanvas::OnDragIntermediate(wxMouseEvent& event) { OffsetDrag(event, 0.25, true, false); }

void VornGLCanvas::OnDragExtreme(wxMouseEvent& event) { OffsetDrag(event, 0.5, true, false); }

// Measures from the middle of the view instead of the press point, so a press far from the middle
// sets a high velocity at once.
void VornGLCanvas::OnDragFromCentre(wxMouseEvent&)
{
    if (!dragging)
        return;
    const int cx = mouse.x - ViewWidth() / 2;
    const int cy = mouse.y - ViewHeight() / 2;
    if (leftDown)
        DragSetRollPitch(cx, cy);
    if (rightDown)
        DragSetYawForward(cx, cy);
}

void VornGLCanvas::OnDragForwardToCentre(wxMouseEvent& event) { OnDragFromCentre(event); }

void VornGLCanvas::OnDragFullScale(wxMouseEvent& event) { OffsetDrag(event, 1.0, false, false); }

// The one scale that sets roll and pitch outright instead of adding to them.
void VornGLCanvas::OnDragHalfScale(wxMouseEvent& event) { OffsetDrag(event, 0.5, false, true); }

void VornGLCanvas::OnDragQuarterScale(wxMouseEvent& event) { OffsetDrag(event, 0.25, false, false); }

// Adds only the difference from what this drag has already contributed, so velocity from other
// sources is kept. Going from 100 to 120 moves the curve from about 0.65 to 0.82 and adds about
// 0.17. A reset on the press starts a new account from zero.
void VornGLCanvas::DragRollPitch(int dx, int dy, bool reset)
{
    if (reset)
        leftDragRoll = leftDragPitch = 0.0;
    if (navigation == nullptr)
        return;
    const double roll = Curve(dx, 0.005);
    const double pitch = Curve(dy, 0.005);
    navigation->SetAxis(VF_ROLL, VT_ADD_VELOCITY, roll - leftDragRoll);
    navigation->SetAxis(VF_PITCH, VT_ADD_VELOCITY, pitch - leftDragPitch);
    leftDragRoll = roll;
    leftDragPitch = pitch;
}

void VornGLCanvas::DragYawForward(int dx, int dy, bool reset)
{
    if (navigation == nullptr)
        return;
    if (reset)
        rightDragYaw = rightDragForward = 0.0;
    const double yaw = -Curve(dx, 0.005);
    // Dragging up makes dy negative and forward positive. The factor is 20 times that of yaw: an
    // offset of 20 gives about 6.4 here but 0.11 there, and the cap in Curve is reached at 2000.
    const double forward = -Curve(dy, 0.1);
    navigation->SetAxis(VF_YAW, VT_ADD_VELOCITY, yaw - rightDragYaw);
    navigation->SetAxis(VF_FORWARD, VT_ADD_VELOCITY, forward - rightDragForward);
    rightDragYaw = yaw;
    rightDragForward = forward;
}

// Replaces the velocity on both axes, so no memory of earlier events is needed.
void VornGLCanvas::DragSetRollPitch(int a, int b)
{
    if (navigation == nullptr)
        return;
    navigation->SetAxis(VF_ROLL, VT_SET_VELOCITY, Curve(a, 0.005));
    navigation->SetAxis(VF_PITCH, VT_SET_VELOCITY, Curve(b, 0.005));
}

void VornGLCanvas::DragSetYawForward(int a, int b)
{
    if (navigation == nullptr)
        return;
    // Yaw has a wider dead zone than forward, 30 against 5, taken off before the curve so that
    // speed grows from zero. An a of 130 leaves 100 and gives about -0.65; a b of -25 leaves -20
    // and gives about 6.4.
    const double yaw = std::abs(a) > 29 ? -Curve(std::copysign(std::abs(a) - 30.0, a), 0.005) : 0.0;
    const double forward = std::abs(b) > 4 ? -Curve(std::copysign(std::abs(b) - 5.0, b), 0.1) : 0.0;
    navigation->SetAxis(VF_YAW, VT_SET_VELOCITY, yaw);
    navigation->SetAxis(VF_FORWARD, VT_SET_VELOCITY, forward);
}
