#pragma once

#include "GalleryGroup.h"
#include "GalleryPage.h"

#include <memory>
#include <vector>

class AssetManager;
class TableRowMarker;
class VornMonsterBox;
class VornPopSideButton;
class VornPopUpButton;
class VornSizerButton;
class VornTextPushButton;
class VornTextRadioButton;
class VornWindowSplitSlider;
class VornwxBitmapCache;
class wxStaticText;

// The page of the labelled buttons and panel pieces: text push buttons at
// rest, hovered and pressed, text radio buttons with one selected, two
// captions and a clipped caption, the pop-up and pop-side menu buttons (the
// pop-up's menu open in the screenshot), a panel with its title bar and
// sizer grip, two split sliders at different positions, and a table of
// scene objects with many rows, scrolled, with its current row marked.
class PanelsPage : public GalleryPage
{
public:
    PanelsPage(wxWindow* parent, AssetManager* assets);
    ~PanelsPage() override;

    void ShowDemoStates() override;
    void ShowDemoPopUps() override;
    void EndDemoPopUps() override;

private:
    wxStaticText* Label(const wxString& text, int x, int y, bool caption = false);
    const VornwxBitmapCache* Skin(const char* name);
    void Report(const std::string& text);
    void BuildTextButtons();
    void BuildMenuButtons();
    void BuildPanel();
    void BuildSplitSliders();
    void BuildTable();
    void ShowTableDemo();

    AssetManager* assets;
    GalleryGroup group;
    GalleryGroup radioGroup;
    wxStaticText* status = nullptr;
    std::vector<VornTextPushButton*> pushes;
    std::vector<VornTextRadioButton*> radios;
    VornPopUpButton* popUp = nullptr;
    VornPopSideButton* popSide = nullptr;
    VornSizerButton* sizer = nullptr;
    std::vector<VornWindowSplitSlider*> splits;
    std::unique_ptr<TableRowMarker> tableOwner;
    VornMonsterBox* table = nullptr;
};
