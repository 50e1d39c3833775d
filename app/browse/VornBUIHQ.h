#pragma once

#include <array>
#include <memory>
#include <string>

#include <wx/colour.h>
#include <wx/weakref.h>

#include "VornUI/VornControlGroup.h"
#include "shell/VornHQBase.h"
#include "view/AnimationListeners.h"

class BUIFileMenuControlGroup;
class BUIInterfaceFrame;
class BUIMenuControlGroup;
class BUIRadioStatusControlGroup;
class BUIBatchRendControlGroup;
class BUIRenderingControlGroup;
class BUIRenderMenuRadioCG;
class BUIStatusControlGroup;
class ButtonFrame;
class MUIRadioJumpButton;
class MUIRadioPauseButton;
class MenuPanel;
class VornButtonToggle;
class VornListBox;
class VornLogPanelWidget;
class VornMoviePanelWidget;
class VornNavModeButton;
class VornPopUpButton;
class VornProcessPanelWidget;
class VornPushButton;
class VornRadioButton;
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

    bool PostCommand(int id);
    void CloseFileMenu();
    void CloseHelpMenu();
    void CloseRenderMenu();
    void ShowLogPanel();
    // ShowProcessPanel elsewhere.
    void ShowQueuePanel();

    // Keys that reach the main frame while browse mode is current: the
    // browse letters act on release; other keys go on to the 3-D view's
    // navigation unless the view passed them on itself.
    void OnKeyDown(VornWindowKeyEvent& event);
    void OnKeyUp(VornWindowKeyEvent& event);

    // The browse panels that follow the camera path; the main window tells
    // them while browse mode is current.
    AnimationListeners& GetAnimationListeners() { return animationListeners; }
    // A listener is added once, however often it asks.
    void AddAnimationCallBack(AnimationCallBack* listener) { animationListeners.Add(listener); }
    void RemoveAnimationCallBack(AnimationCallBack* listener) { animationListeners.Remove(listener); }

    // What the tool strip asks of the 3-D view.
    void SetNavMode(int mode);
    void ShowCropWindow(bool show);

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
    // Space and T: the held keys let go and a recording of the camera path
    // ends; space also ends a playback.
    void StopMovie(bool playbackToo);
    // R: starts recording the camera path, or ends the recording.
    void ToggleRecording();
    // Controls as they are while no render runs.
    void ShowNormalState();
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

    wxColour background;
    VornControlGroup hintGroup;
};
