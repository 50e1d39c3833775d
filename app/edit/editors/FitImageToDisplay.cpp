/*
 * Computes the size and zoom for showing an image on the current display, leaving the fitting
 * itself to VornProcessPanelWidget.
 */
#include "edit/editors/FitImageToDisplay.h"

#include "browse/panels/VornProcessPanelWidget.h"
#include "renderroom/RenderGeometry.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include <wx/display.h>

void FitImageToDisplay(int width, int height, int& outWidth, int& outHeight, float& zoom, bool useRenderGeometry)
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    RenderGeometry geometry;
    // Without an application, a main window or a computed geometry, the size passed in is used
    // unchanged.
    if (useRenderGeometry && main != nullptr && main->ComputeRenderGeometry(width, height, false, geometry, false))
    {
        width = geometry.regionWidth;
        height = geometry.regionHeight;
    }
    const wxSize display = wxGetDisplaySize();
    // A display of 1920 x 1080 gives a limit of 1728 x 972; fractions are cut off.
    const wxSize limit(static_cast<int>(display.x * 0.9), static_cast<int>(display.y * 0.9));
    const VornProcessPanelWidget::FittedImage fit = VornProcessPanelWidget::FitImageToView(width, height, limit);
    outWidth = fit.width;
    outHeight = fit.height;
    zoom = fit.zoom;
}
