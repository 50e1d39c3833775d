#pragma once

#include "GalleryPage.h"

#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornListBoxInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AssetManager;
class MenuOpenerButton;
class VornEdit;
class VornListBox;
class VornListButton;
class VornMenu;
class VornwxBitmapCache;
class wxStaticText;

// The page of the text and choice widgets: edit boxes in their styles and
// states, list boxes and list buttons, an open drop-down list with a
// highlighted item and its scroll bar, and a pop-up menu with a title,
// choices, radio entries and lines.
class TextWidgetsPage : public GalleryPage
{
public:
    TextWidgetsPage(wxWindow* parent, AssetManager* assets);
    ~TextWidgetsPage() override;

    void ShowDemoStates() override;
    void ShowDemoPopUps() override;
    void EndDemoPopUps() override;

    // Writes every report of the page's widgets to the status line.
    class Reports : public VornControlGroup1ofN
    {
    public:
        explicit Reports(std::function<void(const std::string&)> show) : report(std::move(show)) {}
        using VornControlGroup1ofN::ControlSelected;
        void ControlSelected(unsigned id, VornControl* control) override;
        void ControlSelected(unsigned id, VirtualControl* control) override;
        void Update(unsigned id, VornControl* source, VornControlHint* hint) override;

    private:
        std::function<void(const std::string&)> report;
    };

private:
    wxStaticText* Label(const wxString& text, int x, int y, bool caption = false);
    VornEdit* Edit(int column, int y, int style, const std::string& text, const std::string& caption,
                   bool editable = true, long windowStyle = 0);
    VornListBox* List(int column, int y, const std::vector<std::string>& items, int selected,
                      const std::string& caption);
    void BuildEdits();
    void BuildLists();
    void BuildMenu();

    AssetManager* assets;
    Reports group;
    const wxBitmap* editBacking = nullptr;
    std::unique_ptr<class VornEditInfo> editSkin;
    VornListBoxInfo listSkin;
    VornListBoxInfo buttonSkin;
    wxStaticText* status = nullptr;
    VornEdit* focused = nullptr;
    std::vector<VornListBox*> hoveredBoxes;
    VornListBox* opened = nullptr;
    std::vector<VornListButton*> buttons;
    MenuOpenerButton* opener = nullptr;
    VornMenu* menu = nullptr;
};
