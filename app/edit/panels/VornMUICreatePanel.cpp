/*
 * Builds a panel of creation buttons with a pop-side menu, and starts the making of objects
 * through the edit-mode manager. Build places the upper buttons, the menu button and the lower
 * buttons in that order, then FillPluginMenu adds the creatable registered kinds that have no
 * button. A button's control id is its plug-in id, which is how GetCreateButton finds it. The
 * manager is looked up anew for each command, so nothing is created while there is no main window.
 * The library and mesh commands hold the busy level up while their dialogs are open.
 */
#include "edit/panels/VornMUICreatePanel.h"

#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/HelperObject.h"
#include "VornCore/MeshObject.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugged.h"
#include "VornCore/Plugin.h"
#include "VornCore/PreviewObject.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopSideButton.h"
#include "VornUI/VornRadioButton.h"
#include "edit/panels/CreatePanelMenuCG.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/App.h"
#include "services/GlobalAssets.h"
#include "shell/MUIMovementRadioCG.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornLibraryImport.h"

#include <wx/filedlg.h>

namespace
{
constexpr int MenuId = CreatePanelMenuCG::MenuId;
constexpr int PrimitiveLibraryType = 9;
constexpr int PrimitiveObjectType = 2;

// Kinds that are made some other way and never get a menu entry; the river
// has the menu file's own entry.

// A button placed right after the control created before it.
constexpr int Next = -1;

// One row of a button table. Rows are built from top to bottom and Next depends on the row before,
// so changing the order moves buttons.
struct CreateButton
{
    unsigned pluginId;
    const char* images;
    int x;
    int y;
    const char* tooltip;
};

constexpr CreateButton UpperButtons[] = {
    {0x2001a, "mui_sel_square_states.sts", 58, 40, "Create New Square Scatterfall"},
    {0x20013, "mui_sel_cylinder_states.sts", Next, 40, "Create New Circle Scatterfall"},
    {0x20001, "mui_obj_sphere_states.sts", 10, 86, "Create New Sphere"},
    {0x20009, "mui_obj_square_states.sts", Next, 86, "Create New Box"},
    {0x20008, "mui_obj_cylinder_states.sts", Next, 86, "Create New Cylinder"},
    {0x20010, "mui_obj_cone_states.sts", Next, 86, "Create New Cone"},
    {0x20011, "mui_obj_torus_states.sts", 10, 110, "Create New Torus"},
    {0x2001c, "mui_obj_triangulate_states.sts", Next, 110, "Create New Pyramid"},
    {0x2001b, "mui_obj_plane_states.sts", Next, 110, "Create New Rectangle"},
    {0x2001d, "mui_obj_eplise_states.sts", Next, 110, "Create New Circle"},
};

constexpr int MenuButtonX = 10;
constexpr int MenuButtonY = 134;

// The marker's x is worked out from the pop-side button's width.
constexpr CreateButton LowerButtons[] = {
    {0x2001e, "mui_obj_marker_states.sts", Next, 134, "Create New Marker"},
    {0x2001f, "mui_obj_heightmap_states.sts", Next, 134, "Create New Height Map"},
    {0x20020, "mui_light_sun_states.sts", 34, 178, "Create New Point Light"},
    {0x20021, "mui_light_point_states.sts", Next, 178, "Create New Spot Light"},
};

// wxFileDialog reads this as description and pattern in turn, separated by bars, so the parts must
// stay in pairs; semicolons separate the patterns within one part.
constexpr const char* MeshFilter =
    "All supported files|*.dxf;*.3ds;*.obj;*.lwo;*.lw|3D Studio Mesh (*.3ds)|*.3DS|AutoCAD DXF (*.dxf)|*.DXF|"
    "Lightwave Object (*.lwo,*.lw)|*.LWO;*.lw|WaveFront .obj file (*.obj)|*.OBJ";

// Null when the application, its main window or the manager is absent, so callers test the result
// before use.
VornMUIHQ* Manager()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    return main != nullptr ? main->GetMUIHQ() : nullptr;
}

wxString Message(const char* key)
{
    return wxString::FromUTF8(GlobalAssetManager.GetMessage(key).c_str());
}

// Raises the core's loading flag and the busy level for a modal dialog and
// gives both back on every way out.
class ModalCreateBracket
{
public:
    explicit ModalCreateBracket(bool loading) : loading(loading)
    {
        GetVornApp()->BeginBusy();
        if (loading && globalCore != nullptr)
        {
            // The earlier value is kept, not taken to be 0, so a bracket opened during a load does
            // not end that load's flag.
            before = globalCore->IsLoading();
            globalCore->SetLoading(1);
        }
    }
    // Undoes the constructor in reverse: the loading flag first, the busy level last.
    ~ModalCreateBracket()
    {
        if (loading && globalCore != nullptr)
            globalCore->SetLoading(before);
        GetVornApp()->EndBusy();
    }
    // A copy would call EndBusy a second time for a single BeginBusy.
    ModalCreateBracket(const ModalCreateBracket&) = delete;
    ModalCreateBracket& operator=(const ModalCreateBracket&) = delete;

private:
    bool loading;
    int before = 0;
};

// Deleter for dialogs held in a unique_ptr. wxWidgets wants top-level windows closed with Destroy,
// which puts off the deletion until pending events are handled, so a plain delete would be wrong
// here.
struct DestroyWindow
{
    void operator()(wxWindow* window) const { window->Destroy(); }
};
} // namespace

VornMUICreatePanel::VornMUICreatePanel(wxWindow* parent, wxWindowID id, MUIMovementRadioCG* group,
                                       const wxPoint& position)
    : BackgroundPanel(parent, id, position, "mui_createpanel.sts"), movementGroup(group)
{
    Build();
}

VornMUICreatePanel::~VornMUICreatePanel()
{
    // The movement group is not owned by the panel, so each button is taken out of it while its id
    // can still be read, and only then destroyed.
    for (VornRadioButton*& button : createButtons)
    {
        if (movementGroup != nullptr)
            movementGroup->DeRegister(button->GetId(), true);
        button->Destroy();
        button = nullptr;
    }
    menuGroup.reset();
    if (menuButton != nullptr)
        menuButton->Destroy();
    createButtons.clear();
}

// Right edge of the last create button, or 0 before there is one: a button at x 10 that is 24 wide
// gives 34. The menu button is not counted, as only AddCreateButton moves previous.
int VornMUICreatePanel::NextX() const
{
    return previous != nullptr ? previous->GetPosX() + previous->GetWidth() : 0;
}

VornRadioButton* VornMUICreatePanel::AddCreateButton(unsigned pluginId, const char* images, int x, int y,
                                                     const char* tooltip)
{
    auto* button = new VornRadioButton(SkinImages(images), x == Next ? NextX() : x, y, this,
                                       static_cast<int>(pluginId), movementGroup, 0);
    button->SetToolTip(Message(tooltip));
    createButtons.push_back(button);
    previous = button;
    return button;
}

void VornMUICreatePanel::Build()
{
    wxFont font = SkinFont("menu_text");
    // Must exist before the menu, which gets a raw pointer to it.
    menuGroup = std::make_unique<CreatePanelMenuCG>(this);
    for (const CreateButton& row : UpperButtons)
        AddCreateButton(row.pluginId, row.images, row.x, row.y, row.tooltip);

    std::vector<MENUITEM> items;
    GlobalAssetManager.LoadMenuText("mui_mesh_menu.mnu", items);
    auto* menu = new VornMenu(items, SkinImages("popup_states_dot.sts"), SkinColour("mui_pp_bg"),
                              SkinColour("mui_pp_selected"), SkinColour("mui_pp_heading"),
                              SkinColour("mui_pp_textcol"), font, font, 350, 400, menuGroup.get(), this, MenuId, 0);
    // The button owns the menu from here on.
    menuButton = new VornPopSideButton(SkinImages("mui_obj_mesh_states.sts"), menu, 1, 0, MenuButtonX, MenuButtonY,
                                       this, MenuId, nullptr, 0);
    menuButton->SetToolTip(Message("Importing and Plugins' Menu"));

    // One button wide of space is left after the pop-side button.
    bool first = true;
    for (const CreateButton& row : LowerButtons)
    {
        // If the menu button were 24 wide, the marker would go to 10 + 2 * 24 = 58, and the height
        // map button would follow at the marker's right edge.
        const int x = first ? MenuButtonX + 2 * menuButton->GetWidth() : row.x;
        AddCreateButton(row.pluginId, row.images, x, row.y, row.tooltip);
        first = false;
    }
    // Comes last because it needs the menu button and the complete button list; run earlier, it
    // would add menu entries for kinds that get a button later.
    FillPluginMenu();
}

void VornMUICreatePanel::FillPluginMenu()
{
    if (globalCore == nullptr || menuButton == nullptr)
        return;
    const int loadingBefore = globalCore->IsLoading();
    // The flag stays up while sample objects are made and destroyed below; each sample dies within
    // its own pass, before the old value is put back.
    globalCore->SetLoading(1);
    const Devidarezid& registry = globalCore->Registry();
    for (int i = 0; i < registry.NumPlugins(); ++i)
    {
        Plugin* factory = registry.GetByIndex(i);
        if (factory == nullptr)
            continue;
        const unsigned id = factory->ObjectID();
        // Tested on the factory's id, so no sample of these kinds is made.
        if (id == PlanetBody::ID || id == POcean::ID || id == MeshObject::ID || id == RiverScatterfall::ID)
            continue;
        // The name and whether a kind is creatable are asked of an instance, so one is made and
        // freed per factory. A null object or one of another type fails the cast and adds no
        // entry.
        const std::unique_ptr<Plugged> object(factory->Create());
        const auto* kind = dynamic_cast<const PreviewObject*>(object.get());
        if (kind != nullptr && kind->IsCreatable() && GetCreateButton(kind->ObjectID()) == nullptr)
            menuButton->AppendSelectItem(wxString::FromUTF8(kind->Name().c_str()),
                                         static_cast<int>(kind->ObjectID()), nullptr);
    }
    globalCore->SetLoading(loadingBefore);
}

// Null for an id without a button, which FillPluginMenu takes as the sign that the kind needs a
// menu entry.
VornRadioButton* VornMUICreatePanel::GetCreateButton(unsigned pluginId) const
{
    for (VornRadioButton* button : createButtons)
        if (button != nullptr && button->GetId() == pluginId)
            return button;
    return nullptr;
}

void VornMUICreatePanel::StartCreate(unsigned pluginId)
{
    if (VornMUIHQ* hq = Manager())
        hq->StartCreate(pluginId);
}

void VornMUICreatePanel::ResetMenuButton()
{
    if (menuButton != nullptr)
        menuButton->Reset();
}

void VornMUICreatePanel::LoadLibraryPrimitive()
{
    // Done before the first return, so the button is reset even when there is no manager.
    ResetMenuButton();
    VornMUIHQ* hq = Manager();
    if (hq == nullptr)
        return;
    // Declared before the browser, so on each return the browser is destroyed first and the
    // loading flag and busy level are given back after it.
    const ModalCreateBracket bracket(true);
    std::unique_ptr<VornLibraryImport, DestroyWindow> browser(
        GetVornApp()->GetMainWindow()->CreateLibraryImport(PrimitiveLibraryType));
    if (browser == nullptr)
        return;
    // Leaving here needs no clean-up, since nothing has been loaded yet.
    if (browser->ShowModal() == 0 || !browser->IsValidSelection())
        return;
    VornInputStream* in = browser->GetInputStream();
    if (in == nullptr || globalCore == nullptr)
        return;
    std::vector<Plugged*> loaded;
    // Filled by the load with what it creates, so that a rejected item can be removed again,
    // working from the back of the list.
    std::vector<Plugged*> created;
    // The order of the tests matters: front() may be read only once the list is known not to be
    // empty. A failed load, an empty one and a first object of another type all end in the
    // clean-up below.
    if (globalCore->LoadFromLibrary(loaded, *in, &created) != 0 && !loaded.empty() &&
        loaded.front()->ObjectType() == PrimitiveObjectType)
    {
        // Only the first loaded object is placed; the created list goes to the manager with it,
        // and the return keeps those objects from being deleted.
        hq->StartPlacing(loaded.front(), created);
        return;
    }
    // What the item brought along is not placed, so it leaves the world again.
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        globalCore->Delete(*it);
    // Without UI services the item is dropped with no message.
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog("Sorry, that library doesn't contain a primitive.", "Library Load Error"),
                       false, "");
}

void VornMUICreatePanel::ImportMesh()
{
    ResetMenuButton();
    if (Manager() == nullptr)
        return;
    // Raises only the busy level; the core's loading flag is left alone while a file is chosen.
    const ModalCreateBracket bracket(false);
    std::unique_ptr<wxFileDialog, DestroyWindow> dialog(
        new wxFileDialog(this, "Select Mesh", "", "", MeshFilter, wxFD_OPEN, wxDefaultPosition));
    if (dialog->ShowModal() != wxID_OK)
        return;
    // StartCreate is given only the plug-in id, so the chosen path has to be in the shared state
    // before the call.
    GlobalAppState.meshFilePath = dialog->GetPath().utf8_string();
    StartCreate(MeshObject::ID);
}
