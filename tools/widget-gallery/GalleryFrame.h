#pragma once

#include "GalleryGroup.h"

#include "VornUI/VornwxBitmapCache.h"

#include <wx/frame.h>

#include <memory>
#include <vector>

class AssetManager;
class VornButton;
class VornMomentBtn;
class VornPushButton;
class VornButtonToggle;
class VornRadioButton;
class wxPanel;
class wxStaticText;

// The widget gallery: rows of push, toggle, radio and auto-repeat buttons,
// two rows that show every image state (a labelled skin and an image-script
// skin), and an OpenGL view with an overlay and font text.
class GalleryFrame : public wxFrame
{
public:
    explicit GalleryFrame(AssetManager* assets);
    ~GalleryFrame() override;

    // Puts the demonstration buttons into their states with the same mouse
    // events the pointer would send.
    void ShowDemoStates();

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
    wxPanel* panel = nullptr;
    wxStaticText* status = nullptr;
    wxStaticText* momentCount = nullptr;
    std::vector<VornPushButton*> pushes;
    std::vector<VornButtonToggle*> toggles;
    std::vector<VornRadioButton*> radios;
    VornMomentBtn* moment = nullptr;
    std::vector<VornButton*> stateButtons;
};
