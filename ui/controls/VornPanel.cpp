/*
 * A plain window whose constructors and Create overloads hand their arguments unchanged to
 * VornWindow, with or without an explicit size, and add no state or behaviour of their own.
 */
#include "VornUI/VornPanel.h"

VornPanel::VornPanel() = default;

VornPanel::VornPanel(int x, int y, wxWindow* parent, int id, long style)
    : VornWindow(x, y, parent, id, style)
{
}

VornPanel::VornPanel(int x, int y, int w, int h, wxWindow* parent, int id, long style)
    : VornWindow(x, y, w, h, parent, id, style)
{
}

VornPanel::~VornPanel() = default;

bool VornPanel::Create(int x, int y, int w, int h, wxWindow* parent, int id, long style)
{
    return VornWindow::Create(x, y, w, h, parent, id, style);
}

bool VornPanel::Create(int x, int y, wxWindow* parent, int id, long style)
{
    return VornWindow::Create(x, y, parent, id, style);
}
