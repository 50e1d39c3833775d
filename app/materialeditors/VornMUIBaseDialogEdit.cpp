/*
 * Runs a borderless dialog that draws its own chrome and does its own moving, resizing and
 * closing. Setup loads the images and colours and builds the buttons once the window exists;
 * painting then goes through a back buffer as large as the client area. A press starts a move or a
 * resize, which share the mouse capture, the last pointer position and the busy state until
 * EndDrag gives them up. Buttons, keys and a modal close by the window manager meet in Answer,
 * which asks for a veto, runs the hook and sets the result.
 */
#include "materialeditors/VornMUIBaseDialogEdit.h"

#include "materialeditors/DialogChrome.h"
#include "materialeditors/ResizeOutline.h"
#include "materialeditors/VornBaseDialogCG.h"
#include "materialeditors/VornBaseDialogMenuCG.h"
#include "services/GlobalAssets.h"
#include "shell/VornApp.h"

#include "VornUI/AssetManager.h"
#include "VornUI/StateImage.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTextBox.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
using dialogchrome::EnterBusy;
using dialogchrome::LeaveBusy;
using dialogchrome::ToolbarTop;
constexpr int ButtonMargin = 6;

// Goes down through all descendants, since refreshing a parent that clips its children does not
// repaint them.
void RefreshTree(wxWindow* window, bool eraseBackground)
{
    for (wxWindow* child : window->GetChildren())
    {
        child->Refresh(eraseBackground, nullptr);
        RefreshTree(child, eraseBackground);
    }
}
} // namespace

wxBEGIN_EVENT_TABLE(VornMUIBaseDialogEdit, wxDialog)
    EVT_PAINT(VornMUIBaseDialogEdit::OnPaint)
    EVT_ERASE_BACKGROUND(VornMUIBaseDialogEdit::OnEraseBackground)
    EVT_SIZE(VornMUIBaseDialogEdit::OnSize)
    EVT_LEFT_DOWN(VornMUIBaseDialogEdit::OnLeftDown)
    EVT_LEFT_UP(VornMUIBaseDialogEdit::OnLeftUp)
    EVT_MOTION(VornMUIBaseDialogEdit::OnMotion)
    EVT_LEAVE_WINDOW(VornMUIBaseDialogEdit::OnLeaveWindow)
    EVT_MOUSE_CAPTURE_LOST(VornMUIBaseDialogEdit::OnCaptureLost)
    EVT_CLOSE(VornMUIBaseDialogEdit::OnClose)
    EVT_CHAR_HOOK(VornMUIBaseDialogEdit::OnCharHook)
wxEND_EVENT_TABLE()

VornMUIBaseDialogEdit::VornMUIBaseDialogEdit() = default;

VornMUIBaseDialogEdit::VornMUIBaseDialogEdit(wxWindow* parent, int id, const wxString& title,
                                             const wxString& iconName, const wxPoint& position,
                                             const wxSize& size)
{
    // The window gets an empty caption because OnPaint draws the title from titleText.
    if (wxDialog::Create(parent, id, wxEmptyString, position, size, Style))
        Setup(title, iconName);
}

VornMUIBaseDialogEdit::~VornMUIBaseDialogEdit()
{
    // The outline is also a child window of this dialog. It must go before DestroyChildren, which
    // would delete it a second time.
    outline.reset();
    if (HasCapture())
        ReleaseMouse();
    // A drag cut short here still owes the LeaveBusy that pairs with the EnterBusy of its start.
    if (dragging)
        LeaveBusy();
    disabler.reset();
    // The buttons report to the groups, which must outlive them.
    DestroyChildren();
}

void VornMUIBaseDialogEdit::SetSizeRange(int minimumWidth, int minimumHeight, int maximumWidth,
                                         int maximumHeight)
{
    if (chromeBuilt)
        return;
    minWidth = minimumWidth;
    minHeight = minimumHeight;
    maxWidth = maximumWidth;
    maxHeight = maximumHeight;
    resizable = true;
}

bool VornMUIBaseDialogEdit::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                                   const wxPoint& position, const wxSize& size)
{
    // Without a window there is nothing to put the chrome on.
    if (!wxDialog::Create(parent, id, wxEmptyString, position, size, Style))
        return false;
    // A missing icon or colour does not make the creation fail; the window alone decides the
    // answer.
    Setup(title, iconName);
    return true;
}

bool VornMUIBaseDialogEdit::Setup(const wxString& title, const wxString& iconName)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    titleText = title;
    const bool iconFound = !iconName.empty() && GlobalAssetManager.LoadImageCached(iconName.utf8_str(), icon);
    if (!iconFound)
        icon = nullptr;
    const bool colourFound = BuildChrome();
    return iconFound || colourFound;
}

bool VornMUIBaseDialogEdit::BuildChrome()
{
    gripImages = SkinImages("mui_dlg_resize_states.sts");
    // The grip's picture is 2 at rest, 5 with the pointer over it and 9 during a resize.
    gripState = 2;
    // Made before the buttons, which are given a bare pointer to it.
    dialogGroup = std::make_unique<VornBaseDialogCG>(this);
    GlobalAssetManager.GetColour("mui_editor_bg", background);
    GlobalAssetManager.GetColour("mui_editor_fg", foreground);
    GlobalAssetManager.GetColour("mui_editor_bg", backgroundA);
    const bool found = GlobalAssetManager.GetColour("mui_editor_fg", foregroundA);
    corners = dialogchrome::MakeCorners(backgroundA, foregroundA);
    const wxSize client = GetClientSize();
    // A bitmap needs at least one pixel each way, even when the client area is empty.
    backBuffer = std::make_unique<wxBitmap>(std::max(1, client.x), std::max(1, client.y));
    okButton = new VornPushButton(SkinImages("mui_dialog_ok_states.sts"), 0, 0, this, OkId, dialogGroup.get(), 0);
    cancelButton =
        new VornPushButton(SkinImages("mui_dialog_can_states.sts"), 0, 0, this, CancelId, dialogGroup.get(), 0);
    PlaceButtons();
    // From here on OnSize does its work and a menu can be built, while SetSizeRange is refused.
    // Size events that arrive during creation still find this false and touch no half-built
    // chrome.
    chromeBuilt = true;
    return found;
}

void VornMUIBaseDialogEdit::PlaceButtons()
{
    if (okButton == nullptr || cancelButton == nullptr)
        return;
    const int w = GetClientSize().x;
    // In a client area 400 wide with buttons 60 wide, OK goes to 400 - 60 - 6 = 334 and Cancel to
    // 274, right against it.
    const int okX = w - okButton->GetSize().x - ButtonMargin;
    okButton->Move(okX, ToolbarTop);
    cancelButton->Move(okX - cancelButton->GetSize().x, ToolbarTop);
}

int VornMUIBaseDialogEdit::ShowModal()
{
    CentreOnParent(wxBOTH);
    return RunModal();
}

bool VornMUIBaseDialogEdit::ShowModalAtMouse()
{
    Move(dialogchrome::PlaceAtMouse(GetSize()));
    return RunModal() != 0;
}

int VornMUIBaseDialogEdit::RunModal()
{
    PrepareToShow();
    EnterBusy();
    dialogchrome::TakeOverFromOpener(*this);
    const int code = wxDialog::ShowModal();
    LeaveBusy();
    return code;
}

void VornMUIBaseDialogEdit::ShowModeless()
{
    Show();
    // On a repeated call the old disabler must be gone before the new one is made. Otherwise its
    // destructor would run last and enable the windows the new one is there to block.
    disabler.reset();
    disabler = std::make_unique<wxWindowDisabler>(this);
}

bool VornMUIBaseDialogEdit::Destroy()
{
    ResetMenuButton();
    Hide();
    // The deletion of a top-level window can be put off until idle time, so the other windows are
    // enabled now and not left to the destructor.
    disabler.reset();
    return wxDialog::Destroy();
}

void VornMUIBaseDialogEdit::Refresh(bool eraseBackground, const wxRect* rect)
{
    wxDialog::Refresh(eraseBackground, rect);
    RefreshTree(this, eraseBackground);
}

void VornMUIBaseDialogEdit::BuildPopupMenu(std::vector<MENUITEM> items)
{
    if (menuButton != nullptr || !chromeBuilt)
        return;
    menuGroup = std::make_unique<VornBaseDialogMenuCG>(this);
    wxFont font;
    GlobalAssetManager.GetFont("menu_text", font);
    wxColour menuBackground, selected, heading, text;
    GlobalAssetManager.GetColour("mui_pp_bg", menuBackground);
    GlobalAssetManager.GetColour("mui_pp_selected", selected);
    GlobalAssetManager.GetColour("mui_pp_heading", heading);
    GlobalAssetManager.GetColour("mui_pp_textcol", text);
    auto* menu = new VornMenu(items, SkinImages("popup_states_dot.sts"), menuBackground, selected, heading, text, font,
                              font, 350, 400, menuGroup.get(), this, MenuId, 0);
    // The button owns the menu from here on.
    menuButton = new VornPopUpButton(SkinImages("mui_dialog_menu_states.sts"), menu, 1, 0, 90, ToolbarTop, this, MenuId,
                                     nullptr, 0);
}

void VornMUIBaseDialogEdit::Answer(int id)
{
    // An open menu never stays behind on the screen, whatever the answer.
    ResetMenuButton();
    int code = 0;
    if (id == OkId)
    {
        if (!CanOk())
            return;
        OnOk();
        code = 1;
    }
    else if (id == CancelId)
    {
        if (!CanCancel())
            return;
        OnCancel();
    }
    else
        return;
    // Outside a modal run there is no loop to end: only the code is stored, and hiding or
    // destroying the dialog is left to others.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void VornMUIBaseDialogEdit::MenuChosen(int id)
{
    // The hook must leave this dialog alive, because the menu button is reset through it
    // afterwards.
    OnMenuCommand(id);
    ResetMenuButton();
}

void VornMUIBaseDialogEdit::ResetMenuButton()
{
    if (menuButton != nullptr)
        menuButton->Reset();
}

void VornMUIBaseDialogEdit::DrawFrame(wxDC& dc, int w, int h) const
{
    dialogchrome::DrawFrame(dc, w, h, !noToolbarLine, corners);
    if (iconDivider)
        dc.DrawLine(30, 29, 30, 54);
    if (icon != nullptr && icon->IsOk())
        dc.DrawBitmap(*icon, 6, 30, true);
}

void VornMUIBaseDialogEdit::DrawGrip(wxDC& dc) const
{
    WallpaperImageInfo<wxBitmap> info;
    if (!FindStateImage(gripImages, static_cast<VORNIMAGETYPE>(gripState), info) || !info.bitmap->IsOk())
        return;
    const wxSize client = GetClientSize();
    wxMemoryDC source;
    // Selected as a source only, so wxWidgets need not first make a private copy of the shared
    // bitmap. The state's picture is the part at info.x, info.y.
    source.SelectObjectAsSource(*info.bitmap);
    dc.Blit(client.x - info.width, client.y - info.height, info.width, info.height, &source, info.x, info.y,
            wxCOPY, false);
}

bool VornMUIBaseDialogEdit::InGrip(int x, int y) const
{
    if (gripImages == nullptr)
        return false;
    const wxSize client = GetClientSize();
    // With a client area of 400 by 300 and a grip of 16 by 16, x must be above 384 and y above
    // 284.
    return x > client.x - gripImages->GetWidth() && y > client.y - gripImages->GetHeight();
}

void VornMUIBaseDialogEdit::OnPaint(wxPaintEvent&)
{
    // Made even when there is nothing to draw: on Windows a paint event handled without a paint DC
    // leaves the area invalid, and the event keeps coming back.
    wxPaintDC window(this);
    if (!backBuffer || !backBuffer->IsOk())
        return;
    wxMemoryDC dc(*backBuffer);
    const int w = backBuffer->GetWidth();
    const int h = backBuffer->GetHeight();
    dc.SetPen(wxPen(foreground, 1, wxPENSTYLE_SOLID));
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    dc.SetTextForeground(foreground);
    dc.DrawText(titleText, 30, 8);
    DrawFrame(dc, w, h);
    if (resizable)
        DrawGrip(dc);
    // Subclasses draw last, over the frame and the grip, and still into the buffer, so the window
    // gets the whole picture in one copy without flicker.
    PaintContents(&dc);
    window.Blit(0, 0, w, h, &dc, 0, 0, wxCOPY, false);
}

// Left empty so that nothing clears the window before OnPaint covers it, which would show as
// flicker.
void VornMUIBaseDialogEdit::OnEraseBackground(wxEraseEvent&)
{
}

void VornMUIBaseDialogEdit::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!chromeBuilt)
        return;
    const wxSize client = GetClientSize();
    // Replaced before the repaint, since OnPaint takes its width and height from the buffer and
    // not from the window.
    backBuffer = std::make_unique<wxBitmap>(std::max(1, client.x), std::max(1, client.y));
    PlaceButtons();
    LayoutContents();
    Refresh(false);
}

void VornMUIBaseDialogEdit::OnLeftDown(wxMouseEvent& event)
{
    // A second press during a drag would capture the mouse and enter the busy state again, with a
    // single EndDrag to undo both.
    if (dragging)
        return;
    const wxPoint at = event.GetPosition();
    // Client coordinates decide what was hit, but the drag is followed in screen coordinates,
    // which do not shift when the dialog moves under the pointer.
    if (dialogchrome::InTitleBand(at.y))
        StartMove(wxGetMousePosition());
    else if (resizable && InGrip(at.x, at.y))
        StartResize(wxGetMousePosition());
}

void VornMUIBaseDialogEdit::StartMove(const wxPoint& screen)
{
    moving = true;
    dragging = true;
    CaptureMouse();
    lastX = screen.x;
    lastY = screen.y;
    EnterBusy();
}

void VornMUIBaseDialogEdit::StartResize(const wxPoint& screen)
{
    CaptureMouse();
    lastX = screen.x;
    lastY = screen.y;
    // The outer size is taken because OnLeftUp hands the band to SetSize, which expects it.
    const wxSize outer = GetSize();
    bandWidth = outer.x;
    bandHeight = outer.y;
    resizing = true;
    dragging = true;
    EnterBusy();
    gripState = 9;
    Refresh(false);
    outline = std::make_unique<ResizeOutline>(this);
    outline->ShowAt(GetPosition(), GetBandSize());
}

void VornMUIBaseDialogEdit::OnMotion(wxMouseEvent& event)
{
    if (moving)
    {
        const wxPoint screen = wxGetMousePosition();
        // Only the step since the last event counts: from 500, 300 to 512, 295 the dialog moves by
        // 12, -5.
        const int dx = screen.x - lastX;
        const int dy = screen.y - lastY;
        lastX = screen.x;
        lastY = screen.y;
        Move(GetPosition() + wxPoint(dx, dy));
    }
    else if (resizing)
        StepResize(wxGetMousePosition(), event.GetPosition());
    else if (resizable)
        SetGripState(InGrip(event.GetX(), event.GetY()) ? 5 : 2);
}

void VornMUIBaseDialogEdit::StepResize(const wxPoint& screen, const wxPoint& client)
{
    // Say the minimum height is 200 and the grip 16 high. A pointer pulled up to client y 150
    // leaves the band at 200; on its way down only lastY follows, until y reaches 184 and the band
    // can grow again.
    const int gripWidth = gripImages != nullptr ? gripImages->GetWidth() : 0;
    const int gripHeight = gripImages != nullptr ? gripImages->GetHeight() : 0;
    // Back inside the band, the pointer must pass the grip again before the
    // band follows it.
    if (screen.y > lastY && client.y < bandHeight - gripHeight)
    {
        // lastX is left alone, so the sideways part of this step is still pending at the next
        // event.
        lastY = screen.y;
        return;
    }
    if (screen.x > lastX && client.x < bandWidth - gripWidth)
    {
        lastX = screen.x;
        return;
    }
    bandWidth += screen.x - lastX;
    bandHeight += screen.y - lastY;
    lastX = screen.x;
    lastY = screen.y;
    // With the default range, 80 becomes 100 and 1200 becomes 1000. The last position has already
    // moved on, so the distance past a limit is not remembered.
    bandWidth = std::min(std::max(bandWidth, minWidth), maxWidth);
    bandHeight = std::min(std::max(bandHeight, minHeight), maxHeight);
    if (outline)
        outline->ShowAt(GetPosition(), GetBandSize());
}

void VornMUIBaseDialogEdit::OnLeftUp(wxMouseEvent&)
{
    if (!dragging)
        return;
    const bool wasResize = resizing;
    if (wasResize)
    {
        outline.reset();
        // The real size changes only here, once per resize. The size event that follows makes
        // OnSize rebuild the buffer and lay out the contents.
        SetSize(bandWidth, bandHeight);
    }
    EndDrag();
}

void VornMUIBaseDialogEdit::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The release never comes: a resize is dropped, a move stays where it got.
    outline.reset();
    EndDrag();
}

void VornMUIBaseDialogEdit::EndDrag()
{
    // Keeps LeaveBusy to one call per drag, even if a release and a lost capture both arrive.
    if (!dragging)
        return;
    // After a lost capture there is nothing to release, and wxWidgets asserts when a window
    // without the capture releases it.
    if (HasCapture())
        ReleaseMouse();
    const bool wasResize = resizing;
    resizing = false;
    moving = false;
    dragging = false;
    gripState = 2;
    LeaveBusy();
    if (wasResize)
        Refresh(false);
}

void VornMUIBaseDialogEdit::SetGripState(int state)
{
    // OnMotion calls this on each plain movement over a resizable dialog; without the check every
    // one would repaint it all.
    if (state == gripState)
        return;
    gripState = state;
    Refresh(false);
}

void VornMUIBaseDialogEdit::OnLeaveWindow(wxMouseEvent&)
{
    // A resize can take the pointer out of the window, and the grip must then keep its picture 9.
    if (!dragging && gripState != 2)
        SetGripState(2);
}

// Escape is Cancel wherever the keyboard is inside the dialog, as long as
// the dialog shows a Cancel button to press. Enter is OK, except in a text
// box, which takes Enter for its own line.
void VornMUIBaseDialogEdit::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const auto shown = [](const VornPushButton* button) { return button != nullptr && button->IsShown(); };
    if (key == WXK_ESCAPE && IsModal() && shown(cancelButton))
        Answer(CancelId);
    else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsModal() && shown(okButton) &&
             !TakesEnter(wxWindow::FindFocus()))
        Answer(OkId);
    else
        event.Skip();
}

bool VornMUIBaseDialogEdit::TakesEnter(const wxWindow* focus)
{
    // With no focused window both casts give null, so Enter counts as OK.
    return dynamic_cast<const VornTextBox*>(focus) != nullptr || dynamic_cast<const wxTextCtrl*>(focus) != nullptr;
}

// The GUI library would end a modal run closed by the window manager with
// wxID_CANCEL, which callers would take for OK: closing is Cancel.
void VornMUIBaseDialogEdit::OnClose(wxCloseEvent& event)
{
    if (!IsModal())
    {
        event.Skip();
        return;
    }
    Answer(CancelId);
    // Still being modal means that CanCancel refused, so the close is refused as well.
    if (IsModal())
        event.Veto();
}
