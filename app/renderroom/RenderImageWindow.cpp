/*
 * Shows a render while it is being made: RectDone copies each finished rectangle from the buffer
 * into the backing bitmap, and OnDraw paints from that bitmap. Closing during a render takes two
 * steps. OnClose stops the render and hides the window, but the buffer stays until
 * SetRenderCallBack(nullptr) reports that the render has let go, and only then is the window
 * retired.
 */
#include "renderroom/RenderImageWindow.h"

#include "VornUI/RasterConvert.h"
#include "VornUtil/Bitmap.h"
#include "renderroom/ConvertImageRegion.h"
#include "renderroom/VornRenderCallBack.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/image.h>

RenderImageWindow::RenderImageWindow(wxWindow* parent, int x, int y, int width, int height)
    : VornWindow(x, y, width, height, parent, -1, 0)
{
    Bind(wxEVT_CLOSE_WINDOW, &RenderImageWindow::OnClose, this);
}

RenderImageWindow::~RenderImageWindow() = default;

void RenderImageWindow::SetBufferSize(int width, int height)
{
    // A matching buffer is kept with its pixels. Otherwise the old one is freed, and pointers
    // taken earlier from GetBuffer are no longer valid.
    if (buffer != nullptr && buffer->GetWidth() == width && buffer->GetHeight() == height)
        return;
    buffer = std::make_unique<Bitmap>(width, height, 3, 0);
}

void RenderImageWindow::SetRenderCallBack(VornRenderCallBack* callBack)
{
    callback = callBack;
    // Second half of a close that came during a render: with the callback gone, the buffer can be
    // freed.
    if (callback == nullptr && closed)
        Retire();
}

void RenderImageWindow::Clear()
{
    if (buffer == nullptr)
        return;
    ClearBitmap(*buffer, Color(0.0, 0.0, 0.0));
    // What is painted follows the buffer.
    if (backing != nullptr)
    {
        wxMemoryDC dc(*backing);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
    }
    Refresh(false);
}

bool RenderImageWindow::EnsureBacking()
{
    if (backing != nullptr)
        return true;
    if (buffer == nullptr)
        return false;
    // The last argument clears the image to black, so areas not rendered yet show as black.
    const wxImage black(buffer->GetWidth(), buffer->GetHeight(), true);
    backing = std::make_unique<wxBitmap>(black);
    return backing->IsOk();
}

bool RenderImageWindow::RectDone(int x0, int y0, int x1, int y1)
{
    if (closed || buffer == nullptr || !EnsureBacking())
        return false;
    // The rectangle's y counts up from the bottom edge, while rows here count down from the top.
    // Both edges are included, hence the + 1 in the sizes: at height 100, y 10 to 19 becomes 10
    // rows starting at row 80.
    const int top = buffer->GetHeight() - 1 - y1;
    wxBitmap rect;
    if (ConvertImageRegion(*buffer, x0, top, x1 - x0 + 1, y1 - y0 + 1, 1.0f, rect, -1, -1))
    {
        {
            // The inner block ends the memory DC before the repaint, since a bitmap should not be
            // drawn while it is still selected into one.
            wxMemoryDC dc(*backing);
            dc.DrawBitmap(rect, x0, top);
        }
        RefreshRect(wxRect(x0, top, rect.GetWidth(), rect.GetHeight()), false);
        // Paints at once instead of waiting for the event loop, which a busy render may not reach
        // for a while.
        Update();
    }
    return true;
}

void RenderImageWindow::OnDraw(wxDC* dc)
{
    if (!EnsureBacking())
    {
        dc->SetBackground(*wxBLACK_BRUSH);
        dc->Clear();
        return;
    }
    // A window larger than the picture shows black around it.
    const wxSize client = GetClientSize();
    if (client.x > backing->GetWidth() || client.y > backing->GetHeight())
    {
        dc->SetBackground(*wxBLACK_BRUSH);
        dc->Clear();
    }
    dc->DrawBitmap(*backing, 0, 0);
}

void RenderImageWindow::OnClose(wxCloseEvent&)
{
    if (closed)
        return;
    // Only asks the render to stop. It may still use the buffer, so Retire has to wait for as long
    // as a callback is set.
    if (callback != nullptr)
        callback->Stop();
    closed = true;
    Hide();
    if (callback == nullptr)
        Retire();
}

void RenderImageWindow::Retire()
{
    buffer.reset();
    backing.reset();
    // This can run inside one of the window's own event handlers, so deletion is left to the
    // application, which does it after pending events. Without an application object there is
    // nobody to schedule it with.
    if (wxTheApp != nullptr)
        wxTheApp->ScheduleForDestruction(this);
    else
        Destroy();
}
