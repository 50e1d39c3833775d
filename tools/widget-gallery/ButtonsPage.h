#pragma once

#include "GalleryGroup.h"
#include "GalleryPage.h"

#include "VornUI/VornwxBitmapCache.h"

#include <memory>
#include <vector>

class AssetManager;
class VornButton;
class VornMomentBtn;
class VornPushButton;
class VornButtonToggle;
class VornRadioButton;
class wxStaticText;

// The buttons page: rows of push, toggle, radio and auto-repeat buttons,
// two rows that show every image state (a labelled skin and an image-script
// skin), and an OpenGL view with an overlay and font text.
class ButtonsPage : public GalleryPage
{
public:
    ButtonsPage(wxWindow* parent, AssetManager* assets);
    ~ButtonsPage() override;

    // Puts the demonstration buttons into their states with the same mouse
    // events the pointer would send.
    void ShowDemoStates() override;

private:
    wxStaticText* Label(const wxString& text, int y);
    void Report(const std::string& text);
    void BuildButtons();
    void BuildStateRows(AssetManager* assets);

    // Skins outlive the buttons drawn from them: the frame's children go
    // before these members.
    std::vector<std::unique_ptr<VornwxBitmapCache>> skins;
    GalleryGroup group;
    GalleryGroup radioGroup;
    wxStaticText* status = nullptr;
    wxStaticText* momentCount = nullptr;
    std::vector<VornPushButton*> pushes;
    std::vector<VornButtonToggle*> toggles;
    std::vector<VornRadioButton*> radios;
    VornMomentBtn* moment = nullptr;
    std::vector<VornButton*> stateButtons;
};
