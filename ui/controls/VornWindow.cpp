/*
 * Wraps wxWindow as a base for controls: it creates the native window, sends painting to OnDraw,
 * guards the mouse capture with a flag and turns wheel rotation into steps of a registered scroll
 * bar. Creation runs Init first and then CreateNative, which settles the id and the background.
 * Key events are repacked as VornWindowKeyEvent and sent through the window's own event handler.
 */
#include "VornUI/VornWindow.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornScrollBase.h"
#include "VornUI/VornWindowKeyEvent.h"

#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <wx/tooltip.h>

wxBEGIN_EVENT_TABLE(VornWindow, wxWindow)
    EVT_PAINT(VornWindow::OnPaint)
    EVT_ERASE_BACKGROUND(VornWindow::OnEraseBackground)
    EVT_KEY_DOWN(VornWindow::OnVornKeyDown)
    EVT_KEY_UP(VornWindow::OnVornKeyUp)
    EVT_MOUSE_CAPTURE_LOST(VornWindow::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

VornWindow::VornWindow()
{
    Init();
}

VornWindow::VornWindow(int x, int y, wxWindow* parent, int id, long style)
{
    Init();
    CreateNative(x, y, wxDefaultSize, parent, id, style);
    // With -1 for both sides SetSize keeps the size the native window was created with.
    SetSize(-1, -1);
    SetPosition(x, y);
}

VornWindow::VornWindow(int x, int y, int w, int h, wxWindow* parent, int id, long style)
{
    Init();
    CreateNative(x, y, wxSize(w, h), parent, id, style);
    SetSize(w, h);
    SetPosition(x, y);
}

VornWindow::~VornWindow()
{
    // Destroying a window that holds the capture would leave the GUI
    // library's capture stack pointing at a dead window.
    if (captive && HasCapture())
        wxWindow::ReleaseMouse();
    captive = false;
}

bool VornWindow::Create(int x, int y, int w, int h, wxWindow* parent, int id, long style)
{
    Init();
    CreateNative(x, y, wxSize(w, h), parent, id, style);
    return true;
}

bool VornWindow::Create(int x, int y, wxWindow* parent, int id, long style)
{
    Init();
    CreateNative(x, y, wxDefaultSize, parent, id, style);
    SetPosition(x, y);
    return true;
}

void VornWindow::Init()
{
    captive = false;
    visible = false;
    scrollHandler = nullptr;
    toolTip = nullptr;
}

bool VornWindow::CreateNative(int x, int y, const wxSize& size, wxWindow* parent, int id, long style)
{
    // Only OnDraw paints: the GUI library must not fill the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The GUI library refuses ids from 32767 up (plug-in type ids serve as
    // control ids): the window gets one of its own and GetId keeps ours.
    wideId = id >= NativeIdLimit ? id : -1;
    // An id of 40000 goes to the GUI library as wxID_ANY while wideId holds 40000; an id of 5 is
    // passed on as it is and wideId stays -1. wxCLIP_CHILDREN keeps this window's painting from
    // covering its children.
    const bool made = wxWindow::Create(parent, wideId >= 0 ? wxID_ANY : id, wxPoint(x, y), size,
                                       style | wxCLIP_CHILDREN, wxPanelNameStr);
    // The parent's background is taken over only when the parent says so through UseBgCol; a
    // window without a parent gets the named fallback colour.
    if (parent != nullptr && parent->UseBgCol())
        SetBackgroundColour(parent->GetBackgroundColour());
    else
        SetBackgroundColour(wxTheColourDatabase->Find("YELLOW GREEN"));
    return made;
}

void VornWindow::OnDraw(wxDC* dc)
{
    dc->SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc->Clear();
}

int VornWindow::GetWidth() const
{
    return wxWindow::GetSize().GetWidth();
}

int VornWindow::GetHeight() const
{
    return wxWindow::GetSize().GetHeight();
}

int VornWindow::GetPosX() const
{
    return wxWindow::GetPosition().x;
}

int VornWindow::GetPosY() const
{
    return wxWindow::GetPosition().y;
}

void VornWindow::GetSize(int& w, int& h) const
{
    wxWindow::GetSize(&w, &h);
}

void VornWindow::GetClientSize(int& w, int& h) const
{
    wxWindow::GetClientSize(&w, &h);
}

void VornWindow::GetPosition(int& x, int& y) const
{
    wxWindow::GetPosition(&x, &y);
}

void VornWindow::GetWindowPos(int& x, int& y, int& w, int& h) const
{
    GetPosition(x, y);
    GetSize(w, h);
}

void VornWindow::SetSize(int w, int h)
{
    // A width or height of -1 keeps the present one, and the two default coordinates leave the
    // position alone.
    wxWindow::SetSize(wxDefaultCoord, wxDefaultCoord, w, h, wxSIZE_USE_EXISTING);
}

void VornWindow::SetPosition(int x, int y)
{
    wxWindow::SetSize(x, y, wxDefaultCoord, wxDefaultCoord, wxSIZE_USE_EXISTING);
}

void VornWindow::SetWindowPos(int x, int y, int w, int h)
{
    // wxSIZE_ALLOW_MINUS_ONE makes -1 a real coordinate for x and y here, whereas SetPosition
    // reads -1 as "keep".
    wxWindow::SetSize(x, y, w, h, wxSIZE_USE_EXISTING | wxSIZE_ALLOW_MINUS_ONE);
}

unsigned VornWindow::GetId() const
{
    // Looks at wideId first, because for a large id the native window carries a generated one that
    // callers have never seen.
    return static_cast<unsigned>(wideId >= 0 ? wideId : wxWindow::GetId());
}

void VornWindow::Show()
{
    visible = true;
    wxWindow::Show(true);
    OnShow();
}

bool VornWindow::Show(bool on)
{
    visible = on;
    const bool changed = wxWindow::Show(on);
    // The hooks follow the requested state, not the result: OnShow or OnHide runs even when the
    // window was already in that state and changed is false.
    if (on)
        OnShow();
    else
        OnHide();
    return changed;
}

bool VornWindow::Hide()
{
    return Show(false);
}

void VornWindow::SetFgColour(const wxColour& colour)
{
    fgColour = colour;
}

void VornWindow::SetFgColour(const Color& colour)
{
    fgColour = CtoWxC(colour);
}

void VornWindow::SetBgColour(const wxColour& colour)
{
    wxWindow::SetBackgroundColour(colour);
    // Read back rather than copied from the argument: for an invalid colour, such as Find gives
    // for an unknown name, wxWindow falls back to a default, and bgColour then holds the colour
    // really in use.
    bgColour = wxWindow::GetBackgroundColour();
}

void VornWindow::SetBgColour(const Color& colour)
{
    SetBgColour(CtoWxC(colour));
}

void VornWindow::SetBgColour(const wxString& name)
{
    SetBgColour(wxTheColourDatabase->Find(name));
}

wxColour VornWindow::GetBgColour()
{
    // Fetched anew because CreateNative sets the background on wxWindow directly, without touching
    // bgColour.
    bgColour = wxWindow::GetBackgroundColour();
    return bgColour;
}

void VornWindow::SetToolTip(const std::string& text)
{
    const wxString tip = wxString::FromUTF8(text.c_str());
    // The native window owns the tip; ask it whether ours is still the one.
    if (toolTip != nullptr && GetToolTip() == toolTip)
    {
        toolTip->SetTip(tip);
        return;
    }
    // wxWindow deletes the tip it replaces, so toolTip is a borrowed pointer. That is why the
    // check above compares addresses before using it.
    toolTip = new wxToolTip(tip);
    wxWindow::SetToolTip(toolTip);
}

void VornWindow::SetToolTip(const char* text)
{
    SetToolTip(std::string(text != nullptr ? text : ""));
}

void VornWindow::CaptureMouse()
{
    // The GUI library stacks captures and wants one release for each. The flag lets callers repeat
    // this call and still take a single capture.
    if (captive)
        return;
    wxWindow::CaptureMouse();
    captive = true;
}

void VornWindow::ReleaseMouse()
{
    if (!captive)
        return;
    captive = false;
    // The capture may have moved to another window in the meantime, and wxWindow::ReleaseMouse
    // asserts when this window does not hold it.
    if (HasCapture())
        wxWindow::ReleaseMouse();
}

void VornWindow::RegisterScrollHandler(VornScrollBase* handler)
{
    if (handler == nullptr)
    {
        RemoveScrollHandler();
        return;
    }
    if (scrollHandler != nullptr)
        dprintf("registering a second scroll bar... probably bad\n");
    // Does nothing when the wheel is already connected, so a second handler replaces the first
    // without notches being counted twice.
    ConnectWheel();
    scrollHandler = handler;
}

void VornWindow::RemoveScrollHandler()
{
    scrollHandler = nullptr;
    DisconnectWheel();
}

void VornWindow::OnWheelUp(wxMouseEvent&)
{
    if (scrollHandler != nullptr)
        scrollHandler->ScrollUp(1);
}

void VornWindow::OnWheelDown(wxMouseEvent&)
{
    if (scrollHandler != nullptr)
        scrollHandler->ScrollDown(1);
}

void VornWindow::OnKillFocus(wxFocusEvent&)
{
}

void VornWindow::OnPaint(wxPaintEvent&)
{
    // A wxPaintDC has to be made in each paint handler, even if OnDraw draws nothing: on Windows
    // the area otherwise stays invalid and paint events keep coming.
    wxPaintDC dc(this);
    OnDraw(&dc);
}

void VornWindow::OnEraseBackground(wxEraseEvent&)
{
}

void VornWindow::OnVornKeyDown(wxKeyEvent& event)
{
    VornWindowKeyEvent key(VORN_EVT_KEY_PRESS, event);
    key.SetEventObject(this);
    // The event goes through GetEventHandler so that handlers pushed onto the window see it first.
    // The native key event is not skipped, so its default handling ends here.
    GetEventHandler()->ProcessEvent(key);
}

void VornWindow::OnVornKeyUp(wxKeyEvent& event)
{
    VornWindowKeyEvent key(VORN_EVT_KEY_RELEASE, event);
    key.SetEventObject(this);
    GetEventHandler()->ProcessEvent(key);
}

void VornWindow::OnMouseCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone when this event arrives, so only the flag is cleared; a native
    // release would assert. The GUI library expects windows that capture the mouse to handle this
    // event.
    captive = false;
    OnCaptureLost();
}

// The GUI library reports both wheel directions as one event type; the sign
// of the rotation tells them apart, one call per whole notch.
void VornWindow::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL)
    {
        event.Skip();
        return;
    }
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    // Fine-grained wheels send parts of a notch, which add up here. With a delta of 120, two
    // rotations of 60 give one OnWheelUp, a single -240 gives two OnWheelDown, and a rest smaller
    // than one notch waits for the next event.
    wheelRemainder += event.GetWheelRotation();
    while (wheelRemainder >= delta)
    {
        wheelRemainder -= delta;
        OnWheelUp(event);
    }
    while (wheelRemainder <= -delta)
    {
        wheelRemainder += delta;
        OnWheelDown(event);
    }
}

void VornWindow::ConnectWheel()
{
    if (wheelConnected)
        return;
    Bind(wxEVT_MOUSEWHEEL, &VornWindow::OnWheel, this);
    wheelConnected = true;
    // Starts from zero so that part of a notch left from an earlier connection does not count
    // towards the new handler.
    wheelRemainder = 0;
}

void VornWindow::DisconnectWheel()
{
    if (!wheelConnected)
        return;
    // Unbind finds the handler only when given the same event type, method and object as Bind.
    Unbind(wxEVT_MOUSEWHEEL, &VornWindow::OnWheel, this);
    wheelConnected = false;
}
