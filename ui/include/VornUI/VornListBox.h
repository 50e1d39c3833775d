#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornListBoxCallback.h"

#include <wx/bitmap.h>
#include <wx/font.h>

#include <string>

class LBDisplayCallback;

// The skinned selection box: its skin image with the selected item's text
// clipped into the text rectangle. A left press opens the drop-down list
// over it; the item chosen there becomes the selection and is reported to
// the group once, with ControlSelected. The receiver reads the choice back
// with GetSelected and GetItemData.
class VornListBox : public VornControl, public VornListBoxCallback
{
public:
    VornListBox();
    VornListBox(VornListBoxInfo& skin, int x, int y, wxWindow* parent, wxFont& font, int id,
                VornControlGroup* group, long style);
    // Without a caller's font the box draws its skin but no text.
    VornListBox(VornListBoxInfo& skin, int x, int y, wxWindow* parent, int id, VornControlGroup* group,
                long style);
    ~VornListBox() override;

    using VornControl::Create;
    virtual bool Create(VornListBoxInfo& skin, int x, int y, wxWindow* parent, wxFont& font, int id,
                        VornControlGroup* group, long style);
    virtual bool Create(VornListBoxInfo& skin, int x, int y, wxWindow* parent, int id,
                        VornControlGroup* group, long style);

    int GetSelected() override { return VornListBoxCallback::GetSelected(); }
    // An index beyond the items is refused; below 0 clears the selection.
    void SetSelected(int index, bool notify) override;
    void Show() { VornWindow::Show(); }
    bool Show(bool show) override { return VornWindow::Show(show); }

    void SetDisplayCallback(LBDisplayCallback* callback) { displayCallback = callback; }
    LBDisplayCallback* GetDisplayCallback() const { return displayCallback; }
    const std::string& GetShownText() const { return shownText; }

    void OnDraw(wxDC* dc) override;

protected:
    wxWindow* ItemWindow() override { return this; }
    void OnItemTextChanged(int index) override;
    void OnCleared() override;

private:
    void SetUp(VornListBoxInfo& skin, const wxFont* font);
    bool CreateWith(VornListBoxInfo& skin, int x, int y, wxWindow* parent, const wxFont* font, int id,
                    VornControlGroup* group, long style);
    void LocalLeftDown(wxMouseEvent& event);
    void LocalEnterWindow(wxMouseEvent& event);
    void LocalLeaveWindow(wxMouseEvent& event);

    LBDisplayCallback* displayCallback = nullptr;
    std::string shownText;
    bool mouseOver = false;
    wxBitmap backBuffer;
    int width = 0;
    int height = 0;
    wxFont font;
    bool hasFont = false;

    wxDECLARE_EVENT_TABLE();
};
