#pragma once

#include "VornUI/VornListBoxCallback.h"
#include "VornUI/VornPushButton.h"

#include <wx/font.h>

class LButDisplayCallback;

// An image push button that opens a drop-down list of choices. It shows no
// text and never reports a press: only a choice, once, with ControlSelected.
class VornListButton : public VornPushButton, public VornListBoxCallback
{
public:
    VornListButton();
    VornListButton(VornListBoxInfo& skin, int x, int y, wxWindow* parent, wxFont& font, int id,
                   VornControlGroup* group, long style);
    VornListButton(VornListBoxInfo& skin, int x, int y, wxWindow* parent, int id, VornControlGroup* group,
                   long style);
    ~VornListButton() override;

    using VornPushButton::Create;
    virtual bool Create(VornListBoxInfo& skin, int x, int y, wxWindow* parent, wxFont& font, int id,
                        VornControlGroup* group, long style);
    virtual bool Create(VornListBoxInfo& skin, int x, int y, wxWindow* parent, int id,
                        VornControlGroup* group, long style);

    int GetSelected() override { return VornListBoxCallback::GetSelected(); }
    // An index beyond the items is refused; below 0 clears the selection.
    void SetSelected(int index, bool notify) override;
    void Show() { VornWindow::Show(); }
    bool Show(bool show) override { return VornWindow::Show(show); }

    // The drop-down took the release of the press that opened it, and the
    // pointer may have left meanwhile unheard: the press ends here.
    void OnDropDownClosed() override;

    void SetDisplayCallback(LButDisplayCallback* callback) { displayCallback = callback; }
    LButDisplayCallback* GetDisplayCallback() const { return displayCallback; }

protected:
    wxWindow* ItemWindow() override { return this; }
    void OnCleared() override;
    // Opens the list on the press of either button over it.
    void OnMouseButton() override;

private:
    bool CreateWith(VornListBoxInfo& skin, int x, int y, wxWindow* parent, bool withFont, int id,
                    VornControlGroup* group, long style);

    wxFont font;
    bool hasFont = false;
    LButDisplayCallback* displayCallback = nullptr;
};
