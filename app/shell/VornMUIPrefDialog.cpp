/*
 * Shows the user preferences as a tree of rows and carries the values both ways between the rows
 * and GlobalUserPreferences. BuildContents makes the window, BuildTree fills the tree and
 * TransferToControls loads the values; after that the dialog listens for messages, and OnUpdate
 * keeps three rows in step with their check boxes. On the way out, CanOk settles the temp file
 * name and OnOk copies the values back, saves them and applies what can change at once. The tree
 * positions used by OnUpdate depend on the order of rows in BuildTree.
 */
#include "shell/VornMUIPrefDialog.h"

#include <wx/statbmp.h>
#include <wx/tooltip.h>

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/EnumStringParser.h"
#include "edit/binding/MUITreeDirText.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "random/RandomSpread.h"
#include "services/GlobalAssets.h"
#include "services/PreferenceValues.h"
#include "services/VornUserPreferences.h"
#include "shell/MainWindow.h"
#include "shell/PrefDialogDefaultSize.h"
#include "shell/PreferencesFile.h"
#include "shell/VornApp.h"

namespace
{
constexpr int SeparatorWidth = 400;
// Edit style of a path row: the text is kept as a platform path.
constexpr int PathEditStyle = 9;
// Stands in for the name when the temp file is switched off and the row holds nothing usable.
const char* const DefaultTempFileName = "~tempvorn.pkx";

std::string MakeEnum(const char* first, const char* second, int selection)
{
    // Packs two choices and the selected index into one text, the form in which an enum row takes
    // its value; EnumSelection reads the index back out.
    EnumStringParser parser;
    parser.Append(first);
    parser.Append(second);
    parser.SetSelection(selection);
    return parser.GetEnumString();
}

int EnumSelection(const std::string& text)
{
    // A text that cannot be parsed gives -1, which matches neither choice, so callers comparing
    // with 0 or 1 need no separate error path.
    EnumStringParser parser;
    return parser.Initialize(text) ? parser.GetSelection() : -1;
}

int IntOf(IntVal* row)
{
    // Taking an IntVal pointer lets one helper serve check boxes, wheel and slider alike.
    int value = 0;
    row->GetValue(value);
    return value;
}

std::string TextOf(VornStringVal* row)
{
    std::string value;
    row->GetValue(value);
    return value;
}

void ShowMessage(const std::string& title, const std::string& text)
{
    // Without UI services the message is dropped silently, so callers must not rely on the user
    // having seen it.
    if (UIServices* services = GetGlobalUIServices())
        services->ShowDialog(UIDialogInfo::OkDialog(text, title), false, std::string());
}
} // namespace

VornMUIPrefDialog::VornMUIPrefDialog() = default;

VornMUIPrefDialog::~VornMUIPrefDialog()
{
    // Rows in these three slots are outside the tree, so destroying the panel would not free them.
    // A slot is null while its row is in the tree, and deleting null does nothing.
    delete detachedDelay;
    delete detachedTempFileName;
    delete detachedLibraryDir;
    if (treePanel != nullptr)
        treePanel->Destroy();
}

std::string VornMUIPrefDialog::MakeModeEnum(int selection) { return MakeEnum("Simple", "Normal", selection); }

int VornMUIPrefDialog::GetModeSelection(const std::string& text) { return EnumSelection(text); }

std::string VornMUIPrefDialog::MakeRandomizerModeEnum(int selection)
{
    return MakeEnum("Fast and Simple", "Slow and Complex", selection);
}

int VornMUIPrefDialog::GetRandomizerModeSelection(const std::string& text) { return EnumSelection(text); }

bool VornMUIPrefDialog::BuildContents(wxWindow* parent)
{
    const int width = PrefDialogDefaultSize::width;
    const int height = PrefDialogDefaultSize::height;
    SetSizeRange(400, 300, 1000, 1000);
    const bool made = Create(parent, -1, "Arvelle Preferences", "mui_dialog_blankicon.sts", wxPoint(100, 100),
                             wxSize(width, height));
    GlobalAssetManager.GetColour("mui_curveedit_tree_bg", treeBackground);
    GlobalAssetManager.GetColour("mui_curveedit_tree_fg", treeLine);
    const wxBitmap* image = nullptr;
    // The picture is optional. Its bottom edge lies at y 70, level with the tree's top, and it is
    // centred near x 220: a picture 100 wide and 60 high goes to x 220 - 49 = 171 and y 70 - 60 =
    // 10.
    if (GlobalAssetManager.LoadImageCached("mui_dialog_bobbly.sts", image) && image != nullptr)
    {
        const int w = image->GetWidth();
        const int h = image->GetHeight();
        picture = new wxStaticBitmap(this, wxID_ANY, *image, wxPoint(220 - static_cast<int>(0.5 * w - 1), 70 - h),
                                     wxSize(w, h));
    }
    treePanel = new VornMainMUITreeControl();
    treePanel->Create(210, &GlobalAssetManager, 10, 70, width - 10, height - 70, this, -1, nullptr, 0);
    treePanel->SetBackgroundCol(treeBackground);
    treePanel->SetLineCol(treeLine);
    treePanel->SetTreeSize(width - 20, height - 83);
    BuildTree();
    treePanel->RefreshTree();
    treePanel->Show(true);
    treePanel->GetTreeControlGroup()->Register(static_cast<MessageReceiver*>(this));
    // The values at opening are taken after BuildTree has loaded the rows; OnOk compares against
    // them to see what the user changed.
    modeAtOpening = GetModeSelection(TextOf(mode));
    customLibraryAtOpening = GlobalUserPreferences.wantDiffLibHome;
    // As the row shows it: its folder style may add an ending slash.
    libraryDirAtOpening = TextOf(libraryDir);
    // Until this flag is set OnUpdate and OnOk return at once, so messages sent while the rows are
    // being filled cannot move rows about. The direct OnUpdate call then takes out the rows whose
    // options are off; it ignores its arguments.
    built = true;
    OnUpdate(static_cast<unsigned>(-1), nullptr, nullptr);
    LayoutContents();
    return made;
}

// Creates the rows and appends them in display order. Separators count as positions too: tool tips
// 0, delay 1, separator 2, temp file 3, its name 4, separator 5, custom library 6, its directory
// 7. Adding or moving a row among these means changing DelayIndex, TempFileNameIndex and
// LibraryDirIndex as well.
void VornMUIPrefDialog::BuildTree()
{
    AssetManager* assets = &GlobalAssetManager;
    toolTips = new MUITreeCheckBox(assets, "Want ToolTips?", false);
    delay = new MUITreeThumbWheel(assets, "Delay (millisecs)", false, 1e50, 1, 1000, 20, false);
    tempFile = new MUITreeCheckBox(assets, "Want Tempfile?", false);
    tempFileName = new MUITreeTextEdits(assets, "Tempfile Name", false, PT_STRING);
    tempFileName->ForceStyle(PathEditStyle);
    precision = new MUITreeSlider(assets, "ControlStack Precision", false, 20, 0, 6, false);
    mode = new MUITreeEnumLB(assets, "Kilnard UI Mode");
    invertMouse = new MUITreeCheckBox(assets, "Invert Mouse Y axis?", false);
    customLibrary = new MUITreeCheckBox(assets, "Want Custom Lib Dir?", false);
    libraryDir = new MUITreeDirText(assets, "New Lib Root Directory");
    randomizerScale = new MUITreeThumbWheel(assets, "Randomizer Scale", false, 1e50, 1, 1000000, 20, true);
    randomizerMode = new MUITreeEnumLB(assets, "Randomizer Mode");
    Color separatorColour;
    GlobalAssetManager.GetColour("mui_curveedit_treesep_col", separatorColour);
    // A new separator is made per call, since a node can stand at one place in the tree.
    const auto separator = [&] { AddToEnd(treePanel, new MUITreeSeperator(SeparatorWidth, separatorColour)); };
    AddToEnd(treePanel, toolTips);
    AddToEnd(treePanel, delay);
    separator();
    AddToEnd(treePanel, tempFile);
    AddToEnd(treePanel, tempFileName);
    separator();
    AddToEnd(treePanel, customLibrary);
    AddToEnd(treePanel, libraryDir);
    separator();
    AddToEnd(treePanel, randomizerMode);
    AddToEnd(treePanel, randomizerScale);
    separator();
    AddToEnd(treePanel, precision);
    AddToEnd(treePanel, mode);
    AddToEnd(treePanel, invertMouse);
    AddToEnd(treePanel, new VornTerminatorControl());
    // Comes last because it writes to the rows made above.
    TransferToControls();
}

void VornMUIPrefDialog::TransferToControls()
{
    const VornUserPreferences& prefs = GlobalUserPreferences;
    toolTips->SetValue(prefs.wantToolTips ? 1 : 0);
    // The casts choose which value interface of the row is used: this wheel is set as an integer,
    // the randomizer scale wheel as a real number.
    static_cast<IntVal*>(delay)->SetValue(prefs.toolTipDelay);
    tempFile->SetValue(prefs.wantTempFile ? 1 : 0);
    static_cast<VornStringVal*>(tempFileName)->SetValue(prefs.tempFileName);
    // The precision is kept as a format string outside the preferences object, so it is turned
    // into a number for the slider here and back into a format in TransferFromControls.
    static_cast<IntVal*>(precision)->SetValue(ParsePrecisionFormat(VornMUIControl::GetGlobalPrecisionString()));
    invertMouse->SetValue(prefs.invertMouse ? 1 : 0);
    customLibrary->SetValue(prefs.wantDiffLibHome ? 1 : 0);
    static_cast<VornStringVal*>(libraryDir)->SetValue(prefs.diffLibHome);
    static_cast<RealVal*>(randomizerScale)->SetValue(prefs.randomizeScale);
    // In both enum rows the first choice stands for a true flag, hence true becomes 0 and false
    // becomes 1.
    randomizerMode->SetValue(MakeRandomizerModeEnum(prefs.randomizeMode ? 0 : 1));
    mode->SetValue(MakeModeEnum(prefs.muiSimpleMode ? 0 : 1));
}

void VornMUIPrefDialog::TransferFromControls()
{
    VornUserPreferences& prefs = GlobalUserPreferences;
    // Rows taken out of the tree still exist and are read like the others, so switching an option
    // off does not lose its delay, name or directory.
    prefs.wantToolTips = IntOf(toolTips) != 0;
    prefs.wantTempFile = IntOf(tempFile) != 0;
    prefs.invertMouse = IntOf(invertMouse) != 0;
    prefs.wantDiffLibHome = IntOf(customLibrary) != 0;
    prefs.toolTipDelay = IntOf(delay);
    prefs.tempFileName = TextOf(tempFileName);
    prefs.diffLibHome = TextOf(libraryDir);
    double scale = 0.0;
    static_cast<RealVal*>(randomizerScale)->GetValue(scale);
    prefs.randomizeScale = scale;
    VornMUIControl::SetGlobalPrecisionString(MakePrecisionFormat(IntOf(precision)));
    // The two tests differ for an unreadable row: a selection of -1 gives simple mode here, but a
    // false randomizeMode below.
    prefs.muiSimpleMode = GetModeSelection(TextOf(mode)) != 1;
    prefs.randomizeMode = GetRandomizerModeSelection(TextOf(randomizerMode)) == 0;
}

// The slot tells where the row is: null means in the tree, otherwise the dialog holds it. When
// slot and check box already agree, or the tree refuses the change, the slot stays as it was and
// the answer is false.
bool VornMUIPrefDialog::FollowCheckBox(VornLeafNode*& detached, VornMUIControl* row, int index, bool on)
{
    VornTreeRootNode* root = treePanel->GetTreeRoot();
    if (detached != nullptr && on)
    {
        if (!root->AddAtPosition(detached, index))
            return false;
        detached = nullptr;
        row->Show(true);
        return true;
    }
    if (detached == nullptr && !on)
    {
        // A local takes the node first, so the slot changes just when the removal has succeeded.
        VornLeafNode* taken = nullptr;
        if (!root->RemoveAtPosition(taken, index))
            return false;
        detached = taken;
        return true;
    }
    return false;
}

void VornMUIPrefDialog::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (!built)
        return;
    // Rows are handled from top to bottom because each missing row moves the later ones up by one.
    // With the delay out, the temp file name is at 4 - 1 = 3; with both out, the library directory
    // is at 7 - 2 = 5.
    bool changed = FollowCheckBox(detachedDelay, delay, DelayIndex, IntOf(toolTips) != 0);
    const int tempIndex = TempFileNameIndex - (detachedDelay != nullptr ? 1 : 0);
    // The |= form still makes the call when changed is already true; a short-circuiting || would
    // skip the later rows.
    changed |= FollowCheckBox(detachedTempFileName, tempFileName, tempIndex, IntOf(tempFile) != 0);
    const int libraryIndex =
        LibraryDirIndex - (detachedDelay != nullptr ? 1 : 0) - (detachedTempFileName != nullptr ? 1 : 0);
    changed |= FollowCheckBox(detachedLibraryDir, libraryDir, libraryIndex, IntOf(customLibrary) != 0);
    if (changed)
        treePanel->RefreshTree();
}

void VornMUIPrefDialog::ShowTempFileName(const std::string& name)
{
    // The box usually still has the keyboard from the typing, and a box
    // with the keyboard keeps its own text unless told otherwise.
    MUITreeSubEditBox* box = tempFileName->GetBox(0);
    const bool allowed = box != nullptr && box->GetAllowChangeInFocus();
    if (box != nullptr)
        box->SetAllowChangeInFocus(true);
    static_cast<VornStringVal*>(tempFileName)->SetValue(name);
    if (box != nullptr)
        box->SetAllowChangeInFocus(allowed);
}

bool VornMUIPrefDialog::CanOk()
{
    // The case is kept: file names differ by case on this system.
    std::string name = TextOf(tempFileName);
    if (IntOf(tempFile) == 0)
    {
        // With the option off a bad name must not block OK, least of all from a row the user
        // cannot see, so it is repaired or replaced by the default without a message.
        if (!ToFileNameOnly(name) || name.empty())
            name = DefaultTempFileName;
        ShowTempFileName(name);
        return true;
    }
    if (name.empty())
    {
        ShowMessage("Tempfile Name Empty", "You must supply a filename for the TempFile");
        return false;
    }
    // Kept to find out whether the path helpers altered the name. If they did, OK is refused once
    // so that the user sees the name that will be stored.
    const std::string entered = name;
    if (!ToFileNameOnly(name) || !EnsureCorrectPlatformFile(name) || name.empty())
    {
        ShowMessage("Tempfile Name Syntax Error", "You must supply a correctly written filename for the TempFile");
        return false;
    }
    if (name != entered)
    {
        // Shown corrected; the next OK accepts it.
        ShowTempFileName(name);
        return false;
    }
    return true;
}

void VornMUIPrefDialog::OnOk()
{
    if (!built)
        return;
    // The preferences must be filled before the lines below, which read the scale from them and
    // write them to disk.
    TransferFromControls();
    SetRandomizeScale(GlobalUserPreferences.randomizeScale);
    // The new values stay in memory when the file cannot be written; the
    // file's owner tells the user so.
    if (!SaveUserPreferences())
        return;
    const int modeNow = GetModeSelection(TextOf(mode));
    // Parameter editors are closed just when the mode differs from the one at opening; the
    // application, its main window and the panels may each be absent.
    MainWindow* main = GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr;
    if (modeNow != modeAtOpening && main != nullptr && main->GetMUIHQ() != nullptr)
        if (VornMUIEditStowPanel* stow = main->GetMUIHQ()->GetEditStowPanel())
            stow->CloseParamEditors();
    const bool customNow = IntOf(customLibrary) != 0;
    // Editing the directory matters only while the custom library is on: with the option off
    // before and after, a changed directory brings no message.
    if (customNow != customLibraryAtOpening || (customNow && TextOf(libraryDir) != libraryDirAtOpening))
        ShowMessage("Library Root Directory Change", "This change will take effect the next time you start Arvelle");
    wxToolTip::Enable(GlobalUserPreferences.wantToolTips);
    wxToolTip::SetDelay(GlobalUserPreferences.toolTipDelay);
}

void VornMUIPrefDialog::PrepareToShow() { CentreOnParent(wxBOTH); }

void VornMUIPrefDialog::LayoutContents()
{
    // The base class may ask for a layout before BuildContents has made the panel.
    if (treePanel == nullptr)
        return;
    // A client area of 600 by 500 leaves the tree 560 by 400. BuildContents calls this last, so
    // these margins replace its first tree size.
    const wxSize client = GetClientSize();
    treePanel->SetTreeSize(client.x - 40, client.y - 100);
}
