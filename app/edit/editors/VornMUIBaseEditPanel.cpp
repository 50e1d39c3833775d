/*
 * Draws and runs a floating editor frame that has no native decoration: title bar, tool bar, menu,
 * size grip and the body window. CreateFrame resets the members, creates the wx window and builds
 * the controls, then SetToolBarOnTop sends the size event that lays them out in OnSize. Controls
 * report through their groups to methods such as OnPanelControl, and close or stow requests leave
 * as VornBaseEditEvents. A mouse drag runs from OnLeftDown through OnMotion to EndDrag, with its
 * state in the dragging, moving and resizing flags.
 */
#include "edit/editors/VornMUIBaseEditPanel.h"

#include "edit/editors/MUIBaseEditRadioCG.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornBaseEditMenuCG.h"
#include "edit/editors/VornBaseEditPanelCG.h"
#include "edit/editors/VornBaseEditToolCG.h"
#include "edit/editors/VornMUIEditorLinks.h"
#include "materialeditors/ResizeOutline.h"
#include "services/GlobalAssets.h"
#include "shell/AppHints.h"
#include "shell/VornApp.h"
#include "shell/VornThumbNailWindow.h"

#include "VornUI/AssetManager.h"
#include "VornUI/StateImage.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdint>

namespace
{
// Floating over its parent, without caption, border or task-bar entry.
constexpr long FrameStyle = wxBORDER_NONE | wxCLIP_CHILDREN | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT;
// Body sizes in pixels, without the bars or the side panel; SetMinBodySize and SetMaxBodySize add
// those to get frame sizes.
constexpr int SmallestBodyWidth = 450;
constexpr int SmallestBodyHeight = 110;
constexpr int LargestBodyWidth = 1000;
constexpr int LargestBodyHeight = 700;
// Room kept right of a tree's widest row, as much as left of its scroll bar.
constexpr int RowsRightMargin = 10;

// A skin that didn't load counts as 0 wide, so the layout sums need no null checks of their own.
int ImagesWidth(const VornwxBitmapCache* images)
{
    return images != nullptr ? std::max(0, images->GetWidth()) : 0;
}

int ImagesHeight(const VornwxBitmapCache* images)
{
    return images != nullptr ? std::max(0, images->GetHeight()) : 0;
}

// Each drag enters once, in StartMove or StartResize, and leaves once, in EndDrag or, if it is cut
// short, in the destructor.
void EnterBusy()
{
    if (VornApp* app = GetVornApp())
        app->BeginBusy();
}

void LeaveBusy()
{
    if (VornApp* app = GetVornApp())
        app->EndBusy();
}
} // namespace

wxBEGIN_EVENT_TABLE(VornMUIBaseEditPanel, wxFrame)
    EVT_PAINT(VornMUIBaseEditPanel::OnPaint)
    EVT_ERASE_BACKGROUND(VornMUIBaseEditPanel::OnEraseBackground)
    EVT_SIZE(VornMUIBaseEditPanel::OnSize)
    EVT_SET_FOCUS(VornMUIBaseEditPanel::OnFocus)
    EVT_KILL_FOCUS(VornMUIBaseEditPanel::OnFocus)
    EVT_ACTIVATE(VornMUIBaseEditPanel::OnActivate)
    EVT_LEFT_DOWN(VornMUIBaseEditPanel::OnLeftDown)
    EVT_LEFT_UP(VornMUIBaseEditPanel::OnLeftUp)
    EVT_MOTION(VornMUIBaseEditPanel::OnMotion)
    EVT_KEY_DOWN(VornMUIBaseEditPanel::OnKey)
    EVT_KEY_UP(VornMUIBaseEditPanel::OnKey)
    EVT_LEAVE_WINDOW(VornMUIBaseEditPanel::OnLeaveWindow)
    EVT_MOUSE_CAPTURE_LOST(VornMUIBaseEditPanel::OnCaptureLost)
    EVT_CLOSE(VornMUIBaseEditPanel::OnClose)
    EVT_COMMAND(wxID_ANY, VORN_EVT_TREE_ROWS_GREW, VornMUIBaseEditPanel::OnTreeRowsGrew)
wxEND_EVENT_TABLE()

VornMUIBaseEditPanel::VornMUIBaseEditPanel() = default;

VornMUIBaseEditPanel::VornMUIBaseEditPanel(wxWindow* parent, int id, const wxString& title,
                                           const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
{
    CreateFrame(parent, id, title, &iconImage, toolBarOnTop, position);
}

VornMUIBaseEditPanel::VornMUIBaseEditPanel(wxWindow* parent, int id, const wxString& title, bool toolBarOnTop,
                                           const wxPoint& position)
{
    CreateFrame(parent, id, title, nullptr, toolBarOnTop, position);
}

VornMUIBaseEditPanel::~VornMUIBaseEditPanel()
{
    LeaveAutoPlaced();
    outline.reset();
    // wx requires a window to give up the mouse capture before it is destroyed.
    if (HasCapture())
        ReleaseMouse();
    if (dragging)
        LeaveBusy();
    DestroyChrome();
}

void VornMUIBaseEditPanel::DestroyChrome()
{
    // The controls report to the groups, which must outlive them.
    DestroyChildren();
    // These pointers now name destroyed windows. Later events test them for null, as OnSize does
    // with bodyPanel, so they must not keep their old values.
    toolButtons.clear();
    minButton = nullptr;
    maxButton = nullptr;
    closeButton = nullptr;
    pauseButton = nullptr;
    startButton = nullptr;
    listBox = nullptr;
    menuButton = nullptr;
    sidePanel = nullptr;
    bodyPanel = nullptr;
    iconWindow = nullptr;
}

bool VornMUIBaseEditPanel::Create(wxWindow* parent, int id, const wxString& title, bool onTop,
                                  const wxPoint& position)
{
    return CreateFrame(parent, id, title, nullptr, onTop, position);
}

bool VornMUIBaseEditPanel::Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                                  bool onTop, const wxPoint& position)
{
    return CreateFrame(parent, id, title, &iconImage, onTop, position);
}

void VornMUIBaseEditPanel::ResetMembers()
{
    savedX = savedY = savedWidth = savedHeight = 0;
    minWidth = minHeight = maxWidth = maxHeight = 0;
    hasRTRButtons = active = toolBarOnTop = false;
    autoPlaced = maximised = dragging = resizing = moving = false;
    lastX = lastY = startWidth = startHeight = frameX = frameY = 0;
    gripState = 2;
}

bool VornMUIBaseEditPanel::CreateFrame(wxWindow* parent, int id, const wxString& title, const wxString* iconImage,
                                       bool onTop, const wxPoint& position)
{
    ResetMembers();
    titleText = title;
    if (!wxFrame::Create(parent, id, title, position, wxSize(450, 250), FrameStyle))
        return false;
    // Close and stow requests climb to the window that keeps the frames.
    SetExtraStyle(GetExtraStyle() & ~wxWS_EX_BLOCK_EVENTS);
    // The buffered paint DC in OnPaint needs this style, which also stops the toolkit from erasing
    // the background before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Made ahead of BuildFrame, which gives an existing icon window the title-bar colour.
    if (iconImage != nullptr)
    {
        iconWindow = new VornThumbNailWindow(this, wxID_ANY, wxPoint(0, 18), 24, 24, 0);
        SetIconImage(*iconImage);
    }
    frameX = position.x;
    frameY = position.y;
    BuildFrame();
    // Comes after BuildFrame because it needs the body window; it also sends the size event that
    // places the buttons for the first time.
    SetToolBarOnTop(onTop);
    return true;
}

void VornMUIBaseEditPanel::SetIconImage(const wxString& imageName)
{
    if (iconWindow == nullptr)
        return;
    const wxImage* image = nullptr;
    // A failed load passes null on to SetImage instead of whatever the call may have left in the
    // pointer.
    if (!GlobalAssetManager.LoadImageCached(imageName.utf8_str(), image))
        image = nullptr;
    iconWindow->SetImage(image);
    iconWindow->Refresh(false);
}

void VornMUIBaseEditPanel::BuildFrame()
{
    gripImages = SkinImages("mui_frame_sizer_states.sts");
    // A new frame counts as placed by the program. LeaveAutoPlaced ends that when the user moves,
    // restores, minimises or closes it, or at the latest in the destructor.
    autoPlaced = true;
    if (VornMUIEditStowPanel* stow = editorlinks::StowPanel())
        editorlinks::AddAutoPlaced(stow, this);
    titleBarHeight = 18;
    toolBarHeight = 24;
    listBoxX = 30;
    menuButtonX = 260;
    maximised = false;
    // The groups come before the buttons because each button is given a raw pointer to its group.
    panelGroup = std::make_unique<VornBaseEditPanelCG>(this);
    menuGroup = std::make_unique<VornBaseEditMenuCG>(this);
    toolGroup = std::make_unique<VornBaseEditToolCG>(this);
    bodyPanel = new wxWindow(this, wxID_ANY, wxPoint(0, titleBarHeight), wxDefaultSize, 0);
    GlobalAssetManager.GetColour("mui_editor_bg", bodyColour);
    GlobalAssetManager.GetColour("mui_editor_fg", foregroundColour);
    GlobalAssetManager.GetColour("mui_editor_toolbar", toolBarColour);
    GlobalAssetManager.GetColour("mui_editor_titlebar", titleBarColour);
    GlobalAssetManager.GetColour("mui_editor_activetoolbar", activeTitleBarColour);
    GlobalAssetManager.GetFont("mui_baseframe_Title", titleFont);
    if (iconWindow != nullptr)
        iconWindow->SetBackgroundColour(titleBarColour);
    SetBackgroundColour(bodyColour);
    minButton = new VornPushButton(SkinImages("mui_frame_min_states.sts"), 0, 2, this, MinimiseId, panelGroup.get(), 0);
    maxButton =
        new VornButtonToggle(SkinImages("mui_frame_max_states.sts"), 0, 2, this, MaximiseId, panelGroup.get(), 0);
    closeButton =
        new VornPushButton(SkinImages("mui_frame_close_states.sts"), 0, 2, this, CloseId, panelGroup.get(), 0);
    SetSizeHints(wxDefaultCoord, wxDefaultCoord, wxDefaultCoord, wxDefaultCoord);
}

const VornwxBitmapCache* VornMUIBaseEditPanel::GetStowImages()
{
    return SkinImages("mui_edtstow_default.sts");
}

// wx deletes a top-level window later than this call, so Destroy can be reached again meanwhile.
// The receiverRegistered, dragging and tornDown flags keep each step from running twice.
bool VornMUIBaseEditPanel::Destroy()
{
    if (receiverRegistered)
    {
        if (VornApp* app = GetVornApp())
            app->GetControlGroup().DeRegister(static_cast<MessageReceiver*>(this));
        receiverRegistered = false;
    }
    if (dragging)
        EndDrag(false);
    if (!tornDown)
    {
        tornDown = true;
        Teardown();
    }
    return wxFrame::Destroy();
}

// Pause and resume hints reach the frame through the application's control group, so its buttons
// also follow a change made elsewhere.
void VornMUIBaseEditPanel::OnUpdate(unsigned, VornControl*, VornControlHint* hint)
{
    if (dynamic_cast<PauseTextHint*>(hint) != nullptr)
        SetRTRState(true);
    else if (dynamic_cast<UnPauseTextHint*>(hint) != nullptr)
        SetRTRState(false);
}

// The event is handled before this returns, and the result tells whether a handler took it;
// OnClose depends on that to decide whether to destroy the frame itself.
bool VornMUIBaseEditPanel::SendEditEvent(int kind)
{
    VornBaseEditEvent event = VornBaseEditEvent::Make(kind, GetId());
    event.SetEventObject(this);
    return GetEventHandler()->ProcessEvent(event);
}

// A copy of the event waits for the event loop, so the request is handled after the current
// handler has returned. The caller gets no result.
void VornMUIBaseEditPanel::QueueEditEvent(int kind)
{
    VornBaseEditEvent event = VornBaseEditEvent::Make(kind, GetId());
    event.SetEventObject(this);
    GetEventHandler()->AddPendingEvent(event);
}

void VornMUIBaseEditPanel::OnCloseButton()
{
    // With the meta key held on the button the request goes to all editors instead of this one.
    const bool meta = closeButton != nullptr && closeButton->GetMetaKey();
    SendEditEvent(meta ? VornBaseEditEvent::CloseAllEditors : VornBaseEditEvent::CloseEditor);
}

void VornMUIBaseEditPanel::OnMinButton()
{
    const bool meta = minButton != nullptr && minButton->GetMetaKey();
    SendEditEvent(meta ? VornBaseEditEvent::StowAllEditors : VornBaseEditEvent::StowEditor);
}

void VornMUIBaseEditPanel::LeaveAutoPlaced()
{
    // The flag makes repeated calls harmless, as when closing leaves the list and the destructor
    // asks once more.
    if (!autoPlaced)
        return;
    if (VornMUIEditStowPanel* stow = editorlinks::StowPanel())
        editorlinks::RemoveAutoPlaced(stow, this);
    autoPlaced = false;
}

// Push buttons act when they are unselected, that is on release. The maximise toggle uses both
// directions, one to grow and one to restore, and the list box acts on selection.
void VornMUIBaseEditPanel::OnPanelControl(int id, bool selected, VornControl*)
{
    switch (id)
    {
    case MaximiseId:
        if (selected)
            Maximise();
        else
        {
            Restore();
            LeaveAutoPlaced();
        }
        break;
    case ListBoxId:
        if (selected && listBox != nullptr)
            SetEditObject(listBox->GetItemData(listBox->GetSelected()));
        break;
    case CloseId:
        if (!selected)
        {
            // Done before the request goes out, because its handler may destroy the frame.
            LeaveAutoPlaced();
            OnCloseButton();
        }
        break;
    case MinimiseId:
        if (!selected)
        {
            OnMinButton();
            LeaveAutoPlaced();
        }
        break;
    case MenuId:
        if (!selected)
            ResetMenuButton();
        break;
    default:
        break;
    }
}

void VornMUIBaseEditPanel::OnMenuChosen(int id)
{
    // The button is reset before the command runs, so a command that takes long or opens a window
    // doesn't leave it pressed.
    ResetMenuButton();
    OnMenuCommand(id);
}

void VornMUIBaseEditPanel::ResetMenuButton()
{
    if (menuButton != nullptr)
        menuButton->Reset();
}

void VornMUIBaseEditPanel::OnRadioChosen(int id)
{
    VornApp* app = GetVornApp();
    if (app == nullptr)
        return;
    // Pausing opens a busy period that starting again closes, so each pause needs its matching
    // start.
    if (id == PauseId)
    {
        app->SetPaused(true);
        app->BeginBusy();
    }
    else if (id == StartId)
    {
        app->SetPaused(false);
        app->EndBusy();
    }
}

void VornMUIBaseEditPanel::SetToolBarOnTop(bool onTop)
{
    toolBarOnTop = onTop;
    if (bodyPanel == nullptr)
        return;
    // OnSize keeps the body's y and changes only its x and size, so the body has to be moved below
    // the tool bar here.
    if (onTop)
        bodyPanel->Move(0, titleBarHeight + toolBarHeight);
    const int height = bodyPanel->GetSize().y - toolBarHeight - (onTop ? GripHeight() : 0);
    bodyPanel->SetSize(bodyPanel->GetSize().x, std::max(0, height));
    bodyPanel->SetBackgroundColour(bodyColour);
    // The frame's own size hasn't changed and wx would send nothing, so a size event is made by
    // hand to have OnSize place everything for the new tool-bar position.
    wxSizeEvent relayout(GetSize(), GetId());
    relayout.SetEventObject(this);
    GetEventHandler()->ProcessEvent(relayout);
}

void VornMUIBaseEditPanel::SetTitleText(const std::string& text)
{
    titleText = wxString::FromUTF8(text.c_str());
    Refresh(false);
}

int VornMUIBaseEditPanel::GripWidth() const
{
    return ImagesWidth(gripImages);
}

int VornMUIBaseEditPanel::GripHeight() const
{
    return ImagesHeight(gripImages);
}

int VornMUIBaseEditPanel::SidePanelWidth() const
{
    return sidePanel != nullptr ? sidePanel->GetSize().x : 0;
}

// With a client height of 250 and a tool bar of 24 the bar starts at 226 when it is at the bottom,
// and at 18, right under the title bar, when on top.
int VornMUIBaseEditPanel::GetToolBarTop() const
{
    return toolBarOnTop ? titleBarHeight : GetClientSize().y - toolBarHeight;
}

// A largest size below the smallest is raised to it: 300 against a smallest of 450 gives 450,
// while 0 gives wxDefaultCoord.
void VornMUIBaseEditPanel::SetFrameSizeHints()
{
    // A largest size not yet set (0) is no bound.
    const auto bound = [](int smallest, int largest) { return largest > 0 ? std::max(smallest, largest) : wxDefaultCoord; };
    SetSizeHints(minWidth, minHeight, bound(minWidth, maxWidth), bound(minHeight, maxHeight));
    // With equal smallest and largest sizes there is nothing to maximise to, so the button is
    // disabled.
    if (maxButton != nullptr)
        maxButton->SetEnabled(minWidth != maxWidth || minHeight != maxHeight);
}

// A body of 450 by 110 without a side panel gives a smallest frame of 450 by 152, as the bars add
// 24 and 18.
void VornMUIBaseEditPanel::SetMinBodySize(int w, int h)
{
    minWidth = w + SidePanelWidth();
    minHeight = h + toolBarHeight + titleBarHeight;
    SetFrameSizeHints();
    const wxSize now = GetSize();
    // A frame that is too narrow gets both dimensions corrected in one SetSize; the second branch
    // handles one that is only too low.
    if (now.x < minWidth)
        SetSize(minWidth, std::max(minHeight, now.y));
    else if (now.y < minHeight)
        SetSize(now.x, minHeight);
}

// The side panel's width is read at the time of the call, so a panel created later isn't counted
// until the limits are set again.
void VornMUIBaseEditPanel::SetMaxBodySize(int w, int h)
{
    maxWidth = w + SidePanelWidth();
    maxHeight = h + toolBarHeight + titleBarHeight;
    SetFrameSizeHints();
    const wxSize now = GetSize();
    if (now.x > maxWidth)
        SetSize(maxWidth, std::min(maxHeight, now.y));
    else if (now.y > maxHeight)
        SetSize(now.x, maxHeight);
}

void VornMUIBaseEditPanel::SetBodySize(int w, int h)
{
    SetClientSize(w + SidePanelWidth(), h + titleBarHeight + toolBarHeight);
}

// Fits the frame to a tree and finds how far its rows should be shifted. The tree is moved to that
// place only to get the offset; then it goes back to x 0, is made wider, and has the offset added
// to its alignment, so the shift happens inside the tree instead.
void VornMUIBaseEditPanel::FitToTree(VornMainMUITreeControl* tree)
{
    const int side = SidePanelWidth();
    const int extraHeight = titleBarHeight + toolBarHeight + (toolBarOnTop ? GripHeight() : 0);
    VornTreeRootNode* root = tree != nullptr ? tree->GetTreeRoot() : nullptr;
    // There are no rows to measure, so the frame gets the usual limits and a body height of 250.
    if (root == nullptr)
    {
        SetMinBodySize(SmallestBodyWidth, SmallestBodyHeight);
        SetMaxBodySize(LargestBodyWidth, LargestBodyHeight);
        SetClientSize(std::max(SmallestBodyWidth + side, SmallestBodyWidth), 250 + extraHeight);
        return;
    }
    const int alignment = root->GetRealTreeAllign();
    const int treeWidth = root->GetRealTreeWidth();
    root->ResetAllign(alignment);
    const int treeHeight = root->GetRealTreeHeight();
    // The client size is set first and the limits afterwards, which then pull the frame within
    // them: without a side panel, a tree 900 high still ends in a frame no higher than 742.
    const auto fitClient = [&](int width) {
        SetClientSize(std::max(width + side, SmallestBodyWidth), treeHeight + extraHeight);
        SetMinBodySize(SmallestBodyWidth, SmallestBodyHeight);
        SetMaxBodySize(LargestBodyWidth, LargestBodyHeight);
    };
    fitClient(treeWidth);
    tree->SetTreeSize(treeWidth + 50, treeHeight);
    const wxPoint at = tree->GetPosition();
    const int clientWidth = GetClientSize().x;
    // Brings a small alignment to 160. With alignment 120 and tree width 400 the client is 450
    // wide, the tree moves to 40, and the final alignment is 120 + 40 = 160.
    if (alignment < 160 && clientWidth > treeWidth - 16)
        tree->Move(160 - alignment, at.y);
    else
    {
        const int centred = (clientWidth - treeWidth) / 2;
        if (clientWidth > treeWidth - 16)
            tree->Move(centred - 16, at.y);
        else
        {
            tree->Move(centred, at.y);
            fitClient(treeWidth + 16);
        }
    }
    int offset = tree->GetPosition().x;
    // A tree wider than the client is centred at a negative x, which would put the start of its
    // rows out of sight; a fixed offset takes its place.
    if (offset < 0)
        offset = 100;
    tree->SetTreeSize(offset + treeWidth + 100, treeHeight);
    tree->Move(0, at.y);
    root->ResetAllign(alignment + offset);
    // The rows now start right of the scroll bar and offset further in than
    // the width the client was fitted to: widen it to their right edge.
    const int rowsRight = tree->GetPosition().x + root->GetVornMUIControl()->GetPosition().x + root->GetWidth();
    if (GetClientSize().x < side + rowsRight + RowsRightMargin)
        fitClient(rowsRight + RowsRightMargin);
}

void VornMUIBaseEditPanel::OnTreeRowsGrew(wxCommandEvent& event)
{
    // A frame not yet shown is sized by its first layout.
    if (!IsShown() || !GrowsWithItsTree())
        return;
    // After the tree's relayout, which sent the event, is done.
    const wxWeakRef<wxWindow> tree(dynamic_cast<wxWindow*>(event.GetEventObject()));
    // The weak reference turns null if the tree is destroyed before this runs; the cast then fails
    // and the frame isn't resized.
    CallAfter([this, tree] {
        if (const auto* panel = dynamic_cast<const VornMainMUITreeControl*>(tree.get()))
            GrowTaller(panel->HiddenRowsHeight());
    });
}

// Adds height up to the display's work area and the largest frame height, and does nothing while
// the frame is maximised or being resized, when its size is set by other means.
void VornMUIBaseEditPanel::GrowTaller(int by)
{
    if (by <= 0 || maximised || resizing)
        return;
    const wxRect frame = GetRect();
    const int display = wxDisplay::GetFromWindow(this);
    // A frame that lies on no display is measured against the first one.
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    int height = std::min(frame.height + by, area.height);
    if (maxHeight > 0)
        height = std::min(height, std::max(minHeight, maxHeight));
    if (height <= frame.height)
        return;
    // Up as far as the work area's bottom needs, never above its top.
    const int top = std::max(area.y, std::min(frame.y, area.GetBottom() + 1 - height));
    SetSize(frame.x, top, frame.width, height);
}

// The panel takes its width from the body: a body 450 wide beside a panel of 100 moves to x 100
// and keeps 350. OnSize keeps that split later by reading the panel's own width.
void VornMUIBaseEditPanel::CreateSidePanel(int width)
{
    const int y = toolBarOnTop ? titleBarHeight + toolBarHeight : titleBarHeight;
    const int bodyHeight = bodyPanel != nullptr ? bodyPanel->GetSize().y : 0;
    sidePanel = new wxWindow(this, wxID_ANY, wxPoint(0, y), wxSize(width, bodyHeight), 0);
    sidePanel->SetBackgroundColour(toolBarColour);
    if (bodyPanel != nullptr)
    {
        const wxRect body = bodyPanel->GetRect();
        bodyPanel->SetSize(body.x + width, body.y, std::max(0, body.width - width), body.height);
    }
}

void VornMUIBaseEditPanel::CreateListBox()
{
    CreateListBox({}, -1);
}

void VornMUIBaseEditPanel::CreateListBox(const std::vector<std::pair<int, std::string>>& items, int selected)
{
    // A second call replaces the earlier box instead of adding another one beside it.
    if (listBox != nullptr)
        listBox->Destroy();
    VornListBoxInfo skin;
    GlobalAssetManager.LoadListBoxCached("mui_baseframe_listbox.lbs", skin);
    wxFont font = SkinFont("mui_listbox_text");
    listBox = new VornListBox(skin, listBoxX, GetToolBarTop() + 2, this, font, ListBoxId, panelGroup.get(), 0);
    // The integer ids are stored as pointer-sized item data, so for these items OnPanelControl
    // hands SetEditObject an id in pointer form, not an address to dereference.
    for (const auto& [id, text] : items)
        listBox->Append(text, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
    if (selected >= 0)
        listBox->SetSelected(selected, false);
    listBox->SetDisplayCallback(this);
}

// Tool buttons are added from right to left. In a client 450 wide a first button of 24 starts at
// 426, and the next one ends at 421. These places are provisional, as OnSize packs the row again
// without gaps.
int VornMUIBaseEditPanel::NextToolButtonX() const
{
    return toolButtons.empty() ? GetClientSize().x : toolButtons.back()->GetPosition().x - 5;
}

void VornMUIBaseEditPanel::AddToolButton(int id, const std::string& imageScript, const std::string& tooltip)
{
    const VornwxBitmapCache* images = SkinImages(imageScript.c_str());
    const int x = NextToolButtonX() - ImagesWidth(images);
    auto* button = new VornPushButton(images, x, GetToolBarTop(), this, id, toolGroup.get(), 0);
    if (!tooltip.empty())
        button->SetToolTip(wxString::FromUTF8(tooltip.c_str()));
    toolButtons.push_back(button);
}

void VornMUIBaseEditPanel::AddRTRButtons()
{
    if (hasRTRButtons)
        return;
    // Replacing the group would leave the existing buttons with a dangling pointer, so the
    // hasRTRButtons test above must come first.
    radioGroup = std::make_unique<MUIBaseEditRadioCG>(this);
    const VornwxBitmapCache* startImages = SkinImages("mui_frame_applybtn_states.sts");
    startButton = new VornRadioButton(startImages, NextToolButtonX() - ImagesWidth(startImages), GetToolBarTop(), this,
                                      StartId, radioGroup.get(), 0);
    startButton->SetToolTip(wxString::FromUTF8(GlobalAssetManager.GetMessage("Start the RTR").c_str()));
    toolButtons.push_back(startButton);
    const VornwxBitmapCache* pauseImages = SkinImages("mui_frame_pausebtn_states.sts");
    pauseButton = new VornRadioButton(pauseImages, NextToolButtonX() - ImagesWidth(pauseImages), GetToolBarTop(), this,
                                      PauseId, radioGroup.get(), 0);
    pauseButton->SetToolTip(wxString::FromUTF8(GlobalAssetManager.GetMessage("Pause the RTR").c_str()));
    toolButtons.push_back(pauseButton);
    hasRTRButtons = true;
    VornApp* app = GetVornApp();
    // The result is kept so that Destroy deregisters the frame only if it was registered.
    if (app != nullptr)
        receiverRegistered = app->GetControlGroup().Register(static_cast<MessageReceiver*>(this));
    // The pause may have begun before this frame existed, so the buttons take their first state
    // from the application.
    SetRTRState(app != nullptr && app->IsPaused());
}

// Changes only how the two buttons look; the application's pause state is set in OnRadioChosen.
void VornMUIBaseEditPanel::SetRTRState(bool paused)
{
    if (pauseButton == nullptr || startButton == nullptr)
        return;
    pauseButton->SetOn(paused);
    startButton->SetOn(!paused);
    pauseButton->Refresh(false);
    startButton->Refresh(false);
}

void VornMUIBaseEditPanel::BuildPopupMenu(const char* menuFile)
{
    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText(menuFile, items);
    BuildPopupMenu(items);
}

void VornMUIBaseEditPanel::BuildPopupMenu(const std::vector<MENUITEM>& items)
{
    // The menu is built once, and a later call with other items leaves the first one in place.
    if (menuButton != nullptr)
        return;
    const wxFont font = SkinFont("menu_text");
    std::vector<MENUITEM> entries = items;
    auto* menu = new VornMenu(entries, SkinImages("mui_frame_menu_dot.sts"), SkinColour("mui_pp_bg"),
                              SkinColour("mui_pp_selected"), SkinColour("mui_pp_heading"), SkinColour("mui_pp_textcol"),
                              font, font, 350, 400, menuGroup.get(), nullptr, MenuId, 0);
    // The button owns the menu from here on.
    menuButton = new VornPopUpButton(SkinImages("mui_frame_menu_states.sts"), menu, 1, 0, menuButtonX, titleBarHeight,
                                     this, MenuId, nullptr, 0);
}

bool VornMUIBaseEditPanel::GetToolBarSpot(wxWindow*& parent, int& x, int& y) const
{
    parent = const_cast<VornMUIBaseEditPanel*>(this);
    x = menuButtonX + 100;
    y = titleBarHeight;
    return true;
}

// Grows the frame to its largest size, not to the whole display, and moves it left or up as far as
// needed to fit. On a display 1920 wide a frame at x 1200 with a largest width of 1000 moves to
// 920.
void VornMUIBaseEditPanel::Maximise()
{
    maximised = true;
    const wxRect now = GetRect();
    // The rectangle is stored before SetSize changes it, since Restore returns to these values.
    savedX = now.x;
    savedY = now.y;
    savedWidth = now.width;
    savedHeight = now.height;
    int x = savedX;
    int y = savedY;
    const wxSize display = wxGetDisplaySize();
    if (display.x < maxWidth + x)
        x = display.x - maxWidth;
    if (display.y < maxHeight + y)
        y = display.y - maxHeight;
    // A largest size beyond the display shrinks to it for good.
    if (x < 0)
    {
        maxWidth = display.x;
        x = 0;
    }
    if (y < 0)
    {
        maxHeight = display.y;
        y = 0;
    }
    SetSize(x, y, maxWidth, maxHeight);
    Refresh(false);
}

void VornMUIBaseEditPanel::Restore()
{
    maximised = false;
    SetSize(savedX, savedY, savedWidth, savedHeight);
    Refresh(false);
}

// False means there is nothing to draw: no skin, no image for the state, or state 0. A maximised
// frame shows state 2 whatever the pointer does.
bool VornMUIBaseEditPanel::GetGripImage(WallpaperImageInfo<wxBitmap>& info) const
{
    info = WallpaperImageInfo<wxBitmap>();
    const int state = maximised ? 2 : gripState;
    if (gripImages == nullptr || state == 0)
        return false;
    return FindStateImage(gripImages, static_cast<VORNIMAGETYPE>(state), info) && info.bitmap != nullptr;
}

void VornMUIBaseEditPanel::DrawToolBar(wxDC& dc)
{
    const wxSize client = GetClientSize();
    dc.SetPen(wxPen(toolBarColour));
    dc.SetBrush(wxBrush(toolBarColour));
    dc.DrawRectangle(0, GetToolBarTop(), client.x, toolBarHeight);
    WallpaperImageInfo<wxBitmap> grip;
    if (!GetGripImage(grip) || !grip.bitmap->IsOk())
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(*grip.bitmap);
    // The grip goes to the corner of the client area, not of the tool bar. When the bar is on top
    // it falls in the strip that OnSize keeps free below the body.
    dc.Blit(client.x - grip.width, client.y - grip.height, grip.width, grip.height, &source, grip.x, grip.y, wxCOPY,
            false);
}

// Paints the whole client area into a buffer: body colour first, then the title bar with its text,
// and the tool bar with the grip last, so each lies over what came before.
void VornMUIBaseEditPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(bodyColour));
    dc.SetPen(wxPen(bodyColour));
    dc.SetFont(titleFont);
    dc.Clear();
    const wxColour& bar = active ? activeTitleBarColour : titleBarColour;
    dc.SetPen(wxPen(bar));
    dc.SetBrush(wxBrush(bar));
    dc.DrawRectangle(0, 0, client.x, titleBarHeight);
    dc.SetTextForeground(foregroundColour);
    dc.DrawText(titleText, 30, 2);
    DrawToolBar(dc);
}

// Left empty without Skip, so the toolkit's own erasing is suppressed; OnPaint covers the whole
// area anyway.
void VornMUIBaseEditPanel::OnEraseBackground(wxEraseEvent&)
{
}

void VornMUIBaseEditPanel::OnFocus(wxFocusEvent&)
{
}

void VornMUIBaseEditPanel::OnKey(wxKeyEvent&)
{
}

void VornMUIBaseEditPanel::OnSize(wxSizeEvent&)
{
    // Size events can arrive while wxFrame::Create runs, before BuildFrame has made the body.
    if (bodyPanel == nullptr)
        return;
    const wxSize client = GetClientSize();
    int bodyHeight = client.y - toolBarHeight - titleBarHeight;
    if (sidePanel != nullptr)
        sidePanel->SetSize(sidePanel->GetSize().x, std::max(0, bodyHeight));
    const int side = SidePanelWidth();
    // Leaves room under the body for the grip, which otherwise lies on the bottom tool bar.
    if (toolBarOnTop)
        bodyHeight -= GripHeight();
    const wxPoint body = bodyPanel->GetPosition();
    bodyPanel->SetSize(side, body.y, std::max(0, client.x - side), std::max(0, bodyHeight));
    if (listBox != nullptr && !toolBarOnTop)
        listBox->Move(listBoxX, client.y - toolBarHeight + 2);
    // Packs the buttons leftwards in the order they were added, starting 2 pixels beyond the edge:
    // in a client 450 wide a first button of 24 lands at 428.
    int x = client.x + 2;
    for (VornWindow* button : toolButtons)
    {
        x -= button->GetSize().x;
        button->Move(x, GetToolBarTop());
    }
    int right = client.x;
    // Going left from the right edge the order is close, maximise, minimise, each directly against
    // the one before.
    for (wxWindow* button : {static_cast<wxWindow*>(closeButton), static_cast<wxWindow*>(maxButton),
                             static_cast<wxWindow*>(minButton)})
    {
        if (button == nullptr)
            continue;
        right -= button->GetSize().x;
        button->Move(right, 2);
    }
    // Called once the body and side panel have their new sizes, so contents can be laid out
    // against them.
    LayoutContents();
    Refresh(false);
    KeepOnDisplay();
}

// A frame grown past the display's edge (by a wide tree or a large preview)
// comes back onto it: its title-bar buttons sit at its right edge, and a
// frame without a native border can't be dragged back by a part off-screen.
void VornMUIBaseEditPanel::KeepOnDisplay()
{
    const wxSize display = wxGetDisplaySize();
    const wxRect now = GetRect();
    wxRect fitted(now.GetPosition(), wxSize(std::min(now.width, display.x), std::min(now.height, display.y)));
    // On a display 1920 wide a frame 600 wide at x 1500 moves to 1320. The width was cut to the
    // display's beforehand, so the subtraction can't go negative.
    fitted.x = std::max(0, std::min(fitted.x, display.x - fitted.width));
    fitted.y = std::max(0, std::min(fitted.y, display.y - fitted.height));
    // SetSize leads back through OnSize to this method; the comparison ends that loop once the
    // frame fits.
    if (fitted != now)
        SetSize(fitted);
}

void VornMUIBaseEditPanel::SwapTitleImages(bool isActive)
{
    const auto swap = [isActive](VornButton* button, const char* activeSet, const char* inactiveSet) {
        if (button == nullptr)
            return;
        // If the wanted set doesn't load, the button keeps the images it has.
        if (const VornwxBitmapCache* images = SkinImages(isActive ? activeSet : inactiveSet))
        {
            button->SetImageCache(images);
            button->Refresh(false);
        }
    };
    swap(minButton, "mui_frame_min_active.sts", "mui_frame_min_states.sts");
    swap(maxButton, "mui_frame_max_active.sts", "mui_frame_max_states.sts");
    swap(closeButton, "mui_frame_close_active.sts", "mui_frame_close_states.sts");
}

void VornMUIBaseEditPanel::OnActivate(wxActivateEvent& event)
{
    // Skipped so that wxFrame's own activation handling still runs, even when the rest is ignored.
    event.Skip();
    if (ignoreActivation)
        return;
    active = event.GetActive();
    SwapTitleImages(active);
    Refresh(false);
}

// With a client of 450 by 250 and a grip of 16 by 16, the grip begins past x 434 and y 234.
bool VornMUIBaseEditPanel::InGrip(int x, int y) const
{
    const wxSize client = GetClientSize();
    return gripImages != nullptr && x > client.x - GripWidth() && y > client.y - GripHeight();
}

void VornMUIBaseEditPanel::OnLeftDown(wxMouseEvent& event)
{
    if (dragging)
        return;
    const wxPoint at = event.GetPosition();
    if (at.y < titleBarHeight)
        StartMove();
    else if (InGrip(at.x, at.y))
        StartResize();
}

// Works in screen coordinates, since client coordinates change as the frame moves under the
// pointer. The capture keeps motion and release coming when the pointer leaves the frame.
void VornMUIBaseEditPanel::GrabPointer()
{
    CaptureMouse();
    const wxPoint screen = wxGetMousePosition();
    lastX = screen.x;
    lastY = screen.y;
    const wxPoint position = GetPosition();
    frameX = position.x;
    frameY = position.y;
}

void VornMUIBaseEditPanel::StartMove()
{
    moving = true;
    dragging = true;
    EnterBusy();
    GrabPointer();
    LeaveAutoPlaced();
}

void VornMUIBaseEditPanel::StartResize()
{
    GrabPointer();
    const wxSize now = GetSize();
    // During a resize savedWidth and savedHeight hold the size of the outline band. The frame
    // keeps its own size until EndDrag applies them.
    startWidth = savedWidth = now.x;
    startHeight = savedHeight = now.y;
    resizing = true;
    dragging = true;
    EnterBusy();
    SetGripState(9);
    outline = std::make_unique<ResizeOutline>(this);
    outline->ShowAt(GetScreenPosition(), GetBandSize());
}

void VornMUIBaseEditPanel::OnMotion(wxMouseEvent& event)
{
    if (moving)
    {
        const wxPoint screen = wxGetMousePosition();
        // Only the step since the last event is added, so the frame keeps its distance to the
        // pointer and doesn't jump to it.
        frameX += screen.x - lastX;
        frameY += screen.y - lastY;
        lastX = screen.x;
        lastY = screen.y;
        Move(frameX, frameY);
    }
    else if (resizing)
    {
        if (!maximised)
            StepResize(wxGetMousePosition(), event.GetPosition());
    }
    else if (!dragging)
        SetGripState(InGrip(event.GetX(), event.GetY()) ? 5 : 2);
}

void VornMUIBaseEditPanel::StepResize(const wxPoint& screen, const wxPoint& client)
{
    // Back inside the band, the pointer must pass the grip again before the
    // band follows it.
    if (screen.y > lastY && client.y < savedHeight - GripHeight())
    {
        // Returning here leaves lastX alone, so sideways movement in this event isn't lost but
        // counts in the next step.
        lastY = screen.y;
        return;
    }
    if (screen.x > lastX && client.x < savedWidth - GripWidth())
    {
        lastX = screen.x;
        return;
    }
    savedWidth += screen.x - lastX;
    savedHeight += screen.y - lastY;
    lastX = screen.x;
    lastY = screen.y;
    // Suppose the width stops at a smallest of 450 while the pointer goes on to the left. On the
    // way back the test above only updates lastX until client x reaches 434, with a grip 16 wide,
    // and then the band follows again.
    savedWidth = std::max(savedWidth, minWidth);
    savedHeight = std::max(savedHeight, minHeight);
    // A largest size of 0 is one not yet set.
    if (maxWidth > 0)
        savedWidth = std::min(savedWidth, maxWidth);
    if (maxHeight > 0)
        savedHeight = std::min(savedHeight, maxHeight);
    if (outline)
        outline->ShowAt(GetScreenPosition(), GetBandSize());
}

void VornMUIBaseEditPanel::OnLeftUp(wxMouseEvent&)
{
    if (dragging)
        EndDrag(true);
}

void VornMUIBaseEditPanel::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The release never comes: a resize is dropped, a move stays where it got.
    EndDrag(false);
}

// The common end of moves and resizes. The dragging test lets it run once per drag, so LeaveBusy
// matches the single EnterBusy even if a release and a lost capture both arrive.
void VornMUIBaseEditPanel::EndDrag(bool applyBand)
{
    if (!dragging)
        return;
    // Remembered before the flags are cleared, because the band is applied only after the drag
    // state is gone.
    const bool wasResize = resizing;
    outline.reset();
    // After a lost capture the window no longer holds the mouse, and wx doesn't allow releasing a
    // capture it doesn't have.
    if (HasCapture())
        ReleaseMouse();
    dragging = false;
    moving = false;
    resizing = false;
    gripState = 2;
    if (wasResize && applyBand)
        SetSize(savedWidth, savedHeight);
    LeaveBusy();
    Refresh(false);
}

void VornMUIBaseEditPanel::SetGripState(int state)
{
    // Motion events come in numbers, so the frame is repainted only when the state really changes.
    if (state == gripState)
        return;
    gripState = state;
    Refresh(false);
}

// A close from outside (the window manager, the toolkit) goes the way of
// the close button, so the window keeping the frames forgets it; a frame
// nobody keeps, or one that must go, closes itself.
void VornMUIBaseEditPanel::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto())
    {
        // The veto tells the sender that the frame stays for now; whoever takes the request then
        // decides. If no handler takes it, the code falls through to Destroy.
        event.Veto();
        LeaveAutoPlaced();
        if (SendEditEvent(VornBaseEditEvent::CloseEditor))
            return;
    }
    Destroy();
}

void VornMUIBaseEditPanel::OnLeaveWindow(wxMouseEvent&)
{
    // During a drag the captured pointer may leave the window while the grip keeps its dragged
    // look; EndDrag resets it.
    if (!dragging && gripState != 2)
        SetGripState(2);
}
