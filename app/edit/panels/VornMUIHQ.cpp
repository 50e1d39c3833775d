/*
 * Runs the edit mode: it builds the menu bar, message line and panels around the 3-D view, lays
 * them out, and shows or hides them with the mode. Creating an object goes from StartCreate
 * through StartPlacing to FinishCreate or CancelCreate, and meanwhile the object waits in
 * GlobalAppState.pendingObject. The selection also lives in GlobalAppState; after a change to it,
 * SelectionChanged brings the side window, the object list and the name watcher into line.
 * Deletion first detaches the object from selection and open editors, and the recorded variants
 * file a step with the core's exchange. Editor frames themselves belong to the stow panel, to
 * which editor requests are passed on.
 */
#include "edit/panels/VornMUIHQ.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/MeshObject.h"
#include "VornCore/Object.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Plugin.h"
#include "VornCore/Plugged.h"
#include "VornCore/RenderObject.h"
#include "VornCore/Satellite.h"
#include "VornOhNo/CheckGL.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornWindow.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "edit/ObjectPresenceStep.h"
#include "edit/ObjectReplacementStep.h"
#include "edit/editors/VornMUISkyEdit.h"
#include "edit/editors/VornMUISunEdit.h"
#include "edit/editors/VornMUIWaterEdit.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/editors/VornMUIMoonEdit.h"
#include "edit/panels/VornMUICreatePanel.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUINavPanel.h"
#include "edit/panels/CameraChoices.h"
#include "edit/panels/VornMUISideWindow.h"
#include "edit/panels/VornMUITopWindow.h"
#include "edit/panels/VornMUITransformPanel.h"
#include "materialeditors/MaterialEditorLinks.h"
#include "log/VornMUILogEdit.h"
#include "log/VornMUIMovieEdit.h"
#include "renderroom/VornMUIUplinkEdit.h"
#include "renderroom/VornRenderEntry.h"
#include "sceneeditors/VornMUIObjectList.h"
#include "services/App.h"
#include "shell/AppHints.h"
#include "shell/BusyScope.h"
#include "services/GlobalAssets.h"
#include "shell/MUIMainFrameCallBack.h"
#include "shell/MUIMovementRadioCG.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/ProgressScope.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"
#include "shell/WindowLayout.h"
#include "view/ResetCameraOrientation.h"

namespace
{
constexpr unsigned AmbientLightId = 0x20004;
constexpr unsigned DistantLightId = 0x20005;
// Never selected.
constexpr int UnselectableType = 5;
// Moons and rings, which the moon editor shows.
constexpr int MoonOrRingType = 17;

wxColour Colour(const char* name)
{
    wxColour colour;
    GlobalAssetManager.GetColour(name, colour);
    return colour;
}

// The letters must be given in upper case; the code matches in either case. For "C" both 67 and 67
// + 32 = 99 are accepted.
bool IsLetter(int code, const char* letters)
{
    for (const char* c = letters; *c != '\0'; ++c)
        if (code == *c || code == *c + ('a' - 'A'))
            return true;
    return false;
}

// Needs the application object to exist. The window it returns can still be null, which many
// callers test.
MainWindow* Main() { return GetVornApp()->GetMainWindow(); }

// An entry whose editor or command later rounds bring stays disabled, so the
// menu never offers what it cannot do.
void Append(wxMenu* menu, int id, const char* label, bool available)
{
    menu->Append(id, wxString::FromUTF8(label));
    menu->Enable(id, available);
}

// The y of a panel stacked under another.
int Below(const wxWindow* window) { return window->GetPosition().y + window->GetSize().y + VornMUIHQ::Gap; }

// The world's sun lights it: the last one stays.
bool IsSkyObject(const Plugged& object)
{
    return object.ObjectType() == OT_ATMOSPHERE || object.ObjectType() == OT_CLOUD_LAYER;
}

// True only if the object is itself a sun and the satellite list holds exactly one. With two suns
// either may be deleted, and the one left is then refused.
bool IsOnlySun(Core& core, const Plugged* object)
{
    constexpr unsigned SunId = 0x20015;
    if (object->ObjectID() != SunId)
        return false;
    const TList<Satellite*>& satellites = core.Satellites();
    int suns = 0;
    for (int i = 0; i < satellites.Count(); ++i)
        if (satellites.GetAt(i)->ObjectID() == SunId)
            ++suns;
    return suns == 1;
}

void ShowAndRepaint(wxWindow* window)
{
    if (window == nullptr)
        return;
    window->Show();
    window->Refresh(false);
}
} // namespace

VornMUIHQ::VornMUIHQ() = default;

VornMUIHQ::~VornMUIHQ() { Cleanup(); }

void VornMUIHQ::Cleanup()
{
    // At exit the main window may be half gone: only the frame is asked.
    if (frame && menuBar && frame->GetKeptMenuBar() == menuBar.get())
        frame->SetMenuBar(nullptr);
    // Detached from the frame above beforehand, because a wx frame deletes the menu bar attached
    // to it and the bar would be deleted twice.
    delete menuBar.get();
    // The editors close while the stow panel still exists; it goes with the left column in the
    // loop below.
    CloseAllEditors();
    // The create, transform, navigation and stow panels are not listed, because as children of the
    // left column they are destroyed with it.
    for (wxWindow* window : {static_cast<wxWindow*>(messageLine.get()), static_cast<wxWindow*>(leftColumn.get()),
                             static_cast<wxWindow*>(topWindow.get()), static_cast<wxWindow*>(sideWindow.get())})
        if (window != nullptr)
            window->Destroy();
    // The watcher leaves its object before the group goes.
    nameWatcher.reset();
    // Released after the windows have been told to go, since the top window and two of the left
    // panels were given a plain pointer to this group.
    movementGroup.reset();
}

// Fails before building anything when the parent, the main window or the base part is not there.
// After that the order counts: the panels need the tool group and the colours, and the upper
// windows need the height of the message line.
bool VornMUIHQ::Create(wxWindow* parent)
{
    if (parent == nullptr || Main() == nullptr || !VornHQBase::Create(parent))
        return false;
    parent->SetMinSize(wxSize(MinWidth, MinHeight));
    frame = Main()->GetFrame();
    // Made before the panels because their constructors take it. The manager keeps ownership.
    movementGroup = std::make_unique<MUIMovementRadioCG>(this);
    background = Colour("mui_background");
    foreground = Colour("mui_foreground");
    CreateMenuBar();
    // Sets messageLineHeight, which the positions of the top and side windows below are computed
    // from.
    CreateMessageLine(parent);
    CreateLeftColumn(parent);
    auto* top = new VornMUITopWindow(parent, movementGroup.get(), wxPoint(SideWindowX, messageLineHeight),
                                     wxSize(100, 50));
    topWindow = top;
    // The side window builds itself as it is made.
    auto* side = new VornMUISideWindow(parent, wxPoint(SideWindowX, top->GetHeight() + messageLineHeight),
                                       wxSize(100, 500));
    sideWindow = side;
    side->ShowGlobalGroup();
    nameWatcher = std::make_unique<MUIMainFrameCallBack>(this);
    // Shown when the mode switch shows the manager.
    leftColumn->Hide();
    top->Hide();
    side->Hide();
    messageLine->Hide();
    return true;
}

// Only builds the bar. It stays unattached until Show hands it to the main window, so the other
// modes do not see it. Entries that lead to another mode are enabled according to whether that
// mode has a screen.
void VornMUIHQ::CreateMenuBar()
{
    const MainWindow* main = Main();
    auto* file = new wxMenu;
    Append(file, CMD_NEW_PLANET, "&New...\tCtrl-N", true);
    Append(file, CMD_PLANET_WIZARD, "&Planet Wizard...", main->HasModeScreen(AM_PLANETWIZARD));
    Append(file, CMD_OPEN_PLANET, "&Open...\tCtrl-O", true);
    Append(file, CMD_OPEN_FROM_LIBRARY, "Open using browser...", true);
    Append(file, CMD_SAVE, "&Save...\tCtrl-S", true);
    Append(file, CMD_SAVE_AS, "S&ave As...\tCtrl-Shift-S", true);
    Append(file, CMD_REVERT, "Revert to last save...", true);
    file->AppendSeparator();
    Append(file, CMD_ABOUT, "&Info\tCtrl-I", true);
    Append(file, CMD_PLANET_INFO, "&Planet Info", true);
    file->AppendSeparator();
    Append(file, CMD_BROWSE_MODE, "Go To &Roamex\tCtrl-T", main->HasModeScreen(AM_BUI));
    Append(file, CMD_RENDER_ROOM, "Go To &Render Room\tCtrl-R", main->HasModeScreen(AM_RENDERROOM));
    file->AppendSeparator();
    Append(file, CMD_QUIT, "E&xit", true);

    auto* editors = new wxMenu;
    Append(editors, CMD_STATES_EDITOR, "&States", true);
    Append(editors, CMD_LOG_EDITOR, "&Log", true);
    Append(editors, CMD_MOVIE_EDITOR, "&Movie", true);
    Append(editors, CMD_NAVIGATION_EDITOR, "Navigation", true);
    Append(editors, CMD_RENDER_QUEUE_EDITOR, "&Uplink Queue", true);
    Append(editors, CMD_PREFERENCES, "Preferences", true);

    auto* help = new wxMenu;
    Append(help, CMD_EDIT_TUTORIAL, "QuickStart Tutorial...", true);
    Append(help, CMD_EDIT_REFERENCE, "Kilnard Quick Reference...", true);

    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(editors, "&Editors");
    bar->Append(help, "&Help");
    menuBar = bar;
}

void VornMUIHQ::CreateMessageLine(wxWindow* parent)
{
    const wxBitmap* skin = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached("mui_gl_message_edit.sts", skin, info);
    auto* line = new VornEdit(nullptr, info, MessageX, 0, parent, -1, false, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    // The edit paints with its own colour, not the window's.
    line->SetBackgroundCol(background);
    line->Refresh(false);
    messageLine = line;
    // Without a usable skin the height counts as 0 and the top window moves up to the edge.
    // LayoutPanels still gives the line at least 5 pixels.
    messageLineHeight = skin != nullptr && skin->IsOk() ? skin->GetHeight() : 0;
}

// Each panel is placed from the position and size of the one made before it, so the order of
// creation is the order on the screen. The column owns all four as their wx parent.
void VornMUIHQ::CreateLeftColumn(wxWindow* parent)
{
    auto* column = new VornWindow;
    column->Create(ColumnX, ColumnY, ColumnWidth, ColumnHeight, parent, -1, 0);
    column->SetBackgroundColour(background);
    leftColumn = column;
    auto* create = new VornMUICreatePanel(column, -1, movementGroup.get(), wxPoint(0, 0));
    createPanel = create;
    auto* transform = new VornMUITransformPanel(column, -1, movementGroup.get(), wxPoint(0, Below(create)));
    transformPanel = transform;
    auto* nav = new VornMUINavPanel(column, -1, wxPoint(0, Below(transform)));
    navPanel = nav;
    stowPanel = new VornMUIEditStowPanel(column, -1, wxPoint(0, Below(nav)));
}

VornEdit* VornMUIHQ::GetMessageLine() const { return messageLine.get(); }

VornWindow* VornMUIHQ::GetLeftColumn() const { return leftColumn.get(); }

VornMUIEditStowPanel* VornMUIHQ::GetEditStowPanel() const { return stowPanel.get(); }

VornMUISideWindow* VornMUIHQ::GetSideWindow() const { return sideWindow.get(); }

VornMUICreatePanel* VornMUIHQ::GetCreatePanel() const { return createPanel.get(); }

VornMUITransformPanel* VornMUIHQ::GetTransformPanel() const { return transformPanel.get(); }

VornMUINavPanel* VornMUIHQ::GetNavPanel() const { return navPanel.get(); }

VornMUITopWindow* VornMUIHQ::GetTopWindow() const { return topWindow.get(); }

// While a still is rendering the text belongs to the top window's render status, otherwise to the
// message line. The top window is told not to yield, so that events are handled at most once, at
// the end.
void VornMUIHQ::SetStatusText(std::string text, bool yield)
{
    if (topWindow && topWindow->IsRendering())
        topWindow->SetRenderStatus(text.c_str(), false);
    else
        SetMessageText(text);
    if (yield)
        wxYieldIfNeeded();
}

// Progress has a place only while the top window is rendering; at other times the value is
// dropped, though a requested yield still happens.
void VornMUIHQ::SetProgress(float percent, bool yield)
{
    if (topWindow && topWindow->IsRendering())
        topWindow->SetRenderProgress(percent, false);
    if (yield)
        wxYieldIfNeeded();
}

void VornMUIHQ::SetInfoText(std::string text) { SetMessageText(text); }

void VornMUIHQ::SetMessageText(const std::string& text)
{
    if (!messageLine)
        return;
    messageLine->SetText(text, false);
    messageLine->Refresh(false);
}

std::string VornMUIHQ::GetMessageText() const
{
    std::string text;
    if (messageLine)
        messageLine->GetText(text);
    return text;
}

void VornMUIHQ::GetMinSize(int* width, int* height)
{
    *width = MinWidth;
    *height = MinHeight;
}

void VornMUIHQ::OnSize(int width, int height)
{
    MainWindow* main = Main();
    if (main == nullptr)
        return;
    // A minimised frame reports 0 by 0, and there is nothing to lay out for it. During a render
    // that same size unlocks the frame so that the user can restore it, and the next real size
    // locks it again.
    if (width > 0 && height > 0)
        LayoutPanels();
    // A render keeps the frame locked unless it is minimised.
    if (topWindow && topWindow->IsRendering())
        main->EnableFrame(width == 0 && height == 0);
}

// Works from the outside in: the top strip's height decides where the side window starts, and both
// decide what is left for the 3-D view. A missing strip is counted with StripThickness.
void VornMUIHQ::LayoutPanels()
{
    MainWindow* main = Main();
    if (main == nullptr || !IsCreated())
        return;
    const wxSize client = main->GetFrameClientSize();
    int topHeight = StripThickness;
    if (topWindow)
    {
        topWindow->SetWindowPos(SideWindowX, messageLineHeight, client.x - 132, -1);
        topHeight = topWindow->GetHeight();
    }
    int sideWidth = StripThickness;
    if (sideWindow)
    {
        // The width asked for equals the height of the top strip. The actual width is read back
        // afterwards, and the view is placed by that one.
        sideWindow->SetSize(SideWindowX, topHeight + messageLineHeight, topHeight,
                            client.y - topHeight - messageLineHeight - Gap);
        sideWidth = sideWindow->GetSize().x;
    }
    // The lower bounds keep the size positive in a small window: a client width of 150 would give
    // 150 - 167 = -17, and the line gets 10 instead.
    if (messageLine)
        messageLine->SetSize(MessageX, 0, std::max(10, client.x - 167), std::max(5, messageLineHeight));
    const int x = sideWidth + SideWindowX;
    // The view starts 50 pixels below the top strip and ends 100 above the bottom. With a line of
    // 20, a strip of 60 and a client height of 768, y is 130 and the height is 768 - 130 - 100 =
    // 538.
    const int y = messageLineHeight + topHeight + 50;
    main->SetGLWindowRect(x, y, client.x - x - 6, client.y - y - 100);
}

void VornMUIHQ::OnDraw(int width, int height, wxDC& dc)
{
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(foreground, 1, wxPENSTYLE_SOLID));
    dc.Clear();
    const int sideWidth = sideWindow ? sideWindow->GetSize().x : StripThickness;
    const int topHeight = topWindow ? topWindow->GetHeight() : StripThickness;
    // These two lines form the lower right corner of a border. wxDC leaves out the end point,
    // hence the extra pixel: at 800 by 600 the horizontal line is drawn up to x = 794, just where
    // the vertical one stands, and the vertical one ends at y = 594.
    dc.DrawLine(sideWidth + SideWindowX, height - 6, width - 5, height - 6);
    dc.DrawLine(width - 6, topHeight + messageLineHeight, width - 6, height - 5);
    // The local pen and brush are taken out of the device context before it goes back to the
    // caller.
    dc.SetPen(wxNullPen);
    dc.SetBackground(wxNullBrush);
}

// Hiding gives up a waiting object, closes the editors and removes the menu bar. Showing measures
// the frame with this mode's menu bar, enlarges it if needed, lays out the panels and only then
// makes them visible.
bool VornMUIHQ::Show(bool show)
{
    wxWindow* windows[] = {leftColumn.get(),  createPanel.get(),  stowPanel.get(),      topWindow.get(),
                           sideWindow.get(),  messageLine.get(), transformPanel.get(), navPanel.get()};
    if (!show)
    {
        // An object still waiting for its place is given up with the mode.
        if (GlobalAppState.pendingObject != nullptr)
        {
            DropPendingObject();
            BackToWalking();
        }
        for (wxWindow* window : windows)
            if (window != nullptr)
                window->Hide();
        CloseEditorsExcept(nullptr);
        // The next mode sizes the frame without the menu bar.
        if (MainWindow* main = Main())
            main->ShowMenuBar(false);
        return true;
    }
    MainWindow* main = Main();
    WindowLayout layout;
    // On failure nothing has been shown or resized yet, so the mode switch can be given up here.
    if (!LayoutInOwnStyle(main, menuBar.get(), layout))
        return false;
    WindowLayout wanted = layout;
    // The missing client size is added to frame and client alike, so the borders keep their size.
    // A client area 60 pixels too narrow widens the frame by 60, and one that is wide enough adds
    // 0.
    const int growX = std::max(0, MinWidth - wanted.clientWidth);
    const int growY = std::max(0, MinHeight - wanted.clientHeight);
    wanted.frameWidth += growX;
    wanted.frameHeight += growY;
    wanted.clientWidth += growX;
    wanted.clientHeight += growY;
    // The frame is touched only when the size has to change; a large enough window keeps its place
    // and size.
    if (WindowLayoutDiffers(wanted, layout))
        main->SetFrameRect(wanted.frameX, wanted.frameY, wanted.frameWidth, wanted.frameHeight);
    LayoutPanels();
    main->SetMenuBar(menuBar.get());
    main->ShowMenuBar(true);
    main->EnableMenuBar(true);
    for (wxWindow* window : windows)
        ShowAndRepaint(window);
    main->ShowGLWindow(true);
    // Pending show and size events are handled first, since a GL canvas has to be visible on the
    // screen before a context can be made current on it.
    wxYieldIfNeeded();
    main->MakeGLCurrent();
    CheckGL();
    // Clears the selection and closes the editors, so each entry into the mode starts with nothing
    // selected.
    RefreshPanels();
    return true;
}

// Resets the state that names objects. It forgets the pointers and deletes nothing, unlike
// DropPendingObject, which also takes the waiting object out of the world.
void VornMUIHQ::RefreshPanels()
{
    if (transformPanel)
        transformPanel->Refresh();
    GlobalAppState.selectedObject = nullptr;
    GlobalAppState.currentObject = nullptr;
    GlobalAppState.pendingObject = nullptr;
    GlobalAppState.pendingMade.clear();
    if (nameWatcher)
        nameWatcher->SetObject(nullptr);
    ShowGlobalGroup();
    if (topWindow)
        topWindow->Refresh();
    CloseEditorsExcept(nullptr);
}

void VornMUIHQ::SendIdleHint()
{
    // The hint lives on the stack, so a listener may read it only during the Update call.
    IdleHint hint;
    hintGroup.Update(0, nullptr, &hint);
}

void VornMUIHQ::LockWindows(bool lock)
{
    if (MainWindow* main = Main())
        main->EnableFrame(!lock);
    // The editors are separate top-level frames, which do not follow the enabled state of the main
    // frame, so each is set individually.
    if (stowPanel)
        for (VornMUIBaseEditPanel* frame : stowPanel->GetOpenEditors())
            frame->Enable(!lock);
}

// Null without a stow panel, when no frame could be made, and also when the object's own editor
// was already open and merely got the focus.
VornMUIBaseEditPanel* VornMUIHQ::OpenEditor(int editorId, Plugged* object, int width, int height)
{
    return stowPanel ? stowPanel->OpenEditor(editorId, object, width, height) : nullptr;
}

VornMUIBaseEditPanel* VornMUIHQ::OpenEditorFor(Plugged* object)
{
    return stowPanel ? stowPanel->OpenEditorFor(object) : nullptr;
}

VornMUIBaseEditPanel* VornMUIHQ::FindEditor(int editorId) const
{
    return stowPanel ? stowPanel->FindEditor(editorId) : nullptr;
}

bool VornMUIHQ::FocusMaterialEditor(RenderObject* object)
{
    return FocusRenderObjectMaterialEditor(object, nullptr);
}

bool VornMUIHQ::FocusTextureEditor(Param*) { return false; }

VornMUIColourPicker* VornMUIHQ::CreateColourPicker(int id, const wxPoint& position)
{
    MainWindow* main = Main();
    return main != nullptr ? main->CreateColourPicker(id, position) : nullptr;
}

void VornMUIHQ::ShowGlobalGroup()
{
    if (sideWindow)
        sideWindow->ShowGlobalGroup();
}

void VornMUIHQ::SelectCameraInTopWindow(ParamObj* camera)
{
    if (topWindow)
        topWindow->SelectCamera(camera);
}

void VornMUIHQ::RefreshCameraList()
{
    if (topWindow)
        topWindow->RefreshCameraList();
}

// Makes the camera chosen in the top window's list current, either through the camera editor or
// directly.
void VornMUIHQ::SelectCameraFromList()
{
    VornListBox* list = topWindow ? topWindow->GetCameraList() : nullptr;
    if (list == nullptr || globalCore == nullptr)
        return;
    const int chosen = list->GetSelected();
    auto* camera = list->IsValidIndex(chosen) ? static_cast<Camera*>(list->GetItemData(chosen)) : nullptr;
    // An item may name a camera deleted since the list was filled.
    if (!IsWorldCamera(camera))
    {
        topWindow->RefreshCameraList();
        return;
    }
    // If the camera editor is open, the choice is passed to its list and this function does not
    // switch the camera itself. Otherwise the camera is updated, invalidated and made current
    // here.
    VornMUIBaseEditPanel* editor = FindEditor(CameraEditor);
    VornListBox* editorList = editor != nullptr ? editor->GetListBox() : nullptr;
    if (editorList != nullptr)
    {
        for (int i = 0; i < editorList->GetCount(); ++i)
            if (editorList->GetItemData(i) == camera)
                editorList->SetSelected(i, true);
    }
    else
    {
        FunContext* ctx = globalCore->BaseFunContext();
        camera->Update(-1, ctx);
        camera->Invalidate();
        globalCore->SetCurrentCamera(camera);
    }
    list->Reset();
}

void VornMUIHQ::ResetRenderButton()
{
    if (topWindow)
        topWindow->ResetRenderButton();
}

void VornMUIHQ::RenderStill()
{
    if (topWindow)
        topWindow->RenderStill();
}

void VornMUIHQ::RenderPanorama()
{
    if (topWindow)
        topWindow->RenderPanorama();
}

void VornMUIHQ::ShowLastRender()
{
    if (topWindow)
        topWindow->ShowLastRender();
}

void VornMUIHQ::LoadImage()
{
    if (topWindow)
        topWindow->LoadImage();
}

void VornMUIHQ::EditRenderSettings()
{
    if (topWindow)
        topWindow->EditRenderSettings();
}

// Reads currentObject only, so callers set it beforehand. Without an object the side window goes
// back to its global group.
void VornMUIHQ::SelectionChanged()
{
    auto* object = dynamic_cast<Object*>(GlobalAppState.currentObject);
    if (object == nullptr)
    {
        ShowGlobalGroup();
        return;
    }
    // An object of this type leaves the side window, the object list and the name watcher as they
    // were.
    if (object->ObjectType() == UnselectableType)
        return;
    // Choosing another object gives up the one waiting to be placed.
    if (GlobalAppState.pendingObject != nullptr && GlobalAppState.pendingObject != object)
    {
        DropPendingObject();
        BackToWalking();
    }
    if (sideWindow)
    {
        const unsigned id = object->ObjectID();
        switch (object->ObjectType())
        {
        case 2:
            // The planet body and the ocean have the type of ordinary primitives but belong to the
            // world as a whole, so they get the global group.
            if (id == PlanetBody::ID || id == POcean::ID)
                sideWindow->ShowGlobalGroup();
            else
                sideWindow->ShowPrimitiveGroup();
            break;
        case 4:
            // These two lights get the generic group instead of the one for the other lights.
            if (id == AmbientLightId || id == DistantLightId)
                sideWindow->ShowGenericGroup();
            else
                sideWindow->ShowLightGroup();
            break;
        case 6:
            sideWindow->ShowSFGroup();
            break;
        case 25:
            sideWindow->ShowGenericGroup();
            break;
        default:
            sideWindow->ShowGlobalGroup();
            break;
        }
    }
    // Selects an existing row, which is why FinishCreate and CloneObject add a new object to the
    // list before they call this function.
    if (auto* list = dynamic_cast<VornMUIObjectList*>(FindEditor(ObjectListEditor)))
        list->SelectObject(object);
    if (nameWatcher)
        nameWatcher->SetObject(object);
}

// Makes an object of the given kind, adds it to the world and leaves it waiting to be placed. An
// object still waiting from an earlier call is deleted first, so there is one at most.
void VornMUIHQ::StartCreate(unsigned pluginId)
{
    MainWindow* main = Main();
    if (main == nullptr || globalCore == nullptr)
        return;
    DropPendingObject();
    VornApp* app = GetVornApp();
    Plugin* factory = globalCore->Registry().GetByID(pluginId);
    // Null both for an unknown plug-in id and for a plug-in that fails to create, and both are
    // handled alike below.
    Plugged* object = factory != nullptr ? factory->Create() : nullptr;
    if (object == nullptr)
    {
        // Nothing of that kind can be made: no creation waits.
        app->SetArrowCursor();
        main->SetNavMode(1);
        return;
    }
    globalCore->Add(object);
    // A failed import has already reported the error and asked for the object's deletion, so there
    // is nothing left to place.
    if (pluginId == MeshObject::ID && !ImportMesh(object))
        return;
    StartPlacing(object);
}

// Loads the file named in GlobalAppState.meshFilePath into a mesh object already in the world. On
// failure it shows the reason, deletes the object and returns false.
bool VornMUIHQ::ImportMesh(Plugged* object)
{
    const wxBusyCursor busy;
    VornApp* app = GetVornApp();
    app->SetSelectCursor();
    app->SetTransformTool(0);
    if (movementGroup)
        movementGroup->SetOnAll(static_cast<VornControl*>(nullptr), false, nullptr);
    auto* mesh = dynamic_cast<ParamObj*>(object);
    FunContext* ctx = globalCore->BaseFunContext();
    bool loaded = false;
    // A large mesh takes many seconds to read: the progress window says the
    // program is at work.
    ProgressScope progress("Importing Mesh");
    if (mesh != nullptr && mesh->GetParam(0) != nullptr && mesh->GetParam(1) != nullptr)
    {
        // The path goes into parameter 0, the update does the reading, and parameter 1 then tells
        // whether it worked. The order matters, because parameter 1 reflects the import only after
        // the update.
        mesh->GetParam(0)->Set(GlobalAppState.meshFilePath, ctx);
        mesh->Update(0, ctx);
        loaded = mesh->GetParam(1)->GetInt(ctx) != 0;
    }
    // Ended by hand, before the error dialog opens, instead of waiting for the end of the scope.
    progress.End();
    if (loaded)
    {
        // Cleared on success only; after a failure the path is still needed for the message and
        // stays set.
        GlobalAppState.meshFilePath.clear();
        return true;
    }
    const auto* meshObject = dynamic_cast<const MeshObject*>(object);
    // Copied while the object exists, since it is deleted further down. The text is appended after
    // a colon and an empty one adds nothing.
    const std::string why = meshObject != nullptr ? meshObject->ImportError() : std::string();
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog("Error importing mesh file " + GlobalAppState.meshFilePath +
                                                  (why.empty() ? std::string() : ": " + why),
                                              "Arvelle"),
                       false, "");
    DeleteObject(object);
    GlobalAppState.selectedObject = nullptr;
    return false;
}

// Makes the object the one that waits for its place, together with the objects that came with it.
// It must not be the object already waiting, because DropPendingObject deletes that one first.
void VornMUIHQ::StartPlacing(Plugged* object, const std::vector<Plugged*>& made)
{
    DropPendingObject();
    GlobalAppState.pendingObject = object;
    GlobalAppState.pendingMade = made;
    // Marks that a creation is under way; CancelCreate checks it beside the object pointer.
    GlobalAppState.pendingCreation = 1;
    if (MainWindow* main = Main())
    {
        main->SetGLFocus();
        main->SetNavMode(2);
    }
    GetVornApp()->SetCreateCursor();
}

// Deletes the waiting object and whatever was made with it. Calling it with nothing waiting just
// resets the state.
void VornMUIHQ::DropPendingObject()
{
    Plugged* const pending = GlobalAppState.pendingObject;
    std::vector<Plugged*> made;
    // The global state is emptied before the first deletion, so code that runs while the core
    // deletes does not come upon an object about to vanish.
    made.swap(GlobalAppState.pendingMade);
    GlobalAppState.pendingObject = nullptr;
    GlobalAppState.pendingCreation = 0;
    if (globalCore == nullptr)
        return;
    // Owners first in the list: what they own goes before them.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (*it != pending)
            globalCore->Delete(*it);
    if (pending != nullptr)
        globalCore->Delete(pending);
}

void VornMUIHQ::BackToWalking()
{
    GetVornApp()->SetArrowCursor();
    ChooseTool(WalkTool, 1);
}

// Turns the waiting object into an ordinary selected one. The waiting state is cleared before
// SelectionChanged runs, which would otherwise still see a creation under way.
void VornMUIHQ::FinishCreate()
{
    Plugged* const placed = GlobalAppState.pendingObject;
    std::vector<Plugged*> made;
    made.swap(GlobalAppState.pendingMade);
    GlobalAppState.pendingCreation = 0;
    GlobalAppState.pendingObject = nullptr;
    GlobalAppState.selectedObject = placed;
    GlobalAppState.currentObject = placed;
    // The row must exist before SelectionChanged asks the list to select it.
    if (auto* list = dynamic_cast<VornMUIObjectList*>(FindEditor(ObjectListEditor)))
        list->AddObject(placed);
    // The objects made along with it go into the same step, so they are kept together with it.
    RecordCreation(placed, made);
    SelectionChanged();
    BackToWalking();
}

void VornMUIHQ::CancelCreate()
{
    MainWindow* main = Main();
    if (main == nullptr)
        return;
    // The view gets the focus even if there is no creation to cancel.
    main->SetGLFocus();
    if (GlobalAppState.pendingCreation == 0 && GlobalAppState.pendingObject == nullptr)
        return;
    DropPendingObject();
    BackToWalking();
    SetMessageText("");
}

// Creates a moon or ring without waiting for the user to place it: the object goes through
// StartCreate, gets a position from the camera and is finished at once. Other plug-in ids give
// null.
Plugged* VornMUIHQ::CreateSatellite(unsigned pluginId)
{
    if ((pluginId != Moon::ID && pluginId != PRing::ID) || globalCore == nullptr)
        return nullptr;
    StartCreate(pluginId);
    auto* satellite = dynamic_cast<Satellite*>(GlobalAppState.pendingObject);
    if (satellite == nullptr)
        return nullptr;
    // The point (0.5, 0.5) is the middle of the image, and the satellite's own distance is used
    // along that ray. Without a current camera the satellite keeps the position it was created
    // with.
    if (Camera* camera = globalCore->GetCurrentCamera())
        // Far along the view ray, so that seen from the planet centre it
        // stands where the camera looks.
        satellite->SetPosition(
            camera->ImagePointToWorld(0.5, 0.5, satellite->GetDistance(), globalCore->BaseFunContext()));
    FinishCreate();
    return satellite;
}

// Removes the object from selection and open editors, then deletes it in the core. Returns 0 if
// nothing was deleted. No step is recorded here; DeleteObjectRecorded is the variant for that.
int VornMUIHQ::DeleteObject(Plugged* object)
{
    if (object == nullptr || globalCore == nullptr)
        return 0;
    if (IsOnlySun(*globalCore, object))
    {
        SetMessageText("The only sun cannot be deleted: the world needs it for its light.");
        return 0;
    }
    // The selection is cleared while the object still exists, because the panels may be showing it
    // until SelectionChanged has run.
    if (object == GlobalAppState.currentObject)
    {
        GlobalAppState.currentObject = nullptr;
        SelectionChanged();
    }
    // Checked separately, since currentObject and selectedObject need not name the same object. If
    // only this one matched, SelectionChanged follows the other object, and the explicit call then
    // puts the side window on the global group.
    if (object == GlobalAppState.selectedObject)
    {
        GlobalAppState.selectedObject = nullptr;
        SelectionChanged();
        ShowGlobalGroup();
    }
    if (auto* list = dynamic_cast<VornMUIObjectList*>(FindEditor(ObjectListEditor)))
        list->RemoveObject(object);
    // The moon editor drops its row first, as the cast to Satellite needs a living object.
    if (static_cast<int>(object->ObjectType()) == MoonOrRingType)
        if (auto* moons = dynamic_cast<VornMUIMoonEdit*>(FindEditor(MoonEditor)))
            moons->RemoveSatellite(dynamic_cast<Satellite*>(object));
    // Noted now because the type can no longer be asked for once the object is deleted.
    const bool camera = dynamic_cast<Camera*>(object) != nullptr;
    // The sky editor's rows let go of the sky object before it goes.
    auto* sky = IsSkyObject(*object) ? dynamic_cast<VornMUISkyEdit*>(FindEditor(SkyEditor)) : nullptr;
    if (sky != nullptr)
        sky->Teardown();
    const int deleted = globalCore->Delete(object);
    // The editor is filled again from the world whether or not the core deleted the object, since
    // Teardown has emptied its rows in both cases.
    if (sky != nullptr)
        sky->ShowWorldSky();
    // The lists are rebuilt after the deletion, so the deleted camera does not reappear in them.
    if (deleted != 0 && camera)
        CameraListsChanged();
    return deleted;
}

int VornMUIHQ::DeleteObjectRecorded(Plugged* object)
{
    return DeleteObjectsRecorded({object});
}

// Deletes several objects as one recorded step. A single null in the list makes the whole call
// return 0 with nothing deleted.
int VornMUIHQ::DeleteObjectsRecorded(const std::vector<Plugged*>& objects)
{
    if (objects.empty() || globalCore == nullptr ||
        std::find(objects.begin(), objects.end(), nullptr) != objects.end())
        return 0;
    std::unique_ptr<ObjectPresenceStep> step = ObjectPresenceStep::Delete(objects);
    if (step)
    {
        globalCore->Exchange().Record(std::move(step));
        return 1;
    }
    // The user asked for it: objects the core cannot write go all the same,
    // without a step. A refused deletion has said why already.
    const bool keepable = std::all_of(objects.begin(), objects.end(),
                                      [](Plugged* object) { return ObjectPresenceStep::CanKeep(*object); });
    // All objects could be kept and still no step came back, so the deletion was refused. Going on
    // would delete them against that refusal.
    if (keepable)
        return 0;
    // The first object decides: if its deletion is refused, the others stay as well, and its
    // result is the return value.
    const int first = DeleteObject(objects.front());
    for (auto it = objects.begin() + 1; first != 0 && it != objects.end(); ++it)
        DeleteObject(*it);
    return first;
}

// Ignores null and anything that is not an object of the world, so callers can pass the result of
// a failed creation unchecked.
void VornMUIHQ::RecordCreation(Plugged* object, const std::vector<Plugged*>& made)
{
    if (object != nullptr && globalCore != nullptr && globalCore->IsWorldObject(object))
        globalCore->Exchange().Record(ObjectPresenceStep::Created({object}, made));
}

// Files a load as one step. If objects left and others came, both halves are joined in a
// replacement step; if only one side is present, that half is recorded alone; if neither is,
// nothing is recorded and the planet is not marked as modified.
void VornMUIHQ::RecordLoad(std::unique_ptr<ObjectPresenceStep> going, const std::vector<Plugged*>& coming,
                           const std::vector<Plugged*>& made)
{
    if (globalCore == nullptr)
        return;
    // Null entries and objects that are not in the world are left out, since the step can only
    // speak for objects that arrived.
    std::vector<Plugged*> added;
    for (Plugged* object : coming)
        if (object != nullptr && globalCore->IsWorldObject(object))
            added.push_back(object);
    std::unique_ptr<ObjectPresenceStep> step = ObjectPresenceStep::Created(added, made);
    // What a load took out or brought in is saved with the planet.
    if (going || step)
        globalCore->SetModified(true);
    if (going)
        going->Left();
    // Nothing came in its place: the step is a deletion.
    if (!step)
    {
        if (going)
            globalCore->Exchange().Record(std::move(going));
        return;
    }
    if (going)
        globalCore->Exchange().Record(std::make_unique<ObjectReplacementStep>(std::move(going), std::move(step)));
    else
        globalCore->Exchange().Record(std::move(step));
}

// The counterpart of the clean-up in DeleteObject: when an object comes back, the editors that
// show its kind take it in again. FindEditor is used throughout, so a closed editor is not opened
// for it.
void VornMUIHQ::ObjectRestored(Plugged* object)
{
    if (auto* restored = dynamic_cast<ParamObj*>(object))
        AddToObjectList(restored);
    if (object != nullptr && static_cast<int>(object->ObjectType()) == MoonOrRingType)
        if (auto* moons = dynamic_cast<VornMUIMoonEdit*>(FindEditor(MoonEditor)))
            moons->AddSatellite(dynamic_cast<Satellite*>(object));
    if (dynamic_cast<Camera*>(object) != nullptr)
        CameraListsChanged();
    if (object != nullptr && object == globalCore->OceanObject())
        if (auto* water = dynamic_cast<VornMUIWaterEdit*>(FindEditor(WaterEditor)))
            water->ShowWorldOcean();
    if (object != nullptr && IsSkyObject(*object))
        if (auto* sky = dynamic_cast<VornMUISkyEdit*>(FindEditor(SkyEditor)))
            sky->ShowWorldSky();
    if (object != nullptr && object->ObjectID() == VornMUISunEdit::SunId)
        if (auto* sunEditor = dynamic_cast<VornMUISunEdit*>(FindEditor(SunEditor)))
            sunEditor->SetSun(dynamic_cast<ParamObj*>(object));
}

// Both places that list cameras are refreshed, the top window and, if open, the camera editor.
void VornMUIHQ::CameraListsChanged()
{
    RefreshCameraList();
    if (VornMUIBaseEditPanel* cameras = FindEditor(CameraEditor))
        cameras->UpDateData(cameras->GetListBox());
}

// Copies the object and selects the copy. The result is null if the original or its clone is not a
// ParamObj.
Plugged* VornMUIHQ::CloneObject(Plugged* object)
{
    auto* original = dynamic_cast<ParamObj*>(object);
    if (original == nullptr)
        return nullptr;
    auto* copy = dynamic_cast<ParamObj*>(original->Clone(1, 1));
    RecordCreation(copy);
    // A copy of the unselectable type is recorded and returned, but the selection stays where it
    // was.
    if (copy != nullptr && copy->ObjectType() != UnselectableType)
    {
        GlobalAppState.selectedObject = copy;
        GlobalAppState.currentObject = copy;
        if (auto* list = dynamic_cast<VornMUIObjectList*>(FindEditor(ObjectListEditor)))
            list->AddObject(copy);
        SelectionChanged();
    }
    return copy;
}

// Adds the object and those of its sub-plugs that are objects of the world in their own right;
// other parts get no row. Nothing happens while the list is closed.
void VornMUIHQ::AddToObjectList(ParamObj* object)
{
    auto* list = dynamic_cast<VornMUIObjectList*>(FindEditor(ObjectListEditor));
    if (list == nullptr || object == nullptr || globalCore == nullptr)
        return;
    list->AddObject(object);
    for (int slot = 0; slot < object->NumSubPlugs(); ++slot)
    {
        Plugged* plugged = object->GetSubPlug(slot);
        if (dynamic_cast<Object*>(plugged) != nullptr && globalCore->WorldObjects().Contains(plugged))
            list->AddObject(plugged);
    }
}

void VornMUIHQ::OnKeyDown(VornWindowKeyEvent& event)
{
    const int code = event.GetKeyCode();
    // These are the letters OnKeyUp acts on, so their key-down must not reach the view as well; a
    // new shortcut has to be added in both places. Keys that came from the view are not sent back
    // to it.
    if (code == ' ' || IsLetter(code, "CGHIJKOPRTU") || event.IsFromView())
        return;
    ForwardKey(event, true);
}

// Rebuilds a plain wxKeyEvent from the panel's event and hands it to the main window. The view
// then takes the focus, so that further keys reach it directly.
void VornMUIHQ::ForwardKey(VornWindowKeyEvent& event, bool down)
{
    MainWindow* main = Main();
    if (main == nullptr)
        return;
    wxKeyEvent key(down ? wxEVT_KEY_DOWN : wxEVT_KEY_UP);
    event.CopyTo(key);
    if (down)
        main->ForwardKeyDown(key);
    else
        main->ForwardKeyUp(key);
    main->SetGLFocus();
}

void VornMUIHQ::OnKeyUp(VornWindowKeyEvent& event)
{
    VornApp* app = GetVornApp();
    const int code = event.GetKeyCode();
    const bool control = event.ControlDown();
    if (code == WXK_BACK || code == WXK_DELETE)
        ConfirmDelete();
    else if (code == ' ')
    {
        if (MainWindow* main = Main())
        {
            // The space bar stops movement as well as the movie, so keys still counted as held are
            // released first.
            main->ResetNavigationKeys();
            if (app->GetShowRecording())
                StopMovie(OpenEditor(MovieEditor, nullptr, -1, -1));
            // Asked anew after the first stop, because a recording and a playback are separate
            // states.
            if (app->IsPathPlaying())
                StopMovie(OpenEditor(MovieEditor, nullptr, -1, -1));
        }
    }
    else if (IsLetter(code, "C"))
    {
        if (!control)
            ResetCameraOrientation();
    }
    else if (IsLetter(code, "G"))
    {
        // The key goes to the selected render object itself, in the case it was typed. With
        // Control held, or with another kind of object selected, it has no effect.
        if (auto* object = dynamic_cast<RenderObject*>(GlobalAppState.currentObject); object != nullptr && !control)
            object->KeyAction(code);
    }
    else if (IsLetter(code, "H"))
    {
        app->SetScaleCursor();
        app->SetTransformTool(3);
        ChooseTool(ScaleTool, 2);
    }
    else if (IsLetter(code, "J"))
    {
        app->SetTranslateCursor();
        app->SetTransformTool(2);
        ChooseTool(TranslateTool, 2);
    }
    else if (IsLetter(code, "K"))
    {
        app->SetRotateCursor();
        app->SetTransformTool(1);
        ChooseTool(RotateTool, 2);
    }
    else if (IsLetter(code, "U"))
    {
        app->SetSelectCursor();
        ChooseTool(SelectTool, 2);
    }
    else if (IsLetter(code, "IOP"))
    {
        app->SetArrowCursor();
        if (IsLetter(code, "I"))
            ChooseTool(WalkTool, 1);
        else if (IsLetter(code, "O"))
            ChooseTool(FlyTool, 3);
        else
            ChooseTool(UFOTool, 7);
    }
    else if (IsLetter(code, "R"))
        ToggleRecording();
    else if (IsLetter(code, "T"))
    {
        // Ends a recording but not a playback, unlike the space bar. A newly made movie editor
        // starts stowed, and StopMovie then brings it back.
        if (app->GetShowRecording() && stowPanel)
            StopMovie(stowPanel->OpenEditorStowed(MovieEditor, nullptr));
    }
    else if (!event.IsFromView())
        ForwardKey(event, false);
}

void VornMUIHQ::ToggleRecording()
{
    // The movie editor is fetched in both cases, since it does the recording and the stopping. A
    // new one starts stowed, while one already open comes forward; StowAllEditors below hides that
    // one too before recording starts.
    VornMUIBaseEditPanel* frame = stowPanel ? stowPanel->OpenEditorStowed(MovieEditor, nullptr) : nullptr;
    if (GetVornApp()->GetShowRecording())
    {
        StopMovie(frame);
        return;
    }
    auto* movie = dynamic_cast<VornMUIMovieEdit*>(frame);
    if (movie == nullptr)
        return;
    // The user records the view unobstructed.
    stowPanel->StowAllEditors();
    movie->Record();
}

// Accepts null or a frame of another kind; the recording or playback is then stopped through the
// application directly.
void VornMUIHQ::StopMovie(VornMUIBaseEditPanel* frame)
{
    auto* movie = dynamic_cast<VornMUIMovieEdit*>(frame);
    if (movie == nullptr)
    {
        // Without the editor the path still stops.
        VornApp* app = GetVornApp();
        if (app->GetShowRecording())
            app->SetPathRecording(false);
        else if (app->IsPathPlaying())
            app->StopPathPlayback();
        return;
    }
    movie->Stop();
    // The frame's window id is its key in the stow panel, so the editor reappears even if it was
    // stowed for the recording.
    if (stowPanel)
        stowPanel->RestoreEditor(movie->GetId());
}

// Selects a tool in the shared group and sets the matching navigation mode. Both are done here so
// that the button shown as on and the behaviour of the view agree.
void VornMUIHQ::ChooseTool(unsigned id, int navMode)
{
    if (movementGroup)
    {
        movementGroup->SetOnAll(ToolButton(id), false, nullptr);
        movementGroup->SetOnControl(id, true, nullptr);
    }
    if (MainWindow* main = Main())
        main->SetNavMode(navMode);
}

// The three transform tools have their buttons in the left column, the others in the top window.
// Null if the panel in question does not exist.
VornControl* VornMUIHQ::ToolButton(unsigned id) const
{
    if (id == ScaleTool || id == TranslateTool || id == RotateTool)
        return transformPanel ? transformPanel->GetToolButton(static_cast<int>(id)) : nullptr;
    return topWindow ? topWindow->GetControl(id) : nullptr;
}

void VornMUIHQ::ConfirmDelete()
{
    Plugged* object = GlobalAppState.selectedObject;
    if (object == nullptr)
        return;
    UIServices* ui = GetGlobalUIServices();
    const std::string question = "About to delete object \"" + object->Name() + "\", are you sure?";
    // The value ShowDialog returns for the No button. Without a dialog service there is no
    // question and the deletion goes ahead.
    const int no = 1;
    if (ui != nullptr && ui->ShowDialog(UIDialogInfo::YesNoDialog(question, "Warning"), false, "") == no)
        return;
    // A refused delete keeps the selection; a done one has cleared it.
    DeleteObjectRecorded(object);
}

void VornMUIHQ::AddLogEntry(int kind)
{
    const wxBusyCursor busyCursor;
    const BusyScope busy;
    auto* editor = dynamic_cast<VornMUILogEdit*>(OpenEditor(LogEditor, nullptr, -1, -1));
    if (editor == nullptr)
        return;
    // The new frame shows before the thumbnail is grabbed from the view.
    const wxWeakRef<VornMUILogEdit> alive(editor);
    wxYieldIfNeeded();
    if (alive)
        alive->AddEntry(kind);
}

// Queues an entry with the given settings, or with those selected in the top window if none are
// given. Without either, no editor is opened.
void VornMUIHQ::AddUplinkEntry(int kind, VornRenderEntry* settings)
{
    const wxBusyCursor busyCursor;
    const BusyScope busy;
    if (settings == nullptr && topWindow)
        settings = GetVornApp()->FindRenderSetting(topWindow->GetSelectedRenderSetting());
    if (settings == nullptr)
        return;
    // The events handled below may change the application's settings.
    const VornRenderEntry chosen(*settings);
    auto* editor = dynamic_cast<VornMUIUplinkEdit*>(OpenEditor(UplinkEditor, nullptr, -1, -1));
    if (editor == nullptr)
        return;
    // The new frame shows before the thumbnail is grabbed from the view.
    const wxWeakRef<VornMUIUplinkEdit> alive(editor);
    wxYieldIfNeeded();
    if (alive)
        alive->AddEntry(kind, chosen);
}

void VornMUIHQ::OnEditorClose(VornBaseEditEvent& event)
{
    if (stowPanel)
        stowPanel->CloseEditor(event.GetId());
    if (MainWindow* main = Main())
        main->SetFocus();
}

void VornMUIHQ::OnEditorStow(VornBaseEditEvent& event)
{
    if (stowPanel)
        stowPanel->StowEditor(event.GetId());
}

void VornMUIHQ::OnEditorStowAll(VornBaseEditEvent&)
{
    if (stowPanel)
        stowPanel->StowAllEditors();
}

void VornMUIHQ::OnEditorCloseAll(VornBaseEditEvent&) { CloseEditorsExcept(nullptr); }

// Finds the frame by its window id among the open ones. A stowed frame goes through RestoreEditor
// so that its button disappears too.
void VornMUIHQ::OnEditorRaise(VornBaseEditEvent& event)
{
    if (!stowPanel)
        return;
    for (VornMUIBaseEditPanel* frame : stowPanel->GetOpenEditors())
    {
        if (frame->GetId() != event.GetId())
            continue;
        if (stowPanel->IsEditorStowed(frame))
            stowPanel->RestoreEditor(event.GetId());
        else
        {
            frame->Show();
            frame->Raise();
        }
        return;
    }
}

void VornMUIHQ::CloseAllEditors() { CloseEditorsExcept(nullptr); }

// The way by which this class closes editors as a group; a null keep closes them all.
void VornMUIHQ::CloseEditorsExcept(VornMUIBaseEditPanel* keep)
{
    if (stowPanel)
        stowPanel->CloseAllEditors(keep);
}

// Editors and name watcher are bound to objects of the world, so both let go of them here.
void VornMUIHQ::ResetForRevert()
{
    CloseEditorsExcept(nullptr);
    if (nameWatcher)
        nameWatcher->SetObject(nullptr);
}

// The return value is true in any case and does not tell whether the listener was already
// registered.
bool VornMUIHQ::AddAnimationCallBack(AnimationCallBack* listener)
{
    animationListeners.Add(listener);
    return true;
}

bool VornMUIHQ::RemoveAnimationCallBack(AnimationCallBack* listener)
{
    animationListeners.Remove(listener);
    return true;
}

void VornMUIHQ::AnimationStopped() { animationListeners.AnimationStopped(); }

void VornMUIHQ::AnimationTimeChanged(double seconds) { animationListeners.SetTime(seconds); }

void VornMUIHQ::AnimationDurationChanged(double seconds) { animationListeners.SetDuration(seconds); }

void VornMUIHQ::AnimationPositionChanged(double fraction) { animationListeners.SetPosition(fraction); }

void VornMUIHQ::RefreshMovieEditor()
{
    // Updates an editor that is open, stowed or not; a closed one is not opened for this.
    if (auto* movie = dynamic_cast<VornMUIMovieEdit*>(FindEditor(MovieEditor)))
        movie->UpdateControls();
}
