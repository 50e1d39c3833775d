/*
 * Renders a gradient background, an overlay box and text into an OpenGL canvas on every paint
 * event. The constructor creates the context and loads the font data; each paint makes the context
 * current before Render issues any GL call.
 */
#include "OverlayCanvas.h"

#include "VornUI/AssetManager.h"

#include <wx/dcclient.h>

#include <GL/gl.h>

#include <string>

void OverlayBox::OnDraw()
{
    // Set before the base class draws, so that its box takes this colour.
    glColor3f(0.92f, 0.55f, 0.15f);
    VornGLWindow::OnDraw();
    int x = 0, y = 0, w = 0, h = 0;
    GetLastPosition(x, y);
    GetSize(w, h);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    // The half pixel offsets place the lines on pixel centres: a 150 wide box runs from x + 0.5 to
    // x + 149.5, inside its own edge.
    glVertex2f(x + 0.5f, y + 0.5f);
    glVertex2f(x + w - 0.5f, y + 0.5f);
    glVertex2f(x + w - 0.5f, y + h - 0.5f);
    glVertex2f(x + 0.5f, y + h - 0.5f);
    glEnd();
}

namespace
{
wxGLAttributes Attributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
    return attributes;
}
} // namespace

OverlayCanvas::OverlayCanvas(wxWindow* parent, AssetManager* assets, const wxPoint& position,
                             const wxSize& size)
    : wxGLCanvas(parent, Attributes(), wxID_ANY, position, size)
{
    context = std::make_unique<wxGLContext>(this);
    // The manager keeps the glyph image cached until it is cleared, after
    // the gallery's windows are gone.
    const BitmapA* glyphs = nullptr;
    std::string description;
    // The font is loaded only when both the image and its description are found.
    if (assets != nullptr && assets->LoadImageCached("fontSmall0.png", glyphs) &&
        assets->LoadText("fontSmall0.txt", description))
        font.Load(description, glyphs);
    box.SetSize(150, 46);
    Bind(wxEVT_PAINT, &OverlayCanvas::OnPaint, this);
}

// Releasing the texture needs a current context, and that in turn needs a window shown on screen.
OverlayCanvas::~OverlayCanvas()
{
    // The font's texture belongs to this context.
    if (context && font.IsBound() && IsShownOnScreen() && SetCurrent(*context))
        font.Release();
}

void OverlayCanvas::OnPaint(wxPaintEvent&)
{
    // Needed in every paint handler, even when the early return below draws nothing.
    wxPaintDC dc(this);
    if (!SetCurrent(*context))
        return;
    Render();
    SwapBuffers();
}

void OverlayCanvas::Render()
{
    const wxSize size = GetClientSize();
    glViewport(0, 0, size.x, size.y);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit per pixel with the origin at the top left and y downwards, as in window
    // coordinates.
    glOrtho(0, size.x, size.y, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);

    // A dusk sky standing in for the rendered planet.
    glShadeModel(GL_SMOOTH);
    glBegin(GL_QUADS);
    glColor3f(0.05f, 0.08f, 0.25f);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(static_cast<float>(size.x), 0.0f);
    glColor3f(0.35f, 0.22f, 0.40f);
    glVertex2f(static_cast<float>(size.x), static_cast<float>(size.y));
    glVertex2f(0.0f, static_cast<float>(size.y));
    glEnd();

    // 170 is the box width of 150 plus a 20 pixel margin: in a 420 wide view the box spans 250 to
    // 400.
    box.Draw(size.x - 170, 20);

    font.Bind();
    font.PrintPrepare();
    glEnable(GL_BLEND);
    font.Print(12, 14, "glpFont: overlay text\nline two, scale 1", 1.0f, 1.0f, 0.0f);
    font.Print(12, 64, "x2 scale", 2.0f, 2.0f, 0.0f);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}
