#pragma once

#include "FontAtlas.h"

#include "VornUI/VornGLWindow.h"
#include "VornUI/glpFont.h"

#include <wx/glcanvas.h>

#include <memory>

// A framed box drawn by the overlay base in orange with a white outline.
class OverlayBox : public VornGLWindow
{
protected:
    void OnDraw() override;
};

// An OpenGL view with a scene-like gradient, an overlay box on top of it
// and a line of glpFont text.
class OverlayCanvas : public wxGLCanvas
{
public:
    OverlayCanvas(wxWindow* parent, const wxPoint& position, const wxSize& size);
    ~OverlayCanvas() override;

private:
    void OnPaint(wxPaintEvent& event);
    void Render();

    std::unique_ptr<wxGLContext> context;
    FontAtlas atlas;
    glpFont font;
    OverlayBox box;
};
