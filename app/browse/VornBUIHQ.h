#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/weakref.h>

#include "VornUI/VornControlGroup.h"
#include "shell/VornHQBase.h"
#include "view/AnimationListeners.h"

class Bitmap;
class BUIFileMenuControlGroup;
class BUIInterfaceFrame;
class BUIMenuControlGroup;
class BUIRadioStatusControlGroup;
class BUIBatchRendControlGroup;
class BlendOMatic;
class BUIRenderingControlGroup;
class BUIRenderMenuRadioCG;
class BUIStatusControlGroup;
class ButtonFrame;
class MUIRadioJumpButton;
class MUIRadioPauseButton;
class MenuPanel;
class RenderImageWindow;
class VornButtonToggle;
class VornListBox;
class VornLogPanelWidget;
class VornMoviePanelWidget;
class VornNavModeButton;
class VornPopUpButton;
class VornProcessPanelWidget;
class VornSettingsPanelWidget;
class VornPushButton;
class VornRadioButton;
class VornRenderEntry;
class VornStatusWidget;
class VornTimePanelWidget;
class VornTitleWidget;
class VornWindowKeyEvent;
struct WindowLayout;

// The manager of browse mode, where the user flies over the planet: it
// builds the fixed 1024 x 768 browse screen around the 3-D view (title strip
// on top, status and tool strip and the panel tabs under the view, the panel
// strip at the bottom), owns the control groups its controls report to and
// relays idle hints to the browse panels.
class VornBUIHQ : public VornHQBase
{
public:
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;
    static constexpr int TitleHeight = 16;
    static constexpr int ViewHeight = 465;
    static constexpr int StripHeight = 42;
    static constexpr int StatusWidth = 479;
    static constexpr int ButtonFrameWidth = 545;
    static constexpr int PanelFrameHeight = 244;
    // 0x2000000: a thin border and no caption or menu bar.
    static constexpr int FrameStyle = 0x2000000;

    VornBUIHQ();
    ~VornBUIHQ() override;

    void SetStatusText(std::string text, bool yield) override;
    void SetProgress(float percent, bool yield) override;
    void OnDraw(int width, int height, wxDC& dc) override;
    int GetFrameStyle() override { return FrameStyle; }
    bool Show(bool show) override;
    bool Create(wxWindow* parent) override;
    void GetMinSize(int* width, int* height) override;
    void GetMaxSize(int* width, int* height) override;

    // Sizes the frame's client area to the browse screen and places the
    // strips around the 3-D view; the view's rectangle goes into layout.
    void LayoutPanels(WindowLayout& layout);
    void RefreshPanels();
    void SendIdleHint();

    VornTitleWidget* GetTitleWidget() const { return titleBar.get(); }
    VornStatusWidget* GetStatusWidget() const { return statusBar.get(); }
    BUIInterfaceFrame* GetInterfaceFrame() const { return panelFrame.get(); }
    ButtonFrame* GetButtonFrame() const { return buttonFrame.get(); }
    MenuPanel* GetMenuPanel() const;
    // Null while the panel frame does not exist.
    VornLogPanelWidget* GetLogPanel() const;
    // Null while the panel frame does not exist.
    VornMoviePanelWidget* GetMoviePanel() const;
    // The time panel; null while the panel frame does not exist.
    VornTimePanelWidget* GetTimePanel() const;
    // Null while the panel frame does not exist.
    VornProcessPanelWidget* GetQueuePanel() const;
    // Null while the panel frame does not exist.
    VornSettingsPanelWidget* GetSettingsPanel() const;
    // Null while the panel frame does not exist.
    BlendOMatic* GetBlendOMatic() const;
    // A log entry of the current view (kind 100 a place, 101 with the camera
    // path); false when none was added or there is no panel frame.
    bool LogCurrentView(int kind);
    // A render job of the current view (kind 0 still, 1 movie) added to the
    // uplink queue; false when none was added or there is no panel frame.
    bool QueueCurrentView(int kind);
    VornControlGroup& GetControlGroup() { return hintGroup; }
    BUIRadioStatusControlGroup* GetRadioStatusGroup() const { return radioStatusGroup.get(); }
    BUIRenderMenuRadioCG* GetRenderMenuGroup() const { return renderMenuGroup.get(); }
    // The render setting chosen in the render menu; -1 without the menu.
    int GetRenderMenuSelection() const;

    // The tool strip's controls.
    VornPopUpButton* GetFileMenuButton() const { return fileMenuButton; }
    VornPopUpButton* GetHelpMenuButton() const { return helpMenuButton; }
    VornPopUpButton* GetRenderMenuButton() const { return renderMenuButton; }
    VornRadioButton* GetWalkButton() const { return walkButton; }
    VornNavModeButton* GetFlyButton() const { return flyButton; }
    VornNavModeButton* GetUFOButton() const { return ufoButton; }
    VornButtonToggle* GetCropToggle() const { return cropToggle; }
    VornPushButton* GetRenderButton() const { return renderButton; }
    VornListBox* GetViewModeList() const { return viewModeList; }
    VornPushButton* GetMinimiseButton() const { return minimiseButton; }
    VornPushButton* GetCloseButton() const { return closeButton; }
    MUIRadioPauseButton* GetPauseButton() const { return pauseButton; }
    MUIRadioJumpButton* GetJumpButton() const { return jumpButton; }

    bool PostCommand(int id);
    void CloseFileMenu();
    void CloseHelpMenu();
    void CloseRenderMenu();
    void ShowLogPanel();
    void ShowProcessPanel();

    // Keys that reach the main frame while browse mode is current: the
    // browse letters act on release; other keys go on to the 3-D view's
    // navigation unless the view passed them on itself.
    void OnKeyDown(VornWindowKeyEvent& event);
    void OnKeyUp(VornWindowKeyEvent& event);

    // The browse panels that follow the camera path; the main window tells
    // them while browse mode is current.
    AnimationListeners& GetAnimationListeners() { return animationListeners; }
    // A listener is added once, however often it asks.
    bool AddAnimationListener(AnimationCallBack* listener)
    {
        animationListeners.Add(listener);
        return true;
    }
    bool RemoveAnimationListener(AnimationCallBack* listener)
    {
        animationListeners.Remove(listener);
        return true;
    }

    // What the tool strip asks of the 3-D view.
    void SetNavMode(int mode);
    void ShowCropWindow(bool show);

    // Rendering the current view into a window over the 3-D view: a still
    // or the six faces of a cubic panorama with the render menu's setting.
    // The controls stay in the rendering state (one busy level) until
    // CloseRender; a setting that cannot be found returns them at once.
    void StartRender() override;
    void StartPanoramaRender();
    void RenderScene(VornRenderEntry* setting);
    void RenderPanorama(VornRenderEntry* setting);
    void SaveRender();
    // Controls back to the normal state and the rendering busy level left.
    void EndRenderMode();
    // Stops a running render; otherwise closes the window, asking first
    // when its image is unsaved.
    void CloseRender();
    void SetRenderPaused(bool paused);
    // The batch buttons in place of the tools while the uplink queue runs.
    void BeginQueueProcessing();
    void EndQueueProcessing();
    void SetRenderFrame(int frame, int count);
    void SetRenderTime(int milliseconds);

    enum RenderKind : int
    {
        StillRender = 0,
        PanoramaRender = 2
    };
    RenderImageWindow* GetRenderWindow() const;
    int GetRenderKind() const { return renderKind; }
    bool IsRenderUnsaved() const { return renderUnsaved; }
    const std::vector<std::unique_ptr<Bitmap>>& GetFaceImages() const { return faceImages; }
    const std::string& GetLastSavePath() const { return lastSavePath; }
    VornPushButton* GetSaveRenderButton() const { return saveRenderButton; }
    VornPushButton* GetCloseRenderButton() const { return closeRenderButton; }
    VornButtonToggle* GetPauseRenderToggle() const { return pauseRenderToggle; }
    VornPushButton* GetCancelImageButton() const { return cancelImageButton; }
    VornPushButton* GetCancelBatchButton() const { return cancelBatchButton; }
    VornButtonToggle* GetPauseBatchToggle() const { return pauseBatchToggle; }

private:
    void CreateMenus(wxWindow* parent);
    void CreateToolStrip();
    void CreateRenderButtons();
    void CreateNavigationButtons();
    void SelectNavButton(unsigned id, VornControl* button);
    // The render menu's entry of the current render setting on, and that
    // setting current; the medium preset when none is.
    void SelectRenderMenuEntry();
    // A navigation model chosen by key: the view's model and its button.
    void SelectNavModel(int mode, unsigned id, VornControl* button);
    // I, O and P.
    void SelectWalkMode();
    void SelectFlyMode();
    void SelectUFOMode();
    // T: the held keys let go and a recording of the camera path ends.
    void StopPathRecording();
    // Space: as T, and a playback ends too.
    void StopMovie();
    // R: starts recording the camera path, or ends the recording.
    void ToggleRecording();
    // Controls as they are while no render runs.
    void ShowNormalState();
    // Controls as they are while a render is on screen.
    void ShowRenderingState();
    // Rendering state entered for a kind of render, with the setting the
    // render menu has chosen; without one, the normal state again and null.
    VornRenderEntry* EnterRenderMode(int kind);
    // A render window at that rectangle of the view with a buffer of its
    // size, shown on top; null without a view.
    RenderImageWindow* OpenRenderWindow(int x, int y, int width, int height);
    // The image kept after a render: ends the rendering flag and offers Save.
    void FinishRender(bool unsaved);
    void SetPopUpsEnabled(bool on);
    void Cleanup();
    // The button frame, status strip, title strip and panel frame; null for
    // those that are gone.
    std::array<wxWindow*, 4> Strips() const;

    AnimationListeners animationListeners;
    std::unique_ptr<BUIStatusControlGroup> statusGroup;
    std::unique_ptr<BUIRadioStatusControlGroup> radioStatusGroup;
    std::unique_ptr<BUIFileMenuControlGroup> fileMenuGroup;
    std::unique_ptr<BUIMenuControlGroup> menuGroup;
    std::unique_ptr<BUIRenderingControlGroup> renderingGroup;
    std::unique_ptr<BUIBatchRendControlGroup> batchGroup;
    std::unique_ptr<BUIRenderMenuRadioCG> renderMenuGroup;

    // The four strips are children of the client window, which Cleanup
    // destroys unless the client went first; the controls are children of
    // the strips and go with them.
    wxWeakRef<VornTitleWidget> titleBar;
    wxWeakRef<VornStatusWidget> statusBar;
    wxWeakRef<BUIInterfaceFrame> panelFrame;
    wxWeakRef<ButtonFrame> buttonFrame;
    VornPopUpButton* renderMenuButton = nullptr;
    VornPopUpButton* fileMenuButton = nullptr;
    VornPopUpButton* helpMenuButton = nullptr;
    VornPushButton* renderButton = nullptr;
    VornPushButton* minimiseButton = nullptr;
    VornPushButton* closeButton = nullptr;
    VornPushButton* saveRenderButton = nullptr;
    VornPushButton* closeRenderButton = nullptr;
    VornPushButton* cancelImageButton = nullptr;
    VornPushButton* cancelBatchButton = nullptr;
    VornButtonToggle* cropToggle = nullptr;
    VornButtonToggle* pauseRenderToggle = nullptr;
    VornButtonToggle* pauseBatchToggle = nullptr;
    VornListBox* viewModeList = nullptr;
    VornRadioButton* walkButton = nullptr;
    VornNavModeButton* flyButton = nullptr;
    VornNavModeButton* ufoButton = nullptr;
    MUIRadioPauseButton* pauseButton = nullptr;
    MUIRadioJumpButton* jumpButton = nullptr;

    // The render on screen: its window (a child of the 3-D view), the faces
    // of a panorama, whether the image is unsaved and where it went last.
    int renderKind = StillRender;
    wxWeakRef<wxWindow> renderWindow;
    std::vector<std::unique_ptr<Bitmap>> faceImages;
    bool renderUnsaved = false;
    std::string lastSavePath;

    wxColour background;
    VornControlGroup hintGroup;
};
