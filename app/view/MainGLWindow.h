#pragma once

#include "view/VornMUIGLCanvas.h"

// The 3-D view the main window creates, used in every mode.
class MainGLWindow : public VornMUIGLCanvas
{
public:
    MainGLWindow(wxWindow* parent, ViewHost& host, int x, int y, int width, int height);
    ~MainGLWindow() override;

    void ResetNavMode();
};
