/*
 * Edits the first sun in the Core's satellite list through a parameter tree and can replace it
 * with one from a library. SetSun is where the shown sun changes: it leaves the old sun's
 * callbacks, rebinds or rebuilds the tree, then registers with the new one. Load relies on its
 * order: note the old sun for undo, show the new one, hand over sub-objects, copy the kept values,
 * delete the old sun, write the values. Destroying and Teardown drop both pointer and tree, so the
 * editor can outlive its sun.
 */
#include "edit/editors/VornMUISunEdit.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "edit/ObjectPresenceStep.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Param.h"
#include "VornCore/Satellite.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

namespace
{
constexpr int SunLibrary = 8;

// What a replaced sun hands on (its offset, direction and time offset): each
// value in its own parameter's type, so a vector keeps all three parts.
constexpr int KeptParams[] = {2, 3, 5};

// Either number or direction holds the value, as told by vector; the other stays at its default.
struct KeptValue
{
    bool vector = false;
    double number = 0.0;
    Vec3d direction;
};

// Copies the values out, in the order of KeptParams, so they outlive the sun they came from. The
// parameters must exist, which Load checks with HasKeptParams.
std::vector<KeptValue> ReadKept(const ParamObj* sun, FunContext* ctx)
{
    std::vector<KeptValue> values;
    for (const int index : KeptParams)
    {
        const Param* param = sun->GetParam(index);
        KeptValue value;
        value.vector = param->Type() == PT_VEC3D;
        if (value.vector)
            value.direction = param->GetVec3d(ctx);
        else
            value.number = param->GetDouble(ctx);
        values.push_back(value);
    }
    return values;
}

// Pairs values with KeptParams by position: values[1] goes to parameter 3. The type found on the
// old sun picks the form in which it is set, and one Update follows when all of them are in.
void ApplyKept(ParamObj* sun, const std::vector<KeptValue>& values, FunContext* ctx)
{
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        Param* param = sun->GetParam(KeptParams[i]);
        if (values[i].vector)
            param->Set(values[i].direction, ctx);
        else
            param->Set(values[i].number, ctx);
    }
    sun->Update(-1, ctx);
}

// Guards ReadKept and ApplyKept, which use the parameters without a null test; Load asks it of
// both suns.
bool HasKeptParams(const ParamObj* sun)
{
    for (const int index : KeptParams)
        if (sun->GetParam(index) == nullptr)
            return false;
    return true;
}
} // namespace

VornMUISunEdit::VornMUISunEdit() = default;

VornMUISunEdit::VornMUISunEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                               bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    Build();
}

VornMUISunEdit::~VornMUISunEdit()
{
    Teardown();
}

bool VornMUISunEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                            bool toolBarOnTop, const wxPoint& position)
{
    if (!VornMUIBaseEditPanel::Create(parent, id, title, iconImage, toolBarOnTop, position))
        return false;
    // Runs only once the base has made its window, since Build needs the body panel. The
    // constructor with arguments builds by itself; the default one leaves that to Create.
    Build();
    return true;
}

void VornMUISunEdit::Build()
{
    AddRTRButtons();
    BuildPopupMenu("mui_sun_menu.mnu");
    SetSun(FindSun());
    // SetSun returns at once when null meets null, so the empty editor is sized here; with a sun,
    // SetSun has done the fitting.
    if (sun == nullptr)
        FitToTree(nullptr);
}

ParamObj* VornMUISunEdit::FindSun()
{
    if (globalCore == nullptr)
        return nullptr;
    const TList<Satellite*>& satellites = globalCore->Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (satellites.GetAt(i)->ObjectID() == SunId)
            return satellites.GetAt(i);
    return nullptr;
}

void VornMUISunEdit::Forget()
{
    // Reads the sun, so it must run while the sun still exists, at the latest from Destroying.
    if (sun != nullptr && sun->CurrentlyRegistered(this))
        sun->DeRegisterCallback(this);
    sun = nullptr;
}

void VornMUISunEdit::SetSun(ParamObj* next)
{
    // The same sun again keeps its tree and its single registration.
    if (next == sun)
        return;
    if (next == nullptr)
    {
        Forget();
        tree.Release();
        return;
    }
    MUITreeBuilder* builder = tree.GetBuilder();
    // A tree whose builder accepts the new sun keeps its panel and only changes its target;
    // otherwise panel and rows are built anew and the editor is fitted again.
    if (builder != nullptr && tree.GetPanel() != nullptr && builder->CanRebind(next))
    {
        // Comes before sun is overwritten, as Forget deregisters from whatever sun points to.
        Forget();
        builder->Rebind(next);
        sun = next;
    }
    else
    {
        Forget();
        tree.Release();
        sun = next;
        tree.Build(GetBodyPanel(), sun, "mui_editor_toolbar");
        FitToTree(tree.GetPanel());
        tree.GetPanel()->GetTreeRoot()->Refresh();
    }
    sun->RegisterCallback(this);
}

void VornMUISunEdit::Destroying()
{
    // The rows are bound to the dying sun, so they go now and not at the next refresh.
    Forget();
    tree.Release();
}

const VornwxBitmapCache* VornMUISunEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_sun.sts");
}

void VornMUISunEdit::Teardown()
{
    Forget();
    tree.Release();
}

void VornMUISunEdit::LayoutContents()
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.FitBody(body.x, body.y);
}

void VornMUISunEdit::OnMenuCommand(int id)
{
    // Load needs a sun as well as Save does, because the loaded one takes over the old one's
    // place.
    if (editorlinks::EditModeManager() == nullptr || sun == nullptr)
        return;
    if (id == SaveCommand)
        Save();
    else if (id == LoadCommand)
        Load();
}

void VornMUISunEdit::Save()
{
    EditorLibrarySave::Run(this, SunLibrary, {sun});
}

void VornMUISunEdit::Load()
{
    LibraryLoadSession session(SunLibrary);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    auto* loaded = dynamic_cast<Satellite*>(session.Load());
    // A moon is a satellite too, but it cannot light the world.
    if (loaded == nullptr || loaded->ObjectType() != OT_SATELLITE || loaded->ObjectID() != SunId ||
        !HasKeptParams(loaded) || !HasKeptParams(sun))
    {
        session.Discard();
        LibraryLoadSession::ShowLoadError("Sorry, that library doesn't contain a sun.");
        return;
    }
    FunContext* ctx = globalCore->BaseFunContext();
    // SetSun below overwrites the member, and the old sun is still needed for its parts and
    // values.
    ParamObj* old = sun;
    VornMUIHQ* manager = editorlinks::EditModeManager();
    // The old sun and its parts as they are, for the undo step; the parts
    // the new sun takes over stay.
    std::vector<Plugged*> going{old};
    // Only parts that are objects of the world are noted, and before the loop below takes them off
    // the old sun.
    for (int slot = 0; slot < old->NumSubPlugs(); ++slot)
        if (Plugged* part = old->GetSubPlug(slot); part != nullptr && globalCore->IsWorldObject(part))
            going.push_back(part);
    std::unique_ptr<ObjectPresenceStep> leaving = ObjectPresenceStep::Leaving(going);
    // Moves the callback to the new sun first, so deleting the old one does not empty the editor
    // through Destroying.
    SetSun(loaded);
    // The old sun's body and light go with it, except what the new sun has no
    // counterpart for: the world's light then lights the new sun, and the
    // current camera is never deleted.
    for (int slot = 0; slot < old->NumSubPlugs(); ++slot)
    {
        Plugged* plugged = old->GetSubPlug(slot);
        if (plugged == nullptr)
            continue;
        // Unlinked before it is passed on or deleted, so no part hangs on two suns and the old sun
        // keeps no pointer to a deleted one.
        old->SetSubPlug(slot, nullptr);
        // If the loaded sun has slot 0 filled and slot 1 empty, the old part 1 moves over and the
        // old part 0 is deleted. A slot the loaded sun does not have counts as filled.
        if (slot < loaded->NumSubPlugs() && loaded->GetSubPlug(slot) == nullptr)
            loaded->SetSubPlug(slot, plugged);
        else if (plugged != globalCore->GetCurrentCamera())
            globalCore->Delete(plugged);
    }
    // The last chance to read the old sun, which the next line deletes.
    const std::vector<KeptValue> kept = ReadKept(old, ctx);
    manager->DeleteObject(old);
    manager->AddToObjectList(loaded);
    ApplyKept(loaded, kept, ctx);
    // Both values stay as they are; setting them again passes them to the Core now that the new
    // sun is in place.
    globalCore->SetBUIYearTime(globalCore->GetBUIYearTime());
    globalCore->SetBUISunPosition(globalCore->GetBUISunPosition());
    std::vector<Plugged*> coming{loaded};
    // Parts taken over from the old sun were in the world before and are left out. A new sun with
    // its own body and the old light gives coming = sun and body.
    for (int slot = 0; slot < loaded->NumSubPlugs(); ++slot)
        if (Plugged* part = loaded->GetSubPlug(slot);
            part != nullptr && std::find(going.begin(), going.end(), part) == going.end())
            coming.push_back(part);
    manager->RecordLoad(std::move(leaving), coming, session.Made());
}
