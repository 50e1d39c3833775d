#pragma once

#include "VornUI/VornTextBox.h"

#include <wx/bitmap.h>
#include <wx/timer.h>

#include <string>

class VornEditInfo;

// The one-line text box. It keeps its value as UTF-8 text stored as typed,
// normalises it by its edit style only when the value is committed (Enter,
// focus loss after a change, SetText) and reports commits to its group as a
// StringValChanged hint. It draws everything itself on a work bitmap,
// optionally over a skin bitmap. Positions (caret, selection) count
// characters, never bytes.
class VornEdit : public VornTextBox
{
public:
    enum EDITSTYLE
    {
        EDITSTYLE_INT = 0,
        EDITSTYLE_REAL = 1,
        EDITSTYLE_STRING = 2,
        EDITSTYLE_PASSWORD = 3,
        EDITSTYLE_REAL2 = 4,
        EDITSTYLE_SHORT = 5,
        EDITSTYLE_LONGITUDE = 6,
        EDITSTYLE_LATITUDE = 7,
        EDITSTYLE_DEGREES = 8,
        EDITSTYLE_FILE = 9,
        EDITSTYLE_DIRECTORY = 10
    };

    // Characters a short box keeps.
    static constexpr int ShortLength = 5;
    enum
    {
        ScrollTimerId = 102
    };

    VornEdit();
    // The skinned box: sized to the backing bitmap (or the skin's text area).
    VornEdit(const wxBitmap* backing, VornEditInfo& skin, int x, int y, wxWindow* parent, int id,
             bool editable, int style, VornControlGroup* group, long windowStyle);
    // The plain box: a string box, not editable until SetEditable.
    VornEdit(int x, int y, int w, int h, wxWindow* parent, const wxColour& textColour,
             const wxColour& background, int id, VornControlGroup* group, long windowStyle);
    ~VornEdit() override;

    using VornControl::Create;
    virtual bool Create(int x, int y, int w, int h, wxWindow* parent, const wxColour& textColour,
                        const wxColour& background, int id, VornControlGroup* group,
                        long windowStyle);
    virtual bool Create(const wxBitmap* backing, VornEditInfo& skin, int x, int y, wxWindow* parent,
                        int id, bool editable, int style, VornControlGroup* group,
                        long windowStyle);
    // Ignored while the box has the focus unless changes in focus are allowed.
    virtual void SetText(const std::string& text, bool notify);
    virtual void GetText(std::string& out);
    int GetLength() const override;

    void OnDraw(wxDC* dc) override;

    // Must not be null. The window keeps its size.
    void SetNewBackingBitmap(const wxBitmap* backing);
    // Nests: each true needs a false before the flag clears.
    void SetAllowChangeInFocus(bool allow);
    bool GetAllowChangeInFocus() const { return allowChangeInFocus; }
    void SetBlankMode(bool blank) { blankMode = blank; }
    bool GetBlankMode() const { return blankMode; }
    void ForceRightAllign(bool right) { rightAlign = right; }
    void SetBackgroundCol(const wxColour& colour);
    const wxColour& GetBackgroundCol() const { return backgroundColour; }

    int GetEditStyle() const { return editStyle; }
    int GetScroll() const { return scroll; }
    // The text as drawn: while editing, the text as typed; otherwise (and
    // after Enter until the next edit) the text shown without the focus.
    std::string GetShownText() const;

protected:
    // A read-only box drawn as plain dimmed text on its parent's ground,
    // without the field, so it does not look editable.
    void SetPlainWhenReadOnly(bool plain) { plainWhenReadOnly = plain; }
    // Rewrites the copy of the text about to be reported; the stored text
    // is not affected.
    virtual void DoSendTranslation(std::string& value);
    // The printf format of the real style.
    virtual std::string GetFloatPrecision();
    // Whether the typed text may be committed; a refused text gives way to
    // the text the box held before the edit and nothing is reported.
    virtual bool AcceptCommit(const std::string&) { return true; }
    bool IThinkIHaveFocus() const { return box.Focused(); }

    void OnCaptureLost() override;

private:
    void Init();
    void SetUpPlain(int w, int h, const wxColour& text, const wxColour& background, long windowStyle);
    void SetUpSkinned(const wxBitmap* backing, const VornEditInfo& skin, bool editable, int style,
                      long windowStyle);
    // The window and its work bitmap.
    void SizeTo(int w, int h);
    void CreateTimers();
    void CheckFormating();
    // The text the box shows without the focus, by its style.
    std::string DisplayText() const;
    bool ShowsDisplayForm() const { return !box.Focused() || committed; }
    // Before an edit that begins on the display form, drawn from the box's
    // left: clicks and keys then work on the text as typed again.
    void LeaveDisplayForm();
    // A number too wide for the box, shown with fewer digits rather than
    // cut through a character.
    std::string FittedNumber() const;
    // Nearest character boundary of the text to x, measured from the text
    // origin.
    int MapMouseToCharacter(const wxString& text, int x);
    int TextWidth(const wxString& text) const;
    int TextWidth(const std::string& text, int characters) const;
    void CommitEnter();
    // False after putting back the text from before the edit.
    bool VetCommit();
    void SendValue(bool byProgram);

    // Editing on the working copy of the key handlers.
    void DeleteSelection(std::string& work);
    void CaretScrollStep(const std::string& work);
    void Copy();
    void Cut(std::string& work);
    void Paste(std::string& work);
    bool PutOnClipboard(const std::string& work);

    void OnTyped(const textkeys::Typed& typed) override;
    void OnEditKey(wxKeyEvent& event) override;
    // Past either edge of the text area a drag scrolls the text, again and
    // again while the pointer rests there.
    void OnDragTo(const wxMouseEvent& event) override;
    void ShooftyTimer(wxTimerEvent& event);
    void OnPress(const wxMouseEvent& event) override;
    void OnWordClick(int x, int y) override;
    // Read-only boxes pass clicks on to their group, which may select a row.
    void OnLockedClick(bool twice) override;

    void LocalEnterWindow(wxMouseEvent& event);
    void LocalLeaveWindow(wxMouseEvent& event);
    void LocalSetFocus(wxFocusEvent& event);
    void LocalKillFocus(wxFocusEvent& event);
    void LocalOnSize(wxSizeEvent& event);

    bool allowChangeInFocus = false;
    int allowChangeCount = 0;
    int editStyle = EDITSTYLE_STRING;
    bool blankMode = false;
    bool rightAlign = false;
    bool firstClickOnDisplayForm = false;
    std::string text;
    // What the box held when the current edit began.
    std::string textBeforeEdit;
    wxBitmap work;
    wxTimer scrollTimer;
    wxMouseEvent savedMouseEvent;
    const wxBitmap* backing = nullptr;
    int scroll = 0;
    bool plainWhenReadOnly = false;
    wxColour backgroundColour;
    bool readOnlyRightAlign = false;
    // Enter committed the text and the box kept the focus: it shows the
    // committed value as it would without the focus until the next edit.
    bool committed = false;

    wxDECLARE_EVENT_TABLE();
};
