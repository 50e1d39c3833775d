/*
 * Turns reports from the edit-mode windows into calls on the host, the application and the shared
 * application state. ControlSelected handles the crop toggle, the wireframe flag and the camera
 * list. ControlUnSelected handles the push buttons: it first asks EditorOfButton for a plain
 * editor id and tries its own cases only when there is none. Material and texture buttons work on
 * the world's planet and ocean objects or on the current selection. Both entry points do nothing
 * until the application and its main window exist.
 */
#include "edit/panels/MUIMainWindowCG.h"

#include "VornCore/Core.h"
#include "VornCore/Plugged.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/POcean.h"
#include "VornCore/RenderObject.h"
#include "VornCore/Satellite.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/VornListBox.h"
#include "edit/panels/VornMUIHQ.h"
#include "materialeditors/TextureEditorLinks.h"
#include "materialeditors/MaterialEditorLinks.h"
#include "services/App.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include <cstdint>

namespace
{
bool HasMainWindow()
{
    const VornApp* app = GetVornApp();
    return app != nullptr && app->GetMainWindow() != nullptr;
}

RenderObject* LandObject()
{
    return globalCore != nullptr ? globalCore->PlanetObject() : nullptr;
}

RenderObject* WaterObject()
{
    return globalCore != nullptr ? globalCore->OceanObject() : nullptr;
}

// The edit-mode selection as the texture leaf a material is edited for.
MUITextureLeaf* SelectedLeaf()
{
    // Null both when nothing is selected and when the selection is of another type.
    return dynamic_cast<MUITextureLeaf*>(GlobalAppState.currentObject);
}
} // namespace

MUIMainWindowCG::~MUIMainWindowCG() = default;

int MUIMainWindowCG::EditorOfButton(unsigned id)
{
    // 0 means no editor, and ControlUnSelected tests the result as a condition, so no row here may
    // return 0.
    switch (id)
    {
    case TimeButton:
        return 101;
    case ObjectListButton:
        return 103;
    case SkyButton:
        return 110;
    case WaterButton:
        return 112;
    case LandButton:
        return 111;
    case SFSkyButton:
        return 113;
    case StarsButton:
        return 115;
    case SunButton:
        return 102;
    case MoonButton:
        return 104;
    case CameraButton:
        return 105;
    default:
        return 0;
    }
}

void MUIMainWindowCG::ControlSelected(unsigned id, VornControl* control)
{
    if (!HasMainWindow())
        return;
    switch (id)
    {
    case CropToggle:
        if (host != nullptr)
            GetVornApp()->ShowCropWindow(true);
        break;
    case RealTimeList:
        if (auto* list = dynamic_cast<VornListBox*>(control))
        {
            // The item data is a number kept in a pointer-sized slot, so it is cast back and not
            // followed. 452 clears the wireframe flag, 453 sets it, and another value leaves it as
            // it was.
            const auto data = reinterpret_cast<std::intptr_t>(list->GetItemData(list->GetSelected()));
            if (data == TexturedItem)
                GlobalAppState.WireframeViewFlag = 0;
            else if (data == WireframeItem)
                GlobalAppState.WireframeViewFlag = 1;
        }
        break;
    case CameraList:
        if (host != nullptr)
        {
            host->SelectCameraFromList();
            control->Reset();
        }
        break;
    default:
        break;
    }
}

void MUIMainWindowCG::ControlUnSelected(unsigned id, VornControl*)
{
    if (!HasMainWindow() || host == nullptr)
        return;
    // SunButton, id 22, gives 102 and ends here; WaterMaterialButton, id 5, gives 0 and goes on to
    // the switch below.
    if (const int editor = EditorOfButton(id))
    {
        host->OpenEditor(editor, nullptr, -1, -1);
        return;
    }
    switch (id)
    {
    case WaterMaterialButton:
        OpenRenderObjectMaterialEditor(WaterObject(), nullptr);
        break;
    case LandMaterialButton:
        OpenRenderObjectMaterialEditor(LandObject(), nullptr);
        break;
    case SFWaterMaterialButton:
        OpenRenderObjectMaterialEditor(WaterObject(), SelectedLeaf());
        break;
    case SFLandMaterialButton:
        OpenRenderObjectMaterialEditor(LandObject(), SelectedLeaf());
        break;
    case PrimitiveMaterialButton:
    case GenericRenderMaterialButton:
        // A selection that is not a render object is passed on as null.
        OpenRenderObjectMaterialEditor(dynamic_cast<RenderObject*>(GlobalAppState.currentObject), nullptr);
        break;
    case GlobalButton:
        host->ShowGlobalGroup();
        break;
    case LandTextureButton:
        OpenLandTextureEditor(nullptr);
        break;
    case SFLandTextureButton:
        OpenLandTextureEditor(SelectedLeaf());
        break;
    case PrimitiveKindButton:
    case LightKindButton:
    case SFKindButton:
        host->OpenEditorFor(GlobalAppState.currentObject);
        break;
    case GenericKindButton:
    case GenericRenderKindButton:
        OpenKindEditor();
        break;
    case CropToggle:
        // Counterpart of the same id in ControlSelected, which shows the window.
        GetVornApp()->ShowCropWindow(false);
        host->SetMessageText("");
        break;
    case RenderButton:
        host->RenderStill();
        break;
    default:
        break;
    }
}

// Uses host untested, because ControlUnSelected has already returned when it is null; another
// caller would have to check it as well.
void MUIMainWindowCG::OpenKindEditor()
{
    Plugged* selected = GlobalAppState.currentObject;
    if (selected == nullptr)
        return;
    // A moon or sun goes to its own editor, which stands in the generic one
    // while that editor is not in the program.
    if (selected->ObjectID() == Moon::ID || selected->ObjectID() == Sun::ID)
        host->OpenEditorFor(selected);
    else
        host->OpenEditor(1007, selected, -1, -1);
}
