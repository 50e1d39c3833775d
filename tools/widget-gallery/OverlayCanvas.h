#pragma once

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

class AssetManager;

// An OpenGL view with a scene-like gradient, an overlay box on top of it
// and lines of glpFont text in the program's overlay font, loaded through
// the asset manager as the 3-D view loads it.
class OverlayCanvas : public wxGLCanvas
{
public:
    OverlayCanvas(wxWindow* parent, AssetManager* assets, const wxPoint& position, const wxSize& size);
    ~OverlayCanvas() override;

private:
    void OnPaint(wxPaintEvent& event);
    void Render();

    std::unique_ptr<wxGLContext> context;
    glpFont font;
    OverlayBox box;
};
