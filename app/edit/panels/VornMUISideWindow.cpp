#include "edit/panels/VornMUISideWindow.h"

#include "edit/panels/MUIMainWindowCG.h"

#include <wx/event.h>

wxBEGIN_EVENT_TABLE(VornMUISideWindow, VornWindow)
wxEND_EVENT_TABLE()

VornMUISideWindow::VornMUISideWindow(wxWindow* parent, const wxPoint& position, const wxSize& size)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, 0), size(size)
{
}

VornMUISideWindow::~VornMUISideWindow() = default;

bool VornMUISideWindow::Build() { return false; }
void VornMUISideWindow::ShowGlobalGroup() {}
void VornMUISideWindow::ShowPrimitiveGroup() {}
void VornMUISideWindow::ShowLightGroup() {}
void VornMUISideWindow::ShowSFGroup() {}
void VornMUISideWindow::ShowGenericGroup() {}
void VornMUISideWindow::OnDraw(wxDC* dc) { VornWindow::OnDraw(dc); }
VornPushButton* VornMUISideWindow::GetButton(int) const { return nullptr; }
