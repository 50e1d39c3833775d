#pragma once

#include "GalleryGroup.h"
#include "GalleryPage.h"

#include <memory>
#include <vector>

class AssetManager;
class TableRowMarker;
class VornMonsterBox;
class VornMultiEdit;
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
// sizer grip, two split sliders at different positions, a table of
// scene objects with many rows, scrolled, with its current row marked,
// and a multi-line edit holding more wrapped text than it shows, with a
// selection.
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
    void BuildMultiEdit();
    // A selection made as the user makes it: focus, then a drag.
    void ShowMultiEditSelection();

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
    VornMultiEdit* multiEdit = nullptr;
};
