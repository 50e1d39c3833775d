/*
 * One row of the planet wizard: an eye, a list of choices for one component and a dice button.
 * FillList asks the wizard for a snapshot of the present component and lists it with the fitting
 * library files; it has to run before ResetToCurrent, which loads that snapshot. A pick or a roll
 * goes through LoadItem to the wizard, which installs the objects and hands them back through
 * ReplaceObjects. Clicks first pass WaitsForRender, which queues them while previews are still
 * rendering.
 */
#include "wizard/VornPlanetWizardEntry.h"

#include <algorithm>
#include <cstdint>

#include <wx/dc.h>
#include <wx/dir.h>

#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Plugged.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/VornFileType.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "services/GlobalAssets.h"
#include "wizard/VornPlanetWizardHQ.h"

namespace
{
constexpr int SunEntryKind = 8;
constexpr int ConnectorWidth = 20;
constexpr int BeadRadius = 3;
constexpr int Spacing = 10;

// The list box keeps a pointer per item. Here it carries a plain integer, an index into filePaths
// or one of NoneItem and CurrentItem, and is never dereferenced.
void* ItemData(std::intptr_t value) { return reinterpret_cast<void*>(value); }

int ItemValue(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

// Land texture, land material and sky are never randomised away.
bool NoneIsACandidate(int kind) { return kind != 1 && kind != 2 && kind != 10; }

// The names of the plain and hidden files of a folder, sorted so the list
// does not depend on the order the file system answers in.
std::vector<std::string> FilesOf(const std::string& folder)
{
    std::vector<std::string> names;
    wxDir dir(wxString::FromUTF8(folder.c_str()));
    // A folder that cannot be opened gives an empty list, not an error.
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        names.emplace_back(name.utf8_str().data());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

VornPlanetWizardEntry::VornPlanetWizardEntry(int previewId, VornPlanetWizardHQ* wizard, const std::string& name,
                                             int kind, int x, int y, int width, int height, wxWindow* parent,
                                             int index)
    : VornWindow(x, y, width, height, parent, -1, 0),
      name(name),
      wizard(wizard),
      previewId(previewId),
      kind(kind),
      index(index)
{
    // This eye stands alone and reports to the entry under EyeId, so it can be switched on and off
    // freely.
    auto* toggle = new VornButtonToggle(SkinImages("planetwiz_visible_eye.sts"), 0, 0, this, EyeId, this, 0);
    toggle->SetOn(true);
    eyeButton = toggle;
    CreateControls();
    LayoutControls();
}

VornPlanetWizardEntry::VornPlanetWizardEntry(int previewId, VornPlanetWizardHQ* wizard, const std::string& name,
                                             int kind, VornControlGroup1ofN* eyeGroup, int x, int y, int width,
                                             int height, wxWindow* parent, int index)
    : VornWindow(x, y, width, height, parent, -1, 0),
      name(name),
      wizard(wizard),
      previewId(previewId),
      kind(kind),
      eyeGroup(eyeGroup),
      index(index)
{
    // This eye belongs to a group shared with other entries and reports there, with no id of its
    // own given, so its clicks do not arrive here as EyeId.
    eyeButton = new VornRadioButton(SkinImages("planetwiz_visible_eye.sts"), 0, 0, this, -1, eyeGroup, 0);
    CreateControls();
    LayoutControls();
}

VornPlanetWizardEntry::~VornPlanetWizardEntry()
{
    // The controls report to this group: they go while it still stands. The
    // objects are the world's; the next run forgets them, nobody deletes them here.
    DestroyChildren();
}

void VornPlanetWizardEntry::CreateControls()
{
    diceButton = new VornPushButton(SkinImages("planetwiz_twodice_states.sts"), 0, 0, this, DiceId, this, 0);
    VornListBoxInfo skin;
    GlobalAssetManager.LoadListBoxCached("planetwiz_listbox.lbs", skin);
    wxFont listFont = SkinFont("mui_listbox_text");
    listBox = new VornListBox(skin, 0, 0, this, listFont, ListId, this, 0);

    const wxColour background = SkinColour("planetwizard_background");
    const wxColour foreground = SkinColour("planetwizard_lightgrey");
    const int h = GetHeight();
    // The height is kept at 1 or more so that a row without height still gets a valid image.
    connectorImage = wxImage(ConnectorWidth, std::max(1, h));
    {
        auto target = CreateFilter(connectorImage);
        ::Clear(*target, WxCtoCA(background));
        auto smooth = AntiAlias(CreateFilter(connectorImage));
        const int middle = ConnectorWidth / 2;
        // The line is broken around the bead. In a row 40 high it runs from 0 to 17, the circle
        // sits at 20 with radius 3, and the lower part runs from 23 to 40.
        DrawLine(*smooth, middle, 0, middle, h / 2 - BeadRadius, WxCtoCA(foreground));
        DrawCircle(*smooth, middle, h / 2, BeadRadius, WxCtoCA(foreground), false);
        DrawLine(*smooth, middle, h / 2 + BeadRadius, middle, h, WxCtoCA(foreground));
    }
    SetBgColour(background);
    SetFgColour(foreground);
    SetFont(SkinFont("mui_textedit_field_name"));
}

// Places the controls from the right edge inwards, so the dice must be placed before the list. In
// a row 400 wide with a dice of 30 and a list of 150, the dice lands at 370 and the list at 370 -
// 150 - 10 = 210.
void VornPlanetWizardEntry::LayoutControls()
{
    const int h = GetHeight();
    eyeButton->SetPosition(0, h / 2 - eyeButton->GetHeight() / 2);
    const int diceX = GetWidth() - diceButton->GetWidth();
    diceButton->SetPosition(diceX, h / 2 - diceButton->GetHeight() / 2);
    listBox->SetPosition(diceX - listBox->GetWidth() - Spacing, h / 2 - listBox->GetHeight() / 2);
}

int VornPlanetWizardEntry::GetConnectorCentre() const
{
    // Must agree with OnDraw, which puts the 20 wide image 30 left of the list. For a list at 210
    // the image starts at 180 and its line is at 190, which is 210 - 20.
    return listBox->GetPosX() - ConnectorWidth;
}

void VornPlanetWizardEntry::OnDraw(wxDC* dc)
{
    VornWindow::OnDraw(dc);
    if (connectorImage.IsOk())
        dc->DrawBitmap(wxBitmap(connectorImage), listBox->GetPosX() - ConnectorWidth - Spacing, 0);
    dc->SetFont(GetFont());
    dc->SetTextForeground(GetFgColour());
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text = wxString::FromUTF8(name.c_str());
    const wxSize extent = dc->GetTextExtent(text);
    dc->DrawText(text, eyeButton->GetPosX() + eyeButton->GetWidth() + Spacing, GetHeight() / 2 - extent.y / 2);
}

// Empties the list without deleting: the swapped-out pointers go with the local list, while the
// objects stay in the world.
void VornPlanetWizardEntry::ForgetObjects()
{
    TList<Plugged*> forgotten;
    std::swap(objects, forgotten);
}

void VornPlanetWizardEntry::FillList()
{
    // Objects from an earlier run belong to the world by now; if they stayed listed, the next
    // ReplaceObjects would delete them.
    ForgetObjects();
    if (wizard != nullptr)
        snapshotText = wizard->SnapshotComponent(kind);
    listBox->ClearAll();
    filePaths.clear();
    if (snapshotText.empty())
        listBox->Append("None", ItemData(NoneItem));
    else
    {
        // A planet that has a sun is not offered "None", so "Current" is item 0 for the sun and
        // item 1 for other kinds. ResetToCurrent relies on these positions.
        if (kind != SunEntryKind)
            listBox->Append("None", ItemData(NoneItem));
        listBox->Append("Current", ItemData(CurrentItem));
    }
    // Adds a blank separator. Randomise recognises it by its empty text and skips it.
    listBox->Append();

    // Without its folder the kind still offers the planet's own component.
    std::string folder = LibraryFolderPath(kind);
    EnsureEndingSlash(folder);
    if (VornDirExist(folder))
    {
        const UIFileDialogInfo types = LibraryLoadDialogInfo(kind);
        const std::string tag = LibraryTypeTag(kind);
        for (const std::string& file : FilesOf(folder))
        {
            std::string extension = file;
            StripToExtension(extension);
            // The extension is tested first because the check after it has to open the file to
            // learn its type.
            if (!ContainsExtention(types.types, extension))
                continue;
            const LibraryInputHandler handler(folder + file, tag);
            if (handler.GetTypeTag() != tag)
                continue;
            filePaths.push_back(folder + file);
            // The item carries the file's index in filePaths, not its row, since the rows above
            // shift the two apart.
            listBox->Append(file, ItemData(static_cast<std::intptr_t>(filePaths.size() - 1)));
        }
    }

    listBox->SetSelected(0, false);
    // The separator counts as an item. "None" or "Current" alone makes 2 and leaves nothing to
    // choose, so list and dice are disabled; "None" plus "Current" makes 3 and enables them.
    const bool choices = listBox->GetCount() > 2;
    listBox->SetEnabled(choices);
    diceButton->SetEnabled(choices);
}

void VornPlanetWizardEntry::ResetToCurrent()
{
    listBox->SetSelected(0, false);
    if (wizard == nullptr)
        return;
    // Without a snapshot, item 0 is "None", and the empty path clears the component to match.
    if (snapshotText.empty())
    {
        wizard->LoadLibraryItem(this, std::string());
        return;
    }
    if (kind != SunEntryKind)
        listBox->SetSelected(1, false);
    wizard->LoadSnapshot(this, snapshotText);
}

void VornPlanetWizardEntry::Randomise()
{
    const int selected = listBox->GetSelected();
    std::vector<int> candidates;
    for (int i = 0; i < listBox->GetCount(); ++i)
    {
        // Leaving out the selected row makes a roll always land on a different one.
        if (i == selected || listBox->GetItemText(i).empty())
            continue;
        if (ItemValue(listBox->GetItemData(i)) == NoneItem && !NoneIsACandidate(kind))
            continue;
        candidates.push_back(i);
    }
    if (candidates.empty())
        return;
    const int count = static_cast<int>(candidates.size());
    // With 4 candidates a draw of 0.7 gives 2.8 and so index 2. The upper limit keeps a product
    // that rounds up to 4 at index 3.
    const int k = std::min(static_cast<int>(vorndrand48() * static_cast<float>(count)), count - 1);
    listBox->SetSelected(candidates[static_cast<std::size_t>(k)], false);
    LoadItem(ItemValue(listBox->GetItemData(candidates[static_cast<std::size_t>(k)])));
}

// The last branch takes "None" and any index outside filePaths; the empty path tells the wizard to
// clear the component.
void VornPlanetWizardEntry::LoadItem(int userData)
{
    if (wizard == nullptr)
        return;
    if (userData == CurrentItem && !snapshotText.empty())
        wizard->LoadSnapshot(this, snapshotText);
    else if (userData >= 0 && userData < static_cast<int>(filePaths.size()))
        wizard->LoadLibraryItem(this, filePaths[static_cast<std::size_t>(userData)]);
    else
        wizard->LoadLibraryItem(this, std::string());
}

void VornPlanetWizardEntry::SetVisible(bool on)
{
    if (eyeButton == nullptr)
        return;
    eyeButton->SetOn(on);
    eyeButton->Refresh(false);
    if (wizard != nullptr)
        wizard->ApplyVisibility(this, on);
}

bool VornPlanetWizardEntry::IsVisible() const
{
    return eyeButton != nullptr && eyeButton->GetOn();
}

// Unlike SetVisible this only turns the eye and does not call ApplyVisibility; it goes with a
// load, which installs the component itself.
void VornPlanetWizardEntry::SwitchEyeOn()
{
    if (eyeButton == nullptr)
        return;
    if (eyeGroup != nullptr)
    {
        // The group's eyes go off before this one goes on, so the previous entry's eye does not
        // stay lit.
        eyeGroup->SetOnAll(eyeButton, false, nullptr);
        eyeGroup->SetOnControl(eyeButton->GetId(), true, nullptr);
    }
    else
        SetOnControl(eyeButton->GetId(), true, nullptr);
    eyeButton->Refresh(false);
}

// Deletes the objects held so far and takes over the new ones, leaving the caller's list empty so
// that only one list holds them. An empty replacement simply deletes.
void VornPlanetWizardEntry::ReplaceObjects(TList<Plugged*>& replacement)
{
    if (globalCore != nullptr)
    {
        const int wasDeleting = globalCore->IsDeleting();
        globalCore->SetDeleting(1);
        // Newest first: an owned object goes before the object owning it.
        for (int i = objects.Count() - 1; i >= 0; --i)
            globalCore->Delete(objects.GetAt(i));
        // The earlier state is put back rather than cleared, so a call made during an outer
        // deletion does not end that one's flag.
        globalCore->SetDeleting(wasDeleting != 0 ? 1 : 0);
    }
    objects.Clear();
    for (Plugged* object : replacement)
        objects.Add(object);
    replacement.Clear();
}

// True means the click was queued and the caller must return without acting; the wizard replays it
// later through the same handler. A click that may run drops any older one still waiting.
bool VornPlanetWizardEntry::WaitsForRender(unsigned id, VornControl* control, bool press)
{
    if (wizard == nullptr)
        return false;
    if (wizard->StopPreviewRenders())
    {
        wizard->QueueEntryClick(this, id, control, press);
        return true;
    }
    wizard->ClearEntryClick();
    return false;
}

void VornPlanetWizardEntry::ControlSelected(unsigned id, VornControl* control)
{
    if (WaitsForRender(id, control, true))
        return;
    switch (id)
    {
    case EyeId:
        // The control has already changed its state, so the eye is read rather than flipped; press
        // and release can then share this code.
        SetVisible(eyeButton->GetOn());
        break;
    case ListId:
        // Entries with index 3 to 6 keep their zoom when another item is picked: index 5 keeps its
        // factor, while index 7 goes back to 1.0.
        if (index < 3 || index > 6)
            distanceFactor = 1.0f;
        SwitchEyeOn();
        LoadItem(ItemValue(listBox->GetItemData(listBox->GetSelected())));
        break;
    default:
        return;
    }
    if (wizard != nullptr)
        wizard->RefreshPreview(previewId);
}

void VornPlanetWizardEntry::ControlUnSelected(unsigned id, VornControl* control)
{
    if (WaitsForRender(id, control, false))
        return;
    switch (id)
    {
    case DiceId:
        Randomise();
        SwitchEyeOn();
        break;
    case EyeId:
        SetVisible(eyeButton->GetOn());
        break;
    // The pick was already loaded in ControlSelected; a release only refreshes the preview below.
    case ListId:
        break;
    default:
        return;
    }
    if (wizard != nullptr)
        wizard->RefreshPreview(previewId);
}
