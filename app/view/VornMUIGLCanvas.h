#pragma once

#include "view/VornGLCanvas.h"

// The 3-D view with the edit mode's tools. It draws in coordinates relative
// to the eye; picking, object placement and the transform handles arrive
// with edit mode.
class VornMUIGLCanvas : public VornGLCanvas
{
public:
    VornMUIGLCanvas(wxWindow* parent, int id, const wxPoint& position, const wxSize& size, long style,
                    const wxString& name);
    ~VornMUIGLCanvas() override;

    // Only while no transform tool is active.
    bool CropWindowAllowed() const override;
    void RedrawNodes() override;

    int PickedHandle() const { return pickedHandle; }

private:
    int pickedHandle = -1;
};
