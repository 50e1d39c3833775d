#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include <wx/gdicmn.h>

#include "view/AnimationCallBack.h"

class ArvelleSplashScreen;
class BaseRenderImageWindow;
class Bitmap;
class Camera;
class Core;
class ImageFileHandler;
class MainAppWindow;
class MainClientWindow;
class MainWindowViewHost;
class MainGLWindow;
class NodeJanitorDialog;
class RenderImageWindow;
struct RenderGeometry;
class VornBUIHQ;
class VornInfomationDialog;
class VornMessageDialog;
class VornMUIColourPicker;
class VornMUIGradientEditor;
class VornMUICurveEditor;
class CurveHolder;
class VornBaseEditEvent;
class VornPlanetInfoDialog;
class VornProgressBarDialog;
class VornHQBase;
class VornLibraryImport;
class VornMUIHQ;
class VornMUIPlanetExport;
class VornMUIRenderDialog;
class VornMUIUplinkSettingsEdit;
class VornRenderEntry;
class VornRRHQ;
class VornUplinkEntry;
class VornStartUpScreenDialog;
class VornWindowKeyEvent;
class ViewFocusKeeper;
class ZoomRenderImageWindow;
class wxCursor;
class wxDirDialog;
class wxFileDialog;
class wxDC;
class wxFrame;
class wxIdleEvent;
class wxKeyEvent;
class wxMenuBar;
struct WindowLayout;

// Mode numbers.
enum AppMode
{
    AM_STARTUP = 1,
    AM_BUI = 2,
    AM_MUI = 3,
    AM_RENDERROOM = 4,
    AM_NONE = 5,
    AM_PLANETWIZARD = 6
};

// The application's main window object. Not itself a window: it owns the
// main frame, the client window filling it, the 3-D view and one manager per
// mode; it switches modes, runs one idle step of the program per idle event
// of the frame and offers small services on its windows. Every service does
// nothing, or answers a neutral value, when the window it needs is missing.
// It listens to the application's camera path and tells the current mode.
class MainWindow : public AnimationCallBack
{
public:
    MainWindow();
    virtual ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creation and ownership.
    bool Create(std::string title, int x, int y, int width, int height);
    bool CreateWindows();
    bool CreateGLWindow(int x, int y, int width, int height);
    bool CreateModeUI(int mode);
    bool SetMode(int mode);
    int GetMode() const { return currentMode; }
    void CloseModeUI(int mode);
    void ReleaseModeUI(int mode);
    void DeleteModeManagers();
    void DeleteGL();
    void DestroyGLWindow();
    void DestroyFrame();
    VornBUIHQ* GetBUIHQ() const;
    VornMUIHQ* GetMUIHQ() const;
    VornRRHQ* GetRRHQ() const;
    // The manager of a mode whether or not its interface exists; null for
    // mode 5 and numbers outside 1 to 6.
    VornHQBase* GetManager(int mode) const;
    // Whether the user may be taken to a mode: its manager exists and its
    // screen is more than a placeholder.
    bool HasModeScreen(int mode) const;
    // Makes the start-up splash in a frame of its own on first use; null
    // without a main frame. CloseModeUI (AM_STARTUP) destroys both.
    ArvelleSplashScreen* GetSplashScreen();
    // Closes the splash early: it stays on top of every window, so a message
    // shown under it could not be seen or answered.
    void CloseSplash();

    // Called by the main frame.
    void IdleStep(wxIdleEvent& event);

    // Camera-path notifications, passed on to the listeners of browse or
    // edit mode while that mode is current.
    void AnimationStopped() override;
    void SetTime(double seconds) override;
    void SetDuration(double seconds) override;
    void SetPosition(double fraction) override;
    // The browse movie panel shows the camera path anew (after it was
    // replaced or cleared).
    void UpdateMovieDisplay();
    void OnKeyDown(VornWindowKeyEvent& event);
    void OnKeyUp(VornWindowKeyEvent& event);
    bool OnFrameSize(int width, int height);
    bool OnClientDraw(int width, int height, wxDC& dc);

    // Services on the windows.
    bool Show(bool show);
    void RefreshFrame(bool erase);
    void CentreFrame();
    void MoveFrame(int x, int y);
    void SetFrameRect(int x, int y, int width, int height);
    wxPoint GetFramePosition() const;
    wxSize GetFrameClientSize() const;
    void MaximizeFrame();
    void MinimizeFrame();
    void EnableFrame(bool enable);
    void DisableFrame(bool disable);
    void SetFrameStyle(int style);
    bool SetMenuBar(wxMenuBar* bar);
    void EnableMenuBar(bool enable);
    void ShowMenuBar(bool show);
    void SetTitle(const std::string& text);
    void SetFocus();
    void SetTopWindow();
    void SetCursor(wxCursor* cursor);
    bool PostCommand(int id);
    bool GetLayout(WindowLayout& layout) const;
    void SetStatusText(const std::string& text, bool yield);
    // Why a command was refused: it stays on the mode's status line for a
    // few seconds, over the texts a running render keeps writing there.
    void ShowNotice(const std::string& text);
    void SetProgress(float percent, bool yield);
    void SetInfoText(const std::string& text);
    void RefreshModeUI();
    // The browse settings panel lets go of its selection (the blender's
    // sliders no longer show it).
    void RefreshSceneStatePanel();
    void MakeGLCurrent();
    void SetViewPaused(bool paused);
    void ShowPausedState(bool paused);
    void SetGLWindowRect(int x, int y, int width, int height);
    wxSize GetGLWindowSize() const;
    void HideGLWindow();
    void ShowGLWindow(bool show);
    void SetGLFocus();
    // The view takes the keyboard unless another window of the program has
    // it: after a modal dialog or a busy spell the focus is often nowhere.
    // While the view is hidden or disabled the frame takes it.
    void RestoreViewFocus();
    // The same at the next idle step, once the yields that follow a dialog
    // (each disables every window for a moment) are over.
    void RestoreViewFocusWhenIdle() { viewFocusWanted = true; }
    void GLClientToScreen(int* x, int* y) const;
    bool GetCropRect(int* x, int* y, int* width, int* height) const;
    bool IsCropWindowShown() const;
    void ShowCropWindow(bool show);
    int SetNavMode(int mode);
    int GetNavMode() const;
    void ResetNavMode();
    // The navigation's speed; 0 without a view.
    double GetNavSpeed() const;
    void ResetNavigationKeys();
    // Moves the current camera to that altitude above the ground.
    void SetAltitude(Core* core, double altitude, bool level);
    // Keys the mode managers do not use go to the view's navigation.
    void ForwardKeyDown(wxKeyEvent& event);
    void ForwardKeyUp(wxKeyEvent& event);
    // The view's recording picture; answers the previous state.
    bool SetShowRecording(bool show);
    bool GetShowRecording() const;
    void SetRenderFrameSize(int width, int height);
    bool GrabView(Bitmap* out);
    void ClearGLToBlack();
    void InitGLDisplay();

    // Rendering, on the interface thread; the event loop runs inside through
    // the render callback. RenderStill renders one image into the window,
    // whose buffer already has the region's size, and writes it when a
    // handler is given (frame -1: a still); true when it was rendered, also
    // when writing failed. The cube and movie renders are loops of stills
    // that RequestStopRender ends between images, as does an image that
    // cannot be written; a sequence ended early answers false and its writer
    // is told it was aborted. Without a writer the images are rendered and
    // not written.
    bool RenderStill(VornRenderEntry* settings, BaseRenderImageWindow* window, ImageFileHandler* handler, int frame,
                     bool fixedCamera, bool noCrop);
    bool ComputeRenderGeometry(int width, int height, bool fixedCamera, RenderGeometry& out, bool noCrop) const;
    bool RenderCubeFaces(VornRenderEntry* settings, BaseRenderImageWindow* window, ImageFileHandler* handler);
    bool RenderMovie(VornUplinkEntry* job, BaseRenderImageWindow* window, ImageFileHandler* handler);
    void RequestStopRender() { stopRender = true; }
    // Whether a render or a render queue is under way.
    bool IsRenderUnderWay() const;
    // The first write failure of the renders since the last call, naming the
    // file and the reason; empty when every image was written.
    std::string TakeWriteFailure();
    void SetRenderCamera(Camera* camera);
    void UpdateClipPlanes();
    // Frame number and count, and the last render's time, shown by the
    // current mode when its panels exist.
    void SetRenderFrame(int frame, int count);
    void SetRenderTime(int milliseconds);
    // A render window over the 3-D view at that rectangle; null without a view.
    RenderImageWindow* CreateRenderImageWindow(int x, int y, int width, int height) const;
    // A zooming render window at (x, y) in the client window for an image of
    // that full size; null without a client window.
    ZoomRenderImageWindow* CreateZoomRenderImageWindow(int fullWidth, int fullHeight, float zoom, int x, int y) const;

    // Dialogs on the frame, for the caller to show and Destroy. A message
    // style of 0 is the default style.
    wxFileDialog* CreateFileDialog(const std::string& message, const std::string& folder, const std::string& file,
                                   const std::string& wildcard, long style, const wxPoint& position) const;
    wxDirDialog* CreateDirDialog(const std::string& message, const std::string& folder) const;
    VornMessageDialog* CreateMessageDialog(const std::string& title, const std::string& message, long style) const;
    VornInfomationDialog* CreateInformationDialog(const std::string& message, const std::string& caption,
                                                  const wxPoint& position) const;
    VornPlanetInfoDialog* CreatePlanetInfoDialog(const std::string& authorText, const std::string& caption,
                                                 const wxPoint& position) const;
    // Already built at the default position; null without a frame.
    VornProgressBarDialog* CreateProgressDialog() const;
    // The library importer for a library type code; null without a frame.
    VornLibraryImport* CreateLibraryImport(int kind) const;
    // Null without a frame.
    VornStartUpScreenDialog* CreateStartUpScreen() const;
    // Built on the frame; null without one or when it cannot be built.
    VornMUIColourPicker* CreateColourPicker(int id, const wxPoint& position) const;
    // The gradient editor dialog on the frame, at the position when one is
    // given; null without a frame.
    VornMUIGradientEditor* CreateGradientEditor(int id, std::string title, const wxPoint* position) const;
    // The curve editor dialog on the frame, editing a copy of the holder's
    // curves; null for a null holder, without a frame or when it cannot be built.
    VornMUICurveEditor* CreateCurveEditor(CurveHolder* holder, int id, std::string title, std::string iconName,
                                          const wxPoint* position) const;
    // The planet export dialog on the frame at (100, 100), built; null
    // without a frame or when it cannot be built.
    VornMUIPlanetExport* CreatePlanetExport() const;
    // The node janitor dialog on the frame at the default position, built;
    // null without a frame or when it cannot be built.
    NodeJanitorDialog* CreateNodeJanitorDialog() const;
    // The render settings dialog on the frame; null without one.
    VornMUIRenderDialog* CreateRenderDialog(int id, const std::string& title, const std::string& icon) const;
    // The render room's job settings editor on the frame, built; null without
    // a frame. The room shows the job (and its handler) through SetJob; the
    // size is not used.
    VornMUIUplinkSettingsEdit* CreateUplinkSettingsEdit(int id, ImageFileHandler* initial, std::string title,
                                                        bool toolBar, wxPoint position, wxSize size) const;
    // The preferences dialog, built anew, shown at the mouse and destroyed;
    // in any mode.
    void OpenPreferences();

    // Edit-mode commands; each does nothing unless edit mode is current and
    // its interface exists.
    void Undo();
    void Redo();
    void CloseActiveEditor();
    // The Editors menu's entries: each opens its editor, or brings it forward.
    void OpenLogEditor();
    void OpenMovieEditor();
    void OpenStateEditor();
    void OpenNavigationEditor();
    void OpenRenderQueueEditor();
    // Editor frame requests that reach the main frame.
    void OnEditPanelClose(VornBaseEditEvent& event);
    void OnEditPanelStow(VornBaseEditEvent& event);
    void OnEditPanelStowAll(VornBaseEditEvent& event);
    void OnEditPanelCloseAll(VornBaseEditEvent& event);
    void OnEditPanelRestore(VornBaseEditEvent& event);

    MainAppWindow* GetFrame() const { return frame; }
    MainClientWindow* GetClientWindow() const { return client; }
    MainGLWindow* GetGLWindow() const { return view; }

private:
    // Records or plays the application's camera path; true while a path plays
    // (the ground clamp then leaves the camera alone).
    bool StepCameraPath();
    AnimationCallBack* ModeAnimationListener() const;
    // The edit-mode manager while edit mode is current, else null.
    VornMUIHQ* CurrentMUIHQ() const;
    bool SwitchToViewMode(int mode, bool checkGL, bool renderFrame, bool hideOnlyBuilt);
    // Keeps the reason of an image the writer refused; tells the user at
    // once unless the render room's queue runs unattended.
    void NoteWriteFailure(const ImageFileHandler& handler);
    // A queue of the render room or of browse mode runs: during its renders
    // and between them, while the next job's planet loads.
    bool IsQueueRunning() const;

    MainAppWindow* frame = nullptr;
    MainClientWindow* client = nullptr;
    // What the view asks of this window; the view is destroyed first.
    const std::unique_ptr<MainWindowViewHost> viewHost;
    MainGLWindow* view = nullptr;
    wxFrame* splashFrame = nullptr;
    ArvelleSplashScreen* splash = nullptr;
    int currentMode = 0;
    bool shown = false;
    // Indexed by mode - 1; mode 5 never has a manager.
    std::array<std::unique_ptr<VornHQBase>, 6> managers;
    int lastMouseX = -1;
    int lastMouseY = -1;
    bool stopRender = false;
    int rendersUnderWay = 0;
    std::string writeFailure;
    std::chrono::steady_clock::time_point noticeUntil{};
    std::unique_ptr<ViewFocusKeeper> focusKeeper;
    bool viewFocusWanted = false;
};
