/*
 * Builds a bar window from three child group windows and keeps its controls in line with the
 * application. Build creates the control groups first, then the group windows, then the controls
 * placed in them, because each stage hands pointers to the next; the render menu and camera list
 * are filled last. After that, Refresh() reads settings, navigation mode, crop state and cameras
 * from the application and writes them into the controls. RebuildRenderMenu(false) works the other
 * way too: it makes the pop-up's choice current in the application. Resizing moves the middle and
 * right groups and renews the drawing buffer.
 */
#include "edit/panels/VornMUITopWindow.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/panels/CameraChoices.h"
#include "edit/panels/CornerImage.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/MUIRadioJumpButton.h"
#include "edit/panels/MUIRadioPauseButton.h"
#include "edit/panels/MUIRenderMenuRadioCG.h"
#include "edit/panels/NavModeButtonFactory.h"
#include "edit/panels/VornMUIHQ.h"
#include "edit/panels/VornNavModeButton.h"
#include "renderroom/VornRenderEntry.h"
#include "services/GlobalAssets.h"
#include "shell/MUIMovementRadioCG.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"

#include <wx/dcmemory.h>

#include <cstdint>
#include <vector>

namespace
{
using CG = MUIMainWindowCG;

constexpr int TopCornerSize = 10;
constexpr int TopGroupY = 1;
constexpr int RightMargin = 10;
// The render setting the pop-up shows when the application has none.
constexpr int FallbackRenderSetting = 2;
// Item data of the first speed of the fly and UFO lists.
constexpr int FirstFlySpeed = 456;
// If entries count up from the first, 456 to 458 belong to the fly list, so a fourth fly speed
// would run into this value.
constexpr int FirstUFOSpeed = 459;

// The pointer carries a number, not an address, so it must not be dereferenced. Going through
// intptr_t widens the int to pointer size before the cast.
void* ItemData(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

MainWindow* TopWindowHost()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

// Returns the control with its concrete type, so that a caller can store it or go on to ask for
// its position. The control is used without a null test; callers with an optional button must
// check it first.
template <class Control>
Control* Shown(Control* control, const char* tooltip)
{
    control->SetToolTip(GlobalAssetManager.GetMessage(tooltip));
    control->Show();
    return control;
}
} // namespace

// One count for the whole program: destroying and recreating the bar does not restart it.
int VornMUITopWindow::renderCounter = -1;

wxBEGIN_EVENT_TABLE(VornMUITopWindow, VornWindow)
    EVT_SIZE(VornMUITopWindow::OnSize)
wxEND_EVENT_TABLE()

VornMUITopWindow::VornMUITopWindow(wxWindow* parent, MUIMovementRadioCG* group, const wxPoint& position,
                                   const wxSize& size)
    : VornWindow(position.x, position.y, size.x, BarHeight, parent, -1, 0), width(size.x), movementGroup(group)
{
    // Hidden before Build, so the bar does not appear half filled; showing it is left to the
    // owner. The height in size is ignored in favour of BarHeight, and the movement group is a
    // borrowed pointer that the tool buttons also receive.
    Hide();
    Build();
}

// A destructor's body runs before its members are released, so the group windows are told to go
// while mainGroup, menuGroup and radioGroup still exist.
VornMUITopWindow::~VornMUITopWindow()
{
    // The controls report to the groups until they go with their windows.
    for (VornMUIGroupWindow*& group : groups)
    {
        if (group != nullptr)
            group->Destroy();
        // The loop variable is a reference, so this clears the array slot itself and leaves no
        // stale pointer behind.
        group = nullptr;
    }
}

bool VornMUITopWindow::Build()
{
    MainWindow* main = TopWindowHost();
    // mainGroup doubles as the "already built" mark. A second call after success returns false and
    // changes nothing, while a call that failed for lack of a main window can be repeated later.
    if (main == nullptr || mainGroup)
        return false;
    // The cast is unchecked: the manager registered under AM_MUI has to be a VornMUIHQ.
    auto* host = static_cast<VornMUIHQ*>(main->GetManager(AM_MUI));
    mainGroup = std::make_unique<MUIMainWindowCG>(host);
    menuGroup = std::make_unique<MUIMainWindowMenuCG>(host);
    radioGroup = std::make_unique<MUIRenderMenuRadioCG>(host);
    GlobalAssetManager.GetColour("mui_background", background);
    GlobalAssetManager.GetColour("mui_foreground", foreground);
    backgroundColour = SkinColour("mui_background");
    foregroundColour = SkinColour("mui_foreground");
    SetBgColour(backgroundColour);
    offscreen = std::make_unique<wxBitmap>(std::max(1, width), height);
    leftCorner = MakeCornerImage(background, foreground, TopCornerSize - 1, 0, 0, TopCornerSize - 1);
    rightCorner = MakeCornerImage(background, foreground, 0, 0, TopCornerSize - 1, TopCornerSize - 1);
    MakeGroups();
    MakeLeftControls();
    MakeMiddleControls();
    MakeRightControls();
    // Needs the pop-up and fixedItems from MakeMiddleControls, and radioGroup for the radio items.
    // Passing true adds the items without choosing a setting.
    RebuildRenderMenu(true);
    cameraList->SetDisplayCallback(this);
    // Must follow MakeRightControls, since UpDateData compares the box with cameraList.
    FillCameraList(cameraList);
    return true;
}

void VornMUITopWindow::MakeGroups()
{
    groups[LeftGroup] = new VornMUIGroupWindow(this, -1, "mui_main_leftgroup.sts", wxPoint(10, TopGroupY));
    groups[MiddleGroup] = new VornMUIGroupWindow(this, -1, "mui_main_middlegroup.sts", wxPoint(0, TopGroupY));
    groups[RightGroup] = new VornMUIGroupWindow(this, -1, "mui_main_rightgroup.sts", wxPoint(0, TopGroupY));
    for (VornMUIGroupWindow* group : groups)
        group->Show();
    // The middle and right groups are created at x 0 because their places depend on their own
    // widths, known once they exist. The left group stays at x 10.
    PlaceGroups(width);
}

void VornMUITopWindow::PlaceGroups(int newWidth)
{
    VornMUIGroupWindow* middle = groups[MiddleGroup];
    VornMUIGroupWindow* right = groups[RightGroup];
    if (middle == nullptr || right == nullptr)
        return;
    // Centres the group at 10/17 of the bar. Multiplying first matters, as 10 / 17 alone is 0 in
    // integers. With a bar of 1020 and a group 200 wide, the centre is 600 and the left edge 500;
    // a right group of the same width starts at 1020 - 200 - 10 = 810.
    middle->SetWindowPos(newWidth * 10 / 17 - middle->GetWidth() / 2, TopGroupY, -1, -1);
    right->SetWindowPos(newWidth - right->GetWidth() - RightMargin, TopGroupY, -1, -1);
}

void VornMUITopWindow::MakeLeftControls()
{
    VornMUIGroupWindow* left = groups[LeftGroup];
    selectButton = Shown(new VornRadioButton(SkinImages("mui_gl_arrow_states.sts"), 10, 0, left, VornMUIHQ::SelectTool,
                                             movementGroup, 0),
                         "Navigate using Selecting mode");
    walkButton = Shown(new VornRadioButton(SkinImages("mui_gl_man_states.sts"), 10 + selectButton->GetWidth(), 0, left,
                                           VornMUIHQ::WalkTool, movementGroup, 0),
                       "Navigate using Walk mode");
    wxFont listFont = SkinFont("mui_listbox_text");
    int x = walkButton->GetPosX() + walkButton->GetWidth();
    flyButton = MakeNavModeButton("mui_flymode_listbox.lbs", x, left, listFont, VornMUIHQ::FlyTool, FirstFlySpeed,
                                  movementGroup);
    // x moves on only when the button exists, so a missing one leaves no gap. With x at 60 and a
    // fly button 40 wide there, the next control starts at 100; without it, at 60.
    if (flyButton != nullptr)
        x = Shown(flyButton, "Navigate using Fly mode")->GetPosX() + flyButton->GetWidth();
    ufoButton = MakeNavModeButton("mui_ufomode_listbox.lbs", x, left, listFont, VornMUIHQ::UFOTool, FirstUFOSpeed,
                                  movementGroup);
    if (ufoButton != nullptr)
        x = Shown(ufoButton, "Navigate using UFO zero-G mode")->GetPosX() + ufoButton->GetWidth();

    VornListBoxInfo look;
    GlobalAssetManager.LoadListBoxCached("mui_gl_texture_listbox.lbs", look);
    drawingList = new VornListBox(look, x + 3, 4, left, listFont, CG::RealTimeList, mainGroup.get(), 0);
    drawingList->Append("Textured", ItemData(CG::TexturedItem));
    drawingList->Append("Wireframe", ItemData(CG::WireframeItem));
    drawingList->SetSelected(0, false);
    Shown(drawingList, "Choose real-time rendering mode");

    // These two buttons sit at fixed positions, unlike the controls before them, so wider or
    // additional tools to their left can run into them.
    pauseButton = new MUIRadioPauseButton;
    pauseButton->Create(SkinImages("mui_main_pausebtn_states.sts"), 273, 4, left);
    pauseButton->SetToolTip("Pause the RTR");
    pauseButton->Show();
    jumpButton = new MUIRadioJumpButton;
    jumpButton->Create(SkinImages("mui_main_jumpbtn_states.sts"), 312, 0, left);
    jumpButton->SetToolTip("Start the RTR");
    jumpButton->Show();
}

void VornMUITopWindow::MakeMiddleControls()
{
    VornMUIGroupWindow* middle = groups[MiddleGroup];
    cropToggle = Shown(new VornButtonToggle(SkinImages("mui_gl_crop_states.sts"), 15, 0, middle, CG::CropToggle,
                                            mainGroup.get(), 0),
                       "Activates Cropping window");
    renderButton = Shown(new VornPushButton(SkinImages("mui_gl_camera_states.sts"), 50, 0, middle, CG::RenderButton,
                                            mainGroup.get(), 0),
                         "Render current scene");
    MakeRenderMenu();
}

void VornMUITopWindow::MakeRenderMenu()
{
    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText("mui_render_menu.mnu", items);
    auto* menu = new VornMenu(items, SkinImages("mui_render_menu_dot.sts"), SkinColour("mui_pp_bg"),
                              SkinColour("mui_pp_selected"), SkinColour("mui_pp_heading"),
                              SkinColour("mui_pp_textcol"), SkinFont("menu_text"), SkinFont("menu_text"), 350, 400,
                              menuGroup.get(), this, MUIMainWindowMenuCG::RenderMenu, 0);
    // Counted before any setting is appended. RebuildRenderMenu treats positions from this number
    // upward as its own and may delete them.
    fixedItems = menu->GetCount();
    renderMenuButton =
        Shown(new VornPopUpButton(SkinImages("mui_gl_uplinkque_states.sts"), menu, 0, 0, 80, 0, groups[MiddleGroup],
                                  MUIMainWindowMenuCG::RenderMenu, mainGroup.get(), 0),
              "Adjust render settings");
}

void VornMUITopWindow::MakeRightControls()
{
    VornMUIGroupWindow* right = groups[RightGroup];
    VornListBoxInfo look;
    GlobalAssetManager.LoadListBoxCached("mui_gl_camera_listbox.lbs", look);
    wxFont listFont = SkinFont("mui_listbox_text");
    cameraList = Shown(new VornListBox(look, 20, 4, right, listFont, CG::CameraList, mainGroup.get(), 0),
                       "Select a Current Camera");
    cameraButton = Shown(new VornPushButton(SkinImages("mui_gl_editbtn_states.sts"), 165, 4, right, CG::CameraButton,
                                            mainGroup.get(), 0),
                         "Adjust camera settings");
}

VornControl* VornMUITopWindow::GetControl(unsigned id) const
{
    // Ids from three classes share this switch, so they must differ from one another or it will
    // not compile. A known id can still give null, as when no fly or UFO button was made.
    switch (id)
    {
    case VornMUIHQ::SelectTool:
        return selectButton;
    case VornMUIHQ::WalkTool:
        return walkButton;
    case VornMUIHQ::FlyTool:
        return flyButton;
    case VornMUIHQ::UFOTool:
        return ufoButton;
    case CG::RealTimeList:
        return drawingList;
    case CG::CropToggle:
        return cropToggle;
    case CG::RenderButton:
        return renderButton;
    case MUIMainWindowMenuCG::RenderMenu:
        return renderMenuButton;
    case CG::CameraList:
        return cameraList;
    case CG::CameraButton:
        return cameraButton;
    default:
        return nullptr;
    }
}

void VornMUITopWindow::RebuildRenderMenu(bool keep)
{
    // fixedItems is -1 until the menu has been counted; without this test the loop below would go
    // on deleting after the menu was empty.
    if (renderMenuButton == nullptr || !radioGroup || fixedItems < 0)
        return;
    // Deletes from the end, so the positions still to be visited do not shift. With 6 fixed items
    // and 4 settings, positions 9 down to 6 go and the menu file's own lines stay.
    while (renderMenuButton->GetCount() > fixedItems)
        renderMenuButton->DeleteItemPos(renderMenuButton->GetCount() - 1);
    VornApp* app = GetVornApp();
    const auto& user = app->GetSettings().renderSettings;
    const auto& presets = app->GetRenderPresets();
    for (const auto& setting : user)
        renderMenuButton->AppendRadioItem(wxString::FromUTF8(setting->Name()), setting->GetId(), radioGroup.get());
    if (!presets.empty())
    {
        // Without user settings the menu file's closing line already
        // stands above the presets.
        if (!user.empty())
            renderMenuButton->AppendLineBreak();
        for (const auto& preset : presets)
            renderMenuButton->AppendRadioItem(wxString::FromUTF8(preset->Name()), preset->GetId(), radioGroup.get());
    }
    // The caller keeps the selection or, like Refresh(), sets it afterwards.
    if (keep)
        return;
    int id = radioGroup->GetSelected();
    // The selected setting may have been deleted. If 12 is gone and the user settings are 7 and 9,
    // 7 is taken; with no user settings it is FallbackRenderSetting.
    if (!app->IsPresetRenderSetting(id) && !app->IsUserRenderSetting(id))
        id = !user.empty() ? user.front()->GetId() : FallbackRenderSetting;
    // The id was read before this clearing, and the chosen item is switched on after it; in the
    // other order the clearing would undo the choice.
    radioGroup->SetOnAll(static_cast<VirtualControl*>(nullptr), false, nullptr);
    radioGroup->SetOnControl(static_cast<unsigned>(id), true, nullptr);
    app->SelectRenderSetting(radioGroup->GetSelected());
}

int VornMUITopWindow::GetSelectedRenderSetting() const { return radioGroup ? radioGroup->GetSelected() : -1; }

void VornMUITopWindow::ResetRenderButton()
{
    if (renderMenuButton != nullptr)
        renderMenuButton->Reset();
}

void VornMUITopWindow::Refresh()
{
    // The settings may have changed while edit mode was away.
    RebuildRenderMenu(true);
    FillCameraList(cameraList);
    VornApp* app = GetVornApp();
    if (MainWindow* main = app->GetMainWindow())
    {
        VornControl* button = nullptr;
        unsigned id = 0;
        // Modes other than these three leave button null, and the tool group then keeps its
        // present state. A missing fly or UFO button has the same effect.
        switch (main->GetNavMode())
        {
        case 1:
            button = walkButton;
            id = VornMUIHQ::WalkTool;
            break;
        case 3:
            button = flyButton;
            id = VornMUIHQ::FlyTool;
            break;
        case 7:
            button = ufoButton;
            id = VornMUIHQ::UFOTool;
            break;
        default:
            break;
        }
        if (button != nullptr && movementGroup != nullptr)
        {
            app->SetArrowCursor();
            movementGroup->SetOnControl(id, true, nullptr);
            movementGroup->SetOnAll(button, false, nullptr);
        }
        if (cropToggle != nullptr)
        {
            // The toggle takes its state from the crop window itself, which may have been opened
            // or closed by other means.
            cropToggle->SetOn(main->IsCropWindowShown());
            cropToggle->Refresh(false);
        }
    }
    if (radioGroup)
    {
        const int current = app->GetRenderSettingId();
        radioGroup->SetOnAll(static_cast<VirtualControl*>(nullptr), false, nullptr);
        // Zero counts as a valid id: 0 stays 0, while -1 becomes FallbackRenderSetting.
        radioGroup->SetOnControl(static_cast<unsigned>(current >= 0 ? current : FallbackRenderSetting), true, nullptr);
    }
    // The argument selects the repaint overload below, so this does not call itself again.
    Refresh(false);
}

// Passes straight on to the base. Refresh() without arguments would by itself hide the base's
// version for callers using this class.
void VornMUITopWindow::Refresh(bool eraseBackground, const wxRect* rect) { VornWindow::Refresh(eraseBackground, rect); }

bool VornMUITopWindow::Show(bool show) { return VornWindow::Show(show); }

void VornMUITopWindow::UpDateData(VornListBox* box)
{
    // A callback for a box other than the bar's own camera list is ignored.
    if (box != cameraList)
        return;
    FillCameraChoices(box);
}

void VornMUITopWindow::SelectCamera(ParamObj* camera)
{
    if (cameraList == nullptr)
        return;
    // Cameras are matched by pointer, as each item's data holds its camera. The index is checked
    // first because the list may have no selection, and a camera already selected costs no
    // repaint.
    const int selected = cameraList->GetSelected();
    if (cameraList->IsValidIndex(selected) && cameraList->GetItemData(selected) == camera)
        return;
    for (int i = 0; i < cameraList->GetCount(); ++i)
        if (cameraList->GetItemData(i) == camera)
        {
            cameraList->SetSelected(i, false);
            cameraList->Refresh(false);
            return;
        }
    // The camera is not in the list, so the list is out of date and is refilled. Which entry is
    // selected then depends on the refill.
    RefreshCameraList();
}

void VornMUITopWindow::RefreshCameraList()
{
    FillCameraList(cameraList);
    if (cameraList != nullptr)
        cameraList->Refresh(false);
}

void VornMUITopWindow::OnDraw(wxDC* dc)
{
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    // The buffer grows when too small and is otherwise reused. The minimum of 1 avoids asking for
    // an empty bitmap when the window has no area.
    if (!offscreen || offscreen->GetWidth() < w || offscreen->GetHeight() < h)
        offscreen = std::make_unique<wxBitmap>(std::max(1, w), std::max(1, h));
    {
        // The inner block ends the memory DC before the bitmap is drawn to the window; wxWidgets
        // does not allow drawing a bitmap still selected into another DC.
        wxMemoryDC memory(*offscreen);
        memory.SetBackground(wxBrush(backgroundColour));
        memory.Clear();
        memory.SetPen(wxPen(foregroundColour, 1, wxPENSTYLE_SOLID));
        // wxWidgets leaves out a line's end point. At w = 1000 this covers 10 to 989, and the
        // right corner image starts at 990.
        memory.DrawLine(TopCornerSize, 0, w - TopCornerSize, 0);
        memory.DrawLine(0, TopCornerSize, 0, h);
        memory.DrawLine(w - 1, TopCornerSize, w - 1, h);
        memory.DrawLine(0, BarHeight - 1, w, BarHeight - 1);
        // Matters when the window is taller than the bar: at h = 60 it fills rows 25 to 59, while
        // at h = 26 its single pixel already lies on the bottom line.
        memory.DrawLine(BarHeight - 1, BarHeight - 1, BarHeight - 1, h);
        if (leftCorner)
            memory.DrawBitmap(*leftCorner, 0, 0);
        if (rightCorner)
            memory.DrawBitmap(*rightCorner, w - TopCornerSize, 0);
    }
    dc->DrawBitmap(*offscreen, 0, 0);
}

void VornMUITopWindow::OnSize(wxSizeEvent& event)
{
    // Until Build has made the groups, a size event changes nothing here and width keeps the
    // constructor's value.
    if (groups[MiddleGroup] != nullptr && groups[RightGroup] != nullptr)
    {
        width = event.GetSize().x;
        offscreen = std::make_unique<wxBitmap>(std::max(1, width), std::max(1, event.GetSize().y));
        PlaceGroups(width);
        Refresh(false);
    }
    // Lets further handlers see the size event as well, whether or not the groups were moved.
    event.Skip();
}
