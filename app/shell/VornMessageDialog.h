#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/font.h>

#include <array>
#include <memory>
#include <string>

class VornButtonToggle;
class VornMessageControlGroup;
class VornTextPushButton;
class VornWindowKeyEvent;
class VornwxBitmapCache;
class wxStaticText;

// Style flags of a message dialog; any combination.
enum : long
{
    VMD_OK = 0x80000000L,             // Ok button, id 100
    VMD_CANCEL = 0x40000000L,         // Cancel button, id 101
    VMD_YES_NO = 0x20000000L,         // Yes (102) and No (103) buttons
    VMD_ICON_QUESTION = 0x10000000L,  // question icon, warning colours
    VMD_ICON_IMPORTANT = 0x08000000L, // important icon, alert colours
    VMD_PLAIN = 0x04000000L,          // no icon, editor colours
    VMD_LINK = 0x02000000L,           // link button, id 104: opens a web page
    VMD_MESSAGE_TEXT = 0x01000000L,   // message in a text control, dialog sized to its lines
    VMD_LEFT_TEXT = 0x00800000L,      // that text aligned left (else centred)
    VMD_DONT_SHOW_CHECK = 0x00400000L, // "Do not show this message in the future"
    VMD_DEFAULT_STYLE = VMD_OK | VMD_LINK | VMD_MESSAGE_TEXT
};

// The program's message box: a borderless modal dialog that draws its own
// skin (title band, thin frame with rounded corners, a band for the buttons
// and the icon, colours by the kind of message) and carries up to four
// answer buttons, a link button and a don't-show-again check box. It sizes
// itself to its caption, message and buttons, moves by its title band and
// answers Tab, Shift-Tab, Enter and Escape.
//
// Subclassing: a subclass calls the default constructor and Create (or the
// full constructor), may add child controls after Create, and overrides
// PaintContents to draw onto the off-screen picture after the frame. For a
// look of its own it overrides OnPaint (GetBackground is the client-sized
// picture to paint into; DrawSkin paints the frame there), and the mouse
// slots OnLeftDown, OnMouseMove and OnLeftUp (call the base's to keep the
// title-band drag). The event table calls all of these through their
// virtual slots. The answer actions OnOk ... OnLink may be overridden too.
//
// The buttons and the check box exist only from ShowModal on. After it the
// caller reads GetDontShowAgain and calls Destroy.
class VornMessageDialog : public wxDialog
{
public:
    // Button ids, also reported through the control group.
    enum
    {
        OkId = 100,
        CancelId = 101,
        YesId = 102,
        NoId = 103,
        LinkId = 104
    };
    // Indices of defaultIndex and cancelIndex. In a dialog with an Ok button
    // and no Yes button, index 0 names the Ok button.
    enum
    {
        YesIndex = 0,
        NoIndex = 1,
        OkIndex = 2,
        CancelIndex = 3
    };

    // No window; Create makes it.
    VornMessageDialog();
    VornMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption, long style,
                      const wxPoint& position = wxDefaultPosition);
    ~VornMessageDialog() override;

    // The default position centres the dialog on the screen. Always true.
    bool Create(wxWindow* parent, const wxString& message, const wxString& caption, long style,
                const wxPoint& position = wxDefaultPosition);

    // Captions and the link address; they take effect when ShowModal builds
    // the buttons.
    void SetOkButtonText(std::string text) { okCaption = std::move(text); }
    void SetCancelButtonText(std::string text) { cancelCaption = std::move(text); }
    void SetYesButtonText(std::string text) { yesCaption = std::move(text); }
    void SetNoButtonText(std::string text) { noCaption = std::move(text); }
    void SetLinkButtonText(std::string text) { linkCaption = std::move(text); }
    void SetLinkURL(std::string address) { linkAddress = std::move(address); }
    // (-1, -1) restores the automatic size.
    void SetFixedSize(int width, int height);
    // The state the check box starts in.
    void SetDontShowAgain(bool on) { dontShowInitial = on; }
    // The check box's state; false without one.
    bool GetDontShowAgain() const;

    // Builds the buttons, sizes, places and runs the dialog; answers the
    // identifier it ended with (wxID_OK, wxID_CANCEL, wxID_YES, wxID_NO).
    int ShowModal() override;

    virtual void OnOk();
    virtual void OnCancel();
    virtual void OnYes();
    virtual void OnNo();
    // Opens the link address; the dialog stays open.
    virtual void OnLink();
    // The dialog's own contents, drawn onto the off-screen picture after the
    // frame: the base draws the message (without a text control) and the
    // check box's label.
    virtual void PaintContents(wxDC& dc);
    virtual void OnLeftDown(wxMouseEvent& event);
    virtual void OnMouseMove(wxMouseEvent& event);
    virtual void OnLeftUp(wxMouseEvent& event);
    virtual void OnPaint(wxPaintEvent& event);

    // Tab and Shift-Tab move the framed default button; Enter presses it,
    // Escape the cancel button. An index naming a button the dialog lacks
    // does nothing.
    void OnKey(wxKeyEvent& event);
    // What Enter and Escape do: the button the default (cancel) index names;
    // Ok in a dialog without answer buttons; nothing without an index or
    // for an index naming a button the dialog lacks.
    void PressDefault();
    void PressCancel();

    // Set by the caller between creation and ShowModal; -1 none.
    int defaultIndex = -1;
    int cancelIndex = -1;
    // 0 centre of the screen, 1 centred on the mouse pointer, other values
    // leave the position as created.
    int placement = -1;

    // State for callers and tests.
    long GetStyleFlags() const { return style; }
    int GetResultCode() const { return resultCode; }
    bool IsDragging() const { return dragging; }
    const wxString& GetMessageText() const { return message; }
    const wxString& GetCaption() const { return caption; }
    VornTextPushButton* GetOkButton() const { return okButton; }
    VornTextPushButton* GetCancelButton() const { return cancelButton; }
    VornTextPushButton* GetYesButton() const { return yesButton; }
    VornTextPushButton* GetNoButton() const { return noButton; }
    VornTextPushButton* GetLinkButton() const { return linkButton; }
    VornButtonToggle* GetDontShowCheck() const { return dontShowCheck; }
    wxStaticText* GetMessageControl() const { return messageText; }
    // The button an index names, or null when the dialog has none there.
    VornTextPushButton* ButtonAt(int index) const;
    // Whether the button's images carry the default frame.
    bool IsHighlighted(const VornTextPushButton* button) const;

    static constexpr const char* DontShowLabel = "Do not show this message in the future";

protected:
    // Paints the frame, title, lines, icon and corners into the off-screen
    // picture, then PaintContents.
    void DrawSkin(wxDC& dc);
    wxBitmap* GetBackground() const { return background.get(); }
    // The system's font when the asset manager did not know the message font.
    const wxFont& GetMessageFont() const;
    const wxFont& GetCaptionFont() const { return captionFont; }
    const wxFont& GetButtonFont() const { return buttonFont; }
    const wxColour& GetTextColour() const { return textColour; }
    const wxColour& GetFillColour() const { return fillColour; }
    const wxColour& GetLineColour() const { return lineColour; }
    // The message text control's place for a fixed size.
    int textX = 40;
    int textY = 64;
    int fixedWidth = -1;
    int fixedHeight = -1;

private:
    void ResetMembers();
    void PrepareSkin();
    void BuildButtons();
    // divided: the divider's corner at the left edge, for a button with
    // another left of it.
    std::unique_ptr<VornwxBitmapCache> MakeButtonImages(const std::string& text, int& captionX, bool highlighted,
                                                        bool divided) const;
    bool HasButtonLeftOf(int slot) const;
    VornTextPushButton* MakeButton(int id, const std::string& text, int slot);
    void UpdateDefaultHighlight();
    void FitToContents();
    void PlaceMessageText();
    void PlaceOnScreen();
    // The screen's free area the dialog shows on.
    wxRect ScreenArea() const;
    // The largest size the dialog takes: the screen's, less a margin, and
    // no wider than the window it belongs to when that is wide.
    wxSize Room() const;
    int AnswerButtonCount() const;
    void Press(VornTextPushButton* button);
    void StepDefault(int direction);
    void EndDrag();
    void Finish(int code);

    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnChildKeyDown(VornWindowKeyEvent& event);
    void OnChildKeyUp(VornWindowKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);

    wxFont messageFont;
    wxFont captionFont;
    wxFont buttonFont;
    std::string okCaption;
    std::string cancelCaption;
    std::string noCaption;
    std::string yesCaption;
    std::string linkCaption;
    std::string linkAddress;
    long style = 0;
    wxColour textColour;
    wxColour fillColour;
    wxColour lineColour;
    int resultCode = wxID_CANCEL;
    bool answered = false;
    bool dontShowInitial = false;
    wxString message;
    wxString caption;
    std::array<wxBitmap, 4> corners;
    std::unique_ptr<wxBitmap> background;
    // The kind's icon with its see-through edge (invalid for plain messages).
    wxBitmap icon;
    wxStaticText* messageText = nullptr;
    // The text control's height in the automatic size: its lines' height
    // once sized, the created height before.
    int messageHeight = 100;
    // One image set per button: Ok, Cancel, Yes, No, link.
    std::array<std::unique_ptr<VornwxBitmapCache>, 5> buttonImages;
    std::array<bool, 5> highlighted{};
    std::unique_ptr<VornMessageControlGroup> group;
    // Child windows: the window tree owns them.
    VornTextPushButton* okButton = nullptr;
    VornTextPushButton* cancelButton = nullptr;
    VornTextPushButton* yesButton = nullptr;
    VornTextPushButton* noButton = nullptr;
    VornTextPushButton* linkButton = nullptr;
    VornButtonToggle* dontShowCheck = nullptr;
    bool dragging = false;
    int dragX = 0;
    int dragY = 0;

    wxDECLARE_EVENT_TABLE();
};
