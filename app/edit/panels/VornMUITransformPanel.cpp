/*
 * Builds a panel with a list of transform spaces and three tool buttons, and keeps the list in
 * step with the application. Refresh copies the application's value into the list before
 * repainting, and ApplyTransformSpace copies the list's choice back. The buttons join the movement
 * group given to the constructor, while the list gets a control group owned by the panel.
 */
#include "edit/panels/VornMUITransformPanel.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornRadioButton.h"
#include "edit/panels/TransformPanelControlGroup.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/GlobalAssets.h"
#include "shell/MUIMovementRadioCG.h"
#include "shell/VornApp.h"


namespace
{
constexpr int ListX = 6;
constexpr int ListY = 74;
constexpr int ToolX = 30;
constexpr int ToolY = 27;
constexpr int SpaceCount = 4;
// The order matters: a name's index is the value exchanged with the application, so "Object" is
// transform space 2.
constexpr const char* SpaceNames[SpaceCount] = {"Universe", "World", "Object", "Screen"};

wxString TransformMessage(const char* key)
{
    return wxString::FromUTF8(GlobalAssetManager.GetMessage(key).c_str());
}
} // namespace

VornMUITransformPanel::VornMUITransformPanel(wxWindow* parent, wxWindowID id, MUIMovementRadioCG* group,
                                             const wxPoint& position)
    : BackgroundPanel(parent, id, position, "mui_transformpanel.sts"), movementGroup(group)
{
    Build();
}

VornMUITransformPanel::~VornMUITransformPanel()
{
    // Destroyed before panelGroup is reset, because the list was built with a raw pointer to that
    // group.
    if (spaceList != nullptr)
        spaceList->Destroy();
    spaceList = nullptr;
    panelGroup.reset();
    for (VornRadioButton** button : {&scaleButton, &translateButton, &rotateButton})
    {
        if (*button != nullptr)
            (*button)->Destroy();
        *button = nullptr;
    }
}

VornRadioButton* VornMUITransformPanel::AddToolButton(int id, const char* images, int x, const char* tooltip)
{
    auto* button = new VornRadioButton(SkinImages(images), x, ToolY, this, id, movementGroup, 0);
    button->SetToolTip(TransformMessage(tooltip));
    return button;
}

void VornMUITransformPanel::Build()
{
    // Must come before the list, which takes the group's pointer in its constructor.
    panelGroup = std::make_unique<TransformPanelControlGroup>(this);
    wxFont font = SkinFont("mui_listbox_text");
    VornListBoxInfo skin;
    GlobalAssetManager.LoadListBoxCached("mui_transform_listbox.lbs", skin);
    spaceList = new VornListBox(skin, ListX, ListY, this, font, SpaceListId, panelGroup.get(), 0);
    spaceList->SetToolTip(TransformMessage("Select a Current Transformation Space"));
    for (const char* name : SpaceNames)
        spaceList->Append(name, nullptr);

    scaleButton = AddToolButton(VornMUIHQ::ScaleTool, "mui_trans_scale_states.sts", ToolX, "Scale");
    // Each button starts where the previous one ends. With buttons 40 wide they would lie at x =
    // 30, 70 and 110.
    const int translateX = ToolX + scaleButton->GetWidth();
    translateButton = AddToolButton(VornMUIHQ::TranslateTool, "mui_trans_move_states.sts", translateX, "Translate");
    rotateButton = AddToolButton(VornMUIHQ::RotateTool, "mui_trans_rotate_states.sts",
                                 translateX + translateButton->GetWidth(), "Rotation");
}

void VornMUITransformPanel::Refresh(bool eraseBackground, const wxRect* rect)
{
    VornApp* app = GetVornApp();
    if (spaceList != nullptr && app != nullptr && app->GetMainWindow() != nullptr)
    {
        const int space = app->GetTransformSpace();
        // A value outside 0 to 3 leaves the list's selection as it was.
        if (space >= 0 && space < SpaceCount)
            spaceList->SetSelected(space, true);
    }
    VornWindow::Refresh(eraseBackground, rect);
}

void VornMUITransformPanel::ApplyTransformSpace()
{
    VornApp* app = GetVornApp();
    if (spaceList == nullptr || app == nullptr)
        return;
    const int chosen = spaceList->GetSelected();
    // No selection or an index past the end falls back to 0; 1 to 3 pass through unchanged.
    app->SetTransformSpace(chosen >= 1 && chosen < SpaceCount ? chosen : 0);
}

VornRadioButton* VornMUITransformPanel::GetToolButton(int id) const
{
    switch (id)
    {
    case VornMUIHQ::ScaleTool:
        return scaleButton;
    case VornMUIHQ::TranslateTool:
        return translateButton;
    case VornMUIHQ::RotateTool:
        return rotateButton;
    default:
        return nullptr;
    }
}
