/*
 * Edits one moon or ring at a time below a strip that shows them all. EditSatellite is the central
 * switch: it moves the strip's selection, the tree, the callback registration and the edited
 * pointer together, and the list, menu, loads and deletions all reach it. The strip and the list
 * are kept in step with the world by the add, remove and destroy paths. A satellite on its way out
 * may still be in the core's list, so these paths name it for the refill to skip.
 */
#include "edit/editors/VornMUIMoonEdit.h"

#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/EditorLibrarySave.h"
#include "edit/editors/LibraryLoadSession.h"
#include "edit/editors/MoonPanelWidget.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/editors/VornMUIMoonControlGroup.h"
#include "edit/ObjectPresenceStep.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Satellite.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int SatelliteType = 17;
constexpr int SatelliteLibrary = 6;
constexpr int RingLibrary = 11;

bool IsMoonOrRing(const Satellite* satellite)
{
    return satellite != nullptr && satellite->ObjectID() != Sun::ID;
}

// Moons and rings of the world, in list order.
std::vector<Satellite*> WorldMoonsAndRings()
{
    std::vector<Satellite*> found;
    if (globalCore == nullptr)
        return found;
    const TList<Satellite*>& satellites = globalCore->Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (IsMoonOrRing(satellites.GetAt(i)))
            found.push_back(satellites.GetAt(i));
    return found;
}

// Satellites of every kind, suns too, but the one leaving.
int CountStaying(const Satellite* leaving)
{
    if (globalCore == nullptr)
        return 0;
    const TList<Satellite*>& satellites = globalCore->Satellites();
    int count = 0;
    for (int i = 0; i < satellites.Count(); ++i)
        count += satellites.GetAt(i) != leaving ? 1 : 0;
    return count;
}

// Only addresses are compared and the argument is not dereferenced, so a stale pointer from an old
// list item can be tested.
bool IsWorldSatellite(const Satellite* satellite)
{
    for (const Satellite* member : WorldMoonsAndRings())
        if (member == satellite)
            return true;
    return false;
}
} // namespace

VornMUIMoonEdit::VornMUIMoonEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                 bool toolBarOnTop, const wxPoint& position)
    : VornMUIBaseEditPanel(parent, id, title, iconImage, toolBarOnTop, position)
{
    Build();
}

VornMUIMoonEdit::~VornMUIMoonEdit()
{
    Teardown();
}

// Strip and buttons come first because EditSatellite selects in the strip. The list is filled
// after the edited satellite is settled, since that one forms its first row.
void VornMUIMoonEdit::Build()
{
    SetMinBodySize(590, 360);
    SetMaxBodySize(1000, 700);
    SetBodySize(590, 400);
    AddRTRButtons();
    BuildPopupMenu("mui_moon_menu.mnu");
    wxWindow* body = GetBodyPanel();
    endWindow = new VornMUIGroupWindow(body, -1, "mui_moon_endbg.sts", wxPoint(20, StripY));
    strip = new MoonPanelWidget(body, -1, wxPoint(StripX, StripY), wxSize(StripWidth, StripHeight));
    strip->SetOwner(this);
    // The group stores the strip pointer and the button receives the group, which fixes the order
    // strip, group, button.
    buttonGroup = std::make_unique<VornMUIMoonControlGroup>(strip);
    increaseScale.Create(SkinImages("mui_moonend_states.sts"), StripWidth + StripX, 45, body, -1, buttonGroup.get(),
                         0, 300, 30);
    increaseScale.SetToolTip(GlobalAssetManager.GetMessage("Increase Scale"));
    // Ends up as the last moon or ring in list order, or null in a world without them.
    Satellite* last = nullptr;
    for (Satellite* satellite : WorldMoonsAndRings())
    {
        strip->AddSatellite(satellite);
        last = satellite;
    }
    CreateListBox();
    EditSatellite(last);
    // EditSatellite can return before it touches the strip, as it does when last is null and so
    // equals edited. This call sets the selection in that case too.
    strip->SelectSatellite(last);
    UpDateData(GetListBox());
    LayoutContents();
}

const VornwxBitmapCache* VornMUIMoonEdit::GetStowImages()
{
    return SkinImages("mui_edtstow_moon.sts");
}

std::string VornMUIMoonEdit::GetTitle()
{
    return "Moon Editor";
}

// Ends the registration but keeps the tree, so that EditSatellite can rebind it; Teardown is the
// variant that drops both.
void VornMUIMoonEdit::Forget()
{
    if (edited != nullptr && edited->CurrentlyRegistered(this))
        edited->DeRegisterCallback(this);
    edited = nullptr;
}

void VornMUIMoonEdit::Teardown()
{
    Forget();
    tree.Release();
}

void VornMUIMoonEdit::LayoutContents()
{
    VornMainMUITreeControl* panel = tree.GetPanel();
    if (panel == nullptr)
        return;
    const wxSize body = GetBodyPanel()->GetSize();
    // The strip and a gap of 20 are taken off the height. A body only StripHeight + 15 high would
    // give -5, which is clamped to 0.
    panel->SetTreeSize(body.x, std::max(0, body.y - StripHeight - 20));
}

// Null is a valid choice: it comes from the "None" row and closes the tree.
void VornMUIMoonEdit::SetEditObject(void* item)
{
    auto* satellite = static_cast<Satellite*>(item);
    // A list item may name a satellite deleted since the list was filled.
    if (satellite != nullptr && !IsWorldSatellite(satellite))
        return;
    EditSatellite(satellite);
}

// Null clears the editor. Any satellite passed here must be alive, because it is dereferenced at
// once; SetEditObject does that check for list items.
void VornMUIMoonEdit::EditSatellite(Satellite* satellite)
{
    if (satellite == edited)
        return;
    if (satellite == nullptr)
    {
        Teardown();
        return;
    }
    const std::vector<ParamObjUICallback*> editors = satellite->GetCallbacksOfType(Type());
    // If another editor of this type already watches the satellite, that one gets the focus and
    // this one keeps its own. The refill puts the list back on the satellite edited here.
    if (!editors.empty() && editors.front() != this)
    {
        editors.front()->GainFocus();
        RefillList();
        return;
    }
    strip->SelectSatellite(satellite);
    MUITreeBuilder* builder = tree.GetBuilder();
    // A tree that fits the new satellite is reused; otherwise it is released and built again. In
    // both branches the old registration ends before the new one starts.
    if (builder != nullptr && tree.GetPanel() != nullptr && builder->CanRebind(satellite))
    {
        Forget();
        builder->Rebind(satellite);
    }
    else
    {
        Teardown();
        BuildTree(satellite);
    }
    // Set only now, because Forget and Teardown above both reset it to null.
    edited = satellite;
    satellite->RegisterCallback(this);
}

void VornMUIMoonEdit::BuildTree(Satellite* satellite)
{
    const wxSize body = GetBodyPanel()->GetSize();
    tree.Build(GetBodyPanel(), satellite, "mui_editor_toolbar");
    VornMainMUITreeControl* panel = tree.GetPanel();
    panel->SetSize(StripX, StripHeight + 20, body.x - StripX, body.y - StripHeight - 20);
    VornTreeRootNode* root = panel->GetTreeRoot();
    // The root gets its full real height, then LayoutContents sets the visible tree size, which
    // needs the panel that tree.Build has just made.
    root->SetDisplay(0, 0, root->GetWidth(), root->GetRealTreeHeight());
    root->Refresh();
    LayoutContents();
}

// The list is refilled only for -1 and -2, but the distance goes to the strip for every index, so
// an edit in the tree also moves the strip's value.
void VornMUIMoonEdit::HaveChanged(int index)
{
    if (index == -1 || index == -2)
        RefillList();
    if (edited != nullptr)
        strip->SetSelectedValue(edited->GetDistance());
}

void VornMUIMoonEdit::Destroying()
{
    // Kept aside because Forget clears edited, while the refill still has to know which satellite
    // to leave out. Forget must also precede the refill, or Fill would put the dying satellite in
    // the first row.
    Satellite* going = edited;
    // Deleted without the manager: its button must not outlive it.
    strip->RemoveSatellite(going);
    Forget();
    tree.Release();
    RefillList(going);
}

void VornMUIMoonEdit::UpDateData(VornListBox* box)
{
    Fill(box, nullptr);
}

void VornMUIMoonEdit::Fill(VornListBox* box, const Satellite* leaving)
{
    if (box == nullptr)
        return;
    box->ClearAll();
    // With A edited in a world of a sun, A and B, the rows are A, the empty Append entry and B.
    // Row 0 thus stands for the current state and is the one selected at the end.
    if (edited != nullptr)
    {
        box->Append(edited->Name(), edited);
        box->Append();
    }
    else
    {
        box->Append("None", nullptr);
        // Suns count here although they are not listed. A sun and one moon give 2, so the empty
        // entry is added; if that moon is leaving, the count is 1 and "None" stands alone.
        if (CountStaying(leaving) > 1)
            box->Append();
    }
    for (Satellite* satellite : WorldMoonsAndRings())
        if (satellite != edited && satellite != leaving)
            box->Append(satellite->Name(), satellite);
    box->SetSelected(0, false);
}

void VornMUIMoonEdit::RefillList(const Satellite* leaving)
{
    Fill(GetListBox(), leaving);
    if (GetListBox() != nullptr)
        GetListBox()->Refresh(false);
}

// Takes the satellite out of the editor without deleting it. The tree is closed only when it shows
// this satellite.
void VornMUIMoonEdit::RemoveSatellite(Satellite* satellite)
{
    strip->RemoveSatellite(satellite);
    if (satellite == edited)
        EditSatellite(nullptr);
    // Still in the world until the manager deletes it: not offered again.
    RefillList(satellite);
}

void VornMUIMoonEdit::AddSatellite(Satellite* satellite)
{
    // The strip needs its entry before EditSatellite tries to select it.
    strip->AddSatellite(satellite);
    EditSatellite(satellite);
    RefillList();
}

void VornMUIMoonEdit::OnMenuCommand(int id)
{
    // AddNew, DeleteEdited and Load use the manager without testing it, so they rely on this
    // check.
    if (editorlinks::EditModeManager() == nullptr)
        return;
    switch (id)
    {
    case NewMoonCommand:
        AddNew(Moon::ID);
        break;
    case RingCommand:
        SelectRing();
        break;
    case DeleteCommand:
        DeleteEdited();
        break;
    case SaveCommand:
        // The library follows the edited object: a PRing goes to the ring library, anything else
        // to the satellite library.
        if (edited != nullptr)
            EditorLibrarySave::Run(this, edited->ObjectID() == PRing::ID ? RingLibrary : SatelliteLibrary,
                                   {edited});
        break;
    case LoadMoonCommand:
        Load(SatelliteLibrary);
        break;
    case LoadRingCommand:
        Load(RingLibrary);
        break;
    default:
        break;
    }
}

void VornMUIMoonEdit::AddNew(unsigned pluginId)
{
    VornMUIHQ* manager = editorlinks::EditModeManager();
    if (auto* satellite = dynamic_cast<Satellite*>(manager->CreateSatellite(pluginId)))
        AddSatellite(satellite);
}

// The first ring in list order is reused, and a new one is created only when the world has none.
void VornMUIMoonEdit::SelectRing()
{
    for (Satellite* satellite : WorldMoonsAndRings())
        if (satellite->ObjectID() == PRing::ID)
        {
            EditSatellite(satellite);
            RefillList();
            return;
        }
    AddNew(PRing::ID);
}

void VornMUIMoonEdit::DeleteEdited()
{
    // Held locally because EditSatellite(nullptr) clears edited before the deletion takes place.
    Satellite* satellite = edited;
    if (satellite == nullptr)
        return;
    const int yes = 0;
    UIServices* ui = GetGlobalUIServices();
    // The moon and, when asked to, its body and light go as one undo step.
    std::vector<Plugged*> doomed{satellite};
    // Without UI services, or with any answer but 0, only the satellite goes. Otherwise its plugs
    // that are world objects join it, and the search keeps an object plugged into two slots from
    // being listed twice.
    if (ui != nullptr &&
        ui->ShowDialog(UIDialogInfo::YesNoDialog("Do you want to delete the moons object and light source as well?",
                                                 "Delete Moon"),
                       false, "") == yes)
        for (int slot = 0; slot < satellite->NumSubPlugs(); ++slot)
            if (Plugged* plugged = satellite->GetSubPlug(slot);
                plugged != nullptr && globalCore->IsWorldObject(plugged) &&
                std::find(doomed.begin(), doomed.end(), plugged) == doomed.end())
                doomed.push_back(plugged);
    // Strip, tree and registration let go while the satellite still exists, and the deletion comes
    // last. Deleting first would run Destroying in the middle of it.
    strip->RemoveSatellite(satellite);
    EditSatellite(nullptr);
    RefillList(satellite);
    editorlinks::EditModeManager()->DeleteObjectsRecorded(doomed);
}

void VornMUIMoonEdit::Load(int libraryTypeCode)
{
    LibraryLoadSession session(libraryTypeCode);
    if (!session.Run() || session.Stream() == nullptr)
        return;
    auto* satellite = dynamic_cast<Satellite*>(session.Load());
    // A failed load or cast counts as -1, which cannot equal SatelliteType. Suns share the
    // satellite class and are turned away by IsMoonOrRing. The library code affects only the
    // wording of the message here.
    if (static_cast<int>(satellite == nullptr ? -1 : satellite->ObjectType()) != SatelliteType ||
        !IsMoonOrRing(satellite))
    {
        session.Discard();
        LibraryLoadSession::ShowLoadError(libraryTypeCode == RingLibrary ? "The library item holds no ring."
                                                                         : "The library item holds no moon.");
        return;
    }
    AddSatellite(satellite);
    VornMUIHQ* manager = editorlinks::EditModeManager();
    manager->AddToObjectList(satellite);
    // One undo step takes the satellite out with the body and light it came with.
    std::vector<Plugged*> loaded{satellite};
    for (int slot = 0; slot < satellite->NumSubPlugs(); ++slot)
        if (Plugged* part = satellite->GetSubPlug(slot); part != nullptr && globalCore->IsWorldObject(part))
            loaded.push_back(part);
    manager->RecordLoad(nullptr, loaded, session.Made());
}
