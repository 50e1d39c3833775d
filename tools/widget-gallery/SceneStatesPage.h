#pragma once

#include "GalleryPage.h"

#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornControlGroupValue.h"

#include <vector>

class AssetManager;
class VornButton;
class wxStaticText;

// The scene-states page: the blender with three named values on a stack of
// sliders and its apply button lit, the settings panel's state buttons in
// each of their looks, and the settings panel with four saved states, the
// second shown, all as live controls on their frames.
class SceneStatesPage : public GalleryPage
{
public:
    SceneStatesPage(wxWindow* parent, AssetManager* assets);
    ~SceneStatesPage() override;

    // Puts the state buttons and the blender's buttons into their looks
    // with the mouse events the pointer would send.
    void ShowDemoStates() override;

private:
    wxStaticText* Label(const wxString& text, int x, int y);
    void AddBlender(AssetManager& assets);
    void AddStateLooks(AssetManager& assets);
    void AddSettingsPanel(AssetManager& assets);

    VornControlGroupValue values;
    VornControlGroup1ofN looks;
    VornControlGroup1ofN states;
    // At rest, under the pointer, held, on, on under the pointer, disabled,
    // disabled on.
    std::vector<VornButton*> stateLooks;
    // Per blender button: at rest, under the pointer, held, disabled.
    std::vector<VornButton*> blenderLooks;
};
