#include "view/VornMUIGLCanvas.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "shell/VornApp.h"

VornMUIGLCanvas::VornMUIGLCanvas(wxWindow* parent, int id, const wxPoint& position, const wxSize& size, long style,
                                 const wxString& name)
    : VornGLCanvas(parent, id, position, size, style, name)
{
    drawEyeRelative = true;
}

VornMUIGLCanvas::~VornMUIGLCanvas() = default;

bool VornMUIGLCanvas::CropWindowAllowed() const
{
    VornApp* app = GetVornApp();
    return app == nullptr || app->GetTransformTool() == 0;
}

void VornMUIGLCanvas::RedrawNodes()
{
    VornGLCanvas::RedrawNodes();
    // The selected object's transform handles are drawn here with edit mode.
}
