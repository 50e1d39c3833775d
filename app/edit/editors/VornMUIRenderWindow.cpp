#include "edit/editors/VornMUIRenderWindow.h"

#include "edit/editors/VornMUIRenderControlGroup.h"

VornMUIRenderWindow::VornMUIRenderWindow(wxWindow* parent, wxWindowID id, const std::string& title,
                                         const wxPoint& position, const wxSize& size)
    : VornMUIBaseEditPanel(parent, id, title, "mui_icon_primitive.sts", false, position)
{
    SetBodySize(size);
}

VornMUIRenderWindow::~VornMUIRenderWindow() = default;

const VornwxBitmapCache* VornMUIRenderWindow::GetStowImages() { return VornMUIBaseEditPanel::GetStowImages(); }
void VornMUIRenderWindow::SetRenderingState() {}
void VornMUIRenderWindow::SetFinishedState() {}
ZoomRenderImageWindow* VornMUIRenderWindow::PrepareImageWindow(const VornRenderEntry&, bool) { return imageWindow; }
void VornMUIRenderWindow::RenderFinished() {}
void VornMUIRenderWindow::ShowBitmap(Bitmap*, bool) {}
void VornMUIRenderWindow::SetStatusText(const char*) {}
void VornMUIRenderWindow::SetProgress(float) {}
void VornMUIRenderWindow::UpdateScaleText() {}
void VornMUIRenderWindow::CentreImage() {}
void VornMUIRenderWindow::SetImagePath(const std::string& path) { fileName = path; }
void VornMUIRenderWindow::SaveRenderToFile() {}
void VornMUIRenderWindow::StopRender() {}
void VornMUIRenderWindow::SetPaused(bool) {}
void VornMUIRenderWindow::ZoomIn() {}
void VornMUIRenderWindow::ZoomOut() {}
void VornMUIRenderWindow::SetPanMode(bool) {}
void VornMUIRenderWindow::Close() { VornMUIBaseEditPanel::OnCloseButton(); }
void VornMUIRenderWindow::CloseNow() { VornMUIBaseEditPanel::OnCloseButton(); }
void VornMUIRenderWindow::Minimize() { VornMUIBaseEditPanel::OnMinButton(); }
