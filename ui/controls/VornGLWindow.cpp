/*
 * Keeps a rectangle's position and size and paints it as a filled polygon with immediate-mode
 * OpenGL. Draw stores the position, lets CalcBounds settle the edges, then Paint sets the GL state
 * before OnDraw emits the corners. A GL context must be current by then.
 */
#include "VornUI/VornGLWindow.h"

#include <GL/gl.h>

#include <algorithm>

VornGLWindow::~VornGLWindow() = default;

void VornGLWindow::Draw(int newX, int newY)
{
    x = newX;
    y = newY;
    CalcBounds();
    Paint();
}

void VornGLWindow::GetLastPosition(int& outX, int& outY) const
{
    outX = x;
    outY = y;
}

void VornGLWindow::SetSize(int w, int h)
{
    width = std::max(w, minWidth);
    height = std::max(h, minHeight);
}

void VornGLWindow::GetSize(int& w, int& h) const
{
    w = width;
    h = height;
}

void VornGLWindow::SetMinSize(int& w, int& h)
{
    minWidth = w;
    minHeight = h;
}

void VornGLWindow::GetMinSize(int& w, int& h) const
{
    w = minWidth;
    h = minHeight;
}

// right and bottom are inclusive, and a size below 1 is raised to 1. With x 10, width 5 gives
// right 14; width 0 gives right 10 and width becomes 1.
void VornGLWindow::CalcBounds()
{
    right = std::max(x, x + width - 1);
    width = right - x + 1;
    bottom = std::max(y, y + height - 1);
    height = bottom - y + 1;
}

void VornGLWindow::Paint()
{
    PrepareContext();
    OnDraw();
}

void VornGLWindow::OnDraw()
{
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    const float farX = static_cast<float>(x + width - 1);
    const float farY = static_cast<float>(y + height - 1);
    glBegin(GL_POLYGON);
    glVertex3f(left, top, 0.0f);
    glVertex3f(farX, top, 0.0f);
    glVertex3f(farX, farY, 0.0f);
    glVertex3f(left, farY, 0.0f);
    glEnd();
}

void VornGLWindow::PrepareContext()
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_FLAT);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glMatrixMode(GL_MODELVIEW);
}
