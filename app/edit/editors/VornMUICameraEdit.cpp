/*
 * Edits whichever camera the core holds as current, with a parameter tree and a list for
 * switching. Build runs once the base panel exists, either from the full constructor or through
 * Create after the default one. List choices, duplicates and the step before a deletion go through
 * SetEditObject, which moves the callback registration, the core's current camera, the tree and
 * the top window together. The watched pointer records where this editor is registered, which may
 * differ from the current camera.
 */
#include "edit/editors/VornMUICameraEdit.h"

#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/CameraChoices.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/CoreAccess.h"
#include "services/GlobalAssets.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTreeRootNode.h"

VornMUICameraEdit::VornMUICameraEdit() = default;

VornMUICameraEdit::VornMUICameraEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                     bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    Build();
}

VornMUICameraEdit::~VornMUICameraEdit()
{
    Teardown();
}

bool VornMUICameraEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                               bool toolBarOnTop, const wxPoint& position)
{
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconImage, toolBarOnTop, position))
        return false;
    Build();
    return true;
}

// The list box must exist before it is filled, and the tree before FitToTree and the root refresh.
// Without a current camera the frame is fitted to no tree and nothing is watched, but list and
// menu are already in place.
void VornMUICameraEdit::Build()
{
    GetMinimiseButton()->Hide();
    GetMaximiseButton()->Hide();
    CreateListBox();
    UpDateData(GetListBox());
    AddRTRButtons();
    BuildPopupMenu("mui_camera_menu.mnu");
    Camera* camera = CurrentCamera();
    if (camera == nullptr)
    {
        FitToTree(nullptr);
        return;
    }
    tree.Build(GetBodyPanel(), camera, "mui_editor_toolbar");
    FitToTree(tree.GetPanel());
    tree.GetPanel()->GetTreeRoot()->Refresh();
    Watch(camera);
}

// Dropping the earlier registration first keeps the editor registered with one camera at a time.
void VornMUICameraEdit::Watch(Camera* camera)
{
    StopWatching();
    camera->RegisterCallback(this);
    watched = camera;
}

void VornMUICameraEdit::StopWatching()
{
    if (watched != nullptr && watched->CurrentlyRegistered(this))
        watched->DeRegisterCallback(this);
    watched = nullptr;
}

// Only the pointer is dropped, so a later StopWatching does not touch a camera that is gone.
void VornMUICameraEdit::Destroying()
{
    watched = nullptr;
}

const VornwxBitmapCache* VornMUICameraEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_camera.sts");
}

std::string VornMUICameraEdit::GetTitle()
{
    Camera* camera = CurrentCamera();
    return camera != nullptr ? camera->Name() : std::string();
}

void VornMUICameraEdit::Teardown()
{
    StopWatching();
    tree.Release();
}

void VornMUICameraEdit::LayoutContents()
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.FitBody(body.x, body.y);
}

void VornMUICameraEdit::UpDateData(VornListBox* box) { FillCameraChoices(box); }

void VornMUICameraEdit::RefillList()
{
    UpDateData(GetListBox());
    if (GetListBox() != nullptr)
        GetListBox()->Refresh(false);
}

// The item must have been stored as a Camera pointer, since the cast from void cannot check it.
// Choosing the camera that is already current does nothing.
void VornMUICameraEdit::SetEditObject(void* item)
{
    VornMUIHQ* manager = editorlinks::EditModeManager();
    auto* chosen = static_cast<Camera*>(item);
    Camera* old = CurrentCamera();
    // A list item may name a camera deleted since the list was filled.
    if (manager == nullptr || chosen == old || !IsWorldCamera(chosen))
        return;
    StopWatching();
    chosen->Update(-1, globalCore->BaseFunContext());
    chosen->Invalidate();
    globalCore->SetCurrentCamera(chosen);
    MUITreeBuilder* builder = tree.GetBuilder();
    // The existing tree is kept and pointed at the new camera; when the builder cannot rebind, the
    // tree is left as it is while the camera still becomes current.
    if (builder != nullptr && builder->CanRebind(chosen))
        builder->Rebind(chosen);
    Watch(chosen);
    manager->SelectCameraInTopWindow(chosen);
}

void VornMUICameraEdit::OnMenuCommand(int id)
{
    if (id == DuplicateCommand)
        Duplicate();
    else if (id == DeleteCommand)
        DeleteCurrent();
    else
        return;
    RefillList();
}

// The copy becomes current through SetEditObject. If cloning yields no camera, the current one
// stays, and OnMenuCommand refills the list either way.
void VornMUICameraEdit::Duplicate()
{
    VornMUIHQ* manager = editorlinks::EditModeManager();
    Camera* current = CurrentCamera();
    if (manager == nullptr || current == nullptr)
        return;
    if (auto* copy = dynamic_cast<Camera*>(manager->CloneObject(current)))
        SetEditObject(copy);
}

void VornMUICameraEdit::DeleteCurrent()
{
    VornMUIHQ* manager = editorlinks::EditModeManager();
    Camera* current = CurrentCamera();
    if (manager == nullptr || current == nullptr)
        return;
    const TList<Camera*>& cameras = globalCore->Cameras();
    const int count = cameras.Count();
    // The last remaining camera is kept, as there would be none to switch to.
    if (count < 2)
        return;
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (cameras.GetAt(i) == current)
            at = i;
    // The following camera takes over, or the preceding one at the end of the list: of three
    // cameras, deleting index 0 picks 1 and deleting index 2 picks 1. If the current camera is not
    // in the list, at stays -1 and index 0 is picked.
    Camera* next = cameras.GetAt(at == count - 1 ? at - 1 : at + 1);
    // SetEditObject may refuse the switch without reporting it, so the result is read back from
    // the core before anything is deleted.
    SetEditObject(next);
    // Never delete the camera the views still use.
    if (CurrentCamera() == current)
        return;
    manager->DeleteObjectRecorded(current);
}

// Only -1 and -2 touch the lists; changes to single parameters, which arrive with other indexes,
// leave them alone.
void VornMUICameraEdit::HaveChanged(int index)
{
    if (index != -1 && index != -2)
        return;
    RefillList();
    if (VornMUIHQ* manager = editorlinks::EditModeManager())
        manager->RefreshCameraList();
}
