#pragma once

#include "VornUI/MENUITEM.h"
#include "VornUtil/ColorA.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <array>
#include <memory>
#include <vector>

class ResizeOutline;
class VornBaseDialogCG;
class VornBaseDialogMenuCG;
class VornMenu;
class VornPopUpButton;
class VornPushButton;
class VornwxBitmapCache;
class wxWindowDisabler;

// The base of every skinned dialog: a borderless dialog that paints its own
// frame, title, icon, OK and Cancel buttons, an optional pop-up menu button
// and, when resizable, a grip. Dragging the title band moves it; dragging
// the grip shows an outline of the new size and resizes once on release.
// Subclasses place their controls below the toolbar strip (y 55 on) and
// fill in the virtual hooks.
class VornMUIBaseDialogEdit : public wxDialog
{
public:
    enum
    {
        OkId = 1001,
        CancelId = 1002,
        MenuId = 1003
    };

    VornMUIBaseDialogEdit();
    // Never resizable: the size range can only be set before the chrome.
    VornMUIBaseDialogEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                          const wxPoint& position, const wxSize& size);
    ~VornMUIBaseDialogEdit() override;

    // Makes the dialog resizable within the range; ignored after Create.
    void SetSizeRange(int minWidth, int minHeight, int maxWidth, int maxHeight);
    // True when the window was made, the icon found or the chrome's
    // foreground colour found.
    bool Create(wxWindow* parent, int id, const wxString& title, const wxString& iconName,
                const wxPoint& position, const wxSize& size);

    // Centred on the parent; answers the code EndModal was given.
    int ShowModal() override;
    // Placed under the mouse, kept on the display; true when ended by OK.
    bool ShowModalAtMouse();
    // Shown with every other top-level window disabled until Destroy.
    void ShowModeless();
    bool Destroy() override;
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // Builds the pop-up menu and its button once; later calls change nothing.
    void BuildPopupMenu(std::vector<MENUITEM> items);

    virtual bool CanOk() { return true; }
    virtual bool CanCancel() { return true; }
    virtual void PrepareToShow() {}
    virtual void OnOk() {}
    virtual void OnCancel() {}
    virtual void OnMenuCommand(int) {}
    virtual void LayoutContents() {}
    virtual void PaintContents(wxDC*) {}

    // OK and Cancel as their buttons report them: the hook, then the end of
    // the modal loop (1 for OK, 0 for Cancel); a veto leaves all as it was.
    void Answer(int id);
    void MenuChosen(int id);
    // Closes the pop-up menu, if open, and turns its button off.
    void ResetMenuButton();

    bool IsResizable() const { return resizable; }
    bool IsMoving() const { return moving; }
    bool IsResizing() const { return resizing; }
    bool IsDragging() const { return dragging; }
    int GetGripState() const { return gripState; }
    wxSize GetBandSize() const { return wxSize(bandWidth, bandHeight); }
    wxSize GetMinimumSize() const { return wxSize(minWidth, minHeight); }
    wxSize GetMaximumSize() const { return wxSize(maxWidth, maxHeight); }
    const wxString& GetTitleText() const { return titleText; }
    // Repaint to show it.
    void SetTitleText(const wxString& text) { titleText = text; }
    // The picture drawn at the left of the toolbar strip, or null.
    const wxBitmap* GetIconImage() const { return icon; }
    VornPushButton* GetOkButton() const { return okButton; }
    VornPushButton* GetCancelButton() const { return cancelButton; }
    VornPopUpButton* GetMenuButton() const { return menuButton; }
    // The outline window while a resize lasts, else null.
    const ResizeOutline* GetOutline() const { return outline.get(); }

protected:
    void SetIconDivider(bool on) { iconDivider = on; }
    void SetNoToolbarLine(bool on) { noToolbarLine = on; }
    // The picture at the left of the toolbar strip; not owned.
    void SetIconImage(const wxBitmap* image) { icon = image; }
    const wxColour& GetForegroundColour() const { return foreground; }
    const wxColour& GetBackgroundColour() const { return background; }

private:
    static constexpr long Style = wxCLIP_CHILDREN | wxBORDER_NONE;

    bool Setup(const wxString& title, const wxString& iconName);
    bool BuildChrome();
    void PlaceButtons();
    void DrawFrame(wxDC& dc, int w, int h) const;
    void DrawGrip(wxDC& dc) const;
    bool InGrip(int x, int y) const;
    int RunModal();
    void StartMove(const wxPoint& screen);
    void StartResize(const wxPoint& screen);
    void StepResize(const wxPoint& screen, const wxPoint& client);
    void EndDrag();
    void SetGripState(int state);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    static bool TakesEnter(const wxWindow* focus);

    // Child windows: the dialog's window tree owns them.
    VornPushButton* okButton = nullptr;
    VornPushButton* cancelButton = nullptr;
    VornPopUpButton* menuButton = nullptr;
    std::unique_ptr<VornBaseDialogMenuCG> menuGroup;
    std::unique_ptr<VornBaseDialogCG> dialogGroup;
    std::array<wxBitmap, 4> corners;
    std::unique_ptr<wxBitmap> backBuffer;
    std::unique_ptr<ResizeOutline> outline;
    std::unique_ptr<wxWindowDisabler> disabler;
    const VornwxBitmapCache* gripImages = nullptr;
    const wxBitmap* icon = nullptr;
    wxColour foreground;
    wxColour background;
    ColorA foregroundA;
    ColorA backgroundA;
    wxString titleText;
    bool chromeBuilt = false;
    bool resizing = false;
    bool moving = false;
    bool dragging = false;
    bool resizable = false;
    bool iconDivider = false;
    bool noToolbarLine = false;
    int bandWidth = 0;
    int bandHeight = 0;
    int minWidth = 100;
    int minHeight = 100;
    int maxWidth = 1000;
    int maxHeight = 1000;
    int gripState = 2;
    int lastX = 0;
    int lastY = 0;

    wxDECLARE_EVENT_TABLE();
};
