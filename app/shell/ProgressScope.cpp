#include "shell/ProgressScope.h"

#include <wx/app.h>

#include "VornOhNo/UIServices.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// The wheel: how long a load or save takes cannot be foreseen.
constexpr int WheelMode = 1;
} // namespace

ProgressScope::ProgressScope(const std::string& title)
{
    // Tools and plain tests run without the program.
    const auto* app = dynamic_cast<const VornApp*>(wxTheApp);
    const MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    UIServices* ui = GetGlobalUIServices();
    if (main == nullptr || main->GetMode() == AM_STARTUP || ui == nullptr)
        return;
    open = ui->StartProgress(WheelMode, title, false, 0);
}

ProgressScope::~ProgressScope() { End(); }

void ProgressScope::End()
{
    if (!open)
        return;
    open = false;
    if (UIServices* ui = GetGlobalUIServices())
        ui->EndProgress();
}
