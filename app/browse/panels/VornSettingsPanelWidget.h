#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include "VornUI/VornWindow.h"

class SettingsBtnControlGroup;
class SettingsDragControlGroup;
class SettingsPanelControlGroup;
class VornEdit;
class VornMultiEdit;
class VornPushButton;
class VornScrollBar;
class VornStateEntry;
class VornTextRadioButton;
class VornwxBitmapCache;

// The browse panel of the planet's saved scene-state settings: one row per
// setting of the application's list, in its order; only the rows in view
// have their button, so a planet with very many settings opens at once. Pressing one shows
// its number, title and description and hands its weights to the blender,
// which shows them without applying them. The application owns the
// settings; the panel only points at them.
class VornSettingsPanelWidget : public VornWindow
{
public:
    enum ControlId
    {
        CloseId = 101,
        AddId = 102,
        RemoveId = 103,
        ScrollId = 104,
        TitleId = 105,
        NumberId = 106,
        DescriptionId = 107
    };
    static constexpr float VisibleRows = 6.5f;
    static constexpr const char* NothingShown = "No Settings Selected";

    // colour2 is the accent, background the panel's colour key; colour3 is
    // not used. Created hidden, showing no setting.
    VornSettingsPanelWidget(wxWindow* parent, int id, const std::string& colour2, const std::string& background,
                            const std::string& colour3, wxPoint position, int width, int height, long style);
    ~VornSettingsPanelWidget() override;

    // Buttons anew from the application's list; nothing shown.
    void RebuildFromStates();
    // The setting of that id; -1 shows nothing unless a setting is shown,
    // which then only keeps the texts of the fields.
    void ShowState(int id);
    // A setting of the world's current weights, at the end, shown.
    void AddState();
    void RemoveSelectedState();
    void ScrollStates();
    void CommitTitle();
    void CommitDescription();
    // No button stays pressed; the shown setting keeps its fields.
    void ClearSelection();

    void OnDraw(wxDC* dc) override;

    // For the browse mode and the tests. A row out of view has no button.
    struct Row
    {
        int id = -1;
        int row = 0;
        VornTextRadioButton* button = nullptr;
    };
    const std::vector<Row>& GetRows() const { return rows; }
    VornStateEntry* GetShownState() const { return shownState; }
    int GetRowHeight() const { return rowHeight; }
    int GetScrollOffset() const { return scrollOffset; }
    VornPushButton* GetButton(ControlId id) const;
    VornScrollBar* GetScrollBar() const { return scrollBar; }
    VornEdit* GetTitleField() const { return titleField; }
    VornEdit* GetNumberField() const { return numberField; }
    VornMultiEdit* GetDescriptionField() const { return descriptionField; }

private:
    void CreateButtons();
    void CreateFields();
    void CreateList();
    Row MakeRow(const VornStateEntry& state, int rowNumber);
    void MakeButton(Row& row, const VornStateEntry& state);
    // Buttons for the rows in view, none for the others.
    void ShowVisibleRows();
    // The row at index scrolled into view.
    void ScrollToRow(std::size_t index);
    void DestroyRow(Row& row);
    void ClearRows();
    void PressButton(const Row& row);
    VornStateEntry* FindState(int id) const;
    // False, and nothing shown any more, when the shown setting has left the
    // application's list.
    bool ShownStateInList();
    // Keeps the fields' texts in the shown setting.
    void StoreShownTexts();
    // The setting's number in its field, smaller where it is long.
    void ShowNumber(const std::string& number);

    std::unique_ptr<SettingsPanelControlGroup> panelGroup;
    std::unique_ptr<SettingsDragControlGroup> dragGroup;
    std::unique_ptr<SettingsBtnControlGroup> buttonGroup;

    VornStateEntry* shownState = nullptr;
    // The setting whose button is pressed, -1 for none: a button made when
    // its row scrolls into view takes it up.
    int pressedId = -1;
    std::vector<Row> rows;
    int rowHeight = 30;
    int listWidth = 30;
    int scrollOffset = 0;

    wxColour panelColour;
    wxColour background;
    wxFont captionFont;
    const VornwxBitmapCache* rowImages = nullptr;
    const wxBitmap* frameTop = nullptr;
    const wxBitmap* frame = nullptr;
    wxBitmap backBuffer;

    // Child windows, destroyed with the panel; the state buttons are
    // destroyed by the panel when their row goes.
    VornPushButton* closeButton = nullptr;
    VornPushButton* addButton = nullptr;
    VornPushButton* removeButton = nullptr;
    VornEdit* titleField = nullptr;
    VornEdit* numberField = nullptr;
    VornMultiEdit* descriptionField = nullptr;
    VornWindow* listWindow = nullptr;
    VornScrollBar* scrollBar = nullptr;
};
