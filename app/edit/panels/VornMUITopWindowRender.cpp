#include "edit/panels/VornMUITopWindow.h"

#include "render/VornRenderEntry.h"

VornMUIRenderWindow* VornMUITopWindow::GetRenderWindow() const { return nullptr; }

void VornMUITopWindow::RenderStill() {}

void VornMUITopWindow::RenderPanorama() {}

void VornMUITopWindow::ShowLastRender() {}

void VornMUITopWindow::LoadImage() {}

void VornMUITopWindow::EditRenderSettings() {}

void VornMUITopWindow::SetRenderStatus(const char*, bool) {}

void VornMUITopWindow::SetRenderProgress(float, bool) {}

std::unique_ptr<VornRenderEntry> VornMUITopWindow::SelectedEntry() const { return nullptr; }

VornMUIRenderWindow* VornMUITopWindow::OpenRenderWindow(int, int) { return nullptr; }
