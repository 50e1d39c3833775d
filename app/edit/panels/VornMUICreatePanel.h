#pragma once

#include "edit/panels/BackgroundPanel.h"

#include <wx/gdicmn.h>

#include <memory>
#include <vector>

class CreatePanelMenuCG;
class MUIMovementRadioCG;
class VornPopSideButton;
class VornRadioButton;

// The first panel of the edit-mode left column: one radio button per object
// kind the user creates straight into the 3-D view (members of the movement
// tool group, whose window id is the kind's plug-in id) and a pop-side
// button whose menu loads library primitives, imports meshes and offers the
// remaining creatable plug-in kinds.
class VornMUICreatePanel : public BackgroundPanel
{
public:
    VornMUICreatePanel(wxWindow* parent, wxWindowID id, MUIMovementRadioCG* group,
                       const wxPoint& position);
    ~VornMUICreatePanel() override;

    // Hands the plug-in id to the edit-mode manager; nothing without one.
    void StartCreate(unsigned pluginId);
    // The menu commands that open a modal dialog.
    void LoadLibraryPrimitive();
    void ImportMesh();
    // Turns the pop-side button off and closes its menu.
    void ResetMenuButton();

    // The create button of a plug-in id; null when the panel has none.
    VornRadioButton* GetCreateButton(unsigned pluginId) const;
    const std::vector<VornRadioButton*>& GetCreateButtons() const { return createButtons; }
    VornPopSideButton* GetMenuButton() const { return menuButton; }

private:
    void Build();
    void FillPluginMenu();
    VornRadioButton* AddCreateButton(unsigned pluginId, const char* images, int x, int y,
                                     const char* tooltip);
    // Right after the control created last.
    int NextX() const;

    MUIMovementRadioCG* movementGroup;
    std::unique_ptr<CreatePanelMenuCG> menuGroup;
    std::vector<VornRadioButton*> createButtons; // children of the panel
    VornPopSideButton* menuButton = nullptr;     // a child; owns its menu
    VornRadioButton* previous = nullptr;         // the last button Build made
};
