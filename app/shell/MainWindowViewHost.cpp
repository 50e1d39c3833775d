/*
 * Answers the 3-D view's questions and passes on its requests, keeping nothing but a reference to
 * the window. Mode queries and the two text calls go straight to the window, tool and cursor calls
 * to the application object, and creation and selection calls to the window's edit panels. The
 * application and the panels may be absent, so those calls test for null and then answer 0 or do
 * nothing.
 */
#include "shell/MainWindowViewHost.h"

#include <wx/app.h>

#include "edit/panels/VornMUIHQ.h"
#include "renderroom/VornRenderEntry.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

MainWindowViewHost::MainWindowViewHost(MainWindow& window) : window(window) {}

bool MainWindowViewHost::InRenderRoom() const { return window.GetMode() == AM_RENDERROOM; }

bool MainWindowViewHost::OnEditScreen() const { return window.GetMode() == AM_MUI; }

int MainWindowViewHost::TransformTool() const
{
    const VornApp* app = GetVornApp();
    return app != nullptr ? app->GetTransformTool() : 0;
}

int MainWindowViewHost::TransformSpace() const
{
    const VornApp* app = GetVornApp();
    return app != nullptr ? app->GetTransformSpace() : 0;
}

void MainWindowViewHost::SetExpandCursor()
{
    if (VornApp* app = GetVornApp())
        app->SetExpandCursor();
}

std::optional<wxSize> MainWindowViewHost::FitRenderSettings(const wxSize& view)
{
    // Windows inside other programs (tools, tests) have no render settings.
    auto* app = dynamic_cast<VornApp*>(wxTheApp);
    if (app == nullptr)
        return std::nullopt;
    // The fit runs before the lookup, so the size returned belongs to the setting that is current
    // afterwards.
    app->FitRenderSettingsToView(view.x, view.y);
    if (const VornRenderEntry* current = app->FindRenderSetting(app->GetRenderSettingId()))
        return wxSize(current->GetWidth(), current->GetHeight());
    return std::nullopt;
}

void MainWindowViewHost::SetInfoText(const std::string& text) { window.SetInfoText(text); }

void MainWindowViewHost::SetStatusText(const std::string& text, bool yield) { window.SetStatusText(text, yield); }

void MainWindowViewHost::FinishCreate()
{
    if (VornMUIHQ* hq = window.GetMUIHQ())
        hq->FinishCreate();
}

void MainWindowViewHost::CancelCreate()
{
    if (VornMUIHQ* hq = window.GetMUIHQ())
        hq->CancelCreate();
}

void MainWindowViewHost::SelectionChanged()
{
    if (VornMUIHQ* hq = window.GetMUIHQ())
        hq->SelectionChanged();
}
