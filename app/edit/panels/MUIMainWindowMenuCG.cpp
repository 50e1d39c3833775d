/*
 * Runs the commands of the render pop-up through the host, except the planet export, which shows
 * its modal dialog from here. The render button is reset before a command starts, and also when
 * the menu itself reports being unselected.
 */
#include "edit/panels/MUIMainWindowMenuCG.h"

#include "edit/panels/VornMUIHQ.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terraindialogs/VornMUIPlanetExport.h"

namespace
{
// Relies on ControlSelected having checked the main window.
void ExportPlanet()
{
    VornApp* app = GetVornApp();
    // Begin and end stay paired when no dialog can be made, since that case skips only the inner
    // block.
    app->BeginBusy();
    if (VornMUIPlanetExport* dialog = app->GetMainWindow()->CreatePlanetExport())
    {
        dialog->ShowModalAtMouse();
        dialog->Destroy();
    }
    app->EndBusy();
}
} // namespace

MUIMainWindowMenuCG::~MUIMainWindowMenuCG() = default;

void MUIMainWindowMenuCG::ControlSelected(unsigned id, VirtualControl*)
{
    if (host == nullptr || GetVornApp()->GetMainWindow() == nullptr)
        return;
    host->ResetRenderButton();
    switch (id)
    {
    case LogEntryItem:
        host->AddLogEntry(100);
        break;
    case UplinkEntryItem:
        host->AddUplinkEntry(0, nullptr);
        break;
    case PanoramaItem:
        host->RenderPanorama();
        break;
    case ShowLastRenderItem:
        host->ShowLastRender();
        break;
    case LoadImageItem:
        host->LoadImage();
        break;
    case PlanetExportItem:
        ExportPlanet();
        break;
    case RenderSettingsItem:
        host->EditRenderSettings();
        break;
    default:
        break;
    }
}

void MUIMainWindowMenuCG::ControlUnSelected(unsigned id, VirtualControl*)
{
    if (id == RenderMenu && host != nullptr)
        host->ResetRenderButton();
}
