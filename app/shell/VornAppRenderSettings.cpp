// VornApp: the built-in render presets, the user's render settings and the
// current one.
#include <algorithm>

#include "VornCore/Core.h"
#include "renderroom/RenderPresets.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
// Keeps the built-in render presets beside the user's own render settings and finds entries of
// either list by id. Selecting an id passes its frame size to the main window and tells the GL
// view whether it is a preset. Lookups hand out plain pointers while the lists keep ownership, so
// a pointer is good only as long as its entry.
VornRenderEntry* FindIn(const std::vector<std::unique_ptr<VornRenderEntry>>& list, int id)
{
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry->GetId() == id; });
    return found != list.end() ? found->get() : nullptr;
}
} // namespace

void VornApp::MakeRenderPresets()
{
    // Ids come from the settings' running counter: starting at 1, the presets get 1 to 5 and the
    // counter is left at 6. The order matters, since index 1, the medium preset, is selected
    // below.
    for (auto create : {CreateRenderPresetLow, CreateRenderPresetMedium, CreateRenderPresetNormal,
                        CreateRenderPresetHigh, CreateRenderPresetMaximum})
        renderPresets.push_back(create(settings->nextRenderSettingId++));
    SelectRenderSetting(renderPresets[1]->GetId());
}

void VornApp::SelectRenderSetting(int id)
{
    // Stored before it is looked up. Without a main window an unknown id stays here, and
    // GetRenderSettingId then reports -1 for it.
    renderSettingId = id;
    if (mainWindow == nullptr)
        return;
    // The built-in presets follow the view's own size, so they need no guides.
    if (MainGLWindow* view = mainWindow->GetGLWindow())
        view->SetRenderSettingIsPreset(IsPresetRenderSetting(id));
    if (const VornRenderEntry* entry = FindRenderSetting(id))
        mainWindow->SetRenderFrameSize(entry->GetWidth(), entry->GetHeight());
    else
    {
        mainWindow->SetRenderFrameSize(-1, -1);
        renderSettingId = -1;
    }
}

int VornApp::GetRenderSettingId() const { return FindRenderSetting(renderSettingId) != nullptr ? renderSettingId : -1; }

VornRenderEntry* VornApp::FindRenderSetting(int id) const
{
    // The user's list is searched first, so its entry wins if an id is in both.
    VornRenderEntry* user = FindIn(settings->renderSettings, id);
    return user != nullptr ? user : FindIn(renderPresets, id);
}

bool VornApp::IsPresetRenderSetting(int id) const { return FindIn(renderPresets, id) != nullptr; }

bool VornApp::IsUserRenderSetting(int id) const { return FindIn(settings->renderSettings, id) != nullptr; }

bool VornApp::FitRenderSettingsToView(int width, int height)
{
    const int mode = mainWindow != nullptr ? mainWindow->GetMode() : 0;
    if ((mode != AM_BUI && mode != AM_MUI) || globalCore == nullptr)
        return true;
    const bool wasModified = globalCore->IsModified();
    for (const auto& preset : renderPresets)
        preset->SetSize(width, height, true);
    // Fitting the presets to the view must not make an unchanged planet count as changed. A flag
    // that was already set stays set.
    if (!wasModified)
        globalCore->SetModified(false);
    return true;
}
