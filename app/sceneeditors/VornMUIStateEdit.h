#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/colour.h>

#include "VornCore/CoreTypes.h"
#include "edit/editors/VornMUIBaseEditPanel.h"

class DetailsWidget;
class MUITreeMonsterBox;
class MUITreePopControl;
class MUITreeSlider;
class StateListBoxCG;
class StateSliderList;
class VornMonsterBox;
class VornStateEntry;

// The edit-mode editor of the world's scene states (editor 108): the named
// states in one table, the application's saved settings (sets of weights)
// in another, the selected setting's title and description, and a slider
// per named state that a setting fills and the tool button applies to the
// world. States are defined, added and reverted through the pop-up menu.
class VornMUIStateEdit : public VornMUIBaseEditPanel
{
public:
    static constexpr int EditorId = 108;
    enum : int
    {
        DefineBaseMenu = 101,
        AddStateMenu = 102,
        RevertMenu = 103
    };
    enum : int
    {
        DeleteStateId = 102,
        AddSettingId = 103,
        DeleteSettingId = 104,
        ApplyId = 105
    };
    static constexpr int BodyWidth = 780;
    static constexpr int BodyHeight = 580;
    static constexpr int MinTableHeight = 100;
    static constexpr int MinDetailsHeight = 160;

    VornMUIStateEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                     const wxPoint& position);
    ~VornMUIStateEdit() override;

    int GetEditorID() override { return EditorId; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "States Editor"; }
    void LayoutContents() override;
    // An open section takes the room of the closed ones instead.
    bool GrowsWithItsTree() const override { return false; }
    void OnToolCommand(int id) override;
    void OnMenuCommand(int id) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // The table commands, as their buttons and clicks give them.
    void ApplySliders();
    void DefineBaseState();
    void AddNamedState();
    void RevertToBaseState();
    void DeleteSelectedState();
    void RenameState(int row);
    void AddSetting();
    void DeleteSelectedSetting();
    void SelectStateRow(int row);
    void SelectSettingRow(int row);
    // Tab (+1) and Shift+Tab (-1) in the table, wrapping at the ends.
    void StepSelection(const VornMonsterBox* table, int step);
    // A double click on a setting's row: selected, its details opened.
    void OpenSettingDetails(int row);

    // "01".."09", then the id as it is.
    static std::string NumberText(int id);

    bool IsBuilt() const { return built; }
    VornMonsterBox* GetStatesTable() const;
    VornMonsterBox* GetSettingsTable() const;
    MUITreeMonsterBox* GetStatesSection() const { return statesSection; }
    MUITreeMonsterBox* GetSettingsSection() const { return settingsSection; }
    MUITreePopControl* GetDetailsSection() const { return detailsSection; }
    DetailsWidget* GetDetails() const { return details; }
    VornMainMUITreeControl* GetTreePanel() const { return treePanel; }
    VornMainMUITreeControl* GetSliderPanel() const;
    // The slider rows of the states in view.
    const std::vector<MUITreeSlider*>& GetSliders() const;
    StateSliderList* GetSliderList() const { return sliderList.get(); }
    int GetSelectedStateRow() const { return selectedStateRow; }
    int GetSelectedSettingRow() const { return selectedSettingRow; }
    // The entry of the selected setting; null without one.
    VornStateEntry* GetSelectedSetting() const;
    int GetStatesHeight() const { return statesHeight; }
    int GetSettingsHeight() const { return settingsHeight; }
    int GetDetailsHeight() const { return detailsHeight; }

private:
    void BuildContents();
    void AddColumns();
    void FillLists();
    void AppendStateRow(const std::string& name);
    void AppendSettingRow(const VornStateEntry& entry);
    void BuildSliderPanel();
    void ShowSetting(int id);
    void PaintRow(VornMonsterBox* table, int row, const wxColour& colour);
    // The name as it will be kept (cut to the core's length), or empty
    // after telling the user why it cannot be taken; "except" may keep its
    // own name.
    std::string AcceptedName(const std::string& typed, const std::string& except) const;
    // Asks for a state name; false on Cancel.
    bool AskName(const std::string& shown, std::string& typed);

    // Children of the body window; they go with the frame.
    VornMainMUITreeControl* treePanel = nullptr;
    MUITreeMonsterBox* statesSection = nullptr;
    MUITreeMonsterBox* settingsSection = nullptr;
    MUITreePopControl* detailsSection = nullptr;
    DetailsWidget* details = nullptr;
    std::unique_ptr<StateListBoxCG> listGroup;
    std::unique_ptr<StateSliderList> sliderList;
    int stateCountAtBuild = 0;
    // What each row stands for: a state's name, a setting's id.
    std::vector<std::string> stateRowNames;
    std::vector<int> settingRowIds;
    int selectedStateRow = -1;
    int selectedSettingRow = -1;
    int selectedSettingId = -1;
    wxColour background;
    wxColour foreground;
    wxColour detail;
    wxColour selection;
    int statesHeight = MinTableHeight;
    int settingsHeight = MinTableHeight;
    int detailsHeight = MinDetailsHeight;
    bool built = false;
};
