/*
 * Builds the main frame, the client window, the 3-D view and the mode managers, then routes events
 * to the manager of the current mode. Create comes first, then CreateWindows, and after these
 * CreateModeUI or SetMode can build a mode's panels; CreateModeUI also makes the view when there
 * is none. currentMode decides who receives sizes, painting, keys, idle hints and camera-path
 * notifications. At shutdown DeleteGL must run while the view still exists, so before
 * DestroyGLWindow or DestroyFrame.
 */
#include "shell/MainWindow.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornOhNo/CheckGL.h"
#include "VornOhNo/ErrorReports.h"
#include "VornUI/VornWindowKeyEvent.h"
#include "VornUtil/Bitmap.h"
#include "shell/ArvelleSplashScreen.h"
#include "shell/MainAppWindow.h"
#include "shell/MainClientWindow.h"
#include "shell/MainWindowViewHost.h"
#include "shell/VornApp.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornMoviePanelWidget.h"
#include "shell/VornInitHQ.h"
#include "edit/panels/VornMUIHQ.h"
#include "wizard/VornPlanetWizardHQ.h"
#include "renderroom/VornRRHQ.h"
#include "shell/ViewFocusKeeper.h"
#include "shell/WindowLayout.h"
#include "view/CameraPathRecorder.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
// Accepts 1 to 6 except 5, so mode - 1 is a valid index into the managers. The initial currentMode
// of 0 is refused, which gives GetManager a null answer before the first SetMode.
bool ManagedMode(int mode) { return mode >= AM_STARTUP && mode <= AM_PLANETWIZARD && mode != AM_NONE; }
} // namespace

MainWindow::MainWindow() : viewHost(std::make_unique<MainWindowViewHost>(*this)) {}

MainWindow::~MainWindow() = default;

bool MainWindow::Create(std::string title, int x, int y, int width, int height)
{
    if (frame != nullptr)
    {
        dprintf("Do not try and create the MainWindow more than once!");
        return false;
    }
    auto* f = new MainAppWindow;
    f->SetOwner(this);
    if (!f->Create(title, x, y, width, height))
    {
        // The member is still null here, so a failed attempt leaves no trace and Create can be
        // called again.
        delete f;
        return false;
    }
    frame = f;
    focusKeeper = std::make_unique<ViewFocusKeeper>(*this);
    return true;
}

bool MainWindow::CreateWindows()
{
    if (frame == nullptr || client != nullptr || view != nullptr || managers[AM_BUI - 1] ||
        managers[AM_MUI - 1] || managers[AM_PLANETWIZARD - 1])
    {
        dprintf("Do not try and create the MainWindow more than once!");
        return false;
    }
    auto* c = new MainClientWindow;
    c->SetOwner(this);
    // The 1 by 1 size is provisional: MainClientWindow::Show and OnFrameSize stretch the window
    // over the frame's client area.
    if (!c->Create(0, 0, 1, 1, frame, -1, 0))
    {
        delete c;
        return false;
    }
    client = c;
    // The managers are only constructed here; their panels come with Create in CreateModeUI or at
    // the first switch to the mode. The type put in each slot is what the static_casts in
    // GetBUIHQ, GetMUIHQ and GetRRHQ rely on.
    managers[AM_STARTUP - 1] = std::make_unique<VornInitHQ>();
    managers[AM_BUI - 1] = std::make_unique<VornBUIHQ>();
    managers[AM_MUI - 1] = std::make_unique<VornMUIHQ>();
    managers[AM_RENDERROOM - 1] = std::make_unique<VornRRHQ>();
    managers[AM_PLANETWIZARD - 1] = std::make_unique<VornPlanetWizardHQ>();
    return true;
}

bool MainWindow::CreateGLWindow(int x, int y, int width, int height)
{
    if (view != nullptr)
        return false;
    if (frame != nullptr && client != nullptr)
    {
        view = new MainGLWindow(client, *viewHost, x, y, width, height);
        view->MakeCurrent();
    }
    return view != nullptr;
}

bool MainWindow::CreateModeUI(int mode)
{
    // Requires all five managers, not just the one asked for, so this answers false until
    // CreateWindows has succeeded.
    for (int m : {AM_STARTUP, AM_BUI, AM_MUI, AM_RENDERROOM, AM_PLANETWIZARD})
        if (!managers[m - 1])
            return false;
    switch (mode)
    {
    case AM_BUI:
    case AM_MUI:
    case AM_RENDERROOM:
    {
        VornHQBase* m = managers[mode - 1].get();
        if (m->IsCreated())
            return false;
        // The first of these modes to be built also brings the view, and the answer is then
        // whether the view was made. Later ones find it present and answer for their panels alone.
        const bool built = m->Create(client);
        if (built && view == nullptr)
            return CreateGLWindow(1, 1, 2, 2);
        return built;
    }
    case AM_PLANETWIZARD:
        return !managers[mode - 1]->IsCreated() && managers[mode - 1]->Create(client);
    default:
        return false;
    }
}

VornHQBase* MainWindow::GetManager(int mode) const
{
    return ManagedMode(mode) ? managers[mode - 1].get() : nullptr;
}

bool MainWindow::HasModeScreen(int mode) const
{
    const VornHQBase* manager = GetManager(mode);
    return manager != nullptr && !manager->IsPlaceholder();
}

VornBUIHQ* MainWindow::GetBUIHQ() const
{
    // The manager outlives its panels, so existence alone is not enough: after CloseModeUI this
    // answers null until the mode is built again.
    const auto& m = managers[AM_BUI - 1];
    return m && m->IsCreated() ? static_cast<VornBUIHQ*>(m.get()) : nullptr;
}

VornMUIHQ* MainWindow::GetMUIHQ() const
{
    const auto& m = managers[AM_MUI - 1];
    return m && m->IsCreated() ? static_cast<VornMUIHQ*>(m.get()) : nullptr;
}

VornRRHQ* MainWindow::GetRRHQ() const
{
    const auto& m = managers[AM_RENDERROOM - 1];
    return m && m->IsCreated() ? static_cast<VornRRHQ*>(m.get()) : nullptr;
}

bool MainWindow::SwitchToViewMode(int mode, bool checkGL, bool renderFrame, bool hideOnlyBuilt)
{
    // Taken now because currentMode is overwritten before the frame is centred.
    const bool wasStartup = currentMode == AM_STARTUP;
    if (checkGL)
        CheckGL();
    VornHQBase* manager = managers[mode - 1].get();
    if (manager == nullptr)
        return false;
    if (!manager->IsCreated())
    {
        if (checkGL)
            CheckGL();
        // A failed build returns before any other mode is hidden or currentMode changes, so the
        // old mode stays on screen.
        if (!manager->Create(client))
            return false;
    }
    // Hidden first: a mode leaving takes its menu bar with it, which the
    // limits below must not count.
    for (int m = AM_STARTUP; m <= AM_PLANETWIZARD; ++m)
    {
        VornHQBase* other = managers[m - 1].get();
        // The null test also skips the slot of mode 5. With hideOnlyBuilt, managers without panels
        // are left alone; browse mode passes false and hides them too.
        if (m == mode || other == nullptr || (hideOnlyBuilt && !other->IsCreated()))
            continue;
        other->Hide();
    }
    // The wizard sets no size limits, so those of the previous mode stay in force.
    if (mode != AM_PLANETWIZARD)
    {
        if (checkGL)
            CheckGL();
        int minW, minH, maxW, maxH;
        manager->GetMinSize(&minW, &minH);
        manager->GetMaxSize(&maxW, &maxH);
        // The limits are of the area the manager lays out. The GUI library
        // still counts the decorations the frame was made with, also once
        // they are gone, so frame-size limits cut into that area.
        frame->SetMinClientSize(wxSize(minW, minH));
        frame->SetMaxClientSize(wxSize(maxW, maxH));
    }
    if (view != nullptr)
    {
        view->ShowRenderFrame(renderFrame);
        if (mode != AM_PLANETWIZARD)
            view->SetNavMode(1);
    }
    if (client != nullptr)
        client->Refresh(false);
    // Set before CentreFrame, Show and wxYield, since size, paint and key events handled during
    // them are routed by currentMode and must reach the new manager.
    currentMode = mode;
    if (wasStartup)
        CentreFrame();
    VornApp* app = GetVornApp();
    // The wizard's Show is not called here and no events are yielded; the switch ends with a busy
    // spell begun.
    if (mode == AM_PLANETWIZARD)
    {
        app->ResetBusy();
        app->BeginBusy();
        return true;
    }
    manager->Show(true);
    // Lets pending events, such as the new panels' painting, run before the busy state is reset.
    wxYield();
    app->ResetBusy();
    if (mode == AM_RENDERROOM)
        app->BeginBusy();
    return true;
}

bool MainWindow::SetMode(int mode)
{
    if (frame == nullptr || mode < AM_STARTUP || mode > AM_PLANETWIZARD)
        return false;
    switch (mode)
    {
    case AM_STARTUP:
        // Start-up only records the number: no manager is built, shown or hidden. The next
        // successful switch sees it and centres the frame.
        currentMode = AM_STARTUP;
        return true;
    case AM_BUI:
        dprintf("*** SetMode() AM_BUI");
        return SwitchToViewMode(mode, false, false, false);
    case AM_MUI:
        dprintf("*** SetMode() AM_MUI");
        return SwitchToViewMode(mode, true, true, true);
    case AM_RENDERROOM:
        dprintf("*** SetMode() AM_RENDERROOM");
        return SwitchToViewMode(mode, false, false, true);
    case AM_PLANETWIZARD:
        return SwitchToViewMode(mode, false, false, true);
    default:
        return false;
    }
}

void MainWindow::CloseModeUI(int mode)
{
    switch (mode)
    {
    case AM_STARTUP:
        CloseSplash();
        break;
    case AM_BUI:
    case AM_MUI:
    case AM_RENDERROOM:
        // Only the created mark is cleared and the manager object stays, so a later
        // SwitchToViewMode calls Create on it again.
        if (managers[mode - 1] && managers[mode - 1]->IsCreated())
            managers[mode - 1]->ClearCreated();
        break;
    default:
        break;
    }
}

ArvelleSplashScreen* MainWindow::GetSplashScreen()
{
    if (frame == nullptr || splash != nullptr)
        return splash;
    // Above every other window: a window manager that takes on the main
    // frame after the splash puts it on top of its transient splash.
    splashFrame = new wxFrame(frame, 1001, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxNO_BORDER | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW | wxSTAY_ON_TOP);
    splash = new ArvelleSplashScreen(splashFrame);
    return splash;
}

void MainWindow::CloseSplash()
{
    // The splash is a child of splashFrame, so it goes first; destroying the frame first would
    // take the splash with it and leave this pointer dangling.
    if (splash != nullptr)
        splash->Destroy();
    if (splashFrame != nullptr)
        splashFrame->Destroy();
    splash = nullptr;
    splashFrame = nullptr;
}

void MainWindow::ReleaseModeUI(int mode)
{
    if (mode != AM_STARTUP)
        CloseModeUI(mode);
}

void MainWindow::DeleteModeManagers()
{
    // Must precede the resets below, after which GetRRHQ has no manager to answer with.
    if (VornRRHQ* room = GetRRHQ())
        room->DestroyPanels();
    for (int m : {AM_STARTUP, AM_BUI, AM_MUI, AM_RENDERROOM})
        managers[m - 1].reset();
    focusKeeper.reset();
    if (frame != nullptr)
    {
        frame->SetMenuBar(nullptr);
        frame->Destroy();
        frame = nullptr;
        // The client window and splash frame are children of the main frame and go with it, so
        // their pointers are only cleared.
        client = nullptr;
        splashFrame = nullptr;
        splash = nullptr;
    }
}

void MainWindow::DeleteGL()
{
    if (view == nullptr)
        return;
    // OpenGL objects are released in the current context, so the view's context has to be current
    // before the calls below.
    view->MakeCurrent();
    CheckGL("MainWindow::DeleteGL", __FILE__, __LINE__);
    if (VornApp* app = GetVornApp())
        app->ReleasePreviewObjects(globalCore);
    for (auto& m : managers)
        if (m)
            m->ReleaseGL();
    // The view is hidden but kept; DestroyGLWindow removes it.
    view->Hide();
}

void MainWindow::DestroyGLWindow()
{
    if (view == nullptr)
        return;
    view->MakeCurrent();
    CheckGL("MainWindow::DeleteGL", __FILE__, __LINE__);
    view->Hide();
    view->Destroy();
    view = nullptr;
}

void MainWindow::DestroyFrame()
{
    focusKeeper.reset();
    if (frame == nullptr)
        return;
    frame->Destroy();
    frame = nullptr;
    client = nullptr;
    // The view sits in the client window and goes with the frame too, so no separate Destroy is
    // needed.
    view = nullptr;
    splashFrame = nullptr;
    splash = nullptr;
}

void MainWindow::IdleStep(wxIdleEvent& event)
{
    const wxPoint mouse = wxGetMousePosition();
    // The pointer is polled and a motion event made from it, so the view follows the mouse even
    // over other windows. With the view's origin at screen (200, 100), a mouse at (500, 400)
    // arrives as (300, 300).
    if ((mouse.x != lastMouseX || mouse.y != lastMouseY) && view != nullptr)
    {
        wxMouseEvent motion(wxEVT_MOTION);
        const wxPoint local = view->ScreenToClient(mouse);
        motion.m_x = local.x;
        motion.m_y = local.y;
        view->OnMouseEvent(motion);
    }
    lastMouseX = mouse.x;
    lastMouseY = mouse.y;
    // The ground clamp is skipped only while a path plays; during recording StepCameraPath answers
    // false and the clamp still applies.
    if (!StepCameraPath())
        KeepCameraAboveGround();
    if (currentMode == AM_BUI)
        if (VornBUIHQ* browse = GetBUIHQ())
            browse->SendIdleHint();
    if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->SendIdleHint();
    if (currentMode == AM_RENDERROOM)
        if (VornRRHQ* room = GetRRHQ())
            room->OnIdle();
    // Idle steps also run inside the yields that disable every window.
    if (viewFocusWanted && view != nullptr && view->IsEnabled())
    {
        viewFocusWanted = false;
        RestoreViewFocus();
    }
    if (view != nullptr)
    {
        view->Paint();
        // Asking for more idle events keeps the view repainting without user input. Without a view
        // the loop waits for the next event.
        event.RequestMore();
    }
}

bool MainWindow::StepCameraPath()
{
    VornApp* app = GetVornApp();
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (app == nullptr || camera == nullptr)
        return false;
    // Recording is tested first, so nothing is played while it is on.
    if (app->GetShowRecording())
    {
        app->RecordPathSample(camera);
        return false;
    }
    if (!app->IsPathPlaying())
        return false;
    app->PlayPathStep(camera);
    camera->Invalidate();
    // While a path plays, the step and clip planes follow the altitude here.
    camera->GetPosition(globalCore->BaseFunContext()->position, globalCore->BaseFunContext());
    globalCore->UpdateClipPlanes();
    return true;
}

AnimationCallBack* MainWindow::ModeAnimationListener() const
{
    // Null in other modes or before the mode's panels exist; the four notifications below are then
    // dropped.
    if (currentMode == AM_BUI)
        if (VornBUIHQ* browse = GetBUIHQ())
            return &browse->GetAnimationListeners();
    if (VornMUIHQ* edit = CurrentMUIHQ())
        return &edit->GetAnimationListeners();
    return nullptr;
}

void MainWindow::AnimationStopped()
{
    if (AnimationCallBack* l = ModeAnimationListener())
        l->AnimationStopped();
}

void MainWindow::SetTime(double seconds)
{
    if (AnimationCallBack* l = ModeAnimationListener())
        l->SetTime(seconds);
}

void MainWindow::SetDuration(double seconds)
{
    if (AnimationCallBack* l = ModeAnimationListener())
        l->SetDuration(seconds);
}

void MainWindow::SetPosition(double fraction)
{
    if (AnimationCallBack* l = ModeAnimationListener())
        l->SetPosition(fraction);
}

void MainWindow::UpdateMovieDisplay()
{
    if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->RefreshMovieEditor();
    if (currentMode != AM_BUI)
        return;
    if (VornBUIHQ* browse = GetBUIHQ())
        if (VornMoviePanelWidget* movie = browse->GetMoviePanel())
            movie->UpdateControls();
}

void MainWindow::OnKeyDown(VornWindowKeyEvent& event)
{
    // The mode is tested as well because the browse panels stay built after a switch to another
    // mode. Outside browse and edit mode the key is ignored.
    if (VornBUIHQ* browse = GetBUIHQ(); browse != nullptr && currentMode == AM_BUI)
        browse->OnKeyDown(event);
    else if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->OnKeyDown(event);
}

void MainWindow::OnKeyUp(VornWindowKeyEvent& event)
{
    if (VornBUIHQ* browse = GetBUIHQ(); browse != nullptr && currentMode == AM_BUI)
        browse->OnKeyUp(event);
    else if (VornMUIHQ* edit = CurrentMUIHQ())
        edit->OnKeyUp(event);
}

bool MainWindow::OnFrameSize(int width, int height)
{
    if (frame == nullptr || client == nullptr)
        return false;
    // The client window takes the frame's measured client area, while the manager is given the
    // width and height passed in.
    const wxSize size = frame->GetClientSize();
    client->SetSize(0, 0, size.x, size.y);
    VornHQBase* m = GetManager(currentMode);
    if (m != nullptr && m->IsCreated())
        m->OnSize(width, height);
    return true;
}

bool MainWindow::OnClientDraw(int width, int height, wxDC& dc)
{
    VornHQBase* m = GetManager(currentMode);
    // False means nothing was drawn, as before the first mode is set or while the current mode has
    // no panels.
    if (m == nullptr || !m->IsCreated())
        return false;
    m->OnDraw(width, height, dc);
    return true;
}
