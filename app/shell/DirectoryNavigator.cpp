/*
 * Shows the directory being browsed in the library import window and offers three buttons to
 * change it or to pick a file directly. Button events arrive through the control group and end in
 * Pressed, which starts the matching action. Directory changes pass through SetDirectory, which
 * keeps the stored path, the path display, the file browser and the home button in step. The path
 * display draws on a bitmap owned here, which Layout rebuilds for each new width.
 */
#include "shell/DirectoryNavigator.h"

#include "shell/FileBrowser.h"
#include "services/GlobalAssets.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/VornLibraryImport.h"

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Color.h"

#include <wx/dcmemory.h>

#include <algorithm>

namespace
{
constexpr int PathHeight = 17;
// The buttons share the rightmost strip of the navigator.
constexpr int ButtonStrip = 140;
// The 5 pixels left of the path plus the 140 of the button strip: at width 500 the path is 355
// wide and ends at 360, where the strip begins.
constexpr int PathRight = 145;

// The cast drops the fraction after 0.5 is added, which rounds positive results: a height of 17
// around 15 starts at 7.
int Centred(double middle, int height) { return static_cast<int>(middle - height * 0.5 + 0.5); }
} // namespace

void DirNavCG::ControlUnSelected(unsigned, VornControl* control) { navigator->Pressed(control); }

DirectoryNavigator::DirectoryNavigator(VornLibraryImport* owner, int x, int y, const Color& backgroundColour)
    : VornWindow(x, y, 10, 10, owner, -1, 0), owner(owner), group(std::make_unique<DirNavCG>(this)),
      background(CtoWxC(backgroundColour))
{
    SetBgColour(background);
    const wxBitmap* skinBacking = nullptr;
    VornEditInfo skin;
    GlobalAssetManager.LoadEditWidgetCached("mui_tree_textedit_big.sts", skinBacking, skin);
    // The skin's text sits in a field 22 high; on the 17-pixel backing it
    // goes one pixel from the top, so descenders stay inside.
    skin.top = 1;
    skin.height = PathHeight - 1;
    // The backing must exist before the edit, whose constructor takes its pointer. The width of 10
    // is provisional until Layout knows the real one.
    MakePathBacking(10);
    pathDisplay = new VornEdit(pathBacking.get(), skin, 5, 5, this, -1, false, VornEdit::EDITSTYLE_FILE, nullptr, 0);
    // The path is for display only; the directory is changed through the buttons.
    pathDisplay->SetEnabled(false);
    // Each row holds the address of the member to fill, so the loop below both creates the button
    // and stores it for Pressed to compare with.
    const struct
    {
        VornPushButton** button;
        const char* skin;
        const char* tip;
    } buttons[] = {
        {&fileButton, "mui_library_save_states.sts", "Select using file dialog directly"},
        {&directoryButton, "mui_library_dirsel_states.sts", "Choose new directory to browse"},
        {&homeButton, "mui_library_home_states.sts", "Return to home directory"},
    };
    for (const auto& made : buttons)
    {
        *made.button = new VornPushButton(SkinImages(made.skin), 5, 5, this, -1, group.get(), 0);
        (*made.button)->SetToolTip(made.tip);
    }
    // Layout does nothing until this is set, because it uses the path display and all three
    // buttons without checking them.
    created = true;
}

DirectoryNavigator::~DirectoryNavigator()
{
    // The buttons report to the group, which must outlive them.
    DestroyChildren();
}

void DirectoryNavigator::Layout(int w, int h)
{
    if (!created)
        return;
    const double middle = h * 0.5;
    // A navigator narrower than the strip would give a zero or negative width.
    const int pathWidth = std::max(1, w - PathRight);
    pathDisplay->SetWindowPos(5, Centred(middle, pathDisplay->GetHeight()), pathWidth, -1);
    MakePathBacking(pathWidth);
    const int dirWidth = directoryButton->GetWidth();
    const int fileWidth = fileButton->GetWidth();
    const int homeWidth = homeButton->GetWidth();
    // Three buttons leave four gaps. With buttons 30 wide, (140 - 90) / 4 is cut to 12, so the
    // directory, file and home buttons start at 12, 54 and 96 within the strip.
    const int gap = static_cast<int>((ButtonStrip - dirWidth - homeWidth - fileWidth) * 0.25);
    const int strip = w - ButtonStrip;
    directoryButton->SetPosition(strip + gap, Centred(middle, directoryButton->GetHeight()));
    fileButton->SetPosition(strip + dirWidth + 2 * gap, Centred(middle, fileButton->GetHeight()) + 1);
    homeButton->SetPosition(strip + dirWidth + fileWidth + 3 * gap, Centred(middle, homeButton->GetHeight()));
    SetSize(w, h);
    Refresh(false);
}

void DirectoryNavigator::MakePathBacking(int width)
{
    auto backing = std::make_unique<wxBitmap>(std::max(1, width), PathHeight);
    {
        // The inner scope ends the memory DC, which releases the bitmap before the path display
        // uses it.
        wxMemoryDC dc(*backing);
        dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
        dc.Clear();
        const wxBitmap* left = nullptr;
        const wxBitmap* right = nullptr;
        // A brace image that cannot be loaded is left out, and the plain background shows in its
        // place.
        if (GlobalAssetManager.LoadImageCached("MUITextLeftBrace.sts", left) && left != nullptr && left->IsOk())
            dc.DrawBitmap(*left, 0, 0, false);
        if (GlobalAssetManager.LoadImageCached("MUITextRightBrace.sts", right) && right != nullptr && right->IsOk())
            dc.DrawBitmap(*right, width - right->GetWidth(), 0, false);
    }
    // The display still draws the old bitmap until it is handed the new one.
    std::swap(pathBacking, backing);
    // During construction there is no display yet. Later the replaced bitmap lives in the local
    // until this call is done, then is freed on return.
    if (pathDisplay != nullptr)
        pathDisplay->SetNewBackingBitmap(pathBacking.get());
}

// The library folder for the owner's type code, in platform form and with an ending slash, so that
// SetDirectory can compare it with the current path.
std::string DirectoryNavigator::HomeDirectory() const
{
    std::string home = LibraryFolderPath(owner->GetTypeCode());
    EnsureCorrectPlatformPath(home);
    EnsureEndingSlash(home);
    return home;
}

void DirectoryNavigator::SetDirectory(std::string path, bool list)
{
    EnsureEndingSlash(path);
    directory = path;
    pathDisplay->SetText(path, false);
    pathDisplay->Refresh(false);
    // With list false the browser is not told, and only the navigator's own display changes.
    if (list && owner->GetBrowser() != nullptr)
        owner->GetBrowser()->SetDirectory(path);
    // The comparison uses a converted copy; the stored and displayed path keeps the caller's form
    // apart from the ending slash.
    std::string shown = path;
    EnsureCorrectPlatformPath(shown);
    EnsureEndingSlash(shown);
    // The home button is hidden while the home directory is already shown.
    homeButton->Show(!VornPathsEqual(HomeDirectory(), shown));
}

void DirectoryNavigator::Pressed(VornControl* control)
{
    if (control == fileButton)
        OnChooseFile();
    else if (control == directoryButton)
        OnChooseDirectory();
    else if (control == homeButton)
        OnHome();
}

void DirectoryNavigator::OnChooseFile()
{
    UIServices* services = GetGlobalUIServices();
    if (services == nullptr)
        return;
    UIFileDialogInfo info;
    info.title = "Choose Library File";
    info.defaultFolder = directory;
    // Offers the same file types as the load dialog for the owner's type code.
    info.types = LibraryLoadDialogInfo(owner->GetTypeCode()).types;
    std::string path;
    // A false answer leaves the owner untouched; otherwise the path goes to the owner, and the
    // browsed directory stays as it is.
    if (services->FileDialog(info, path, false))
        owner->ChooseFile(path);
}

void DirectoryNavigator::OnChooseDirectory()
{
    UIServices* services = GetGlobalUIServices();
    if (services == nullptr)
        return;
    UIFileDialogInfo info;
    info.title = "Choose Browsing Directory";
    info.defaultFolder = directory;
    std::string path;
    // The new directory is also listed in the browser; a false answer keeps the current one.
    if (services->DirectoryDialog(info, path, false))
        SetDirectory(path, true);
}

void DirectoryNavigator::OnHome() { SetDirectory(HomeDirectory(), true); }

void DirectoryNavigator::OnDraw(wxDC* dc)
{
    dc->SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    dc->SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc->SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc->Clear();
}
