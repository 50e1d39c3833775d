#include "edit/panels/VornMUIEditStowPanel.h"

#include "edit/panels/EditStowBtnControlGroup.h"

VornMUIEditStowPanel::VornMUIEditStowPanel(wxWindow* parent, int id, const wxPoint& position)
    : VornWindow(position.x, position.y, parent, id, 0),
      buttonGroup(std::make_unique<EditStowBtnControlGroup>(this))
{
}

VornMUIEditStowPanel::~VornMUIEditStowPanel() = default;

VornMUIBaseEditPanel* VornMUIEditStowPanel::OpenEditor(int, Plugged*, int, int) { return nullptr; }
VornMUIBaseEditPanel* VornMUIEditStowPanel::OpenEditorFor(Plugged*) { return nullptr; }
VornMUIBaseEditPanel* VornMUIEditStowPanel::OpenEditorStowed(int, Plugged*, int, int) { return nullptr; }
VornMUIBaseEditPanel* VornMUIEditStowPanel::FindEditor(int) const { return nullptr; }
std::vector<VornMUIBaseEditPanel*> VornMUIEditStowPanel::GetOpenEditors() const { return {}; }
bool VornMUIEditStowPanel::IsEditorStowed(const VornMUIBaseEditPanel*) const { return false; }
void VornMUIEditStowPanel::StowEditor(int) {}
void VornMUIEditStowPanel::StowAllEditors() {}
void VornMUIEditStowPanel::RestoreEditor(int) {}
void VornMUIEditStowPanel::RestoreAllEditors() {}
void VornMUIEditStowPanel::RemoveStowButton(int) {}
void VornMUIEditStowPanel::CloseEditor(int) {}
void VornMUIEditStowPanel::CloseAllEditors(VornMUIBaseEditPanel*) {}
void VornMUIEditStowPanel::CloseParamEditors(VornMUIBaseEditPanel*) {}
void VornMUIEditStowPanel::CloseActiveEditor() {}
void VornMUIEditStowPanel::UpdateStowTooltip(VornMUIBaseEditPanel*, const std::string&) {}
bool VornMUIEditStowPanel::AddAutoPlaced(VornMUIBaseEditPanel*) { return false; }
bool VornMUIEditStowPanel::RemoveAutoPlaced(VornMUIBaseEditPanel*) { return false; }
wxPoint VornMUIEditStowPanel::GetNewEditorPosition() const { return wxPoint(0, 0); }
bool VornMUIEditStowPanel::Show(bool show) { return VornWindow::Show(show); }
void VornMUIEditStowPanel::OnDraw(wxDC* dc) { VornWindow::OnDraw(dc); }
