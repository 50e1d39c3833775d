/*
 * Builds the browse screen and connects it to the application. Create makes the control groups,
 * then the four strips with their menus, buttons and panels, and leaves them hidden; Show fits the
 * main window to the fixed screen size, reveals the strips and calls RefreshPanels to load the
 * current state into them. Button events come back from the control groups as calls on this class,
 * which passes them to the main window, the application or a panel. Key events are either handled
 * here as shortcuts or forwarded to the main window for the 3-D view.
 */
#include "browse/VornBUIHQ.h"

#include <array>
#include <cstdint>
#include <vector>

#include <wx/app.h>
#include <wx/dc.h>

#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "VornUtil/Bitmap.h"
#include "browse/BUIBatchRendControlGroup.h"
#include "browse/BUIFileMenuControlGroup.h"
#include "browse/BUIInterfaceFrame.h"
#include "browse/BUIMenuControlGroup.h"
#include "browse/BUIRadioStatusControlGroup.h"
#include "browse/BUIRenderMenuRadioCG.h"
#include "browse/BUIRenderingControlGroup.h"
#include "browse/BUIStatusControlGroup.h"
#include "browse/BrowseIds.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/panels/BlendOMatic.h"
#include "browse/panels/VornLogPanelWidget.h"
#include "browse/panels/VornMoviePanelWidget.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "browse/panels/VornStatusWidget.h"
#include "browse/panels/VornTimePanelWidget.h"
#include "browse/panels/VornTitleWidget.h"
#include "edit/panels/MUIRadioJumpButton.h"
#include "edit/panels/MUIRadioPauseButton.h"
#include "edit/panels/NavModeButtonFactory.h"
#include "edit/panels/VornNavModeButton.h"
#include "services/GlobalAssets.h"
#include "shell/AppHints.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/WindowLayout.h"
#include "view/ResetCameraOrientation.h"

namespace
{
wxColour Colour(const char* name)
{
    wxColour colour;
    GlobalAssetManager.GetColour(name, colour);
    return colour;
}

wxFont Font(const char* name)
{
    wxFont font;
    GlobalAssetManager.GetFont(name, font);
    return font;
}

// Packs an id into the pointer-sized item data of a list box; BUIStatusControlGroup casts it back
// the same way. Going through intptr_t matches the width of a pointer.
void* ItemData(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

// Returns the control with its own type, so that creating, labelling and storing it fit in one
// statement. The control must not be null; a null tooltip leaves the tooltip unset.
template <class Control>
Control* Shown(Control* control, const char* tooltip)
{
    if (tooltip != nullptr)
        control->SetToolTip(GlobalAssetManager.GetMessage(tooltip));
    control->Show();
    return control;
}

// A pop-up menu in the browse look over the entries of a menu text.
VornMenu* MakeMenu(const char* text, int x, int y, VornControlGroup* group, int id)
{
    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText(text, items);
    return new VornMenu(items, SkinImages("popup_states_dot.sts"), Colour("FILE_COLOR"), Colour("PP_SEL_PP_COLOUR"),
                        Colour("PP_HEADER_COLOUR"), Colour("WHITE_COLOR"), Font("menu_head"), Font("menu_text"), x, y,
                        group, nullptr, id, 0);
}

// Places a strip only when it is not already where it belongs.
void Place(wxWindow* window, int x, int y, int width, int height)
{
    // Skipping an unchanged strip spares it needless size events and repainting.
    if (window->GetRect() != wxRect(x, y, width, height))
        window->SetSize(x, y, width, height);
}
} // namespace

VornBUIHQ::VornBUIHQ() = default;

VornBUIHQ::~VornBUIHQ() { Cleanup(); }

// Entries are null for strips that do not exist, so callers test each one.
std::array<wxWindow*, 4> VornBUIHQ::Strips() const
{
    return {buttonFrame.get(), statusBar.get(), titleBar.get(), panelFrame.get()};
}

// The groups go before the windows because the controls report to them: a control destroyed later
// must not call into a group whose panels are already half gone.
void VornBUIHQ::Cleanup()
{
    statusGroup.reset();
    radioStatusGroup.reset();
    fileMenuGroup.reset();
    menuGroup.reset();
    renderingGroup.reset();
    batchGroup.reset();
    renderMenuGroup.reset();
    for (wxWindow* strip : Strips())
        if (strip != nullptr)
            strip->Destroy();
}

bool VornBUIHQ::Create(wxWindow* parent)
{
    VornApp* app = GetVornApp();
    // The main window is checked once here, and CreateMenus relies on that when it asks for a mode
    // screen. On failure no group or strip has been made.
    if (parent == nullptr || app->GetMainWindow() == nullptr || !VornHQBase::Create(parent))
        return false;
    const wxSize size = parent->GetClientSize();
    background = Colour("lightgrey");

    // The groups come first, because the controls made below are given plain pointers to them when
    // they are constructed.
    statusGroup = std::make_unique<BUIStatusControlGroup>(this);
    radioStatusGroup = std::make_unique<BUIRadioStatusControlGroup>(this);
    fileMenuGroup = std::make_unique<BUIFileMenuControlGroup>(this);
    menuGroup = std::make_unique<BUIMenuControlGroup>(this);
    renderingGroup = std::make_unique<BUIRenderingControlGroup>(this);
    batchGroup = std::make_unique<BUIBatchRendControlGroup>(this);
    renderMenuGroup = std::make_unique<BUIRenderMenuRadioCG>(this);

    auto* title = new VornTitleWidget(parent, wxPoint(0, 0), wxSize(size.x, TitleHeight), 0, "Arvelle");
    title->SetFont(Font("bui_titlebar_text"));
    title->SetForegroundColour(Colour("WHITE_COLOR"));
    title->SetBackgroundColour(Colour("darkgrey"));
    titleBar = title;
    // This position is provisional; LayoutPanels computes the final one when the screen is shown.
    statusBar = new VornStatusWidget(parent, Colour("lightgrey"), Colour("WHITE_COLOR"),
                                     wxPoint(0, TitleHeight + ViewHeight), wxSize(StatusWidth, StripHeight), 0);

    // The menu buttons are children of the title and status strips, which therefore have to exist
    // by now.
    CreateMenus(parent);
    CreateRenderButtons();
    CreateToolStrip();

    // Must precede the button frame, whose constructor needs the menu panel created inside this
    // one.
    panelFrame = new BUIInterfaceFrame(this, parent, wxPoint(0, TitleHeight + ViewHeight + StripHeight),
                                       wxSize(ScreenWidth, PanelFrameHeight), 0);
    panelFrame->SetBgColour(background);
    buttonFrame = new ButtonFrame(parent, panelFrame->GetMenuPanel(),
                                  wxPoint(ScreenWidth - ButtonFrameWidth, TitleHeight + ViewHeight),
                                  wxSize(ButtonFrameWidth, StripHeight), 0);
    // Uses the strips, groups and buttons without null checks, so it can run only after all of
    // them are made.
    ShowNormalState();
    Show(false);
    return true;
}

void VornBUIHQ::CreateMenus(wxWindow*)
{
    // Entries from the menu text report to the radio group, which treats them as render settings.
    VornMenu* render = MakeMenu("render_menu.mnu", 350, 400, renderMenuGroup.get(), BUI_RENDER_MENU);
    renderMenuButton = Shown(new VornPopUpButton(SkinImages("bui_gl_uplinkque_states.sts"), render, 1, 1, 430, 0,
                                                 statusBar.get(), BUI_RENDER_MENU, statusGroup.get(), 0),
                             "Adjust render settings");
    renderMenuButton->AppendLineBreak();
    // The appended commands report to menuGroup instead, so that choosing one does not change the
    // render setting.
    renderMenuButton->AppendSelectItem("Render QTVR Now....", BUI_PANORAMA, menuGroup.get());
    renderMenuButton->AppendLineBreak();
    renderMenuButton->AppendSelectItem("Add to Log....", BUI_LOG_VIEW, menuGroup.get());
    renderMenuButton->AppendSelectItem("Process Later....", BUI_QUEUE_VIEW, menuGroup.get());

    VornMenu* file = MakeMenu("file_menu.mnu", 100, 100, fileMenuGroup.get(), BUI_FILE_MENU);
    // Offered once edit mode has a screen of its own.
    if (!GetVornApp()->GetMainWindow()->HasModeScreen(AM_MUI))
        file->DeleteItemID(BUIFileMenuControlGroup::EditModeEntry);
    fileMenuButton = Shown(new VornPopUpButton(SkinImages("filemenu_states.sts"), file, 1, 0, 30, 0, titleBar.get(),
                                               BUI_FILE_MENU, fileMenuGroup.get(), 0),
                           "File menu");
    // Help shares its group with the file menu; the group's entry table decides which of the two
    // menus to close.
    VornMenu* help = MakeMenu("Roamex_Help_Menu.mnu", 100, 100, fileMenuGroup.get(), BUI_HELP_MENU);
    helpMenuButton = Shown(new VornPopUpButton(SkinImages("help_menu_states.sts"), help, 50, 0, 80, 0, titleBar.get(),
                                               BUI_HELP_MENU, fileMenuGroup.get(), 0),
                           "Help menu");

    closeButton = Shown(new VornPushButton(SkinImages("bui_frame_close_states.sts"), 999, 0, titleBar.get(), BUI_CLOSE,
                                           statusGroup.get(), 0),
                        "Quit Arvelle");
    // Placed to the left of the close button by that button's width: if it is 20 wide, this one
    // starts at 979.
    minimiseButton = Shown(new VornPushButton(SkinImages("bui_frame_min_states.sts"), 999 - closeButton->GetWidth(), 0,
                                              titleBar.get(), BUI_MINIMISE, statusGroup.get(), 0),
                           "Minimise Arvelle");
}

void VornBUIHQ::CreateRenderButtons()
{
    VornWindow* strip = statusBar.get();
    saveRenderButton = Shown(new VornPushButton(SkinImages("render_save_states.sts"), 240, 4, strip, BUI_SAVE_RENDER,
                                                renderingGroup.get(), 0),
                             "Save to file");
    closeRenderButton = Shown(new VornPushButton(SkinImages("render_xbutton_states.sts"), 460, 4, strip,
                                                 BUI_CLOSE_RENDER, renderingGroup.get(), 0),
                              "Close render");
    // Its place depends on the width of the close button, so that one is created first. With a
    // width of 20 it starts at 432.
    pauseRenderToggle = Shown(new VornButtonToggle(SkinImages("render_pause_states.sts"),
                                                   452 - closeRenderButton->GetWidth(), 4, strip, BUI_PAUSE_RENDER,
                                                   renderingGroup.get(), 0),
                              "Pause render");
    // Shown has just made these buttons visible one by one; they stay hidden until there is a
    // render to act on.
    renderingGroup->ShowAll(nullptr, false, nullptr);

    cancelImageButton = Shown(new VornPushButton(SkinImages("render_batch_cancle.sts"), 230, 4, strip, BUI_CANCEL_IMAGE,
                                                 batchGroup.get(), 0),
                              "Cancel this image");
    cancelBatchButton = Shown(new VornPushButton(SkinImages("render_batch_cancleall.sts"), 280, 4, strip,
                                                 BUI_CANCEL_BATCH, batchGroup.get(), 0),
                              "Cancel entire batch render");
    pauseBatchToggle = Shown(new VornButtonToggle(SkinImages("render_batch_pausebtn.sts"), 330, 4, strip,
                                                  BUI_PAUSE_BATCH, batchGroup.get(), 0),
                             "Pause Rendering");
    // ShowNormalState does not touch this group, so this call is what hides the batch buttons at
    // the start.
    batchGroup->ShowAll(nullptr, false, nullptr);
}

void VornBUIHQ::CreateToolStrip()
{
    VornWindow* strip = statusBar.get();
    wxFont listFont = Font("bui_listbox_text");
    VornListBoxInfo look;
    GlobalAssetManager.LoadListBoxCached("bui_listbox.lbs", look);
    viewModeList = new VornListBox(look, 10, 3, strip, listFont, BUI_VIEW_MODE, statusGroup.get(), 0);
    // The item data, not the position in the list, tells BUIStatusControlGroup which mode was
    // chosen.
    viewModeList->Append("Textured", ItemData(BUI_TEXTURED));
    viewModeList->Append("Wireframe", ItemData(BUI_WIREFRAME));
    // Index 0 is the textured mode.
    viewModeList->SetSelected(0, false);
    Shown(viewModeList, "Choose real-time rendering mode");

    CreateNavigationButtons();

    cropToggle = Shown(new VornButtonToggle(SkinImages("bui_gl_crop_states.sts"), 350, 0, strip, BUI_CROP,
                                            statusGroup.get(), 0),
                       "Activates Cropping window");
    renderButton = Shown(new VornPushButton(SkinImages("bui_gl_camera_states.sts"), 382, 0, strip, BUI_RENDER,
                                            statusGroup.get(), 0),
                         "Render current scene");

    // The pause and jump buttons are created without a control group, so ShowNormalState has to
    // show them separately.
    pauseButton = new MUIRadioPauseButton;
    pauseButton->Create(SkinImages("bui_pause_pbutton.sts"), 243, 4, strip);
    Shown(pauseButton, "Pause the RTR");
    jumpButton = new MUIRadioJumpButton;
    jumpButton->Create(SkinImages("bui_pause_jbutton.sts"), 282, 1, strip);
    Shown(jumpButton, "Start the RTR");
}

void VornBUIHQ::CreateNavigationButtons()
{
    VornWindow* strip = statusBar.get();
    walkButton = Shown(new VornRadioButton(SkinImages("bui_gl_man_states.sts"), 135, 0, strip, BUI_WALK,
                                           radioStatusGroup.get(), 0),
                       "Navigate using Walk mode");
    wxFont listFont = Font("bui_listbox_text");
    struct SpeedButton
    {
        // A reference to the member pointer, which lets the loop below store each new button in
        // the right member.
        VornNavModeButton*& button;
        const char* look;
        int id;
        int firstSpeed;
        const char* tooltip;
    };
    const SpeedButton buttons[] = {
        {flyButton, "bui_flymode_listbox.lbs", BUI_FLY, BUI_FLY_GENTLE, "Navigate using Fly mode"},
        {ufoButton, "bui_ufomode_listbox.lbs", BUI_UFO, BUI_UFO_GENTLE, "Navigate using UFO zero-G mode"},
    };
    // The buttons are set side by side from here. With a walk button 30 wide, fly starts at 165,
    // and if fly is 40 wide, UFO starts at 205.
    int x = 135 + walkButton->GetWidth();
    for (const SpeedButton& b : buttons)
    {
        VornNavModeButton* button = MakeNavModeButton(b.look, x, strip, listFont, b.id, b.firstSpeed,
                                                      radioStatusGroup.get());
        // A button that cannot be made takes no space, so the next one moves into its place. Its
        // member is left alone, and SelectNavButton accepts null.
        if (button == nullptr)
            continue;
        b.button = Shown(button, b.tooltip);
        x += button->GetWidth();
    }
}

// Puts the strips into the state without a render: tools and navigation visible, render buttons
// hidden, tabs, menus and blender usable. Requires that Create has made all the controls.
void VornBUIHQ::ShowNormalState()
{
    // Clears the toggle so that the next render does not begin with its pause button pressed.
    pauseRenderToggle->SetOn(false);
    statusGroup->ShowAll(nullptr, true, nullptr);
    radioStatusGroup->ShowAll(nullptr, true, nullptr);
    renderingGroup->ShowAll(nullptr, false, nullptr);
    statusBar->SetRendering(false);
    // Also clears the lit tab, not just the lock.
    buttonFrame->SetRenderLock(false);
    fileMenuButton->SetEnabled(true);
    helpMenuButton->SetEnabled(true);
    panelFrame->EnableBlender(true);
    pauseButton->Show();
    jumpButton->Show();
    if (MainWindow* main = GetVornApp()->GetMainWindow())
        main->EnableMenuBar(true);
}

bool VornBUIHQ::Show(bool show)
{
    if (!show)
    {
        // Hiding needs neither the main window nor a finished Create, so it succeeds even on a
        // screen that is only partly built.
        for (wxWindow* strip : Strips())
            if (strip != nullptr)
                strip->Hide();
        return true;
    }
    MainWindow* main = GetVornApp()->GetMainWindow();
    WindowLayout current;
    if (!IsCreated() || main == nullptr || !main->GetLayout(current))
        return false;
    // Saved now because the style change and the second GetLayout below can overwrite the flag.
    const bool wasMaximized = current.maximized;
    if (current.frameStyle != FrameStyle)
    {
        main->SetFrameStyle(FrameStyle);
        // A new frame style can change the borders and with them the client size, which
        // LayoutPanels uses for its sums, so the layout is read again.
        main->GetLayout(current);
    }
    // Works on a copy, so that the result can be compared with the current layout and the frame is
    // moved only if something differs.
    WindowLayout wanted = current;
    LayoutPanels(wanted);
    if (WindowLayoutDiffers(wanted, current))
    {
        main->SetFrameRect(wanted.frameX, wanted.frameY, wanted.frameWidth, wanted.frameHeight);
        main->SetGLWindowRect(wanted.viewX, wanted.viewY, wanted.viewWidth, wanted.viewHeight);
    }
    if (wasMaximized)
        main->CentreFrame();
    main->ShowMenuBar(false);
    main->EnableMenuBar(true);
    // The strips are shown after the layout is settled, so they appear in their final places.
    for (wxWindow* strip : Strips())
        if (strip != nullptr)
            strip->Show();
    main->ShowGLWindow(true);
    // The state may have changed while this screen was hidden, so the controls are brought up to
    // date last.
    RefreshPanels();
    return true;
}

// Moves the strips at once, but only writes the frame and view rectangles into layout; the caller
// applies those. If a strip or the main window is missing, layout is returned unchanged.
void VornBUIHQ::LayoutPanels(WindowLayout& layout)
{
    if (GetVornApp()->GetMainWindow() == nullptr || !IsCreated() || !statusBar || !panelFrame || !buttonFrame ||
        !titleBar)
        return;
    // The frame keeps its borders around a client area of exactly the screen.
    layout.frameWidth += ScreenWidth - layout.clientWidth;
    // Adds just the difference, which keeps title bar and borders intact: a client area 20 pixels
    // too low makes the frame 20 pixels higher.
    layout.frameHeight += ScreenHeight - layout.clientHeight;
    layout.clientWidth = ScreenWidth;
    layout.clientHeight = ScreenHeight;
    // Positions are worked out upwards from the bottom edge, with one pixel left free below the
    // panels.
    const int panelTop = ScreenHeight - PanelFrameHeight - 1;
    const int stripTop = panelTop - StripHeight;
    Place(titleBar.get(), 0, 0, ScreenWidth, TitleHeight);
    Place(panelFrame.get(), 0, panelTop, ScreenWidth, PanelFrameHeight);
    Place(statusBar.get(), 0, stripTop, StatusWidth, StripHeight);
    Place(buttonFrame.get(), StatusWidth, stripTop, ButtonFrameWidth, StripHeight);
    layout.viewExists = 1;
    layout.viewX = 0;
    layout.viewY = TitleHeight;
    layout.viewWidth = ScreenWidth;
    // The view gets whatever height remains between the title and the tool strip.
    layout.viewHeight = stripTop - TitleHeight;
}

// Loads the current application state into the controls. Each panel is fetched through a getter
// that may return null, and a missing one is skipped without stopping the rest.
void VornBUIHQ::RefreshPanels()
{
    if (BlendOMatic* blender = GetBlendOMatic())
        blender->RefreshFromCore();
    if (VornTimePanelWidget* time = GetTimePanel())
        time->OnShow();
    if (VornMoviePanelWidget* movie = GetMoviePanel())
        movie->UpdateControls();
    if (VornSettingsPanelWidget* settings = GetSettingsPanel())
        settings->RebuildFromStates();
    if (VornLogPanelWidget* log = GetLogPanel())
        log->RebuildFromLog();
    SelectRenderMenuEntry();
    if (VornProcessPanelWidget* queue = GetQueuePanel())
        queue->RebuildList();
    MainWindow* main = GetVornApp()->GetMainWindow();
    if (main == nullptr || !radioStatusGroup)
        return;
    // These are the mode numbers that the Select...Mode methods set. Another value, such as 4,
    // leaves the buttons as they are.
    switch (main->GetNavMode())
    {
    case 1:
        SelectNavButton(BUI_WALK, walkButton);
        break;
    case 3:
        SelectNavButton(BUI_FLY, flyButton);
        break;
    case 7:
        SelectNavButton(BUI_UFO, ufoButton);
        break;
    default:
        break;
    }
    if (cropToggle != nullptr)
    {
        // The toggle is set from the main window, which knows whether the crop window is really
        // open.
        cropToggle->SetOn(main->IsCropWindowShown());
        cropToggle->Refresh(false);
    }
}

void VornBUIHQ::SelectRenderMenuEntry()
{
    if (!renderMenuGroup)
        return;
    VornApp* app = GetVornApp();
    int id = app->GetRenderSettingId();
    // The menu offers just the built-in presets, numbered from 1. Any other id, 0 for example,
    // falls back to preset 2.
    if (id < 1 || id > VornApp::BuiltInRenderPresets)
        id = 2;
    // The group keeps two kinds of control behind two overloads, and both must be cleared. The
    // casts are needed because a bare nullptr would fit either overload.
    renderMenuGroup->SetOnAll(static_cast<VornControl*>(nullptr), false, nullptr);
    renderMenuGroup->SetOnAll(static_cast<VirtualControl*>(nullptr), false, nullptr);
    renderMenuGroup->SetOnControl(static_cast<unsigned>(id), true, nullptr);
    // Written back so that the application and the menu agree when the fallback was used.
    app->SelectRenderSetting(id);
}

// Gives -1 while the group does not exist.
int VornBUIHQ::GetRenderMenuSelection() const { return renderMenuGroup ? renderMenuGroup->GetSelected() : -1; }

// Updates the buttons but not the navigation mode, which callers set or read themselves. A null
// button, as when its creation failed, leaves the group unchanged.
void VornBUIHQ::SelectNavButton(unsigned id, VornControl* button)
{
    if (button == nullptr)
        return;
    GetVornApp()->SetArrowCursor();
    radioStatusGroup->SetOnControl(id, true, nullptr);
    radioStatusGroup->SetOnAll(button, false, nullptr);
}

namespace
{
// letters must be upper case; the lower-case form is found by adding 32. With "C", both 67 and 99
// match.
bool IsLetter(int code, const char* letters)
{
    for (const char* c = letters; *c != '\0'; ++c)
        if (code == *c || code == *c + ('a' - 'A'))
            return true;
    return false;
}
} // namespace

// Sends a key on to the main window unless OnKeyUp deals with it or it came from the view in the
// first place, which would only get its own key back.
void VornBUIHQ::OnKeyDown(VornWindowKeyEvent& event)
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    const int code = event.GetKeyCode();
    // These act on release.
    if (main == nullptr || code == ' ' || IsLetter(code, "CGHIJKOPRTU") || event.IsFromView())
        return;
    // The main window takes a plain wxKeyEvent, so the contents are copied into one.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    event.CopyTo(key);
    main->ForwardKeyDown(key);
    // With the focus in the view, the following keys go there directly.
    main->SetGLFocus();
}

void VornBUIHQ::OnKeyUp(VornWindowKeyEvent& event)
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    const int code = event.GetKeyCode();
    // Backspace, Delete, H, J, K and U end here without effect. The null check also covers
    // StopPathRecording, which uses the main window unchecked.
    if (main == nullptr || code == WXK_BACK || code == WXK_DELETE || IsLetter(code, "HJKU"))
        return;
    // The shortcuts are tested before the origin of the event, so they work from the view as well;
    // only keys left over after that are dropped if they came from it.
    if (code == ' ')
        StopMovie();
    else if (IsLetter(code, "T"))
        StopPathRecording();
    else if (IsLetter(code, "C"))
        ResetCameraOrientation();
    else if (IsLetter(code, "R"))
        ToggleRecording();
    else if (IsLetter(code, "I"))
        SelectWalkMode();
    else if (IsLetter(code, "O"))
        SelectFlyMode();
    else if (IsLetter(code, "P"))
        SelectUFOMode();
    else if (IsLetter(code, "G") || event.IsFromView())
        return;
    else
    {
        wxKeyEvent key(wxEVT_KEY_UP);
        event.CopyTo(key);
        main->ForwardKeyUp(key);
        main->SetGLFocus();
    }
}

// Needs a main window. The navigation keys are reset even when nothing is being recorded.
void VornBUIHQ::StopPathRecording()
{
    VornApp* app = GetVornApp();
    app->GetMainWindow()->ResetNavigationKeys();
    if (app->GetShowRecording())
        app->SetPathRecording(false);
}

// Ends a recording first and then any playback, so one key stops both.
void VornBUIHQ::StopMovie()
{
    StopPathRecording();
    VornApp* app = GetVornApp();
    if (app->IsPathPlaying())
        app->StopPathPlayback();
}

void VornBUIHQ::ToggleRecording()
{
    VornApp* app = GetVornApp();
    app->SetPathRecording(!app->GetShowRecording());
}

// Sets the mode first, so it changes even if the button is missing.
void VornBUIHQ::SelectNavModel(int mode, unsigned id, VornControl* button)
{
    SetNavMode(mode);
    SelectNavButton(id, button);
}

// The modes 1, 3 and 7 used here and below must stay equal to the cases in RefreshPanels, or the
// wrong button would be lit when the screen is shown again.
void VornBUIHQ::SelectWalkMode() { SelectNavModel(1, BUI_WALK, walkButton); }

void VornBUIHQ::SelectFlyMode() { SelectNavModel(3, BUI_FLY, flyButton); }

void VornBUIHQ::SelectUFOMode() { SelectNavModel(7, BUI_UFO, ufoButton); }

void VornBUIHQ::SendIdleHint()
{
    IdleHint hint;
    // The hint lives on the stack and is gone when this returns, so receivers must not keep the
    // pointer.
    hintGroup.Update(0, nullptr, &hint);
}

// Text sent before the status bar exists is dropped.
void VornBUIHQ::SetStatusText(std::string text, bool yield)
{
    if (!statusBar)
        return;
    statusBar->SetActive(true);
    statusBar->SetStatusText(text);
    // wxYield handles pending events so that the text is painted during long work. Other handlers
    // can run before this returns, so callers must be ready for state to change.
    if (yield)
        wxYield();
}

void VornBUIHQ::SetProgress(float percent, bool yield)
{
    if (!statusBar)
        return;
    statusBar->SetActive(true);
    statusBar->SetProgress(percent);
    if (yield)
        wxYield();
}

void VornBUIHQ::OnDraw(int, int, wxDC& dc)
{
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    // Detaches the brush again so that the DC does not keep using it after this call.
    dc.SetBackground(wxNullBrush);
}

// Minimum and maximum are the same, which fixes the screen at one size.
void VornBUIHQ::GetMinSize(int* width, int* height)
{
    *width = ScreenWidth;
    *height = ScreenHeight;
}

void VornBUIHQ::GetMaxSize(int* width, int* height)
{
    *width = ScreenWidth;
    *height = ScreenHeight;
}

// Null until Create has made the panel frame; the panel getters below pass that on as null.
MenuPanel* VornBUIHQ::GetMenuPanel() const { return panelFrame ? panelFrame->GetMenuPanel() : nullptr; }

VornLogPanelWidget* VornBUIHQ::GetLogPanel() const
{
    MenuPanel* panels = GetMenuPanel();
    // The menu panel stores its panels as plain windows, so the cast recovers the real type and
    // gives null if another type is in that slot.
    return panels != nullptr ? dynamic_cast<VornLogPanelWidget*>(panels->GetPanel(MenuPanel::Log)) : nullptr;
}

VornMoviePanelWidget* VornBUIHQ::GetMoviePanel() const
{
    MenuPanel* panels = GetMenuPanel();
    return panels != nullptr ? dynamic_cast<VornMoviePanelWidget*>(panels->GetPanel(MenuPanel::Movie)) : nullptr;
}

VornTimePanelWidget* VornBUIHQ::GetTimePanel() const
{
    MenuPanel* panels = GetMenuPanel();
    return panels != nullptr ? dynamic_cast<VornTimePanelWidget*>(panels->GetPanel(MenuPanel::Time)) : nullptr;
}

// The batch buttons call this on each event, so it must stay usable when there is no panel.
VornProcessPanelWidget* VornBUIHQ::GetQueuePanel() const
{
    MenuPanel* panels = GetMenuPanel();
    return panels != nullptr ? dynamic_cast<VornProcessPanelWidget*>(panels->GetPanel(MenuPanel::Queue)) : nullptr;
}

VornSettingsPanelWidget* VornBUIHQ::GetSettingsPanel() const
{
    MenuPanel* panels = GetMenuPanel();
    return panels != nullptr ? dynamic_cast<VornSettingsPanelWidget*>(panels->GetPanel(MenuPanel::Settings))
                             : nullptr;
}

BlendOMatic* VornBUIHQ::GetBlendOMatic() const { return panelFrame ? panelFrame->GetBlender() : nullptr; }

// True only if an entry was really added; the render menu uses this to decide whether to bring the
// log forward.
bool VornBUIHQ::LogCurrentView(int kind)
{
    VornLogPanelWidget* log = GetLogPanel();
    return log != nullptr && log->AddEntry(kind);
}

// Reports success in the same way, so the queue panel is opened only for a job that was accepted.
bool VornBUIHQ::QueueCurrentView(int kind)
{
    VornProcessPanelWidget* queue = GetQueuePanel();
    return queue != nullptr && queue->AddJob(kind);
}

// Returns false when there is no main window to take the command.
bool VornBUIHQ::PostCommand(int id)
{
    MainWindow* main = GetVornApp()->GetMainWindow();
    return main != nullptr && main->PostCommand(id);
}

void VornBUIHQ::CloseFileMenu()
{
    if (fileMenuButton != nullptr)
        fileMenuButton->Reset();
}

void VornBUIHQ::CloseHelpMenu()
{
    if (helpMenuButton != nullptr)
        helpMenuButton->Reset();
}

// The menu groups call this before they act; it does nothing while the button does not exist.
void VornBUIHQ::CloseRenderMenu()
{
    if (renderMenuButton != nullptr)
        renderMenuButton->Reset();
}

void VornBUIHQ::ShowLogPanel()
{
    if (panelFrame)
        panelFrame->ShowLogPanel();
}

void VornBUIHQ::ShowProcessPanel()
{
    if (panelFrame)
        panelFrame->ShowProcessPanel();
}

// Does not touch the navigation buttons. The radio group calls it after a press, when the button
// is already set; other code that changes the mode should use SelectNavModel to keep both in step.
void VornBUIHQ::SetNavMode(int mode)
{
    if (MainWindow* main = GetVornApp()->GetMainWindow())
        main->SetNavMode(mode);
}

void VornBUIHQ::ShowCropWindow(bool show)
{
    if (MainWindow* main = GetVornApp()->GetMainWindow())
        main->ShowCropWindow(show);
}
