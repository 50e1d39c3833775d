/*
 * Runs a modal dialog that shows one page at a time out of a map filled once in Build. The splash
 * image is loaded first, because the page constructors receive a reference to it. SwitchPage moves
 * the shared state, current and currentId, from one page to another, and painting and mouse
 * routing read only that state. Mouse events go either to the base class, while the dialog is
 * being dragged, or to the buttons of the current page.
 */
#include "shell/VornStartUpScreenDialog.h"

#include <vector>

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/image.h>

#include "VornUI/VornButtonToggle.h"
#include "shell/BaseStartUpButton.h"
#include "shell/StartupScreenImages.h"
#include "shell/VornCommunityGallaryState.h"
#include "shell/VornCommunityKivState.h"
#include "shell/VornCommunityPluginState.h"
#include "shell/VornFrontState.h"

namespace
{
// These only feed SetFixedSize in Build; PaintContents draws the page's picture unscaled, whatever
// its size.
constexpr int PageWidth = 720;
constexpr int PageHeight = 540;
} // namespace

wxBEGIN_EVENT_TABLE(VornStartUpScreenDialog, VornMessageDialog)
    EVT_LEFT_DCLICK(VornStartUpScreenDialog::OnDoubleClick)
wxEND_EVENT_TABLE()

VornStartUpScreenDialog::VornStartUpScreenDialog(wxWindow* parent, const wxString& message, const wxString& caption)
{
    // The clock is read once here, so the background stays the same while the dialog is open.
    Build(parent, message, caption, wxDateTime::Now().GetMinute());
}

VornStartUpScreenDialog::VornStartUpScreenDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                                                 int minute)
{
    Build(parent, message, caption, minute);
}

// Defined here because the header only forward-declares the page and image types, and unique_ptr
// needs them complete to delete them.
VornStartUpScreenDialog::~VornStartUpScreenDialog() = default;

std::string VornStartUpScreenDialog::SplashImageName(int minute)
{
    // The cast cuts off the fraction: minute 19 gives 1.95 and so image 1, minute 45 gives 3.25
    // and so image 3. Minute 59 gives 3.95, so the number stays within 1 to 3 for valid minutes.
    const int n = static_cast<int>(minute * (1.0 / 60.0) * 3.0 + 1.0);
    return "startup_splash_image" + std::to_string(n) + ".jpg";
}

void VornStartUpScreenDialog::Build(wxWindow* parent, const wxString& message, const wxString& caption, int minute)
{
    splash = LoadImageAsset(SplashImageName(minute));
    Create(parent, message, caption, VMD_PLAIN | VMD_DONT_SHOW_CHECK);
    // With the page constants this comes to 732 by 601.
    SetFixedSize(PageWidth + 12, PageHeight + 61);
    // Closing it any way is leaving it, as "Continue" does.
    cancelIndex = CancelIndex;
    pages[0] = std::make_unique<VornFrontState>(this, *splash);
    pages[3] = std::make_unique<VornCommunityKivState>(this, *splash);
    pages[4] = std::make_unique<VornCommunityPluginState>(this, *splash);
    pages[5] = std::make_unique<VornCommunityGallaryState>(this, *splash);
    // currentId still holds NoPage here, so the call is not taken for a switch to the page already
    // shown.
    SwitchPage(0);
}

// Gives null for an id without a page, such as 1, 2 or NoPage.
BaseStateClass* VornStartUpScreenDialog::GetPage(int id) const
{
    const auto found = pages.find(id);
    return found == pages.end() ? nullptr : found->second.get();
}

void VornStartUpScreenDialog::SwitchPage(int id)
{
    // Asking for the shown page again does nothing: no Leave, no Enter and no repaint.
    if (id == currentId)
        return;
    // No button keeps a highlight for the next time its page is shown.
    for (const auto& [pageId, page] : pages)
        for (const auto& button : page->GetButtons())
            button->ClearHighlight();
    // The old page is left before the new one is entered. An unknown id leaves the dialog with no
    // page, current null and currentId NoPage, which painting and routing both allow for.
    if (current != nullptr)
        current->Leave();
    current = GetPage(id);
    currentId = current != nullptr ? id : NoPage;
    if (current != nullptr)
        current->Enter();
    Refresh(false);
}

void VornStartUpScreenDialog::Continue()
{
    // EndModal is only valid while a modal loop runs, so outside one this does nothing.
    if (IsModal())
        EndModal(1);
}

void VornStartUpScreenDialog::OnOk() { Continue(); }

void VornStartUpScreenDialog::PaintContents(wxDC& dc)
{
    // The label is painted by hand, 10 pixels to the right of the box, in the dialog's own message
    // font and colour.
    if (GetDontShowCheck() != nullptr)
    {
        dc.SetFont(GetMessageFont());
        dc.SetTextForeground(GetTextColour());
        const wxPoint at = GetDontShowCheck()->GetPosition();
        dc.DrawText(DontShowLabel, at.x + GetDontShowCheck()->GetSize().x + 10, at.y);
    }
    if (current == nullptr)
        return;
    if (const wxBitmap* picture = current->GetBitmap(); picture != nullptr && picture->IsOk())
        dc.DrawBitmap(*picture, StartupPageX, StartupPageY, false);
    for (const auto& button : current->GetButtons())
        button->Draw(dc);
}

template <class Call>
void VornStartUpScreenDialog::RouteToButtons(Call call)
{
    if (current == nullptr)
        return;
    // A button may switch the page: the walk keeps to the page it began on.
    BaseStateClass* page = current;
    // The pointers are copied first so that the walk does not iterate the page's own container
    // while button code runs.
    std::vector<BaseStartUpButton*> buttons;
    for (const auto& button : page->GetButtons())
        buttons.push_back(button.get());
    bool changed = false;
    // The call stands before the "or" so that it is made for every button, even after one has
    // reported a change.
    for (BaseStartUpButton* button : buttons)
        changed = call(*button) || changed;
    if (changed)
        Refresh(false);
}

void VornStartUpScreenDialog::OnLeftDown(wxMouseEvent& event)
{
    // The base class goes first because the press may start a drag; the buttons see it only if
    // none began.
    VornMessageDialog::OnLeftDown(event);
    if (!IsDragging())
        RouteToButtons([&event](BaseStartUpButton& button) { return button.OnMouseDown(event); });
}

void VornStartUpScreenDialog::OnDoubleClick(wxMouseEvent& event) { OnLeftDown(event); }

void VornStartUpScreenDialog::OnMouseMove(wxMouseEvent& event)
{
    if (IsDragging())
        VornMessageDialog::OnMouseMove(event);
    else
        RouteToButtons([&event](BaseStartUpButton& button) { return button.OnMouseMove(event); });
}

void VornStartUpScreenDialog::OnLeftUp(wxMouseEvent& event)
{
    if (IsDragging())
        VornMessageDialog::OnLeftUp(event);
    else
        RouteToButtons([&event](BaseStartUpButton& button) { return button.OnMouseUp(event); });
}
