/*
 * Lets the user pick a library file and keeps a handler for it that the caller reads after the
 * modal run. The browser reports the selected entry through SetSelection, which fills the preview,
 * and an accepted one through AcceptSelection; the navigator's file dialog comes in through
 * ChooseFile. Both ways of accepting go through TakeHandler, which checks the file's kind, then
 * RememberAccepted and EndWithOk. The result getters depend on that one handler, so they turn
 * empty once it is reset or released.
 */
#include "shell/VornLibraryImport.h"

#include "shell/DirectoryNavigator.h"
#include "shell/FileBrowser.h"
#include "shell/FileBrowserSB.h"
#include "services/GlobalAssets.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/VornApp.h"

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/FilterScaling.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUtil/Color.h"

#include <wx/dc.h>
#include <wx/image.h>

#include <cstdint>
#include <utility>

namespace
{
constexpr int Width = 670;
constexpr int Height = 450;
constexpr int PanelLeft = 200;
constexpr int NavigatorTop = 55;
constexpr int NavigatorHeight = 40;
constexpr int BrowserLeft = 201;
constexpr int BrowserTop = 135;
constexpr int DescriptionTop = 298;
// Keeps the title inside the left panel: it starts at 18, so it ends by 188, before the dividing
// line at 200.
constexpr int TitleClip = 170;

VornApp* RunningApp() { return dynamic_cast<VornApp*>(wxTheApp); }

void* ItemData(std::intptr_t value) { return reinterpret_cast<void*>(value); }

// The lists' item data pointers hold small integers, not addresses; this casts the selected one
// back to its mode number.
int ItemValue(const VornListBox* list)
{
    auto* callback = const_cast<VornListBox*>(list);
    return static_cast<int>(reinterpret_cast<std::intptr_t>(callback->GetItemData(callback->GetSelected())));
}

void Tell(const std::string& message, const std::string& title)
{
    // Without UI services the message is dropped, and the caller still goes on as if it had been
    // shown.
    if (UIServices* services = GetGlobalUIServices())
        services->ShowDialog(UIDialogInfo::OkDialog(message, title), false, "");
}
} // namespace

void LibImportCG::ControlSelected(unsigned, VornControl* control) { dialog->ListChosen(control); }

VornLibraryImport::VornLibraryImport(wxWindow* parent, int typeCode, const wxPoint& position)
    : typeCode(typeCode), group(std::make_unique<LibImportCG>(this))
{
    SetSizeRange(680, 380, 1000, 1000);
    SetIconDivider(true);
    Create(parent, -1, wxString::FromUTF8("Library Importer - " + LibraryDisplayName(typeCode)),
           wxString::FromUTF8(LibraryItemIcon(typeCode)), position, wxSize(Width, Height));
    // These colours are set before the lookups so that the variables hold something usable even if
    // a lookup writes nothing.
    Color backgroundColour(46, 48, 52);
    Color foregroundColour(220, 222, 226);
    Color browserColour(58, 61, 66);
    GlobalAssetManager.GetColour("mui_curveedit_tree_bg", backgroundColour);
    GlobalAssetManager.GetColour("mui_curveedit_tree_fg", foregroundColour);
    GlobalAssetManager.GetColour("vorn_dialog_scrollpanel", browserColour);
    background = CtoWxC(backgroundColour);
    foreground = CtoWxC(foregroundColour);
    const wxColour white(255, 255, 255);

    browser = new FileBrowser(typeCode, this, this, BrowserLeft, BrowserTop, browserColour);
    navigator = new DirectoryNavigator(this, BrowserLeft, NavigatorTop, backgroundColour);
    scrollBar = new FileBrowserSB(foreground, background, white, 10, 10, 10, this, -1);
    // The browser is made before its scroll bar, so the two are joined here, once both exist.
    browser->SetScrollBar(scrollBar);

    VornEditInfo margins;
    margins.left = 2;
    margins.top = 2;
    margins.width = 170;
    margins.height = 130;
    margins.textColour = foreground;
    margins.backgroundColour = background;
    descriptionBox = new VornMultiEdit(nullptr, margins, 18, DescriptionTop, this, -1, false, nullptr, 0);
    descriptionBox->SetScrollColours(foreground, background, white);
    descriptionBox->SetEditable(false);

    VornListBoxInfo skin;
    GlobalAssetManager.LoadListBoxCached("mui_libpreview_lisbox.lbs", skin);
    wxFont font;
    GlobalAssetManager.GetFont("mui_listbox_text", font);
    viewList = new VornListBox(skin, 290, 107, this, font, -1, group.get(), 0);
    viewList->Append("Icon and Name", ItemData(0));
    viewList->Append("Name only", ItemData(1));
    viewList->SetSelected(0, false);
    // The item data, not the position, is the sort mode: "Name" comes first in the list but
    // carries 1, and "Date" carries 0.
    sortList = new VornListBox(skin, 510, 107, this, font, -1, group.get(), 0);
    sortList->Append("Name", ItemData(1));
    sortList->Append("Date", ItemData(0));
    sortList->SetSelected(0, false);
    LayoutContents();
}

// The children are destroyed here by hand because members such as the group go before the wxWindow
// base would delete the child windows.
VornLibraryImport::~VornLibraryImport()
{
    if (VornApp* app = RunningApp())
        app->SetLibraryImportActive(0);
    // The lists and the browser report to this dialog and its group, which
    // must outlive them.
    DestroyChildren();
}

bool VornLibraryImport::CanOk()
{
    if (browser != nullptr && browser->GetSelected() >= 0)
        return true;
    Tell("You must select a file", "No file selected");
    return false;
}

// Opens the folder remembered for this type code, the one RememberAccepted stored after an earlier
// accepted file.
void VornLibraryImport::PrepareToShow()
{
    std::string directory = GetLastWorkingDirHolder()->GetDirectory(typeCode);
    EnsureCorrectPlatformPath(directory);
    EnsureEndingSlash(directory);
    navigator->SetDirectory(directory, true);
}

// Needs a selection, so CanOk comes first. A refused file leaves no handler, and IsValidSelection
// is then false: callers must ask it before they read the results.
void VornLibraryImport::OnOk()
{
    const std::string path = browser->GetSelectedPath();
    TakeHandler(path);
    RememberAccepted(path);
}

void VornLibraryImport::OnCancel() { handler.reset(); }

// Replaces any earlier handler, even when the new file is then refused. A file passes if the
// handler finds the requested kind, or if its header is valid and its tag fits the type code.
bool VornLibraryImport::TakeHandler(const std::string& path)
{
    handler = std::make_unique<LibraryInputHandler>(path, LibraryTypeTag(typeCode));
    // A header of another kind is refused as an unreadable one is: the
    // caller would hand the body to the wrong loader.
    if (!handler->HoldsRequestedKind() &&
        !(handler->IsHeaderValid() && FileBrowser::TagFitsCode(handler->GetTypeTag(), typeCode)))
        handler.reset();
    return handler != nullptr;
}

void VornLibraryImport::RememberAccepted(const std::string& path)
{
    std::string directory = path;
    // When no folder can be taken from the path, the remembered one stays as it was.
    if (ToPathOnly(directory))
        GetLastWorkingDirHolder()->SetDirectory(typeCode, directory);
    // Types that are not library items, such as a planet, only have their folder remembered; the
    // application's import state is left alone.
    if (!IsLibraryItemType(typeCode))
        return;
    if (VornApp* app = RunningApp())
    {
        app->SetLibraryImportActive(1);
        app->SetLibraryFilePath(path);
    }
}

void VornLibraryImport::EndWithOk()
{
    // wxDialog allows EndModal only during a modal run; otherwise just the return code is set.
    // Both report OK as 1.
    if (IsModal())
        EndModal(1);
    else
        SetReturnCode(1);
}

void VornLibraryImport::AcceptSelection()
{
    if (!CanOk())
        return;
    OnOk();
    EndWithOk();
}

// Unlike the OK button, this checks the file first: a refused one brings a message and leaves the
// dialog open for another choice.
void VornLibraryImport::ChooseFile(std::string path)
{
    if (!TakeHandler(path))
    {
        Tell("Sorry, that file is not of correct library type for this operation.", "File Type Incorrect");
        return;
    }
    RememberAccepted(path);
    EndWithOk();
}

void VornLibraryImport::ListChosen(VornControl* control)
{
    if (control == viewList)
        browser->SetViewMode(ItemValue(viewList));
    else if (control == sortList)
        browser->SetSortMode(ItemValue(sortList));
}

// Does nothing until the child windows exist, so a layout call during construction is harmless;
// the constructor calls it again at its end.
void VornLibraryImport::LayoutContents()
{
    if (navigator == nullptr || browser == nullptr || scrollBar == nullptr || descriptionBox == nullptr)
        return;
    const wxSize client = GetClientSize();
    // The navigator starts at 201, so it ends 6 pixels before the client's right edge: a 660 wide
    // client gives it 453, up to 654.
    navigator->Layout(client.x - 207, NavigatorHeight);
    browser->SetSizeAndLayout(client.x - scrollBar->GetWidth() - 210, client.y - 161);
    // Placed from the browser's position and size, so the browser must be laid out first.
    scrollBar->SetWindowPos(browser->GetPosX() + browser->GetWidth(), browser->GetPosY(), -1, browser->GetHeight());
    descriptionBox->SetSize(-1, client.y - descriptionBox->GetPosY() - 10);
}

void VornLibraryImport::PaintContents(wxDC* dc)
{
    const wxSize client = GetClientSize();
    dc->SetPen(wxPen(foreground, 1, wxPENSTYLE_SOLID));
    dc->DrawLine(PanelLeft, NavigatorTop, PanelLeft, client.y - 5);
    dc->DrawLine(PanelLeft, NavigatorTop + NavigatorHeight, client.x - 5, NavigatorTop + NavigatorHeight);
    wxFont titleFont;
    if (GlobalAssetManager.GetFont("mui_log_preview_TextTitleFont", titleFont))
        dc->SetFont(titleFont);
    wxColour titleColour(230, 232, 236);
    GlobalAssetManager.GetColour("TextEditTitleCol", titleColour);
    dc->SetTextForeground(titleColour);
    // The labels are right-aligned by their measured width: they end at 275 and 495, 15 pixels
    // before the lists at 290 and 510.
    dc->DrawText("View By:", 275 - dc->GetTextExtent("View By:").x, 109);
    dc->DrawText("Sort By:", 495 - dc->GetTextExtent("Sort By:").x, 109);
    // The title and the panel's headings are painted only with a picture, so ClearSelection can
    // leave the old title text in place.
    if (!previewBitmap)
        return;
    dc->DrawBitmap(*previewBitmap, 28, 90, false);
    dc->DrawText("Library Preview", 28, 72);
    dc->DrawText("Title", 18, 246);
    dc->DrawText("Description", 18, 282);
    wxFont listFont;
    if (GlobalAssetManager.GetFont("mui_dialogimportlist_font", listFont))
        dc->SetFont(listFont);
    dc->SetTextForeground(foreground);
    dc->DrawText(wxString::FromUTF8(UIClipText(titleText, dc->GetFont(), TitleClip)), 18, 262);
}

void VornLibraryImport::ClearSelection(bool repaint)
{
    previewBitmap.reset();
    descriptionBox->SetText("", false);
    if (repaint)
        Refresh(false);
}

void VornLibraryImport::SetSelection(FileBrowserEntry* entry)
{
    // Clears without a repaint, since the one at the end shows the old and the new state's
    // difference in a single step.
    ClearSelection(false);
    if (const wxImage* image = entry->GetPreview())
    {
        if (image->GetWidth() == PreviewSize && image->GetHeight() == PreviewSize)
            previewBitmap = std::make_unique<wxBitmap>(*image);
        else
        {
            // Other sizes are scaled, proportions kept, into a 150 x 150 image, so the picture
            // fits between its heading and the title. The source is copied because the entry's
            // preview is const.
            wxImage fitted(PreviewSize, PreviewSize);
            wxImage source = image->Copy();
            auto target = CreateFilter(fitted);
            auto from = CreateFilter(source);
            ScaleKeepPrespective(target.get(), from.get());
            previewBitmap = std::make_unique<wxBitmap>(fitted);
        }
    }
    descriptionBox->SetText(entry->GetDescription(), false);
    titleText = entry->GetTitle();
    Refresh(false);
}

bool VornLibraryImport::IsValidSelection() const { return handler != nullptr && handler->IsHeaderValid(); }

// The handler owns the stream, so the pointer must not be used after the handler is reset or the
// dialog is gone, unless ReleaseHandler has passed the handler on.
VornInputStream* VornLibraryImport::GetInputStream() { return handler ? handler->OpenStream() : nullptr; }

// Afterwards IsValidSelection is false and the path and extra data are empty, so read them first
// or take them from the handler.
std::unique_ptr<LibraryInputHandler> VornLibraryImport::ReleaseHandler() { return std::move(handler); }

std::string VornLibraryImport::GetPath() const { return handler ? handler->GetPath() : std::string(); }

std::string VornLibraryImport::GetExtraData() const { return handler ? handler->GetExtraData() : std::string(); }

std::string VornLibraryImport::GetTypeTag() const
{
    // Without a file this gives the tag for code 0, not an empty string as the path and extra data
    // do.
    return handler ? handler->GetTypeTag() : LibraryTypeTag(0);
}
