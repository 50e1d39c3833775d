/*
 * Holds the drawing and window handling that skinned dialogs have in common: corner pictures and
 * frame lines, placement at the pointer, taking capture and focus from the opener, and the busy
 * state. The functions keep no state of their own.
 */
#include "materialeditors/DialogChrome.h"

#include "shell/VornApp.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/gdicmn.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>

namespace dialogchrome
{
std::array<wxBitmap, 4> MakeCorners(const ColorA& fill, const ColorA& line)
{
    // The arc's two ends in each corner picture.
    constexpr int ends[4][4] = {{19, 0, 0, 19}, {0, 0, 19, 19}, {19, 19, 0, 0}, {0, 19, 19, 0}};
    std::array<wxBitmap, 4> corners;
    for (int i = 0; i < 4; ++i)
    {
        wxImage image(CornerSize, CornerSize);
        {
            auto plain = CreateFilter(image);
            Clear(*plain, fill);
            // Only the arc is smoothed; the fill beneath it is laid down plain.
            auto smooth = AntiAlias(CreateFilter(image));
            DrawArc(*smooth, ends[i][0], ends[i][1], ends[i][2], ends[i][3], line);
        }
        corners[i] = wxBitmap(image);
    }
    return corners;
}

void DrawFrame(wxDC& dc, int w, int h, bool toolbarLine, const std::array<wxBitmap, 4>& corners)
{
    dc.DrawLine(25, 5, w - 25, 5);
    dc.DrawLine(5, 25, 5, h - 25);
    dc.DrawLine(w - 6, 25, w - 6, h - 5);
    dc.DrawLine(20, h - 6, w - 5, h - 6);
    dc.DrawLine(5, 29, w - 5, 29);
    if (toolbarLine)
        dc.DrawLine(5, 54, w - 5, 54);
    // Drawn last and without a mask, so the corners cover the ends of lines that run into their
    // squares, such as the right one reaching h - 5.
    dc.DrawBitmap(corners[0], 5, 5);
    dc.DrawBitmap(corners[1], w - 25, 5);
    dc.DrawBitmap(corners[2], 5, h - 25);
    dc.DrawBitmap(corners[3], w - 25, h - 25);
}

wxPoint PlaceAtMouse(const wxSize& outer)
{
    const wxPoint mouse = wxGetMousePosition();
    const wxSize display = wxGetDisplaySize();
    const int x = mouse.x - static_cast<int>(outer.x * 0.5);
    const int y = mouse.y - 12;
    // A dialog 400 wide with the pointer at x 100 would start at -100 and is moved to 0. The lower
    // bound is applied last, so it wins when the dialog exceeds the display.
    return wxPoint(std::max(0, std::min(x, display.x - outer.x)), std::max(0, std::min(y, display.y - outer.y)));
}

namespace
{
bool IsWithin(const wxWindow* window, const wxWindow& top)
{
    // The window itself counts as within, and a null window gives false.
    for (; window != nullptr; window = window->GetParent())
        if (window == &top)
            return true;
    return false;
}
} // namespace

void TakeOverFromOpener(wxDialog& dialog)
{
    // Bounded: a holder that takes the pointer back is left with it.
    for (int held = 0; held < 8; ++held)
    {
        wxWindow* holder = wxWindow::GetCapture();
        if (holder == nullptr || IsWithin(holder, dialog))
            break;
        // Releasing can hand the capture back to an earlier holder, which is why the loop asks
        // again.
        holder->ReleaseMouse();
        // wxWidgets sends no capture-lost event for an explicit release, so the holder is told by
        // hand.
        wxMouseCaptureLostEvent lost(holder->GetId());
        lost.SetEventObject(holder);
        holder->GetEventHandler()->ProcessEvent(lost);
    }
    wxDialog* const shown = &dialog;
    // Deferred to the event loop, since the dialog is not yet on the screen here; if it is hidden
    // by then, nothing happens.
    dialog.CallAfter([shown] {
        if (!shown->IsShown())
            return;
        shown->Raise();
        if (!IsWithin(wxWindow::FindFocus(), *shown))
            shown->SetFocus();
    });
}

void EnterBusy()
{
    // Does nothing when the running application is not a VornApp. Each call needs a matching
    // LeaveBusy.
    if (auto* app = dynamic_cast<VornApp*>(wxTheApp))
        app->BeginBusy();
}

void LeaveBusy()
{
    if (auto* app = dynamic_cast<VornApp*>(wxTheApp))
        app->EndBusy();
}
} // namespace dialogchrome
