#pragma once

#include "edit/panels/BackgroundPanel.h"

#include <wx/gdicmn.h>

#include <memory>

class MUIMovementRadioCG;
class TransformPanelControlGroup;
class VornListBox;
class VornRadioButton;

// The second panel of the edit-mode left column: the scale, translate and
// rotate tool buttons (members of the movement tool group) and the list of
// transform spaces, which writes the application's transform space.
class VornMUITransformPanel : public BackgroundPanel
{
public:
    enum : int
    {
        SpaceListId = 222
    };

    VornMUITransformPanel(wxWindow* parent, wxWindowID id, MUIMovementRadioCG* group,
                          const wxPoint& position);
    ~VornMUITransformPanel() override;

    // Shows the application's transform space in the list, then repaints.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // Writes the list's choice to the application.
    void ApplyTransformSpace();

    // The tool button of id 223, 224 or 225; null for any other id.
    VornRadioButton* GetToolButton(int id) const;
    VornListBox* GetSpaceList() const { return spaceList; }

private:
    void Build();
    VornRadioButton* AddToolButton(int id, const char* images, int x, const char* tooltip);

    MUIMovementRadioCG* movementGroup;
    std::unique_ptr<TransformPanelControlGroup> panelGroup;
    VornListBox* spaceList = nullptr; // a child
    VornRadioButton* scaleButton = nullptr;
    VornRadioButton* translateButton = nullptr;
    VornRadioButton* rotateButton = nullptr;
};
