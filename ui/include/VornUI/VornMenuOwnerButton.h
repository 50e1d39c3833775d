#pragma once

#include "VornUI/VornButton.h"

#include <wx/string.h>
#include <wx/weakref.h>

class VornMenu;

// What the pop-up and pop-side buttons share: an image button that holds a
// pop-up menu (owned when made with one), forwards the menu's entry editing
// so callers treat the button as the menu, opens the menu on a press and
// closes it through Reset. Where the menu goes is the subclass's.
class VornMenuOwnerButton : public VornButton
{
public:
    // Destroys an owned menu, unless its parent already took it along.
    ~VornMenuOwnerButton() override;

    using VornButton::Create;
    virtual bool Create(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                        int placement2, int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    virtual bool Create(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                        int placement2, int x, int y, wxWindow* parent, int id,
                        VornControlGroup* group, long style);

    // Each does nothing without a menu; the queries then answer -1 or 0.
    void AppendRadioItem(wxString text, int id, VornControlGroup* group);
    void AppendSelectItem(wxString text, int id, VornControlGroup* group);
    void AppendLineBreak();
    void SetItemText(int id, wxString text);
    void DeleteItemID(int id);
    void DeleteItemPos(int position);
    void ClearAll();
    int FindItem(int id) const;
    int GetCount() const;
    int GetSelected() const;
    void SetSelected(int id);

    VornMenu* GetMenu() const { return menu; }
    int GetPlacement1() const { return placement1; }
    int GetPlacement2() const { return placement2; }

    // Closes the menu and turns the button off.
    void Reset() override;

protected:
    VornMenuOwnerButton();
    VornMenuOwnerButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                        int placement2, int x, int y, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    // The constructors leave placing the menu to the subclass's. A zero or
    // negative size takes the cache's image size.
    VornMenuOwnerButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                        int placement2, int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style);

    // Tells the menu its button and moves it next to the button.
    virtual void SetUpMenu() = 0;
    // Shows the placed menu with the mouse captured into it.
    virtual void ShowMenu() = 0;
    // Hides what ShowMenu showed besides the menu.
    virtual void HideExtras() {}

    // A point of the parent's client area in screen coordinates.
    wxPoint ToScreen(int x, int y) const;
    // The first step of every placement: tells the menu its button and
    // gives the button's place in its parent; false without a menu.
    bool ClaimMenu(wxRect& button);
    void OnMouseButton() override;

    wxWeakRef<VornMenu> menu;
    int placement1 = -1;
    int placement2 = -1;

private:
    void Adopt(VornMenu* newMenu, int first, int second);

    bool ownsMenu = false;
};
