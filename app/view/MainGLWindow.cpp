/*
 * Creates the canvas with its render frame hidden, logs its closing, and resets navigation by
 * selecting mode 1.
 */
#include "view/MainGLWindow.h"

#include "VornOhNo/ErrorReports.h"

MainGLWindow::MainGLWindow(wxWindow* parent, ViewHost& host, int x, int y, int width, int height)
    : VornMUIGLCanvas(parent, host, -1, wxPoint(x, y), wxSize(width, height), 0, "MUIGLCanvas")
{
    ShowRenderFrame(false);
}

MainGLWindow::~MainGLWindow() { dprintf("MainGL Window now closing"); }

void MainGLWindow::ResetNavMode() { SetNavMode(1); }
