/*
 * The window that carries the tree's rows and paints nothing but their background. Its alignment
 * and size are not its own: they are asked from the root node. In the other direction, each Create
 * overload reports the window's rectangle to the root node and takes its visibility from there.
 */
#include "VornUI/VornMUITreeRootControl.h"

#include "VornUI/RasterConvert.h"
#include "VornUI/VornTreeRootNode.h"

#include <wx/dc.h>

VornMUITreeRootControl::VornMUITreeRootControl(VornTreeRootNode* rootNode) : root(rootNode) {}

bool VornMUITreeRootControl::Create(int x, int y, int w, int h, wxWindow* parent, int id,
                                    VornControlGroup* group, long style)
{
    const bool made = VornMUIControl::Create(x, y, w, h, parent, id, group, style);
    // SetWindowRect takes edges, not a size: x = 10 and w = 200 give a right edge of 210.
    root->SetWindowRect(x, y, x + w, y + h);
    VornWindow::Show(root->IsVisible());
    return made;
}

bool VornMUITreeRootControl::Create(int x, int y, wxWindow* parent, int id, VornControlGroup* group,
                                    long style)
{
    const bool made = VornMUIControl::Create(x, y, parent, id, group, style);
    // No size is passed in here, so the rectangle is read back from the finished window.
    TakeWindowRect();
    return made;
}

bool VornMUITreeRootControl::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    // The base class sizes the window by GetMaxWidth and GetMaxHeight, which ask the root node, so
    // root must already be valid.
    const bool made = VornMUIControl::Create(parent, id, group, style);
    TakeWindowRect();
    return made;
}

// Must run after the window has been created, since it copies the actual position and size to the
// root node and then applies the node's visibility.
void VornMUITreeRootControl::TakeWindowRect()
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    GetWindowPos(x, y, w, h);
    root->SetWindowRect(x, y, x + w, y + h);
    VornWindow::Show(root->IsVisible());
}

int VornMUITreeRootControl::GetAllignmentPt()
{
    return root->GetAllignmentPoint();
}

int VornMUITreeRootControl::GetMaxWidth()
{
    return root->GetWidth();
}

int VornMUITreeRootControl::GetMaxHeight()
{
    return root->GetHeight();
}

void VornMUITreeRootControl::OnDraw(wxDC* dc)
{
    const wxColour background = CtoWxC(GetBackgroundCol());
    dc->SetBrush(wxBrush(background));
    dc->SetPen(wxPen(background, 1));
    dc->SetBackground(wxBrush(background));
    dc->Clear();
}
