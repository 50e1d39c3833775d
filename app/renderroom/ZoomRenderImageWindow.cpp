/*
 * Keeps the whole picture in an image buffer and the visible part, already converted, in a display
 * bitmap that OnDraw copies to the screen. Offsets count image pixels, display sizes count screen
 * pixels, and the zoom leads from one to the other. Zooming and panning change only the zoom and
 * the offsets; the next OnDraw compares them with the last drawn values and has Redraw catch up.
 * SetImageSize makes the buffer and both bitmaps, so it has to succeed before a picture or a
 * finished rectangle can appear.
 */
#include "renderroom/ZoomRenderImageWindow.h"

#include "VornUI/RasterConvert.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ExtremeHelper.h"
#include "renderroom/ConvertImageRegion.h"
#include "shell/VornApp.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
std::unique_ptr<wxBitmap> BlackBitmap(int width, int height)
{
    // A size of 0 is raised to 1, since a bitmap needs at least one pixel; the last argument
    // clears the image to black.
    return std::make_unique<wxBitmap>(wxImage(std::max(width, 1), std::max(height, 1), true));
}

void FillBlack(wxBitmap& bitmap)
{
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
}

void DrawInto(wxBitmap& target, const wxBitmap& picture, int x, int y)
{
    wxMemoryDC dc(target);
    dc.DrawBitmap(picture, x, y);
}

int Ceil(double value)
{
    return static_cast<int>(std::ceil(value));
}

// The first image pixel a display pixel shows, from the view's start.
int ImageIndex(int displayIndex, double zoom)
{
    // The small addend keeps a quotient that rounding left just below a whole number from falling
    // to the pixel before. At zoom 2, display pixel 5 lies in image pixel 2.
    return static_cast<int>(std::floor(displayIndex / zoom + 1e-6));
}

// The way back gives the display pixel where an image pixel begins: image pixel 2 at zoom 2 begins
// at 4, not at the 5 that ImageIndex started from.
int DisplayIndex(int imageIndex, double zoom)
{
    return static_cast<int>(std::floor(imageIndex * zoom + 1e-6));
}

VornApp* DragBusyApp()
{
    // The result is null when the running application is of another type, so callers test it
    // before use.
    return dynamic_cast<VornApp*>(wxTheApp);
}
} // namespace

ZoomRenderImageWindow::ZoomRenderImageWindow() = default;

ZoomRenderImageWindow::~ZoomRenderImageWindow()
{
    // A window destroyed in the middle of a pan leaves no busy state behind.
    if (dragging)
        if (VornApp* app = DragBusyApp())
            app->EndBusy();
}

bool ZoomRenderImageWindow::Create(int width, int height, float zoomTo, int x, int y, wxWindow* parent)
{
    // This comes first because the control is created with the display size worked out here.
    if (!SetImageSize(width, height, zoomTo))
        return false;
    const bool made = VornControl::Create(x, y, std::max(displayWidth, 1), std::max(displayHeight, 1), parent, -1,
                                          nullptr, 0);
    created = true;
    // SetDragMode only stores the mode while there is no control, so a mode chosen earlier gets
    // its cursor now.
    SetDragMode(dragMode);
    return made;
}

int ZoomRenderImageWindow::ControlWidth() const
{
    return created ? GetWidth() : displayWidth;
}

int ZoomRenderImageWindow::ControlHeight() const
{
    return created ? GetHeight() : displayHeight;
}

bool ZoomRenderImageWindow::SetImageSize(int width, int height, float zoomTo)
{
    // Written as a negated comparison so that a zoom that is not a number is refused too.
    if (width <= 0 || height <= 0 || !(zoomTo > 0.0f))
        return false;
    const int newDisplayWidth = static_cast<int>(width * zoomTo);
    const int newDisplayHeight = static_cast<int>(height * zoomTo);
    const bool unchanged = buffer != nullptr && width == imageWidth && height == imageHeight
                           && newDisplayWidth == displayWidth && newDisplayHeight == displayHeight;
    // Made before anything changes, so an image too large for memory leaves
    // the window as it was.
    auto newBuffer = std::make_unique<Bitmap>();
    if (!unchanged && !newBuffer->Create(width, height, 3, 0))
        return false;
    minZoom = zoom = lastZoom = zoomTo;
    imageWidth = width;
    imageHeight = height;
    displayWidth = newDisplayWidth;
    displayHeight = newDisplayHeight;
    // Back at the fit, offsets from a pan would show the picture shifted
    // with no way to pan it back.
    LimitOffsets(displayWidth, displayHeight);
    if (unchanged)
        return true;
    buffer = std::move(newBuffer);
    display = BlackBitmap(displayWidth, displayHeight);
    spare = BlackBitmap(displayWidth, displayHeight);
    if (created)
        SetSize(std::max(displayWidth, 1), std::max(displayHeight, 1));
    return true;
}

void ZoomRenderImageWindow::SetBufferSize(int width, int height)
{
    // The zoom in force is passed as the fit and so becomes the least zoom.
    SetImageSize(width, height, zoom);
}

void ZoomRenderImageWindow::SetImage(Bitmap* image, bool adopt)
{
    if (image == nullptr)
        return;
    // The window now owns the image and deletes it with the next replacement, so the caller must
    // not delete it.
    if (adopt)
        buffer.reset(image);
    else
    {
        if (buffer == nullptr)
            buffer = std::make_unique<Bitmap>();
        Copy(*buffer, *image);
    }
    // OnDraw converts anew only when the zoom or the offsets differ, so a new picture in an
    // unchanged view has to be painted into the display here. No repaint is requested.
    if (display != nullptr)
        PaintWholeView(*display);
}

void ZoomRenderImageWindow::Clear()
{
    if (buffer == nullptr)
        return;
    ClearBitmap(*buffer, Color(0.0, 0.0, 0.0));
    if (display != nullptr)
        FillBlack(*display);
    Refresh(false);
}

bool ZoomRenderImageWindow::RectDone(int x0, int y0, int x1, int y1)
{
    if (buffer == nullptr || display == nullptr)
        return false;
    // The rectangle counts rows from the bottom and includes both ends, while the buffer is read
    // from the top. With 100 rows, y0 = 0 and y1 = 9 give top 90 and a height of 10.
    const int top = imageHeight - y1 - 1;
    wxBitmap rect;
    // Conversion and placing both use the least zoom and no offsets, which is the view at the fit.
    if (ConvertImageRegion(*buffer, x0, top, x1 - x0 + 1, y1 - y0 + 1, minZoom, rect, -1, -1))
    {
        const int x = static_cast<int>(x0 * minZoom);
        const int y = static_cast<int>(top * minZoom);
        DrawInto(*display, rect, x, y);
        if (created)
        {
            RefreshRect(wxRect(x, y, rect.GetWidth(), rect.GetHeight()), false);
            // Paints at once instead of waiting for the event loop, so finished parts show while
            // the render goes on.
            Update();
        }
    }
    return true;
}

void ZoomRenderImageWindow::PaintView(wxBitmap& target, int x, int y, int w, int h) const
{
    // The start is moved back to the beginning of an image pixel, so that the part joins its
    // surroundings on whole pixels. At zoom 4, x = 10 falls in column 2, which begins at display
    // pixel 8. For w = 10 the width is Ceil(12 / 4) + 1 = 4 image pixels, reaching display pixel
    // 24 and so past the wanted end at 20.
    const int column = ImageIndex(x, zoom);
    const int row = ImageIndex(y, zoom);
    const int atX = DisplayIndex(column, zoom);
    const int atY = DisplayIndex(row, zoom);
    wxBitmap part;
    if (ConvertImageRegion(*buffer, offsetX + column, offsetY + row, Ceil((x + w - atX) / zoom) + 1,
                           Ceil((y + h - atY) / zoom) + 1, zoom, part, displayWidth - atX, displayHeight - atY))
        DrawInto(target, part, atX, atY);
}

void ZoomRenderImageWindow::PaintWholeView(wxBitmap& target) const
{
    FillBlack(target);
    if (buffer != nullptr)
        PaintView(target, 0, 0, displayWidth, displayHeight);
}

void ZoomRenderImageWindow::LimitOffsets(int viewWidth, int viewHeight)
{
    // With a view of 100 at zoom 2, an image width of 200 and an offset of 160, the excess is 50 +
    // 160 + 1 - 200 = 11 and the offset drops to 149.
    const int excessX = static_cast<int>(viewWidth / zoom + offsetX + 1 - imageWidth);
    if (excessX > 0)
        offsetX -= excessX;
    const int excessY = static_cast<int>(viewHeight / zoom + offsetY + 1 - imageHeight);
    if (excessY > 0)
        offsetY -= excessY;
    // This comes last because the subtraction goes below 0 when the view shows more than the
    // picture holds.
    offsetX = std::max(offsetX, 0);
    offsetY = std::max(offsetY, 0);
}

void ZoomRenderImageWindow::SetViewSize(int width, int height)
{
    // A running drag computes from the offsets it started with, so the view must not move under
    // it.
    if (buffer == nullptr || !created || dragging || width <= 0 || height <= 0)
        return;
    // A view larger than the zoomed picture is refused, with half a pixel of tolerance for
    // rounding.
    if (imageWidth * zoom + 0.5 < width || imageHeight * zoom + 0.5 < height)
        return;
    // The image pixel in the middle is found with the old size and then centred in the new one. A
    // width of 200 at zoom 2 and offset 30 gives centre 80; a new width of 100 gives 80 - 25.5,
    // cut to offset 54.
    const int centreX = static_cast<int>(ControlWidth() / zoom * 0.5 + 0.5 + offsetX);
    const int centreY = static_cast<int>(ControlHeight() / zoom * 0.5 + 0.5 + offsetY);
    offsetX = static_cast<int>(centreX - (width / zoom * 0.5 + 0.5));
    offsetY = static_cast<int>(centreY - (height / zoom * 0.5 + 0.5));
    LimitOffsets(width, height);
    lastOffsetX = offsetX;
    lastOffsetY = offsetY;
    if (ControlWidth() == width && ControlHeight() == height)
        return;
    displayWidth = width;
    displayHeight = height;
    display = BlackBitmap(width, height);
    spare = BlackBitmap(width, height);
    // The new bitmaps hold no earlier view that could be shifted, so everything is converted
    // before the resized control can draw.
    PaintWholeView(*display);
    SetSize(width, height);
}

void ZoomRenderImageWindow::GetZoomedSize(double zoomTo, int maxW, int maxH, int& w, int& h) const
{
    if (std::fabs(zoomTo - minZoom) < 1e-10 || zoomTo < minZoom)
    {
        w = static_cast<int>(minZoom * imageWidth);
        h = static_cast<int>(imageHeight * minZoom);
        return;
    }
    w = static_cast<int>(zoomTo * imageWidth);
    h = static_cast<int>(zoomTo * imageHeight);
    ExtremeHelper::ClampValue(0, maxW, w);
    ExtremeHelper::ClampValue(0, maxH, h);
}

void ZoomRenderImageWindow::ZoomIn(bool refresh)
{
    // Doubling the zoom halves what is visible, so the start moves in by a quarter of the old view
    // to keep the centre. At zoom 1 a width of 400 moves offset 0 to 100, and the 200 pixels then
    // shown are still centred on 200. The old zoom is needed here, so it changes afterwards.
    offsetX = static_cast<int>(offsetX + ControlWidth() / zoom * 0.25);
    offsetY = static_cast<int>(offsetY + ControlHeight() / zoom * 0.25);
    zoom *= 2.0f;
    if (refresh && created)
        Refresh(false);
}

void ZoomRenderImageWindow::ZoomOut(bool refresh)
{
    if (zoom <= minZoom)
        return;
    // Halving the zoom doubles what is visible, so the start moves back by half the old view. The
    // result can be negative until LimitOffsets raises it to 0.
    offsetX = static_cast<int>(offsetX - (ControlWidth() / zoom * 0.5 + 0.5));
    offsetY = static_cast<int>(offsetY - (ControlHeight() / zoom * 0.5 + 0.5));
    // Doubling and halving are exact in floating point, so equal numbers of steps in and out end
    // on minZoom again and OnMouseMove can test for equality.
    zoom *= 0.5f;
    LimitOffsets(imageWidth, imageHeight);
    if (refresh && created)
        Refresh(false);
}

void ZoomRenderImageWindow::SetDragMode(bool on)
{
    dragMode = on;
    if (created)
        SetCursor(on ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
}

void ZoomRenderImageWindow::OnDraw(wxDC* dc)
{
    if (display == nullptr || buffer == nullptr)
    {
        dc->SetBackground(*wxBLACK_BRUSH);
        dc->Clear();
        return;
    }
    if (offsetX != lastOffsetX || offsetY != lastOffsetY || zoom != lastZoom)
    {
        Redraw();
        // The last values are updated only now because Redraw needs the old ones to work out the
        // shift.
        lastZoom = zoom;
        lastOffsetX = offsetX;
        lastOffsetY = offsetY;
    }
    dc->DrawBitmap(*display, 0, 0);
}

void ZoomRenderImageWindow::Redraw()
{
    if (zoom == lastZoom)
    {
        // The distance the old picture moves on screen: an offset going from 10 to 15 at zoom 2
        // gives dx = -10. In a display 100 wide its right edge is then at 89, and the band from
        // there on is converted.
        const int dx = static_cast<int>(std::floor((lastOffsetX - offsetX) * zoom));
        const int dy = static_cast<int>(std::floor((lastOffsetY - offsetY) * zoom));
        const int right = displayWidth + dx - 1;
        const int bottom = displayHeight + dy - 1;
        const auto inside = [](int value, int size) { return value >= 0 && value <= size - 1; };
        if (inside(dx, displayWidth) || inside(dy, displayHeight) || inside(right, displayWidth)
            || inside(bottom, displayHeight))
        {
            // The shifted copy goes into the other bitmap because source and target overlap. What
            // it leaves uncovered still holds an older view until the bands below are painted.
            DrawInto(*spare, *display, dx, dy);
            if (dy > 0)
                PaintView(*spare, 0, 0, displayWidth, dy);
            // A long move along one axis can push the old picture out entirely and make this edge
            // negative; raised to 0, the band covers the whole display.
            if (bottom < displayHeight - 1)
                PaintView(*spare, 0, std::max(bottom, 0), displayWidth, displayHeight - std::max(bottom, 0));
            if (dx > 0)
                PaintView(*spare, 0, 0, dx, displayHeight);
            if (right < displayWidth - 1)
                PaintView(*spare, std::max(right, 0), 0, displayWidth - std::max(right, 0), displayHeight);
            std::swap(display, spare);
            return;
        }
    }
    // After a zoom change, or when nothing of the old view remains, there is nothing to reuse.
    PaintWholeView(*display);
}

void ZoomRenderImageWindow::OnMouseButton()
{
    if (GetMouseDown() && !dragging && dragMode)
        BeginDrag();
    else if (!GetMouseDown() && dragging)
        EndDrag();
}

void ZoomRenderImageWindow::OnCaptureLost()
{
    VornControl::OnCaptureLost();
    if (dragging)
        EndDrag();
}

void ZoomRenderImageWindow::BeginDrag()
{
    // This flag pairs BeginBusy with one EndBusy, called by EndDrag or by the destructor.
    dragging = true;
    CaptureMouse();
    GetLastDownPos(dragStartX, dragStartY);
    dragOffsetX = offsetX;
    dragOffsetY = offsetY;
    if (VornApp* app = DragBusyApp())
        app->BeginBusy();
}

void ZoomRenderImageWindow::EndDrag()
{
    // Cleared before the release, so that a report of lost capture arriving meanwhile finds no
    // drag to end a second time.
    dragging = false;
    ReleaseMouse();
    if (VornApp* app = DragBusyApp())
        app->EndBusy();
}

void ZoomRenderImageWindow::OnMouseMove(int x, int y)
{
    if (!dragging || zoom == minZoom)
        return;
    // Measured from where the drag began, not from the last move, so rounding does not add up. At
    // zoom 2, a move of 10 to the right takes offset 30 to 25.
    offsetX = dragOffsetX - static_cast<int>((x - dragStartX) / zoom + 0.5);
    offsetY = dragOffsetY - static_cast<int>((y - dragStartY) / zoom + 0.5);
    LimitOffsets(displayWidth, displayHeight);
    Refresh(false);
    Update();
}
