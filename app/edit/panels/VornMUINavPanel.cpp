#include "edit/panels/VornMUINavPanel.h"

#include <wx/dc.h>

#include "edit/panels/NavConsoleControlGroup.h"
#include "shell/GlobalAssets.h"

wxBEGIN_EVENT_TABLE(VornMUINavPanel, VornWindow)
    EVT_ERASE_BACKGROUND(VornMUINavPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

VornMUINavPanel::VornMUINavPanel(wxWindow* parent, wxWindowID id, const wxPoint& position)
    : VornWindow(position.x, position.y, parent, id, 0), background(SkinPicture("mui_navconsolepanel.sts"))
{
    if (background != nullptr)
        SetSize(background->GetWidth(), background->GetHeight());
    Build();
}

VornMUINavPanel::~VornMUINavPanel() = default;

void VornMUINavPanel::Build() { group = std::make_unique<NavConsoleControlGroup>(this); }

bool VornMUINavPanel::Destroy() { return VornWindow::Destroy(); }

void VornMUINavPanel::OnUpdate(unsigned, VornControl*, VornControlHint*) {}

void VornMUINavPanel::OnDraw(wxDC* dc)
{
    if (background != nullptr)
        dc->DrawBitmap(*background, 0, 0, false);
}

void VornMUINavPanel::ShowAltitudeAboveSea(double) {}
void VornMUINavPanel::ShowAltitudeAboveGround(double) {}
void VornMUINavPanel::ShowLatLong(double, double) {}
void VornMUINavPanel::ShowSpeed(double) {}
void VornMUINavPanel::ShowHeading(double) {}
float VornMUINavPanel::GetCompassValue() const { return 0.0f; }
void VornMUINavPanel::OnControlSelected(unsigned, VornControl*) {}
void VornMUINavPanel::RefreshFromCamera() {}
void VornMUINavPanel::DeregisterFromManager() {}
void VornMUINavPanel::OnEraseBackground(wxEraseEvent&) {}
