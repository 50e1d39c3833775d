#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIHQ;

// The buttons, toggles and lists of the edit-mode side and top windows:
// each click becomes a command of the edit-mode manager.
class MUIMainWindowCG : public VornControlGroup
{
public:
    // Control ids of the side and top windows.
    enum : unsigned
    {
        TimeButton = 0,
        ObjectListButton = 1,
        GlobalButton = 2,
        SkyButton = 3,
        WaterButton = 4,
        WaterMaterialButton = 5,
        LandButton = 6,
        LandMaterialButton = 7,
        LandTextureButton = 8,
        PrimitiveKindButton = 9,
        PrimitiveMaterialButton = 10,
        LightKindButton = 12,
        SFKindButton = 14,
        SFSkyButton = 15,
        SFWaterLabel = 16,
        SFWaterMaterialButton = 17,
        SFLandLabel = 18,
        SFLandTextureButton = 19,
        SFLandMaterialButton = 20,
        StarsButton = 21,
        SunButton = 22,
        MoonButton = 23,
        GenericKindButton = 24,
        GenericRenderKindButton = 25,
        GenericRenderMaterialButton = 26,
        CropToggle = 449,
        RenderButton = 450,
        RealTimeList = 451,
        TexturedItem = 452,
        WireframeItem = 453,
        CameraList = 462,
        CameraButton = 463
    };

    explicit MUIMainWindowCG(VornMUIHQ* host) : host(host) {}
    ~MUIMainWindowCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

    // The editor id a button opens with no object; 0 for the buttons that
    // act otherwise.
    static int EditorOfButton(unsigned id);

private:
    void OpenKindEditor();

    VornMUIHQ* host;
};
