#pragma once

#include "VornUI/VornMenuOwnerButton.h"

#include <wx/frame.h>

// Opens its menu below itself or, with a non-zero second placement value,
// above itself one line height clear; placement value 1 fills that line
// with a connecting frame of the button's width. A non-zero first value
// lines up the left edges, zero the right edges. Reports nothing itself:
// the menu's entries report the choice.
class VornPopUpButton : public VornMenuOwnerButton
{
public:
    VornPopUpButton();
    VornPopUpButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1, int placement2,
                    int x, int y, wxWindow* parent, int id, VornControlGroup* group, long style);
    VornPopUpButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1, int placement2,
                    int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                    long style);
    ~VornPopUpButton() override;

    // Null until an upward opening with placement value 1 needed it.
    wxFrame* GetConnectingFrame() const { return connecting; }

protected:
    void SetUpMenu() override;
    void ShowMenu() override;
    void HideExtras() override;

private:
    wxWeakRef<wxFrame> connecting;
};
