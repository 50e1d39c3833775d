/*
 * Wraps one NavPanel in an editor frame and keeps it in step with the camera. Create builds the
 * base frame, then the panel, and registers with the edit-mode manager's control group; idle hints
 * then arrive in OnUpdate, which has the panel read the camera. The listening flag pairs that
 * registration with one deregistration, made by Teardown or the destructor, whichever runs first.
 */
#include "edit/editors/VornMUINavEdit.h"

#include "VornUI/WallpaperImageInfo.h"
#include "edit/editors/NavPanel.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"
#include "shell/AppHints.h"

VornMUINavEdit::VornMUINavEdit() = default;

VornMUINavEdit::~VornMUINavEdit()
{
    LeaveIdleSteps();
}

bool VornMUINavEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                            bool toolBarOnTop, const wxPoint& position)
{
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconImage, toolBarOnTop, position))
        return false;
    BuildNavigation();
    return true;
}

void VornMUINavEdit::BuildNavigation()
{
    AddRTRButtons();
    panel = std::make_unique<NavPanel>();
    panel->Create(0, 0, GetBodyPanel());
    WallpaperImageInfo<wxBitmap> grip;
    // Without a grip image the panel alone sets the height.
    const int gripHeight = GetGripImage(grip) ? grip.height : 0;
    const int width = panel->GetWidth();
    const int height = panel->GetHeight() + gripHeight;
    SetBodySize(width, height);
    SetMinBodySize(width, height);
    SetMaxBodySize(width, height);
    panel->UpdateFromCamera();
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        listening = manager->GetControlGroup().Register(static_cast<MessageReceiver*>(this));
}

const VornwxBitmapCache* VornMUINavEdit::GetStowImages() { return SkinImages("mui_editstow_navedit.sts"); }

std::string VornMUINavEdit::GetTitle() { return "Navigation Editor"; }

void VornMUINavEdit::Teardown() { LeaveIdleSteps(); }

void VornMUINavEdit::LeaveIdleSteps()
{
    if (!listening)
        return;
    // Cleared before the manager is looked up, so a second call returns early even if no manager
    // was found.
    listening = false;
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->GetControlGroup().DeRegister(static_cast<MessageReceiver*>(this));
}

void VornMUINavEdit::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    VornMUIBaseEditPanel::OnUpdate(id, source, hint);
    // A hidden frame skips the read; the panel catches up at the first idle hint after it is
    // shown.
    if (dynamic_cast<IdleHint*>(hint) != nullptr && panel != nullptr && IsShown())
        panel->UpdateFromCamera();
}
