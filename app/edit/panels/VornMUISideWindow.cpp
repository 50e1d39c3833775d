/*
 * Puts up a vertical strip of buttons for opening editors: three fixed command buttons at the top
 * and, below them, button groups that share one place. The constructor builds everything once
 * through Build; after that the Show...Group methods go through ShowOnly to swap the visible
 * group, and SetKindButton gives its kind button a picture for GlobalAppState.currentObject.
 * Presses are left to buttonGroup, which each button receives when it is made. Buttons are looked
 * up by id in one map, which also lets UpdateAvailability hide those whose editor cannot be
 * opened. The frame is painted through an offscreen bitmap kept at the window's size.
 */
#include "edit/panels/VornMUISideWindow.h"

#include "VornCore/Plugged.h"
#include "VornCore/RenderObject.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornPushButton.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/CornerImage.h"
#include "edit/panels/EditorCatalogue.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/App.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include <wx/dcmemory.h>

namespace
{
using CG = MUIMainWindowCG;

// Used both for making the corner picture and for the gap OnDraw leaves in the frame, so the two
// must change together.
constexpr int CornerSize = 10;
constexpr int ButtonX = 1;
// In strip coordinates, below the command buttons at 25, 50 and 75. FirstHotY counts from the top
// of a group instead, so a group's first button lies at 140 + 10 = 150 in the strip.
constexpr int GroupY = 140;
constexpr int FirstHotY = 10;

// Plug-in ids and object types that choose a kind button's picture.
enum : unsigned
{
    SphereId = 0x20001,
    CylinderId = 0x20008,
    SquareId = 0x20009,
    ConeId = 0x20010,
    TorusId = 0x20011,
    MeshId = 0x20012,
    MoonId = 0x20014,
    SunId = 0x20015,
    PlaneId = 0x2001b,
    TriangulateId = 0x2001c,
    EllipsoidId = 0x2001d,
    HeightmapId = 0x2001f,
    SunLightId = 0x20020,
    PointLightId = 0x20021,
    SFCylinderId = 0x20013,
    SFSquareId = 0x2001a,
    SFRiversId = 0x72401
};
constexpr int RenderObjectType = 2;
constexpr int LightType = 4;
constexpr int SatelliteType = 17;
constexpr int MarkerType = 25;

constexpr const char* DefaultKind = "mui_hot_default.sts";

struct KindImage
{
    unsigned pluginId;
    const char* images;
};

// Takes the first row whose id matches. No object, or an id without a row, gives the default
// picture, so callers may pass a null selection. The table lives just for the call, but the
// returned text is a string literal and stays valid.
const char* ImageByPlugin(const Plugged* object, std::initializer_list<KindImage> table)
{
    if (object != nullptr)
        for (const KindImage& row : table)
            if (row.pluginId == object->ObjectID())
                return row.images;
    return DefaultKind;
}

const char* PrimitiveImage(const Plugged* object)
{
    return ImageByPlugin(object, {{SphereId, "mui_hot_sphere.sts"},
                                  {CylinderId, "mui_hot_cylinder.sts"},
                                  {SquareId, "mui_hot_square.sts"},
                                  {ConeId, "mui_hot_cone.sts"},
                                  {TorusId, "mui_hot_torus.sts"},
                                  {MeshId, "mui_hot_mesh.sts"},
                                  {PlaneId, "mui_hot_plane.sts"},
                                  {TriangulateId, "mui_hot_triangulate.sts"},
                                  {EllipsoidId, "mui_hot_eplise.sts"},
                                  {HeightmapId, "mui_hot_heightmap.sts"}});
}

const char* LightImage(const Plugged* object)
{
    return ImageByPlugin(object, {{SunLightId, "mui_hot_lightsun.sts"}, {PointLightId, "mui_hot_lightpoint.sts"}});
}

const char* SFImage(const Plugged* object)
{
    return ImageByPlugin(object, {{SFCylinderId, "mui_hot_selcylinder.sts"},
                                  {SFSquareId, "mui_hot_selsquare.sts"},
                                  {SFRiversId, "mui_hot_selrivers.sts"}});
}

// Goes by object type first, since this group takes objects of differing kinds; the plug-in id
// matters for satellites alone. Type 17 with id 0x20014 gives the moon picture, type 17 with an id
// that is neither moon nor sun the default one.
const char* GenericImage(const Plugged* object)
{
    if (object == nullptr)
        return DefaultKind;
    switch (static_cast<int>(object->ObjectType()))
    {
    case RenderObjectType:
        return "mui_hot_mesh.sts";
    case LightType:
        return "mui_hot_lightsun.sts";
    case SatelliteType:
        return object->ObjectID() == MoonId ? "mui_hot_moon.sts"
               : object->ObjectID() == SunId ? "mui_hot_sun.sts"
                                              : DefaultKind;
    case MarkerType:
        return "mui_hot_marker.sts";
    default:
        return DefaultKind;
    }
}

// The editor a button needs to be of use; 0 for buttons always offered.
// The disabled labels follow the buttons they label.
int EditorNeeded(unsigned id)
{
    switch (id)
    {
    case CG::WaterMaterialButton:
    case CG::LandMaterialButton:
    case CG::PrimitiveMaterialButton:
    case CG::SFWaterLabel:
    case CG::SFWaterMaterialButton:
    case CG::SFLandMaterialButton:
    case CG::GenericRenderMaterialButton:
        // The value of VornMUIHQ::MaterialEditor; 1003 below is TextureEditor. The water label
        // goes with the material button, the land label with the texture button.
        return 1005;
    case CG::LandTextureButton:
    case CG::SFLandLabel:
    case CG::SFLandTextureButton:
        return 1003;
    default:
        // Buttons that open an editor of their own are resolved by the control group, so a new
        // button of that sort needs no case here.
        return CG::EditorOfButton(id);
    }
}

MainWindow* SideWindowHost()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}
} // namespace

wxBEGIN_EVENT_TABLE(VornMUISideWindow, VornWindow)
    EVT_SIZE(VornMUISideWindow::OnSize)
wxEND_EVENT_TABLE()

VornMUISideWindow::VornMUISideWindow(wxWindow* parent, const wxPoint& position, const wxSize& size)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, 0), size(size)
{
    Build();
}

VornMUISideWindow::~VornMUISideWindow()
{
    // The groups go while buttonGroup still exists, because members are destroyed after this body.
    // Buttons inside a group are its child windows and go with it, so the map must not be used
    // between here and the clear.
    for (VornMUIGroupWindow*& group : groups)
    {
        if (group != nullptr)
            group->Destroy();
        group = nullptr;
    }
    buttons.clear();
}

// The order matters: the corner picture needs the colours, the buttons need buttonGroup, and
// hiding needs the groups. Without a main window it stops early, leaving colours and bitmap for
// painting but no buttons or groups; ShowOnly and SetKindButton check for that.
bool VornMUISideWindow::Build()
{
    GlobalAssetManager.GetColour("mui_background", background);
    GlobalAssetManager.GetColour("mui_foreground", foreground);
    backgroundColour = SkinColour("mui_background");
    foregroundColour = SkinColour("mui_foreground");
    // A bitmap of zero width or height is invalid in wxWidgets, hence at least one pixel each way.
    offscreen = std::make_unique<wxBitmap>(std::max(1, size.x), std::max(1, size.y));

    MainWindow* main = SideWindowHost();
    if (main == nullptr)
        return false;
    buttonGroup = std::make_unique<MUIMainWindowCG>(static_cast<VornMUIHQ*>(main->GetManager(AM_MUI)));
    MakeCornerImage();
    MakeCommandButtons();
    MakeGroups();
    for (const Group hidden : {GlobalGroup, PrimitiveGroup, LightGroup, SFGroup})
        groups[hidden]->Hide();
    UpdateAvailability();
    return true;
}

void VornMUISideWindow::MakeCornerImage()
{
    // The leading :: reaches the free function; inside the class the plain name would find this
    // method.
    corner = ::MakeCornerImage(background, foreground, CornerSize - 1, CornerSize - 1, 0, 0);
}

// The y is relative to the parent, strip or group. The tooltip is a message key, or null for none.
// Ids must be unique across all groups, because a second button with the same id would replace the
// first in the map and escape GetButton and UpdateAvailability.
VornPushButton* VornMUISideWindow::MakeButton(wxWindow* parent, unsigned id, const char* images, int y,
                                              const char* tooltip)
{
    auto* button = new VornPushButton(SkinImages(images), ButtonX, y, parent, static_cast<int>(id),
                                      buttonGroup.get(), 0);
    if (tooltip != nullptr)
        button->SetToolTip(GlobalAssetManager.GetMessage(tooltip));
    button->Show();
    buttons[id] = button;
    return button;
}

void VornMUISideWindow::MakeCommandButtons()
{
    MakeButton(this, CG::TimeButton, "mui_gl_time_states.sts", 25, "Launch Time Editor");
    MakeButton(this, CG::GlobalButton, "mui_gl_gauges_states.sts", 50, "Show Global Parameters");
    MakeButton(this, CG::ObjectListButton, "mui_gl_objlist_states.sts", 75, "Launch Object List");
}

VornMUIGroupWindow* VornMUISideWindow::MakeGroup(Group group, const char* image)
{
    groups[group] = new VornMUIGroupWindow(this, -1, image, wxPoint(0, GroupY));
    groups[group]->Show();
    return groups[group];
}

// Each button goes below the one before; the rows of the global group keep
// the spacing of the original picture.
void VornMUISideWindow::MakeGroups()
{
    VornMUIGroupWindow* global = MakeGroup(GlobalGroup, "mui_main_globalgroup.sts");
    const int hStars = MakeButton(global, CG::StarsButton, "mui_hot_stars.sts", FirstHotY, "Stars Editor")->GetHeight();
    // The stars button's height sets the step for the next three. With a height of 30, stars is at
    // 10, sun at 41, moon at 72 and sky at 103.
    int y = FirstHotY + 1 + hStars;
    MakeButton(global, CG::SunButton, "mui_hot_sun.sts", y, "Sun Editor");
    y += hStars + 1;
    MakeButton(global, CG::MoonButton, "mui_hot_moon.sts", y, "Moon Editor");
    y += hStars + 1;
    MakeButton(global, CG::SkyButton, "mui_hot_sky.sts", y, "Sky Editor");
    // A fixed start for the water and land rows, whatever the height above. From here each button
    // gets the current y before its own height is added: with heights of 30, water is at 137, its
    // material at 167 and, after the extra pixel, land at 198.
    y = 137;
    y += MakeButton(global, CG::WaterButton, "mui_hot_water.sts", y, "Water Editor")->GetHeight();
    y += MakeButton(global, CG::WaterMaterialButton, "mui_hot_material.sts", y, "Water Material Editor")->GetHeight() + 1;
    y += MakeButton(global, CG::LandButton, "mui_hot_land.sts", y, "Land Editor")->GetHeight();
    y += MakeButton(global, CG::LandTextureButton, "mui_hot_texture.sts", y, "Land Texture Editor")->GetHeight();
    MakeButton(global, CG::LandMaterialButton, "mui_hot_material.sts", y, "Land Material Editor");

    VornMUIGroupWindow* primitive = MakeGroup(PrimitiveGroup, "mui_main_primgroup.sts");
    // The picture is a placeholder, as for the other kind buttons; SetKindButton replaces it when
    // the group is shown, and gives this one the object's name as tooltip.
    y = FirstHotY + MakeButton(primitive, CG::PrimitiveKindButton, DefaultKind, FirstHotY, nullptr)->GetHeight();
    MakeButton(primitive, CG::PrimitiveMaterialButton, "mui_hot_material.sts", y, nullptr);

    MakeButton(MakeGroup(LightGroup, "mui_main_lightgroup.sts"), CG::LightKindButton, "mui_hot_distrib.sts",
               FirstHotY, nullptr);
    MakeButton(MakeGroup(GenericGroup, "mui_main_lightgroup.sts"), CG::GenericKindButton, "mui_hot_distrib.sts",
               FirstHotY, nullptr);

    VornMUIGroupWindow* genericRender = MakeGroup(GenericRenderGroup, "mui_main_primgroup.sts");
    y = FirstHotY + MakeButton(genericRender, CG::GenericRenderKindButton, "mui_hot_distrib.sts", FirstHotY, nullptr)
                        ->GetHeight();
    MakeButton(genericRender, CG::GenericRenderMaterialButton, "mui_hot_material.sts", y, nullptr);

    VornMUIGroupWindow* sf = MakeGroup(SFGroup, "mui_main_paramgroup.sts");
    y = FirstHotY + MakeButton(sf, CG::SFKindButton, "mui_hot_selcylinder.sts", FirstHotY, nullptr)->GetHeight();
    y += MakeButton(sf, CG::SFSkyButton, "mui_hot_sky.sts", y, nullptr)->GetHeight() + 1;
    VornPushButton* waterLabel = MakeButton(sf, CG::SFWaterLabel, "mui_hot_water.sts", y, nullptr);
    // A disabled button serves as the heading of the rows below it. It is still in the map, so it
    // disappears along with them when their editor is not available.
    waterLabel->SetEnabled(false);
    y += waterLabel->GetHeight();
    y += MakeButton(sf, CG::SFWaterMaterialButton, "mui_hot_material.sts", y, nullptr)->GetHeight() + 1;
    VornPushButton* landLabel = MakeButton(sf, CG::SFLandLabel, "mui_hot_land.sts", y, nullptr);
    landLabel->SetEnabled(false);
    y += landLabel->GetHeight();
    y += MakeButton(sf, CG::SFLandTextureButton, "mui_hot_texture.sts", y, nullptr)->GetHeight();
    MakeButton(sf, CG::SFLandMaterialButton, "mui_hot_material.sts", y, nullptr);
}

void VornMUISideWindow::UpdateAvailability()
{
    // An editor id of 0 leaves the button as it is. Hiding a button does not move the others, so
    // its place stays empty. Showing a button in a hidden group is harmless, as a child stays
    // invisible while its parent is hidden.
    for (const auto& [id, button] : buttons)
        if (const int editor = EditorNeeded(id))
            button->Show(EditorCatalogue::CanOpen(editor));
}

void VornMUISideWindow::ShowOnly(Group shown)
{
    // MakeGroups creates the groups together, so a missing one means Build stopped early and there
    // is nothing to switch.
    if (groups[shown] == nullptr)
        return;
    // Asked again at each switch, so the group appears with buttons that match what can be opened
    // now.
    UpdateAvailability();
    // The others are hidden first because all groups occupy the same place.
    for (int group = 0; group < GroupCount; ++group)
        if (group != shown)
            groups[group]->Hide();
    groups[shown]->Show();
}

void VornMUISideWindow::SetKindButton(unsigned id, const char* images, bool nameAsTooltip)
{
    VornPushButton* button = GetButton(id);
    if (button == nullptr)
        return;
    button->SetImageCache(SkinImages(images));
    // Without a selection the button keeps the tooltip it had, while the picture still changes to
    // the one passed in.
    const Plugged* selected = GlobalAppState.currentObject;
    if (nameAsTooltip && selected != nullptr)
        button->SetToolTip(selected->Name());
    button->Refresh(false);
}

void VornMUISideWindow::ShowGlobalGroup() { ShowOnly(GlobalGroup); }

void VornMUISideWindow::ShowPrimitiveGroup()
{
    ShowOnly(PrimitiveGroup);
    SetKindButton(CG::PrimitiveKindButton, PrimitiveImage(GlobalAppState.currentObject), true);
}

void VornMUISideWindow::ShowLightGroup()
{
    ShowOnly(LightGroup);
    SetKindButton(CG::LightKindButton, LightImage(GlobalAppState.currentObject), true);
}

void VornMUISideWindow::ShowSFGroup()
{
    ShowOnly(SFGroup);
    SetKindButton(CG::SFKindButton, SFImage(GlobalAppState.currentObject), false);
}

void VornMUISideWindow::ShowGenericGroup()
{
    const Plugged* selected = GlobalAppState.currentObject;
    // Render objects get the group that also has a material button. The cast of a null selection
    // gives null, which leads to the plain group and the default picture.
    const bool renderObject = dynamic_cast<const RenderObject*>(selected) != nullptr;
    ShowOnly(renderObject ? GenericRenderGroup : GenericGroup);
    SetKindButton(renderObject ? CG::GenericRenderKindButton : CG::GenericKindButton, GenericImage(selected), true);
}

VornPushButton* VornMUISideWindow::GetButton(unsigned id) const
{
    const auto found = buttons.find(id);
    return found != buttons.end() ? found->second : nullptr;
}

void VornMUISideWindow::OnDraw(wxDC* dc)
{
    const int w = size.x;
    const int h = size.y;
    {
        // The inner block ends the memory DC before the bitmap is drawn below; wxWidgets requires
        // a bitmap to be deselected from its DC before it is drawn on another.
        wxMemoryDC memory(*offscreen);
        memory.SetBackground(wxBrush(backgroundColour));
        memory.Clear();
        memory.SetPen(wxPen(foregroundColour, 1, wxPENSTYLE_SOLID));
        memory.DrawLine(w - 1, 0, w - 1, h);
        // Left and bottom lines stop short of the lower left corner, where the corner picture
        // goes. At a height of 100 the left line ends above y = 90, the picture starts at 90, and
        // the bottom line at y = 99 begins at x = 10.
        memory.DrawLine(0, 0, 0, h - CornerSize);
        memory.DrawLine(CornerSize, h - 1, w, h - 1);
        if (corner != nullptr)
            memory.DrawBitmap(*corner, 0, h - CornerSize);
    }
    dc->DrawBitmap(*offscreen, 0, 0);
}

void VornMUISideWindow::OnSize(wxSizeEvent& event)
{
    size = event.GetSize();
    // OnDraw takes its coordinates from size and paints into this bitmap, so both have to change
    // together.
    offscreen = std::make_unique<wxBitmap>(std::max(1, size.x), std::max(1, size.y));
    // No background erase is needed, since OnDraw covers the whole window from the bitmap.
    Refresh(false);
    // Lets further size handlers, those of the base classes included, see the event too.
    event.Skip();
}
