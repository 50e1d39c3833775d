/*
 * Hit-tests and draws a crop rectangle whose position and size are read back from the base window
 * on every use, so no copy can go stale. OnMouse turns a press into a drag mode (1 move, 2
 * top-left handle, 3 bottom-right handle) and a release back into 0; it never changes the
 * rectangle itself. OnDraw reads the same mode to show the held handle pressed. LoadImages and
 * LoadColours supply the textures and the tint; a texture that was not loaded is simply not drawn.
 */
#include "view/CropWindow.h"

#include <GL/gl.h>
#include <wx/event.h>

#include "VornOhNo/ErrorReports.h"
#include "VornUI/AssetManager.h"
#include "VornUI/CopyImageCache.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUtil/Bitmap.h"

namespace
{
// A textured quad from (left, top) with the given size; corners take the
// texture coordinates in the order top-left, top-right, bottom-right,
// bottom-left.
void TexturedQuad(float left, float top, float width, float height, const float (&st)[4][2])
{
    glBegin(GL_QUADS);
    glTexCoord2fv(st[0]);
    glVertex2f(left, top);
    glTexCoord2fv(st[1]);
    glVertex2f(left + width, top);
    glTexCoord2fv(st[2]);
    glVertex2f(left + width, top + height);
    glTexCoord2fv(st[3]);
    glVertex2f(left, top + height);
    glEnd();
}
} // namespace

// Starts at the minimum of 12 by 12, which is smaller than a handle region, so the two handles
// overlap from the outset.
CropWindow::CropWindow()
{
    int w = MinimumSize;
    int h = MinimumSize;
    SetMinSize(w, h);
    VornGLWindow::SetSize(w, h);
}

CropWindow::~CropWindow() { titleTexture.Clear(); }

int CropWindow::Left() const
{
    int x, y;
    GetLastPosition(x, y);
    return x;
}

int CropWindow::Top() const
{
    int x, y;
    GetLastPosition(x, y);
    return y;
}

int CropWindow::Width() const
{
    int w, h;
    GetSize(w, h);
    return w;
}

int CropWindow::Height() const
{
    int w, h;
    GetSize(w, h);
    return h;
}

bool CropWindow::Contains(int px, int py) const
{
    return Left() <= px && px <= GetRight() && Top() <= py && py <= GetBottom();
}

// Both ends of a region count as inside. For a width of 100, the offsets -19 and -3 become 81 and
// 97, a strip of 17 pixels. Offsets are not clipped to the window: at a width of 12, -19 becomes
// -7, so a region can reach beyond the rectangle.
bool CropWindow::InRegion(int px, int py, const Region& r) const
{
    auto offset = [](int v, int size) { return v < 0 ? v + size : v; };
    const int left = Left() + offset(r.x0, Width());
    const int rightEdge = Left() + offset(r.x1, Width());
    const int top = Top() + offset(r.y0, Height());
    const int bottomEdge = Top() + offset(r.y1, Height());
    return left <= px && px <= rightEdge && top <= py && py <= bottomEdge;
}

// No extra move area by default; a derived class can override this to let more than the title bar
// start a move.
bool CropWindow::InOtherMoveArea(int, int) const { return false; }

bool CropWindow::InTitleBar(int px, int py) const { return InRegion(px, py, TitleBar); }

bool CropWindow::NearerTopLeft(int px, int py) const
{
    auto d2 = [px, py](int ax, int ay) {
        // The products are formed in 64 bits, so squaring large distances cannot overflow an int.
        const long long dx = px - ax;
        const long long dy = py - ay;
        return dx * dx + dy * dy;
    };
    return d2(Left() + 2, Top() + 2) <= d2(Left() + Width() - 3, Top() + Height() - 3);
}

// The handle regions overlap when width and height are both 37 or less. The nearer anchor then
// decides, and InBottomRightHandle uses the opposite test, so a point never belongs to both. In a
// 12 by 12 window, a point 5 pixels in from the left and top has squared distances 18 and 32 and
// goes to the top-left.
bool CropWindow::InTopLeftHandle(int px, int py) const
{
    if (!InRegion(px, py, TopLeftHandle))
        return false;
    return !InRegion(px, py, BottomRightHandle) || NearerTopLeft(px, py);
}

bool CropWindow::InBottomRightHandle(int px, int py) const
{
    if (!InRegion(px, py, BottomRightHandle))
        return false;
    return !InRegion(px, py, TopLeftHandle) || !NearerTopLeft(px, py);
}

bool CropWindow::OnMouse(const wxMouseEvent& event)
{
    const int px = event.GetX();
    const int py = event.GetY();
    if (event.LeftDown())
    {
        // The handles are tested before the title bar because the title bar's rows 0 to 19 cover
        // the whole top-left handle; the other order would make that handle unreachable.
        if (InTopLeftHandle(px, py))
            dragMode = 2;
        else if (InBottomRightHandle(px, py))
            dragMode = 3;
        else if (InTitleBar(px, py) || InOtherMoveArea(px, py))
            dragMode = 1;
        else
            return false;
        // Capturing the mouse lets the release arrive here even when the pointer has left the
        // view, so a drag can end.
        CaptureMouse();
        return true;
    }
    // A release without a drag in progress is not used, so the caller can handle it.
    if (event.LeftUp() && dragMode != 0)
    {
        dragMode = 0;
        ReleaseMouse();
        return true;
    }
    return false;
}

void CropWindow::LoadImages(AssetManager& assets)
{
    const VornBitmapACache* handles = nullptr;
    // The images are copied into this object's own textures; when loading fails, those keep what
    // they held.
    if (assets.LoadImagesCached("bui_crop_resizer_states.sts", handles) && handles != nullptr)
        CopyImageCache(handleTextures, *handles);
    const Bitmap* title = nullptr;
    if (assets.LoadImageCached("bui_crop_title.sts", title) && title != nullptr)
        titleTexture.Copy(*title);
    if (glGetError() != GL_NO_ERROR)
        dprintf("CropWindow::LoadImages: OpenGL error");
}

void CropWindow::LoadColours(AssetManager& assets) { assets.GetColour("CROP_VIEW_COLOR", tint); }

void CropWindow::OnDraw()
{
    const int x = Left();
    const int y = Top();
    const int right = GetRight();
    const int bottom = GetBottom();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    // GL_REPLACE takes the colour from the texture alone, so a glColor left over from earlier
    // drawing cannot tint the images.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The title image is left out unless the window is wider than it, since centring it would
    // otherwise push it past the edges.
    if (titleTexture.GetImage() != 0 && right - x > titleTexture.GetWidth())
    {
        const float u = titleTexture.GetfTexWidth();
        const float v = titleTexture.GetfTexHeight();
        glBindTexture(GL_TEXTURE_2D, titleTexture.GetImage());
        const int left = (x + right) / 2 - titleTexture.GetWidth() / 2;
        TexturedQuad(static_cast<float>(left), static_cast<float>(y + 2), static_cast<float>(titleTexture.GetWidth()),
                     static_cast<float>(titleTexture.GetHeight()), {{0, 0}, {u, 0}, {u, v}, {0, v}});
    }

    // Picks the pressed image for the handle being dragged and the normal one otherwise; null
    // means there is nothing to draw.
    auto handle = [this](int activeMode) {
        const CGLImage* t = nullptr;
        handleTextures.GetImage(dragMode == activeMode ? VORNIMAGE_OFF_DOWN : VORNIMAGE_OFF, t);
        return t != nullptr && t->GetImage() != 0 ? t : nullptr;
    };
    if (const CGLImage* t = handle(2))
    {
        const float u = t->GetfTexWidth();
        const float v = t->GetfTexHeight();
        glBindTexture(GL_TEXTURE_2D, t->GetImage());
        TexturedQuad(static_cast<float>(x + 2), static_cast<float>(y + 2), static_cast<float>(t->GetWidth()),
                     static_cast<float>(t->GetHeight()), {{0, 0}, {u, 0}, {u, v}, {0, v}});
    }
    if (const CGLImage* t = handle(3))
    {
        const float u = t->GetfTexWidth();
        const float v = t->GetfTexHeight();
        glBindTexture(GL_TEXTURE_2D, t->GetImage());
        // The texture coordinates run from the opposite corner, which turns the same handle image
        // by 180 degrees for the bottom-right corner.
        TexturedQuad(static_cast<float>(right - 2 - t->GetWidth()), static_cast<float>(bottom - 2 - t->GetHeight()),
                     static_cast<float>(t->GetWidth()), static_cast<float>(t->GetHeight()),
                     {{u, v}, {0, v}, {0, 0}, {u, 0}});
    }
    glBindTexture(GL_TEXTURE_2D, 0);

    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Additive blending brightens the view instead of covering it: the default tint of red 1 and
    // alpha 0.1 adds 0.1 to the red of what is already drawn. Texturing has to be off here, or the
    // quad would not take the plain tint colour.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4d(tint.r, tint.g, tint.b, tint.a);
    glBegin(GL_QUADS);
    glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f);
    glVertex3f(static_cast<float>(right), static_cast<float>(y), 0.0f);
    glVertex3f(static_cast<float>(right), static_cast<float>(bottom), 0.0f);
    glVertex3f(static_cast<float>(x), static_cast<float>(bottom), 0.0f);
    glEnd();
    glDisable(GL_BLEND);
}
