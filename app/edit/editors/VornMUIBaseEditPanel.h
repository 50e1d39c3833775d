#pragma once

#include "VornUI/LBDisplayCallback.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/MessageReceiver.h"
#include "VornUtil/ParamObjUICallback.h"
#include "VornUtil/UI_VIEWER_TYPE.h"

#include <wx/frame.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class MUIBaseEditRadioCG;
class ResizeOutline;
class VornBaseEditMenuCG;
class VornBaseEditPanelCG;
class VornBaseEditToolCG;
class VornButtonToggle;
class VornListBox;
class VornMainMUITreeControl;
class VornPopUpButton;
class VornPushButton;
class VornRadioButton;
class VornThumbNailWindow;
class VornWindow;
class VornwxBitmapCache;
template <class T>
struct WallpaperImageInfo;

// The floating frame of every editor of edit mode. It has no native caption
// or border: it draws its own title bar (minimise, maximise, close), tool bar
// and sizer grip, and moves, resizes and maximises itself. Close and stow
// requests leave it as VornBaseEditEvents with the frame's window id; the
// window that keeps the frames acts on them. An editor derives from it,
// builds its contents into the body panel and overrides the virtual hooks.
class VornMUIBaseEditPanel : public wxFrame,
                             public ParamObjUICallback,
                             public MessageReceiver,
                             public LBDisplayCallback
{
public:
    // Control ids inside the frame.
    enum
    {
        CloseId = 1001,
        MaximiseId = 1002,
        MinimiseId = 1003,
        ListBoxId = 1005,
        MenuId = 1006,
        PauseId = 1007,
        StartId = 1008
    };

    VornMUIBaseEditPanel();
    VornMUIBaseEditPanel(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                         bool toolBarOnTop, const wxPoint& position);
    VornMUIBaseEditPanel(wxWindow* parent, int id, const wxString& title, bool toolBarOnTop,
                         const wxPoint& position);
    ~VornMUIBaseEditPanel() override;

    virtual bool Create(wxWindow* parent, int id, const wxString& title, bool toolBarOnTop, const wxPoint& position);
    virtual bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconImage,
                        bool toolBarOnTop, const wxPoint& position);
    virtual int GetEditorID() { return -1; }
    virtual bool IsParamEditor() { return true; }
    virtual const VornwxBitmapCache* GetStowImages();
    // The toolkit's window title stays reachable on const frames.
    using wxFrame::GetTitle;
    virtual std::string GetTitle() = 0;
    // Before the frame goes: editors deregister their callbacks and delete
    // their tree.
    virtual void Teardown() {}
    virtual void LayoutContents() {}
    // Whether the frame grows when its tree's rows grow past the view; an
    // editor that shares its height out among its parts keeps its size.
    virtual bool GrowsWithItsTree() const { return true; }
    virtual void OnToolCommand(int) {}
    virtual void OnMenuCommand(int) {}
    virtual void SetEditObject(void*) {}
    virtual void DrawToolBar(wxDC& dc);
    virtual void OnCloseButton();
    virtual void OnMinButton();

    bool Destroy() override;
    // Viewers of this type are editors: an object shows in one at a time.
    UI_VIEWER_TYPE Type() override { return UIV_EDITOR; }
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    void UpDateData(VornListBox*) override {}

    void SetToolBarOnTop(bool onTop);
    void SetTitleText(const std::string& text);
    void SetMinBodySize(int w, int h);
    void SetMaxBodySize(int w, int h);
    void SetBodySize(int w, int h);
    void SetBodySize(const wxSize& size) { SetBodySize(size.x, size.y); }
    void FitToTree(VornMainMUITreeControl* tree);
    void CreateSidePanel(int width);
    void CreateListBox(const std::vector<std::pair<int, std::string>>& items, int selected);
    void CreateListBox();
    void AddToolButton(int id, const std::string& imageScript, const std::string& tooltip);
    void AddRTRButtons();
    void SetRTRState(bool paused);
    void BuildPopupMenu(const std::vector<MENUITEM>& items);
    // The menu of a menu text asset.
    void BuildPopupMenu(const char* menuFile);
    bool GetToolBarSpot(wxWindow*& parent, int& x, int& y) const;
    void Maximise();
    void Restore() override;
    bool GetGripImage(WallpaperImageInfo<wxBitmap>& info) const;

    // Reports of the frame's own controls, through its control groups.
    void OnPanelControl(int id, bool selected, VornControl* control);
    void OnMenuChosen(int id);
    void ResetMenuButton();
    void OnRadioChosen(int id);

    // Takes the frame off the edit-stow panel's list of auto-placed frames.
    void LeaveAutoPlaced();

    bool IsAutoPlaced() const { return autoPlaced; }
    bool IsMaximised() const { return maximised; }
    bool IsDragging() const { return dragging; }
    bool IsMoving() const { return moving; }
    bool IsResizing() const { return resizing; }
    // Drawn with the active title bar.
    bool IsDrawnActive() const { return active; }
    bool IsToolBarOnTop() const { return toolBarOnTop; }
    bool HasRTRButtons() const { return hasRTRButtons; }
    int GetGripState() const { return gripState; }
    int GetTitleBarHeight() const { return titleBarHeight; }
    int GetToolBarHeight() const { return toolBarHeight; }
    int GetToolBarTop() const;
    wxSize GetSmallestSize() const { return wxSize(minWidth, minHeight); }
    wxSize GetLargestSize() const { return wxSize(maxWidth, maxHeight); }
    wxSize GetBandSize() const { return wxSize(savedWidth, savedHeight); }
    const wxString& GetTitleText() const { return titleText; }
    wxWindow* GetBodyPanel() const { return bodyPanel; }
    wxWindow* GetSidePanel() const { return sidePanel; }
    VornThumbNailWindow* GetIconWindow() const { return iconWindow; }
    VornPushButton* GetCloseButton() const { return closeButton; }
    VornPushButton* GetMinimiseButton() const { return minButton; }
    VornButtonToggle* GetMaximiseButton() const { return maxButton; }
    VornListBox* GetListBox() const { return listBox; }
    VornPopUpButton* GetMenuButton() const { return menuButton; }
    VornRadioButton* GetPauseButton() const { return pauseButton; }
    VornRadioButton* GetStartButton() const { return startButton; }
    const std::vector<VornWindow*>& GetToolButtons() const { return toolButtons; }

protected:
    void SetToolBarHeight(int height) { toolBarHeight = height; }
    void SetIgnoreActivation(bool ignore) { ignoreActivation = ignore; }
    // Shows the image in the icon window, when the frame has one.
    void SetIconImage(const wxString& imageName);
    // Sends a request about this frame at once to its own event handler;
    // false when no window handled it.
    bool SendEditEvent(int kind);
    // Queues a request, for callers inside the core library's calls.
    void QueueEditEvent(int kind);

private:
    bool CreateFrame(wxWindow* parent, int id, const wxString& title, const wxString* iconImage,
                     bool onTop, const wxPoint& position);
    void ResetMembers();
    void BuildFrame();
    void SwapTitleImages(bool isActive);
    int GripWidth() const;
    int GripHeight() const;
    int SidePanelWidth() const;
    int NextToolButtonX() const;
    bool InGrip(int x, int y) const;
    // Captures the mouse; keeps the pointer's and the frame's position.
    void GrabPointer();
    void StartMove();
    void StartResize();
    void StepResize(const wxPoint& screen, const wxPoint& client);
    void EndDrag(bool applyBand);
    void SetGripState(int state);
    void SetFrameSizeHints();
    void DestroyChrome();

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void KeepOnDisplay();
    void OnFocus(wxFocusEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);
    // A tree whose rows grew past its view: the frame grows to show them.
    void OnTreeRowsGrew(wxCommandEvent& event);
    // Taller by up to `by`, within the largest size and the display's work
    // area; never smaller.
    void GrowTaller(int by);

    // Child windows of the frame; the frame destroys them.
    VornPushButton* minButton = nullptr;
    VornButtonToggle* maxButton = nullptr;
    VornPushButton* closeButton = nullptr;
    int savedX = 0;
    int savedY = 0;
    // Also the rubber band's size during a resize drag.
    int savedWidth = 0;
    int savedHeight = 0;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    bool hasRTRButtons = false;
    VornRadioButton* pauseButton = nullptr;
    VornRadioButton* startButton = nullptr;
    bool active = false;
    bool toolBarOnTop = false;
    int titleBarHeight = 18;
    int toolBarHeight = 24;
    int listBoxX = 30;
    int menuButtonX = 260;
    wxString titleText;
    wxFont titleFont;
    wxColour bodyColour;
    wxColour foregroundColour;
    wxColour toolBarColour;
    wxColour titleBarColour;
    wxColour activeTitleBarColour;
    wxWindow* sidePanel = nullptr;
    wxWindow* bodyPanel = nullptr;
    VornThumbNailWindow* iconWindow = nullptr;
    std::unique_ptr<VornBaseEditPanelCG> panelGroup;
    std::unique_ptr<VornBaseEditToolCG> toolGroup;
    std::unique_ptr<VornBaseEditMenuCG> menuGroup;
    std::unique_ptr<MUIBaseEditRadioCG> radioGroup;
    std::vector<VornWindow*> toolButtons;
    VornListBox* listBox = nullptr;
    VornPopUpButton* menuButton = nullptr;
    bool autoPlaced = false;
    bool maximised = false;
    bool dragging = false;
    bool resizing = false;
    bool moving = false;
    bool receiverRegistered = false;
    bool tornDown = false;
    int lastX = 0;
    int lastY = 0;
    int startWidth = 0;
    int startHeight = 0;
    int frameX = 0;
    int frameY = 0;
    // X11 cannot draw over other programs' windows, so the band is a ring
    // window of its own rather than a screen snapshot.
    std::unique_ptr<ResizeOutline> outline;
    const VornwxBitmapCache* gripImages = nullptr;
    int gripState = 2;
    bool ignoreActivation = false;

    wxDECLARE_EVENT_TABLE();
};
