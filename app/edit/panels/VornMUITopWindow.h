#pragma once

#include "VornUI/LBDisplayCallback.h"
#include "VornUI/VornWindow.h"
#include "VornUtil/ColorA.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/weakref.h>

#include <memory>
#include <string>

class MUIMainWindowCG;
class MUIMainWindowMenuCG;
class MUIMovementRadioCG;
class MUIRadioJumpButton;
class MUIRadioPauseButton;
class MUIRenderMenuRadioCG;
class ParamObj;
class VornButtonToggle;
class VornControl;
class VornListBox;
class VornMUIGroupWindow;
class VornMUIRenderDialog;
class VornMUIRenderWindow;
class VornNavModeButton;
class VornPopUpButton;
class VornPushButton;
class VornRadioButton;
class VornRenderEntry;
class wxSizeEvent;

// The bar of edit mode above the 3-D view: navigation tools, the real-time
// drawing mode and renderer buttons at the left, the crop toggle, render
// button and render pop-up in the middle, the camera list and camera editor
// button at the right. It also carries out edit mode's render commands and
// keeps the pop-up's render settings in step with the application.
class VornMUITopWindow : public VornWindow, public LBDisplayCallback
{
public:
    static constexpr int BarHeight = 26;
    // The render window's frame around the image: title band and strip.
    static constexpr int RenderWindowExtraHeight = 38;

    enum Group
    {
        LeftGroup,
        MiddleGroup,
        RightGroup,
        GroupCount
    };

    VornMUITopWindow(wxWindow* parent, MUIMovementRadioCG* group, const wxPoint& position, const wxSize& size);
    ~VornMUITopWindow() override;

    // False, building nothing, when the application has no main window.
    bool Build();

    // Follows the application: camera list, navigation tool, crop window and
    // current render setting.
    void Refresh();
    // A plain repaint.
    void Refresh(bool eraseBackground, const wxRect* rect = nullptr) override;
    bool Show(bool show) override;
    void OnDraw(wxDC* dc) override;

    // keep false: the selection is looked up again and made current.
    void RebuildRenderMenu(bool keep);
    void ResetRenderButton();

    void UpDateData(VornListBox* box) override;
    void FillCameraList(VornListBox* box) { UpDateData(box); }
    void SelectCamera(ParamObj* camera);
    void RefreshCameraList();

    // The render commands of edit mode.
    void RenderStill();
    void RenderPanorama();
    void ShowLastRender();
    void LoadImage();
    void EditRenderSettings();

    void SetRenderStatus(const char* text, bool yield);
    void SetRenderProgress(float percent, bool yield);
    bool IsRendering() const { return rendering; }

    // The id the render pop-up's radio items have on.
    int GetSelectedRenderSetting() const;
    // The application's still-render count: -1 before the first.
    static int GetRenderCounter() { return renderCounter; }

    // For the manager and its tests.
    VornControl* GetControl(unsigned id) const;
    VornPopUpButton* GetRenderMenuButton() const { return renderMenuButton; }
    VornListBox* GetCameraList() const { return cameraList; }
    MUIRadioPauseButton* GetPauseButton() const { return pauseButton; }
    MUIRadioJumpButton* GetJumpButton() const { return jumpButton; }
    VornMUIGroupWindow* GetGroupWindow(Group group) const { return groups[group]; }
    MUIRenderMenuRadioCG* GetRenderRadioGroup() const { return radioGroup.get(); }
    int GetFixedItemCount() const { return fixedItems; }
    VornMUIRenderWindow* GetRenderWindow() const;

private:
    void MakeCorners();
    void MakeGroups();
    void MakeLeftControls();
    void MakeMiddleControls();
    void MakeRightControls();
    void MakeRenderMenu();
    void PlaceGroups(int width);
    // A copy of the setting the pop-up selects, sized for the view when it is
    // the user's own; null when the id names none.
    std::unique_ptr<VornRenderEntry> SelectedEntry() const;
    // Opens a render window sized for an image of width x height, or for the
    // part of it the crop window frames.
    VornMUIRenderWindow* OpenRenderWindow(int width, int height, bool useRenderGeometry);
    void OnSize(wxSizeEvent& event);

    int width;
    int height = BarHeight;
    MUIMovementRadioCG* movementGroup;
    std::unique_ptr<MUIMainWindowCG> mainGroup;
    std::unique_ptr<MUIMainWindowMenuCG> menuGroup;
    std::unique_ptr<MUIRenderMenuRadioCG> radioGroup;
    ColorA background;
    ColorA foreground;
    wxColour backgroundColour;
    wxColour foregroundColour;
    std::unique_ptr<wxBitmap> offscreen;
    std::unique_ptr<wxBitmap> leftCorner;
    std::unique_ptr<wxBitmap> rightCorner;
    VornMUIGroupWindow* groups[GroupCount] = {};

    // Children of the group windows.
    VornRadioButton* selectButton = nullptr;
    VornRadioButton* walkButton = nullptr;
    VornNavModeButton* flyButton = nullptr;
    VornNavModeButton* ufoButton = nullptr;
    VornListBox* drawingList = nullptr;
    MUIRadioPauseButton* pauseButton = nullptr;
    MUIRadioJumpButton* jumpButton = nullptr;
    VornButtonToggle* cropToggle = nullptr;
    VornPushButton* renderButton = nullptr;
    VornPopUpButton* renderMenuButton = nullptr;
    VornListBox* cameraList = nullptr;
    VornPushButton* cameraButton = nullptr;
    int fixedItems = -1;

    wxWeakRef<wxWindow> renderWindow;
    bool rendering = false;
    VornMUIRenderDialog* renderDialog = nullptr;
    static int renderCounter;

    wxDECLARE_EVENT_TABLE();
};
