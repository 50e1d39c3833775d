#include "edit/editors/VornMUIEditorLinks.h"

#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace editorlinks
{
VornMUIHQ* EditModeManager()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    return main != nullptr ? main->GetMUIHQ() : nullptr;
}

VornMUIEditStowPanel* StowPanel()
{
    return nullptr;
}

void AddAutoPlaced(VornMUIEditStowPanel*, VornMUIBaseEditPanel*)
{
}

void RemoveAutoPlaced(VornMUIEditStowPanel*, VornMUIBaseEditPanel*)
{
}
} // namespace editorlinks
