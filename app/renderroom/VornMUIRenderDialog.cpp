/*
 * Edits private copies of the render settings through a list of entries and a parameter tree for
 * the current one. PrepareToShow makes the copies, and Select moves the callback registration, the
 * list mark and the tree to another copy. The menu commands change the set of copies and end in
 * Select. OnOk and OnCancel first store the rows' values through FinishEditing, then hand over or
 * drop the copies. The list, the tree and current all refer to copies without owning them, so the
 * order in which these are released matters.
 */
#include "renderroom/VornMUIRenderDialog.h"

#include <wx/statbmp.h>

#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "renderroom/RenderDialogControlGroup.h"
#include "renderroom/RenderSizeNotice.h"
#include "renderroom/VornRenderEntry.h"
#include "services/GlobalAssets.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"

namespace
{
constexpr int PictureCentreX = 200;
constexpr int PictureTop = 54;
constexpr int ListX = 130;
constexpr int ListY = 34;
constexpr int TreeAlignment = 170;

AppSettings& Settings() { return GetVornApp()->GetSettings(); }
} // namespace

VornMUIRenderDialog::VornMUIRenderDialog(wxWindow* parent, wxWindowID id, const std::string& title,
                                         const std::string& icon, const wxPoint& position)
{
    SetSizeRange(400, 300, 1000, 1000);
    Create(parent, id, wxString::FromUTF8(title), wxString::FromUTF8(icon), position, wxSize(520, 500));
    // Made before the list, which is given a pointer to it.
    controlGroup = std::make_unique<RenderDialogControlGroup>(this);
    VornListBoxInfo skin;
    GlobalAssetManager.LoadListBoxCached("mui_dialog_listbox.lbs", skin);
    wxFont font = SkinFont("mui_listbox_text");
    entryList = new VornListBox(skin, ListX, ListY, this, font, ListId, controlGroup.get(), 0);
    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText("mui_ren_set_menu.mnu", items);
    BuildPopupMenu(items);
    // The picture is optional. Without it pictureHeight stays 0 and CreateTree places the tree at
    // 54, where the picture would have begun.
    if (const wxBitmap* image = SkinPicture("mui_dialog_bobbly.sts"))
    {
        pictureHeight = image->GetHeight();
        // Centred on x = 200: a picture 120 pixels wide starts at 140.
        picture = new wxStaticBitmap(this, wxID_ANY, *image,
                                     wxPoint(PictureCentreX - image->GetWidth() / 2, PictureTop), image->GetSize());
    }
}

VornMUIRenderDialog::~VornMUIRenderDialog()
{
    // The registration ends while the current copy is still alive, and the builder goes before the
    // panel whose tree it was built on. The copies themselves are freed after this body, with the
    // other members.
    Deregister();
    treeBuilder.reset();
    DropTree();
}

void VornMUIRenderDialog::PrepareToShow()
{
    // The list's rows carry raw pointers to the copies, so it is emptied before they are freed.
    entryList->ClearAll();
    SetCurrent(nullptr);
    copies.clear();
    int position = -1;
    for (const auto& entry : Settings().renderSettings)
    {
        // A deep working copy with the same id, so edits stay out of the application's list until
        // OK.
        copies.push_back(std::make_unique<VornRenderEntry>(*entry));
        // The copy is already in the vector, so its index is the size minus one. When no id
        // matches, position stays -1 and nothing is selected.
        if (entry->GetId() == selectedId)
            position = static_cast<int>(copies.size()) - 1;
    }
    SetNameRowFlags(1);
    Select(position);
}

void VornMUIRenderDialog::Select(int position)
{
    // Must run before current changes, because it deregisters from whatever entry current names.
    Deregister();
    if (position < 0 || position >= static_cast<int>(copies.size()))
    {
        // The builder is released before the panel it works on, and current is cleared before the
        // list is refilled so that no row is marked.
        treeBuilder.reset();
        DropTree();
        current = nullptr;
        RefreshEntryList();
        return;
    }
    VornRenderEntry* entry = copies[static_cast<std::size_t>(position)].get();
    // The new entry has to be current before the list is rebuilt, since RefreshEntryList finds the
    // row to mark by comparing with it.
    SetCurrent(entry);
    RefreshEntryList();
    if (treeBuilder)
    {
        // A tree that is already there is kept and pointed at the new entry, without building its
        // rows again.
        if (treeBuilder->CanRebind(entry))
            treeBuilder->Rebind(entry);
        return;
    }
    CreateTree();
}

void VornMUIRenderDialog::CreateTree()
{
    const wxSize client = GetClientSize();
    treePanel = new VornMainMUITreeControl();
    // The tree starts below the picture and leaves 20 pixels at the bottom. With a client height
    // of 500 and a picture of 100 it starts at 154 and is 326 high, so it ends at 480.
    treePanel->Create(TreeAlignment, &GlobalAssetManager, 30, pictureHeight + PictureTop, client.x - 60,
                      client.y - pictureHeight - 74, this, -1, nullptr, 0);
    treeBuilder = std::make_unique<MUITreeBuilder>();
    // The rows are built for current, so SetCurrent must have run first.
    treeBuilder->Build(treePanel->GetTreeRoot(), current);
    treeBuilder->Connect(true);
    treePanel->GetTreeRoot()->Refresh();
}

void VornMUIRenderDialog::DropTree()
{
    if (treePanel == nullptr)
        return;
    treePanel->Destroy();
    // Cleared so that a second call, such as the destructor's after Select(-1), does nothing.
    treePanel = nullptr;
}

// Only registers with the new entry. Leaving the old one is the work of Deregister, which has to
// run while current still names it.
void VornMUIRenderDialog::SetCurrent(VornRenderEntry* entry)
{
    current = entry;
    if (current != nullptr)
    {
        SetMemberID(-1);
        current->RegisterCallback(this);
    }
}

// Leaves current set, so code that goes on to free the entry must clear the pointer itself.
void VornMUIRenderDialog::Deregister()
{
    if (current != nullptr)
        current->DeRegisterCallback(this);
}

// The flag is 1 while the copies are edited here and goes back to 0 when OnOk hands them to the
// application.
void VornMUIRenderDialog::SetNameRowFlags(int flag)
{
    for (const auto& entry : copies)
        entry->SetEditableName(flag);
}

void VornMUIRenderDialog::RefreshEntryList()
{
    entryList->ClearAll();
    int selected = -1;
    for (const auto& entry : copies)
    {
        // The count before the append is the index this entry is about to get. With no current
        // entry selected stays -1.
        if (entry.get() == current)
            selected = entryList->GetCount();
        entryList->Append(entry->Name(), entry.get());
    }
    entryList->SetSelected(selected, false);
    entryList->Refresh();
}

void VornMUIRenderDialog::OnMenuCommand(int command)
{
    switch (command)
    {
    case NewEntryCommand:
        NewEntry();
        break;
    case DeleteCommand:
        DeleteEntry();
        break;
    case CopyCommand:
        CopyEntry();
        break;
    default:
        break;
    }
}

void VornMUIRenderDialog::AppendNew(std::unique_ptr<VornRenderEntry> entry)
{
    Deregister();
    // Ids come from the application's counter, so none is ever given twice.
    entry->SetId(Settings().nextRenderSettingId++);
    copies.push_back(std::move(entry));
    // Runs after the push so that the new entry gets the flag too.
    SetNameRowFlags(1);
    Select(static_cast<int>(copies.size()) - 1);
}

void VornMUIRenderDialog::NewEntry()
{
    auto entry = std::make_unique<VornRenderEntry>();
    entry->SetName("New Entry");
    AppendNew(std::move(entry));
}

void VornMUIRenderDialog::CopyEntry()
{
    if (current == nullptr)
        return;
    // The copy also takes over the source's id, which AppendNew replaces with a fresh one.
    auto entry = std::make_unique<VornRenderEntry>(*current);
    entry->SetName(current->Name() + " Copy");
    AppendNew(std::move(entry));
}

void VornMUIRenderDialog::DeleteEntry()
{
    if (copies.empty() || current == nullptr)
        return;
    Deregister();
    // List rows and copies are in the same order, so the selected row is also the index into the
    // vector.
    const int position = entryList->GetSelected();
    if (position < 0 || position >= static_cast<int>(copies.size()))
        return;
    // Keeps the entry alive until the method returns, because the tree is still bound to it while
    // Select below moves on to another copy or drops the tree.
    std::unique_ptr<VornRenderEntry> removed = std::move(copies[static_cast<std::size_t>(position)]);
    copies.erase(copies.begin() + position);
    // Select starts by deregistering from current, which must not name the removed entry any more.
    current = nullptr;
    const int count = static_cast<int>(copies.size());
    // The entry that moved up is selected, or the new last one. Of three copies, deleting position
    // 0 selects 0 and deleting position 2 selects 1; deleting the only copy gives -1, which drops
    // the tree.
    Select(position < count ? position : count - 1);
}

void VornMUIRenderDialog::FinishEditing()
{
    // Deregistered first, so that storing the rows' values does not report back to a dialog that
    // is closing.
    Deregister();
    if (!treeBuilder)
        return;
    treeBuilder->StoreValues();
    treeBuilder->GetParamObj()->Update(-1, globalCore != nullptr ? globalCore->BaseFunContext() : nullptr);
    // The builder must go here, while the entry it is bound to still exists; both callers give up
    // the copies next.
    treeBuilder.reset();
}

void VornMUIRenderDialog::OnOk()
{
    FinishEditing();
    current = nullptr;
    auto& list = Settings().renderSettings;
    // The application's old entries are destroyed here, so pointers to them held elsewhere end
    // now. Settings found again by id are the copies that replace them.
    list.clear();
    SetNameRowFlags(0);
    for (auto& entry : copies)
        list.push_back(std::move(entry));
    // The moves left only null pointers behind.
    copies.clear();
}

void VornMUIRenderDialog::OnCancel()
{
    // The values are still stored, but into copies that are freed two lines on, so the
    // application's list is untouched.
    FinishEditing();
    current = nullptr;
    copies.clear();
}

void VornMUIRenderDialog::LayoutContents()
{
    if (treePanel == nullptr)
        return;
    const wxSize client = GetClientSize();
    treePanel->SetTreeSize(client.x - 40, client.y - 100);
}

void VornMUIRenderDialog::HaveChanged(int index)
{
    // For these two indices the list is filled again, so its names match the entries.
    if (index == -1 || index == -2)
        RefreshEntryList();
    if (current == nullptr)
        return;
    // Checked after any change, since the entry may have adjusted a size; without a notice nothing
    // is shown.
    RenderSizeNotice::TellLater(*this, *current);
}

void VornMUIRenderDialog::Destroying()
{
    Deregister();
    current = nullptr;
}

UI_VIEWER_TYPE VornMUIRenderDialog::Type() { return UIV_EDITOR; }
