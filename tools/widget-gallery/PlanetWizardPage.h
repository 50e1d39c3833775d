#pragma once

#include "GalleryPage.h"

#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornListBoxInfo.h"

#include <vector>

class AssetManager;
class VornButton;
class VornListBox;
class wxStaticText;

// The planet wizard's and the terrain dialogs' skins: the wizard's planet
// column laid out as the wizard lays it out (a preview frame with its
// readout and zoom buttons, four entries with eye, name, connector, list
// and dice, the group dice and the run buttons), every wizard button in its
// push looks and the eye in its eight looks on the slate, and the terrain
// dialogs' OK buttons in their looks beside the dialogs' own OK button.
class PlanetWizardPage : public GalleryPage
{
public:
    PlanetWizardPage(wxWindow* parent, AssetManager* assets);
    ~PlanetWizardPage() override;

    // Puts the buttons into the looks their captions name with the mouse
    // events the pointer would send.
    void ShowDemoStates() override;

private:
    wxStaticText* Label(const wxString& text, int x, int y);
    void AddColumn(AssetManager& assets);
    void AddButtonLooks(AssetManager& assets);
    void AddEyeLooks(AssetManager& assets);
    void AddDialogButtons(AssetManager& assets);

    VornControlGroupValue group;
    VornListBoxInfo listSkin;
    VornListBox* hoveredList = nullptr;
    // Per button: at rest, under the pointer, held, disabled.
    std::vector<VornButton*> pushLooks;
    // Shut, shut under the pointer, shut held, open, open under the
    // pointer, open held, disabled, disabled open.
    std::vector<VornButton*> eyeLooks;
};
