// The edit-mode create panel in the running program under Xvfb, worked with
// the real pointer: every create button (and the river entry of the side
// menu) makes its kind, which a click into the planet places at the point
// the view hits; meshes are imported and placed or refused; the side menu
// offers only the kinds without a button, and its library and mesh dialogs
// give back the busy level and say why a library item cannot be placed.
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "PanelBackground.h"
#include "PoleCamera.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Placed.h"
#include "VornCore/Plugin.h"
#include "VornCore/PreviewObject.h"
#include "VornCore/Primitive.h"
#include "VornCore/ScenePicker.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopSideButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/panels/VornMUICreatePanel.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/MUIMovementRadioCG.h"
#include "shell/VornLibraryImport.h"

namespace
{
constexpr unsigned MeshId = 0x20012;
constexpr int PrimitiveLibrary = 9;

// Every kind the panel makes, in the order of its buttons; the river comes
// from the side menu.
constexpr unsigned ButtonKinds[] = {0x2001a, 0x20013, 0x20001, 0x20009, 0x20008, 0x20010, 0x20011,
                                    0x2001c, 0x2001b, 0x2001d, 0x2001e, 0x2001f, 0x20020, 0x20021};

const char* const SmallObj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\nf 1 2 4\nf 1 3 4\nf 2 3 4\n";
// The face names a vertex the file does not have.
const char* const BrokenObj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n";

Vec3d Translation(const Placed& placed)
{
    return Vec3d(placed.transform.m[3][0], placed.transform.m[3][1], placed.transform.m[3][2]);
}

VornLibraryImport* OpenBrowser()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* browser = dynamic_cast<VornLibraryImport*>(window); browser != nullptr && browser->IsModal())
            return browser;
    return nullptr;
}

// Answers the mesh file chooser without showing it, noting what it shows.
class MeshChooserHook : public wxModalDialogHook
{
public:
    explicit MeshChooserHook(int busyBefore) : busyBefore(busyBefore) { Register(); }
    ~MeshChooserHook() override { Unregister(); }
    MeshChooserHook(const MeshChooserHook&) = delete;
    MeshChooserHook& operator=(const MeshChooserHook&) = delete;

    int Enter(wxDialog* dialog) override
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
        {
            message = files->GetMessage().utf8_string();
            wildcard = files->GetWildcard().utf8_string();
            style = files->GetWindowStyle();
        }
        busyInside = GetVornApp()->GetBusyCount() - busyBefore;
        ++shown;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    int busyBefore;
    int shown = 0;
    int busyInside = -1;
    std::string message;
    std::string wildcard;
    long style = 0;
};

class CreatePanel : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        panel = hq->GetCreatePanel();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(panel, nullptr);
        camera = globalCore->GetCurrentCamera();
        pole.emplace(camera);
        busyBefore = app->GetBusyCount();
        main->GetFrame()->Raise();
        EmbeddedArvelle::Pump(50);
    }

    void TearDown() override
    {
        if (wxWindow::GetCapture() != nullptr)
            wxUIActionSimulator().MouseUp();
        if (panel != nullptr && panel->GetMenuButton() != nullptr)
            panel->ResetMenuButton();
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
        for (Plugged* object : made)
            if (InWorld(object))
                hq->DeleteObject(object);
        GlobalAppState.selectedObject = GlobalAppState.currentObject = nullptr;
        pole.reset();
        EditModeTest::TearDown();
    }

    // A view pixel and the normalised screen point the view takes from it.
    Vec2d ScreenOf(const wxPoint& pixel) const
    {
        const wxSize size = view->GetClientSize();
        return Vec2d(static_cast<double>(pixel.x) / size.x, 1.0 - static_cast<double>(pixel.y) / size.y);
    }

    void ClickInView(const wxPoint& pixel) { realpointer::ClickAt(view->ClientToScreen(pixel)); }

    // The pending object once the program has made one of the kind.
    Plugged* PendingOf(unsigned id)
    {
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [id] {
                return GlobalAppState.pendingObject != nullptr && GlobalAppState.pendingObject->ObjectID() == id;
            },
            EffectWaitMs));
        Plugged* pending = GlobalAppState.pendingObject;
        if (pending != nullptr && pending->ObjectID() == id)
        {
            made.push_back(pending);
            return pending;
        }
        return nullptr;
    }

    // Opens the side menu with the pointer and clicks the entry of the id.
    void ChooseFromMenu(int id)
    {
        VornPopSideButton* button = panel->GetMenuButton();
        ASSERT_NE(button, nullptr);
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        VornMenu* menu = button->GetMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
        const int row = menu->FindItem(id);
        ASSERT_GE(row, 0) << id << " is not in the side menu";
        const int y = row * menu->GetLineHeight() + menu->GetLineHeight() / 2;
        realpointer::PointerTo(menu->GetScreenPosition() + wxPoint(menu->GetMenuSize().x / 3, y));
        wxUIActionSimulator().MouseClick();
    }

    // Clicks into the view where the ground is and checks the kind was
    // placed there, selected.
    void PlaceAndCheck(Plugged* pending, const wxPoint& pixel, const Vec3d& hit)
    {
        ClickInView(pixel);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [pending] { return GlobalAppState.pendingCreation == 0 && GlobalAppState.selectedObject == pending; },
            EffectWaitMs));
        EXPECT_EQ(GlobalAppState.currentObject, pending);
        EXPECT_TRUE(InWorld(pending));
        const auto* placed = dynamic_cast<const Placed*>(pending);
        ASSERT_NE(placed, nullptr);
        EXPECT_LE((Translation(*placed) - hit).Length(), 1e-6 * hit.Length());
    }

    MainGLWindow* view = nullptr;
    VornMUICreatePanel* panel = nullptr;
    Camera* camera = nullptr;
    std::optional<PoleCamera> pole;
    int busyBefore = 0;
    std::vector<Plugged*> made;
};
} // namespace

// The panel shows its skin; the buttons are in the movement group under
// their kind's id; the marker leaves one button's width free after the
// side-menu button.
TEST_F(CreatePanel, ButtonsCarryTheirKindsAndTheMarkerLeavesAGap)
{
    EXPECT_TRUE(ShowsBackground(panel, "mui_createpanel.sts", 36));
    const std::vector<VornRadioButton*>& buttons = panel->GetCreateButtons();
    ASSERT_EQ(buttons.size(), std::size(ButtonKinds));
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        EXPECT_EQ(buttons[i]->GetId(), ButtonKinds[i]) << i;
        EXPECT_EQ(buttons[i]->GetGroup(), static_cast<VornControlGroup1ofN*>(hq->GetMovementGroup())) << i;
    }
    const VornPopSideButton* menuButton = panel->GetMenuButton();
    ASSERT_NE(menuButton, nullptr);
    EXPECT_EQ(menuButton->GetPosition(), wxPoint(10, 134));
    EXPECT_EQ(panel->GetCreateButton(0x2001e)->GetPosition(), wxPoint(10 + 2 * menuButton->GetWidth(), 134));
    // Each "next" button touches the one before it.
    const VornRadioButton* box = panel->GetCreateButton(0x20009);
    const VornRadioButton* sphere = panel->GetCreateButton(0x20001);
    EXPECT_EQ(box->GetPosX(), sphere->GetPosX() + sphere->GetWidth());
}

// Each kind: its button (the river: its menu entry) pressed with the
// pointer, then a click into the ground places it at the point the view's
// ray hits, selected and in the world.
TEST_F(CreatePanel, EveryKindIsPlacedWhereTheClickHitsTheGround)
{
    const wxSize size = view->GetClientSize();
    const wxPoint pixel(size.x / 2, size.y * 2 / 3);
    Vec3d hit;
    ASSERT_TRUE(ScenePicker::Pick(ScreenOf(pixel), camera, hit));

    std::vector<unsigned> kinds(std::begin(ButtonKinds), std::end(ButtonKinds));
    kinds.push_back(RiverScatterfall::ID);
    for (const unsigned id : kinds)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "kind 0x" << id);
        if (id == RiverScatterfall::ID)
            ChooseFromMenu(103);
        else
            realpointer::ClickAt(realpointer::ScreenCentre(panel->GetCreateButton(id)));
        Plugged* pending = PendingOf(id);
        ASSERT_NE(pending, nullptr);
        EXPECT_EQ(GlobalAppState.pendingCreation, 1);
        PlaceAndCheck(pending, pixel, hit);
        // Out of the way of the next click.
        hq->DeleteObject(pending);
        // Back to walking: the create button is off again.
        if (id != RiverScatterfall::ID)
        {
            EXPECT_FALSE(panel->GetCreateButton(id)->GetOn());
        }
    }
}

// A mesh file the user chose is imported and placed by a click like any
// other kind; a malformed one is refused with a message and the world keeps
// what it had.
TEST_F(CreatePanel, MeshIsImportedAndPlacedOrRefusedWithAMessage)
{
    ScratchFolder folder;
    const wxSize size = view->GetClientSize();
    const wxPoint pixel(size.x / 3, size.y / 2);
    Vec3d hit;
    ASSERT_TRUE(ScenePicker::Pick(ScreenOf(pixel), camera, hit));

    GlobalAppState.meshFilePath = folder.Write("tetra.obj", SmallObj);
    hq->StartCreate(MeshId);
    Plugged* mesh = PendingOf(MeshId);
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(GlobalAppState.meshFilePath.empty());
    PlaceAndCheck(mesh, pixel, hit);

    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);
    // Reading a large mesh takes seconds: the progress window is up meanwhile.
    GlobalAppState.meshFilePath = folder.Write("second.obj", SmallObj);
    hq->StartCreate(MeshId);
    ASSERT_NE(PendingOf(MeshId), nullptr);
    ASSERT_EQ(services.ProgressStarts().size(), 1u);
    EXPECT_EQ(services.ProgressStarts()[0].title, "Importing Mesh");
    EXPECT_FALSE(services.ProgressWindowOpen());
    hq->CancelCreate();

    const std::string broken = folder.Write("broken.obj", BrokenObj);
    const int before = globalCore->WorldObjects().Count();
    GlobalAppState.meshFilePath = broken;
    hq->StartCreate(MeshId);
    EXPECT_EQ(globalCore->WorldObjects().Count(), before);
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(GlobalAppState.pendingCreation, 0);
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_FALSE(services.ProgressWindowOpen()) << "the progress window goes before the message";
    const std::string& message = services.Dialogs()[0].info.message;
    EXPECT_EQ(message.rfind("Error importing mesh file ", 0), 0u) << message;
    EXPECT_NE(message.find(broken), std::string::npos) << message;
}

// After the file's entries the menu lists, in registry order, every
// creatable kind the panel has no button for, and nothing else.
TEST_F(CreatePanel, SideMenuOffersOnlyCreatableKindsWithoutAButton)
{
    VornMenu* menu = panel->GetMenuButton()->GetMenu();
    ASSERT_NE(menu, nullptr);
    for (const int id : {101, 102, 103})
        EXPECT_GE(menu->FindItem(id), 0) << id;
    std::vector<unsigned> listed;
    for (int i = menu->FindItem(103) + 1; i < menu->GetCount(); ++i)
        listed.push_back(static_cast<unsigned>(menu->GetEntry(i)->GetId()));

    std::vector<unsigned> expected;
    const Devidarezid& registry = globalCore->Registry();
    for (int i = 0; i < registry.NumPlugins(); ++i)
    {
        Plugin* factory = registry.GetByIndex(i);
        const unsigned id = factory->ObjectID();
        std::unique_ptr<Plugged> object(factory->Create());
        const auto* kind = dynamic_cast<const PreviewObject*>(object.get());
        const bool hasButton = panel->GetCreateButton(id) != nullptr;
        const bool madeElsewhere = id == 0x20003 || id == 0x20017 || id == MeshId || id == RiverScatterfall::ID;
        if (kind != nullptr && kind->IsCreatable() && !hasButton && !madeElsewhere)
            expected.push_back(id);
    }
    EXPECT_EQ(listed, expected);
    for (const unsigned id : listed)
        EXPECT_TRUE(id != 0x20003 && id != 0x20017 && id != MeshId && id != RiverScatterfall::ID && panel->GetCreateButton(id) == nullptr)
            << id;

    // A kind's entry starts its creation and closes the menu. The core's own
    // creatable kinds all have a button or an entry of the menu file.
    if (listed.empty())
        return;
    ChooseFromMenu(static_cast<int>(listed.front()));
    EXPECT_NE(PendingOf(listed.front()), nullptr);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs));
    EXPECT_FALSE(panel->GetMenuButton()->GetOn());
}

// A press beside the open menu closes it without a choice: nothing is made
// and the panel's button is off again.
TEST_F(CreatePanel, MenuClosedWithoutAChoiceMakesNothing)
{
    VornPopSideButton* button = panel->GetMenuButton();
    realpointer::ClickAt(realpointer::ScreenCentre(button));
    VornMenu* menu = button->GetMenu();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
    realpointer::ClickAt(menu->GetScreenPosition() + wxPoint(menu->GetMenuSize().x + 40, menu->GetMenuSize().y + 40));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs));
    EXPECT_FALSE(button->GetOn());
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
}

// The mesh entry shows the chooser with its filter inside one busy level;
// cancelling it makes nothing and gives the level back.
TEST_F(CreatePanel, CancelledMeshChooserMakesNothing)
{
    MeshChooserHook hook(busyBefore);
    ChooseFromMenu(102);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&hook] { return hook.shown == 1; }, EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(hook.message, "Select Mesh");
    EXPECT_EQ(hook.wildcard.rfind("All supported files|*.dxf;*.3ds;*.obj;*.lwo;*.lw|", 0), 0u) << hook.wildcard;
    EXPECT_TRUE(hook.style & wxFD_OPEN);
    EXPECT_EQ(hook.busyInside, 1);
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_FALSE(panel->GetMenuButton()->GetOn());
}

// The library entry: cancelling the browser says nothing; an item that is no
// primitive is refused with the message and leaves nothing in the world; a
// primitive waits to be placed as a made one does: a click into the ground
// puts it there, selected, with its handles and one undo step, and Escape
// instead takes it and what it brought out of the world again.
TEST_F(CreatePanel, LibraryPrimitiveIsPlacedAndAnythingElseRefused)
{
    ScratchFolder folder;
    auto item = [&folder](const std::string& name, unsigned kind) {
        Plugin* factory = globalCore->Registry().GetByID(kind);
        EXPECT_NE(factory, nullptr);
        std::unique_ptr<Plugged> object(factory != nullptr ? factory->Create() : nullptr);
        std::ostringstream bytes;
        VornOutputStream out(bytes);
        EXPECT_TRUE(WriteLibraryHeader(out, LibraryTypeTag(PrimitiveLibrary), name, "", nullptr));
        EXPECT_NE(globalCore->SaveToLibrary(object.get(), out), 0);
        return folder.Write(name + ".pkz", bytes.str());
    };
    const std::string light = item("lamp", 0x20020);
    const std::string ball = item("ball", SpherePrimitive::ID);
    GetLastWorkingDirHolder()->SetDirectory(PrimitiveLibrary, folder.Path() + "/");
    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);

    auto browse = [this](std::vector<ModalSteps::Step> steps) {
        ModalSteps script(OpenBrowser, std::move(steps));
        ChooseFromMenu(101);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&script] { return script.Finished() && OpenBrowser() == nullptr; },
                                               EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
        EXPECT_EQ(globalCore->IsLoading(), 0);
    };
    const int before = globalCore->WorldObjects().Count();

    browse({ModalSteps::Do([] { realpointer::ClickAt(realpointer::ScreenCentre(OpenBrowser()->GetCancelButton())); })});
    EXPECT_TRUE(services.Dialogs().empty());
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);

    browse({ModalSteps::Do([light] { OpenBrowser()->ChooseFile(light); })});
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_EQ(services.Dialogs()[0].info.message, "Sorry, that library doesn't contain a primitive.");
    EXPECT_EQ(services.Dialogs()[0].info.title, "Library Load Error");
    EXPECT_EQ(globalCore->WorldObjects().Count(), before);
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);

    const wxSize size = view->GetClientSize();
    const wxPoint pixel(size.x * 2 / 5, size.y * 3 / 5);
    Vec3d hit;
    ASSERT_TRUE(ScenePicker::Pick(ScreenOf(pixel), camera, hit));
    const std::size_t steps = globalCore->Exchange().UndoCount();
    browse({ModalSteps::Do([ball] { OpenBrowser()->ChooseFile(ball); })});
    EXPECT_EQ(services.Dialogs().size(), 1u);
    Plugged* placing = PendingOf(SpherePrimitive::ID);
    ASSERT_NE(placing, nullptr);
    EXPECT_EQ(GlobalAppState.pendingCreation, 1);
    EXPECT_EQ(globalCore->Exchange().UndoCount(), steps) << "nothing is done before it has its place";
    PlaceAndCheck(placing, pixel, hit);
    EXPECT_EQ(globalCore->Exchange().UndoCount(), steps + 1);
    const long frames = view->FramesDrawn();
    view->Refresh(false);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            return view->FramesDrawn() > frames &&
                   (view->HandleCentre() - dynamic_cast<Object*>(placing)->WorldPosition()).Length() < 1e-6;
        },
        EffectWaitMs))
        << "the placed primitive has no handles";
    EXPECT_EQ(hq->GetMovementGroup()->GetSelected(), VornMUIHQ::WalkTool);

    const int placed = globalCore->WorldObjects().Count();
    browse({ModalSteps::Do([ball] { OpenBrowser()->ChooseFile(ball); })});
    Plugged* dropped = GlobalAppState.pendingObject;
    ASSERT_NE(dropped, nullptr);
    EXPECT_NE(dropped, placing);
    ASSERT_TRUE(Type(WXK_ESCAPE));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([] { return GlobalAppState.pendingObject == nullptr; }, EffectWaitMs));
    EXPECT_EQ(GlobalAppState.pendingCreation, 0);
    EXPECT_FALSE(InWorld(dropped));
    EXPECT_EQ(globalCore->WorldObjects().Count(), placed);
    EXPECT_EQ(globalCore->Exchange().UndoCount(), steps + 1);
}
