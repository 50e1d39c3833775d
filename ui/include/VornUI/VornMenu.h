#pragma once

#include "VornUI/MENUITEM.h"
#include "VornUI/PointerGrabRetry.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

class VornControl;
class VornControlGroup;
class VornMenuItem;
class VornwxBitmapCache;

// The skinned pop-up menu: a borderless top-level frame with one column of
// window-less entries, one per row. Built from a menu text (the first
// character of each text picks the kind: "@" title, "%" choice, "*" radio
// choice, "-" line) or appended entry by entry. Its pop-up button places,
// shows and raises it and captures the mouse into it; the menu highlights
// the entry under the pointer, hands releases to the entries, which report
// choices to the group, and asks the button to reset (which hides the menu)
// on a press outside it or when it loses the focus.
class VornMenu : public wxFrame
{
public:
    VornMenu();
    VornMenu(std::vector<MENUITEM>& items, const VornwxBitmapCache* cache, wxColour background, wxColour selected,
             wxColour heading, wxColour text, wxFont titleFont, wxFont entryFont, int x, int y,
             VornControlGroup* group, wxWindow* parent, int id, long style);
    // No rows: entries come by the append operations.
    VornMenu(const VornwxBitmapCache* cache, wxColour background, wxColour selected, wxColour heading,
             wxColour text, wxFont titleFont, wxFont entryFont, int x, int y, VornControlGroup* group,
             wxWindow* parent, int id, long style);
    ~VornMenu() override;

    bool Create(std::vector<MENUITEM>& items, const VornwxBitmapCache* cache, wxColour background,
                wxColour selected, wxColour heading, wxColour text, wxFont titleFont, wxFont entryFont, int x,
                int y, VornControlGroup* group, wxWindow* parent, int id, long style);

    // A null group means the menu's group.
    void AppendSelectItem(wxString text, int id, VornControlGroup* group);
    void AppendRadioItem(wxString text, int id, VornControlGroup* group);
    void AppendLineBreak();
    // The last entry with the id.
    void DeleteItemID(int id);
    void DeleteItemPos(int pos);
    void ClearAll();
    // The first entry with the id, or -1.
    int FindItem(int id) const;
    void SetItemText(int id, wxString text);
    // Entries, which may be fewer than rows.
    int GetCount() const { return static_cast<int>(entries.size()); }
    VornMenuItem* GetEntry(int pos) const;

    // Turns the previous selection's entry off and this id's on, through
    // the group.
    void SetSelected(int id);
    int GetSelected() const { return selected; }
    VornControlGroup* GetGroup() const { return group; }
    wxColour GetHeadColour() const { return headingColour; }
    int GetLineHeight() const { return lineHeight; }
    wxSize GetMenuSize() const { return wxSize(frameWidth, frameHeight); }

    void SetPopUpButton(VornControl* button) { popUpButton = button; }
    VornControl* GetPopUpButton() const { return popUpButton; }
    // Resets every entry, then shows or hides the frame.
    bool Show(bool show = true) override;
    // Captures the mouse into the shown menu, and holds the pointer once the
    // menu is on the screen.
    void TakePointer();
    // Releases the mouse capture.
    void ShowMenu(bool);

    void OnLeftDown(int x, int y);
    void OnLeftUp(int x, int y);
    void OnDraw(wxDC* dc);

    virtual void OnMouseButton() {}
    virtual void OnMouseMove(int x, int y);
    virtual void OnShow();

private:
    void Init();
    void TakeLooks(const VornwxBitmapCache* cache, wxColour background, wxColour selectedColour,
                   wxColour heading, wxColour text, wxFont titleFont, wxFont entryFont, VornControlGroup* menuGroup);
    void SetupMenu();
    void CreateEntries();
    void Append(std::unique_ptr<VornMenuItem> entry, const wxFont& entryFont, const wxColour& fill);
    void RemoveAt(std::size_t pos);
    void ResizeRows(int rows);
    // The size asked for: a window manager may not have granted it yet.
    void SetFrameSize(int w, int h);
    void ReleaseCapture();
    void JoinToolkitGrab(bool join);
    void ResetButton();

    void OnLeftDownHdlr(wxMouseEvent& event);
    void OnLeftUpHdlr(wxMouseEvent& event);
    void OnMouseMoveHdlr(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyHdlr(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    std::vector<std::unique_ptr<VornMenuItem>> entries;
    const VornwxBitmapCache* imageCache = nullptr;
    std::vector<MENUITEM> items;
    wxFont titleFont;
    wxFont entryFont;
    wxColour backgroundColour;
    wxColour selectedColour;
    wxColour headingColour;
    wxColour textColour;
    int selected = 0;
    VornControlGroup* group = nullptr;
    int nextRow = 1;
    VornControl* popUpButton = nullptr;
    int lineHeight = 0;
    int frameWidth = 1;
    int frameHeight = 1;
    bool grabbed = false;
    PointerGrabRetry pointerGrab{*this};

    wxDECLARE_EVENT_TABLE();
};
