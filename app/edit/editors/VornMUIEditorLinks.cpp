/*
 * Walks from the application to its main window and on to the edit-mode manager, giving null at
 * the first missing link, so callers test one pointer. StowPanel extends that walk; the auto-place
 * functions need a non-null stow.
 */
#include "edit/editors/VornMUIEditorLinks.h"

#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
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
    VornMUIHQ* manager = EditModeManager();
    return manager != nullptr ? manager->GetEditStowPanel() : nullptr;
}

void AddAutoPlaced(VornMUIEditStowPanel* stow, VornMUIBaseEditPanel* frame)
{
    stow->AddAutoPlaced(frame);
}

void RemoveAutoPlaced(VornMUIEditStowPanel* stow, VornMUIBaseEditPanel* frame)
{
    stow->RemoveAutoPlaced(frame);
}
} // namespace editorlinks
