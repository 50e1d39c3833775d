// The view's 2-D overlays, the crop window's dragging and reading the view back.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <GL/glu.h>

#include "VornCore/Core.h"
#include "VornOhNo/CheckGL.h"
#include "VornUI/FilterScaling.h"
#include "VornUtil/Bitmap.h"
#include "view/ViewHost.h"
#include "view/VornGLCanvas.h"

namespace
{
std::string CropInfo(int x, int y, int w, int h)
{
    // Large enough for any values: 34 fixed characters, four numbers of at most 11 and the final
    // zero make 79.
    char text[96];
    std::snprintf(text, sizeof text, "Crop Window: pos = (%d,%d), size = (%d,%d)", x, y, w, h);
    return text;
}
} // namespace

// Sets up pixel coordinates with the origin at the top left and y growing downwards. The matrices
// are overwritten, not pushed, so 3-D drawing has to load its own again.
void VornGLCanvas::Prepare2D()
{
    // A size of 1 would make the two sides of the projection equal, which OpenGL rejects.
    const int w = std::max(ViewWidth(), 2);
    const int h = std::max(ViewHeight(), 2);
    glViewport(0, 0, ViewWidth(), ViewHeight());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With a height of 600 the range is -599 to 0; the flip below turns y = 599 into -599, the
    // bottom edge.
    gluOrtho2D(0.0, w - 1.0, 1.0 - h, 0.0);
    glScalef(1.0f, -1.0f, 1.0f);
    CheckGL("VornGLCanvas::Prepare2D", __FILE__, __LINE__);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    // The flip in y reverses the winding of the quads, so culling could remove them.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_FLAT);
}

// Expects the state from Prepare2D. With the depth test off, what is drawn later lies on top, so
// the order of the calls is the stacking order.
void VornGLCanvas::DrawGLWindows()
{
    if (renderFrameVisible)
        DrawRenderFrame();
    if (showRecording)
        DrawRecord();
    if (showPaused)
        DrawPaused();
    if (cropShown)
        DrawCropWindow();
    if (showFrameRates)
        DrawFrameRates();
}

void VornGLCanvas::DrawRenderFrame()
{
    const int w = ViewWidth();
    const int h = ViewHeight();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glLineWidth(1.0f);
    glLineStipple(2, 0x1C47);
    glEnable(GL_LINE_STIPPLE);
    // Draws the guides, given as fractions of the view, moved by shift pixels; a negative fraction
    // means no guide. In a view 800 wide, 0.25 gives x = 200, and the two fainter passes give 199
    // and 201 as soft edges.
    auto lines = [&](int shift) {
        glBegin(GL_LINES);
        for (float g : {guideX1, guideX2})
            if (g >= 0.0f)
            {
                const int x = static_cast<int>(g * w) + shift;
                glVertex2i(x, 0);
                glVertex2i(x, h);
            }
        for (float g : {guideY1, guideY2})
            if (g >= 0.0f)
            {
                const int y = static_cast<int>(g * h) + shift;
                glVertex2i(0, y);
                glVertex2i(w, y);
            }
        glEnd();
    };
    glColor3f(0.0f, 0.0f, 0.8f);
    lines(0);
    glColor4f(0.0f, 0.0f, 0.4f, 0.5f);
    lines(-1);
    lines(1);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_BLEND);
}

void VornGLCanvas::DrawPicture(const CGLImage& picture, int left, int top, bool additive)
{
    // Texture 0 means that no picture is loaded; leaving here keeps the GL state untouched.
    if (picture.GetImage() == 0)
        return;
    // Additive drawing can only brighten what lies behind, so black parts of the picture do not
    // show.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    // The picture's own colours are used whatever glColor was set. This mode stays in force
    // afterwards, which is why DrawFrameRates sets its own.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBindTexture(GL_TEXTURE_2D, picture.GetImage());
    // Texture coordinates of the picture's right and bottom edges; they need not be 1, since a
    // texture may be larger than its picture.
    const float u = picture.GetfTexWidth();
    const float v = picture.GetfTexHeight();
    const int right = left + picture.GetWidth();
    const int bottom = top + picture.GetHeight();
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(left, top);
    glTexCoord2f(u, 0.0f);
    glVertex2i(right, top);
    glTexCoord2f(u, v);
    glVertex2i(right, bottom);
    glTexCoord2f(0.0f, v);
    glVertex2i(left, bottom);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

void VornGLCanvas::DrawPaused() { DrawPicture(pausedPicture, 20, 20, false); }

void VornGLCanvas::DrawRecord() { DrawPicture(recordPicture, ViewWidth() - 120, 20, false); }

void VornGLCanvas::DrawCrossHairs()
{
    DrawPicture(crossHairs, ViewWidth() / 2 - crossHairs.GetWidth() / 2, ViewHeight() / 2 - crossHairs.GetHeight() / 2,
                true);
}

void VornGLCanvas::DrawFrameRates()
{
    if (!font.IsBound())
        return;
    char text[160];
    std::snprintf(text, sizeof text, "T-0 %02.2f FPS\nT-1 %02.2f FPS\nT-2 %02.2f FPS\nT-3 %02.2f FPS\nT-4 %02.2f FPS",
                  frameRates[0], frameRates[1], frameRates[2], frameRates[3], frameRates[4]);
    font.PrintPrepare();
    // The glyphs are coverage in alpha; the pictures before leave blending
    // off and the texture replacing the colour.
    glEnable(GL_BLEND);
    // Lets the current colour tint the glyphs; with GL_REPLACE left from DrawPicture it could be
    // ignored.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3f(1.0f, 1.0f, 1.0f);
    font.Print(static_cast<float>(ViewWidth() - 200), static_cast<float>(ViewHeight() - 150), text, 1.0f, 1.0f, 0.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

// When the crop window is hidden the result is false and the four outputs keep their old values,
// so callers must test it first.
bool VornGLCanvas::GetCropRect(int& x, int& y, int& width, int& height) const
{
    if (!cropShown)
        return false;
    x = cropX;
    y = cropY;
    width = cropWidth;
    height = cropHeight;
    return true;
}

// Stores the values unchecked; DrawCropWindow fits them to the view when it next draws.
void VornGLCanvas::SetCropRect(int x, int y, int width, int height)
{
    cropX = x;
    cropY = y;
    cropWidth = width;
    cropHeight = height;
}

void VornGLCanvas::ShowCropWindow(bool show)
{
    if (show)
    {
        if (firstCropShow)
        {
            const wxSize size = GetClientSize();
            // The first showing is centred: 0.3 before, 0.4 for the window and 0.3 after. A view
            // of 1000 by 600 gives (300,180) and 400 by 240. Later showings keep the last
            // rectangle.
            SetCropRect(static_cast<int>(0.3 * size.x), static_cast<int>(0.3 * size.y), static_cast<int>(0.4 * size.x),
                        static_cast<int>(0.4 * size.y));
            firstCropShow = false;
        }
        host.SetInfoText(CropInfo(cropX, cropY, cropWidth, cropHeight));
    }
    else
        host.SetInfoText("");
    cropShown = show;
    Refresh(false);
}

void VornGLCanvas::DrawCropWindow()
{
    const int w = ViewWidth();
    const int h = ViewHeight();
    // Fitted at each drawing because the view may have shrunk, and written back to the members.
    // Size is limited before position, so moving the window back cannot make it negative: with a
    // width of 800, x = 700 and a window of 200, x becomes 599.
    cropX = std::max(cropX, 0);
    cropY = std::max(cropY, 0);
    cropWidth = std::min(cropWidth, w - 1);
    cropHeight = std::min(cropHeight, h - 1);
    if (cropX + cropWidth >= w)
        cropX = w - cropWidth - 1;
    if (cropY + cropHeight >= h)
        cropY = h - cropHeight - 1;
    cropWindow.SetSize(cropWidth, cropHeight);
    cropWindow.Draw(cropX, cropY);
}

void VornGLCanvas::BeginCropDrag(wxMouseEvent& event)
{
    // The order matters: the crop window is handed the event only for a left press inside it while
    // it is shown.
    if (!event.LeftDown() || !cropShown || !cropWindow.Contains(event.GetX(), event.GetY()) ||
        !cropWindow.OnMouse(event))
        return;
    if (cropWindow.IsCaptured())
        cropDragActive = true;
    // Kinds for DragCropWindow: 1 moves the window, 2 resizes from the top left, 3 from the bottom
    // right.
    if (cropWindow.IsResizing())
        cropDragKind = cropWindow.IsResizingTopLeft() ? 2 : 3;
    else if (cropWindow.IsMoving())
        cropDragKind = 1;
    // DragCropWindow works from this rectangle and the whole offset since the press, so limiting
    // one step leaves no error in the next.
    cropStart[0] = cropX;
    cropStart[1] = cropY;
    cropStart[2] = cropWidth;
    cropStart[3] = cropHeight;
}

void VornGLCanvas::DragCropWindow(wxMouseEvent& event)
{
    // Tested before leftDown, which TrackButtons has already cleared for this release.
    if (event.LeftUp())
    {
        cropWindow.OnMouse(event);
        cropDragActive = false;
        return;
    }
    if (!leftDown)
        return;
    const int viewW = ViewWidth();
    const int viewH = ViewHeight();
    int minW = CropWindow::MinimumSize;
    int minH = CropWindow::MinimumSize;
    cropWindow.GetMinSize(minW, minH);
    // In a view smaller than the minimum size, the view's size becomes the minimum, so the limits
    // below can be met.
    minW = std::min(minW, viewW);
    minH = std::min(minH, viewH);
    const int x0 = std::max(cropStart[0], 0);
    const int y0 = std::max(cropStart[1], 0);
    const int w0 = cropStart[2];
    const int h0 = cropStart[3];
    int dx = event.GetX() - leftPress.x;
    int dy = event.GetY() - leftPress.y;
    int x = x0;
    int y = y0;
    int width = w0;
    int height = h0;
    switch (cropDragKind)
    {
    case 1:
        x += dx;
        y += dy;
        break;
    case 2:
        // The opposite corner stays fixed: the offset stops at the view's edge on one side and at
        // the minimum size on the other. With x0 = 100, w0 = 300 and minW = 50 it lies between
        // -100 and 250, so -150 gives x = 0 and a width of 400.
        dx = std::min(std::max(dx, -x0), w0 - minW);
        dy = std::min(std::max(dy, -y0), h0 - minH);
        x += dx;
        y += dy;
        width = w0 - dx;
        height = h0 - dy;
        break;
    case 3:
        // The top left stays fixed here. The minimum size is applied last and wins if both limits
        // cannot hold.
        dx = std::max(std::min(dx, viewW - x0 - w0), minW - w0);
        dy = std::max(std::min(dy, viewH - y0 - h0), minH - h0);
        width = w0 + dx;
        height = h0 + dy;
        break;
    default:
        return;
    }
    width = std::max(width, minW);
    height = std::max(height, minH);
    if (x + width >= viewW)
        x = viewW - width - 1;
    if (y + height >= viewH)
        y = viewH - height - 1;
    // Comes last because a window as wide as the view was just given x = -1.
    x = std::max(x, 0);
    y = std::max(y, 0);
    SetCropRect(x, y, width, height);
    cropWindow.SetSize(width, height);
    host.SetInfoText(CropInfo(x, y, width, height));
    Refresh(false);
}

// Fills out at the size it already has, so the caller must allocate it. A failed precondition
// returns false before anything is drawn.
bool VornGLCanvas::GrabView(Bitmap& out, bool keepPerspective)
{
    const int w = ViewWidth();
    const int h = ViewHeight();
    const bool ready = globalCore != nullptr && globalCore->IsWorldReady() && !notInitialised;
    if (!out || w <= 0 || h <= 0 || !ready || !MakeCurrent())
        return false;
    RedrawNodes();
    // The cast comes first so that the product is not computed in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 3, 0);
    glPixelStorei(GL_PACK_SWAP_BYTES, 0);
    glPixelStorei(GL_PACK_LSB_FIRST, 0);
    glPixelStorei(GL_PACK_ROW_LENGTH, w);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    // Rows are packed without padding. With the usual alignment of 4, a width of 5 would take 16
    // bytes a row instead of 15 and run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFlush();
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // An error left over from earlier GL calls also counts as a failed read.
    const bool readOk = glGetError() == GL_NO_ERROR;
    if (readOk)
    {
        if (keepPerspective)
        {
            Bitmap view(w, h, 3, 0);
            std::copy(pixels.begin(), pixels.end(), view.GetData());
            ScaleKeepPrespective(out, view);
            // OpenGL delivers the bottom row first.
            out.FlipVertically();
        }
        else
        {
            const int W = out.GetWidth();
            const int H = out.GetHeight();
            const int c = out.GetNumChannels();
            // e counts the rows and g the columns of out left unused above and below or at the
            // sides. A view of 800 by 600 in an out of 100 by 100 gives e = 25: 75 rows are filled
            // from row 12 on, and the others keep their old contents.
            int e = 0;
            int g = 0;
            if (h < w)
                e = static_cast<int>((1.0 - static_cast<double>(h) / w) * H);
            else
                g = static_cast<int>((1.0 - static_cast<double>(w) / h) * W);
            unsigned char* data = out.GetData();
            for (int count = 0; count < H - e; ++count)
            {
                const int row = e / 2 + count;
                // Picks the nearest source row by truncation and turns the picture over: count 0
                // reads row h - 1, the top of the view.
                const int sourceRow = h - 1 - static_cast<int>(static_cast<double>(count) / (H - e) * h);
                if (row < 0 || row >= H || sourceRow < 0 || sourceRow >= h)
                    continue;
                for (int q = 0; q < W - g; ++q)
                {
                    const int column = g / 2 + q;
                    const int sourceColumn = static_cast<int>(static_cast<double>(q) / (W - g) * w);
                    if (column >= W || sourceColumn < 0 || sourceColumn >= w)
                        continue;
                    const unsigned char* s = &pixels[(static_cast<std::size_t>(sourceRow) * w + sourceColumn) * 3];
                    unsigned char* d = data + (static_cast<std::size_t>(row) * W + column) * c;
                    // At most three channels are copied, so a fourth keeps its value.
                    for (int k = 0; k < std::min(c, 3); ++k)
                        d[k] = s[k];
                }
            }
        }
    }
    // Runs after a failed read as well, because RedrawNodes has already drawn over the view's back
    // buffer.
    Redraw();
    return readOk;
}
