// The camera editor and the generic parameter editor in the running program,
// in edit mode, under Xvfb: the camera list and its switching, duplicating
// and deleting cameras, the generic editor's images and title by object
// type, and its closing when its object goes away.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "EditModeVisit.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxElement.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUICameraEdit.h"
#include "edit/editors/VornMUIGenParamEdit.h"
#include "edit/panels/VornMUIHQ.h"
#include "shell/EmbeddedArvelle.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
// A camera of the kind the lists leave out (render and preview cameras).
class InternalCamera : public Camera
{
public:
    // Returns the id the editor class defines for cameras to be left out, so the list test can put
    // such a camera between two ordinary ones and see it skipped.
    unsigned ObjectID() const override { return VornMUICameraEdit::HiddenCameraId; }
};

// An object of a type the world's factories do not make.
class TestMarker : public ParamObj
{
public:
    OTYPE ObjectType() const override { return OT_MARKER; }
};

// Holds edit mode open for the length of a test, remembers the camera that was current at the
// start, and gathers in made what a test adds to the world. A test has at most one camera editor
// at a time, kept in editor for TearDown to destroy; a test that destroys it itself must set
// editor back to null.
class EditorsInEditMode : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be looked up here before main is used.
        if (HasFatalFailure())
            return;
        visit = std::make_unique<EditModeVisit>(main);
        ASSERT_TRUE(visit->Entered());
        ASSERT_NE(main->GetMUIHQ(), nullptr);
        // Tests rename this camera and switch away from it, so the pointer and the name are both
        // kept for TearDown to restore.
        original = globalCore->GetCurrentCamera();
        ASSERT_NE(original, nullptr);
        originalName = original->InstanceName();
    }
    void TearDown() override
    {
        // The editor goes before the cameras it may be registered with, and the pump after it
        // gives a deferred destruction time to run.
        if (editor != nullptr)
            editor->Destroy();
        EmbeddedArvelle::Pump(30);
        // The starting camera is made current again before the loop below, so that the loop does
        // not delete the camera in use.
        if (original != nullptr)
            globalCore->SetCurrentCamera(original);
        for (Plugged* object : made)
            if (globalCore->IsWorldObject(object))
                globalCore->Delete(object);
        if (original != nullptr)
            original->SetName(originalName);
        EmbeddedArvelle::Pump(30);
        // Dropped last, so the cleanup above still runs with the visit alive.
        visit.reset();
    }

    // Creates a named camera in the world and records it for TearDown. The order of calls matters
    // to tests that compare lists, since the cameras are expected in the order they were made.
    Camera* MakeCamera(const std::string& name)
    {
        auto* camera = dynamic_cast<Camera*>(globalCore->Create(Camera::ID));
        EXPECT_NE(camera, nullptr);
        if (camera != nullptr)
            camera->SetName(name);
        made.push_back(camera);
        return camera;
    }
    // Compares addresses and reads nothing through object, which lets a test ask about a camera
    // that has just been deleted.
    static bool Contains(Plugged* object)
    {
        TList<Camera*>& cameras = globalCore->Cameras();
        for (int i = 0; i < cameras.Count(); ++i)
            if (cameras.GetAt(i) == object)
                return true;
        return false;
    }
    VornMUICameraEdit* OpenCameraEditor()
    {
        // The 7 is not the editor ID: the list test reads 105 back from GetEditorID.
        auto* camera = new VornMUICameraEdit(main->GetFrame(), 7, "Camera", "mui_icon_camera.sts", true,
                                             wxPoint(120, 120));
        editor = camera;
        return camera;
    }
    // Turns the rows into text for one comparison. A row without item data becomes "-", so a list
    // with A current and B and C below the separator reads A, -, B, C.
    static std::vector<std::string> Items(VornListBox* box)
    {
        std::vector<std::string> items;
        for (int i = 0; i < box->GetCount(); ++i)
            items.push_back(box->GetItemData(i) == nullptr ? "-" : box->GetItemText(i));
        return items;
    }
    // Chooses the camera in the editor's drop-down list with the real pointer.
    static void Choose(VornMUICameraEdit* camera, const std::string& name)
    {
        camera->Show();
        camera->Raise();
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([camera] { return camera->IsShownOnScreen(); }, EffectWaitMs));
        // The click points are computed from screen coordinates, so this waits until the position
        // on the screen agrees with the one wx holds. The result is not asserted; after two
        // seconds the test goes on regardless.
        EmbeddedArvelle::PumpUntil([camera] { return camera->GetScreenPosition() == camera->GetPosition(); },
                                   2000);
        VornListBox* list = camera->GetListBox();
        realpointer::ClickAt(realpointer::ScreenCentre(list));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
        int item = -1;
        // Collects the height of the rows above the wanted one, starting from the scroll offset.
        // With offset 0 and rows 20 high, item 2 gives top 40 and a middle of 50.
        int top = list->GetDropDown()->GetScrollOffset();
        for (int i = 0; i < list->GetCount() && item < 0; ++i)
        {
            // The separator has no item data and cannot match, but its height still counts through
            // the else branch.
            if (list->GetItemData(i) != nullptr && list->GetItemText(i) == name)
                item = i;
            else
                top += list->Items()[static_cast<std::size_t>(i)]->GetHeight();
        }
        ASSERT_GE(item, 0) << name << " is not in the list";
        ExpandedVornListBox* drop = list->GetDropDown();
        const int middle = top + list->Items()[static_cast<std::size_t>(item)]->GetHeight() / 2;
        realpointer::PointerTo(drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, middle));
        // The click waits until the list itself reports the wanted row as highlighted, so a
        // wrongly computed position fails here instead of choosing another camera.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list, item] { return list->GetDropDown()->GetHighlighted() == item; },
                                               EffectWaitMs));
        wxUIActionSimulator().MouseClick();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() == nullptr; }, EffectWaitMs));
    }

    std::unique_ptr<EditModeVisit> visit;
    Camera* original = nullptr;
    std::string originalName;
    std::vector<Plugged*> made;
    VornMUIBaseEditPanel* editor = nullptr;
};
} // namespace

TEST_F(EditorsInEditMode, CameraListShowsTheCurrentCameraFirstThenTheOthersButHidden)
{
    original->SetName("A");
    // Holds for a world with a single camera: its list is one row with no separator, and the
    // delete command must leave that last camera in place.
    if (globalCore->Cameras().Count() == 1)
    {
        VornMUICameraEdit* alone = OpenCameraEditor();
        EXPECT_EQ(Items(alone->GetListBox()), std::vector<std::string>{"A"});
        alone->OnMenuCommand(VornMUICameraEdit::DeleteCommand);
        EXPECT_EQ(globalCore->GetCurrentCamera(), original);
        EXPECT_EQ(globalCore->Cameras().Count(), 1);
        alone->Destroy();
        // Cleared so that TearDown does not destroy this editor a second time if the test stops
        // before the next one is opened.
        editor = nullptr;
    }
    MakeCamera("B");
    auto* hidden = new InternalCamera;
    hidden->SetName("Hidden");
    // Made with new, so it must be added to the world by hand, unlike the cameras from MakeCamera.
    ASSERT_TRUE(globalCore->Add(hidden));
    made.push_back(hidden);
    MakeCamera("C");
    VornMUICameraEdit* camera = OpenCameraEditor();
    // The hidden camera was added between B and C, so this one comparison shows both that it is
    // left out and that its neighbours keep their order.
    EXPECT_EQ(Items(camera->GetListBox()), (std::vector<std::string>{"A", "-", "B", "C"}));
    EXPECT_EQ(camera->GetTitle(), "A");
    EXPECT_FALSE(camera->GetMinimiseButton()->IsShown());
    EXPECT_FALSE(camera->GetMaximiseButton()->IsShown());
    EXPECT_TRUE(camera->GetCloseButton()->IsShown());
    EXPECT_EQ(camera->GetEditorID(), 105);
}

TEST_F(EditorsInEditMode, ChoosingACameraMakesItCurrentAndMovesTheRowsToIt)
{
    original->SetName("A");
    Camera* b = MakeCamera("B");
    VornMUICameraEdit* camera = OpenCameraEditor();
    ASSERT_NE(camera->GetTree().GetBuilder(), nullptr);
    // The starting point for the switch: the editor watches the current camera, and the
    // registration has to move along with the choice.
    EXPECT_TRUE(original->CurrentlyRegistered(camera));

    Choose(camera, "B");
    EXPECT_EQ(globalCore->GetCurrentCamera(), b);
    // The function context carries a camera pointer of its own, which must follow the switch or
    // evaluations through it would still use the old camera.
    EXPECT_EQ(globalCore->BaseFunContext()->camera, b);
    EXPECT_TRUE(b->CurrentlyRegistered(camera));
    EXPECT_FALSE(original->CurrentlyRegistered(camera));
    EXPECT_EQ(camera->GetTree().GetBuilder()->GetParamObj(), b);
    EXPECT_EQ(camera->GetTitle(), "B");

    // The drop-down refills the list before it opens.
    camera->UpDateData(camera->GetListBox());
    // The current camera heads the refilled list, so B has moved up from below the separator.
    EXPECT_EQ(Items(camera->GetListBox()).front(), "B");
}

TEST_F(EditorsInEditMode, DeletingTheCurrentCameraSwitchesToItsNeighbour)
{
    // The cameras follow the original as B, C, D. Deleting B gives C, the next one; deleting D,
    // with nothing after it, goes back to C because B is already gone.
    Camera* b = MakeCamera("B");
    Camera* c = MakeCamera("C");
    Camera* d = MakeCamera("D");
    VornMUICameraEdit* camera = OpenCameraEditor();
    Choose(camera, "B");
    ASSERT_EQ(globalCore->GetCurrentCamera(), b);

    // Not the last in the list: the next one.
    camera->OnMenuCommand(VornMUICameraEdit::DeleteCommand);
    EXPECT_FALSE(Contains(b));
    EXPECT_EQ(globalCore->GetCurrentCamera(), c);
    EXPECT_EQ(camera->GetListBox()->GetItemText(0), "C");

    // The last in the list: the one before.
    Choose(camera, "D");
    camera->OnMenuCommand(VornMUICameraEdit::DeleteCommand);
    EXPECT_FALSE(Contains(d));
    EXPECT_EQ(globalCore->GetCurrentCamera(), c);
    // The parameter rows have to follow as well, or they would go on editing the deleted D.
    EXPECT_EQ(camera->GetTree().GetBuilder()->GetParamObj(), c);
}

// "Duplicate Camera" chosen from the editor's menu with the real pointer.
TEST_F(EditorsInEditMode, DuplicatingFromTheMenuMakesTheCopyCurrent)
{
    original->SetName("A");
    VornMUICameraEdit* camera = OpenCameraEditor();
    camera->Show();
    camera->Raise();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([camera] { return camera->IsShownOnScreen(); }, EffectWaitMs));
    EmbeddedArvelle::PumpUntil([camera] { return camera->GetScreenPosition() == camera->GetPosition(); }, 2000);
    const int before = globalCore->Cameras().Count();

    VornPopUpButton* button = camera->GetMenuButton();
    ASSERT_NE(button, nullptr);
    VornMenu* menu = button->GetMenu();
    ASSERT_GE(menu->FindItem(VornMUICameraEdit::DuplicateCommand), 0);
    realpointer::ClickAt(realpointer::ScreenCentre(button));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
    // Lets the freshly shown menu settle before its position and its entries' positions are read.
    EmbeddedArvelle::Pump(200);
    // Looked up by command instead of by row number, so reordering the menu does not break the
    // test.
    VornMenuItem* entry = menu->GetEntry(menu->FindItem(VornMUICameraEdit::DuplicateCommand));
    const wxPoint origin = menu->GetScreenPosition();
    // Entry positions are relative to the menu, so its screen origin is added. An origin of (300,
    // 200) and an entry at (0, 40) sized 160 by 20 give a click at (380, 250).
    realpointer::ClickAt(wxPoint(origin.x + entry->GetPosX() + entry->GetWidth() / 2,
                                 origin.y + entry->GetPosY() + entry->GetHeight() / 2));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([before] { return globalCore->Cameras().Count() == before + 1; },
                                           EffectWaitMs));
    // The menu command hands nothing back, so the copy is fetched as the new current camera and
    // recorded for TearDown.
    Camera* copy = globalCore->GetCurrentCamera();
    made.push_back(copy);
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->CurrentlyRegistered(camera));
    EXPECT_EQ(camera->GetListBox()->GetItemData(0), copy);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs));
}

TEST_F(EditorsInEditMode, RenamingTheCurrentCameraRefreshesTheList)
{
    original->SetName("A");
    VornMUICameraEdit* camera = OpenCameraEditor();
    original->SetName("Renamed");
    // Announces the new name to the registered viewers by hand. The row is read straight
    // afterwards without a pump, so the refresh must happen inside this call.
    original->UICall_Update(-2, globalCore->BaseFunContext(), -2);
    EXPECT_EQ(camera->GetListBox()->GetItemText(0), "Renamed");
}

TEST_F(EditorsInEditMode, GenericEditorImagesAndTitleFollowTheObjectType)
{
    struct Case
    {
        // Zero marks the row whose object is built with new; it is not passed to Create.
        unsigned id;
        int type;
        const char* stow;
        const char* icon;
    };
    // Sphere, distant light, cloud layer; the marker is made below.
    const Case cases[] = {
        {0, OT_MARKER, "mui_edtstow_marker.sts", "mui_icon_marker.sts"},
        {0x20001, OT_RENDER_OBJECT, "mui_edtstow_mesh.sts", "mui_icon_mesh.sts"},
        {0x20004, OT_LIGHT, "mui_edtstow_lightsun.sts", "mui_icon_lightsun.sts"},
        {0x20032, OT_CLOUD_LAYER, "mui_edtstow_default.sts", "mui_icon_default.sts"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stow);
        ParamObj* object = c.id == 0 ? new TestMarker : dynamic_cast<ParamObj*>(globalCore->Create(c.id));
        ASSERT_NE(object, nullptr);
        // For a nonzero id the left side is already true and Add is skipped, since Create has put
        // the object in the world.
        ASSERT_TRUE(c.id != 0 || globalCore->Add(object));
        made.push_back(object);
        // Checks the table itself, so that a wrong id is not mistaken for a wrong image name.
        ASSERT_EQ(object->ObjectType(), c.type);
        object->SetName("Object 1");
        auto* generic = new VornMUIGenParamEdit(main->GetFrame(), 9, object, "Object 1",
                                                VornMUIGenParamEdit::IconImageFor(object), true, wxPoint(80, 80));
        EXPECT_STREQ(VornMUIGenParamEdit::StowImagesFor(object), c.stow);
        EXPECT_STREQ(VornMUIGenParamEdit::IconImageFor(object), c.icon);
        EXPECT_EQ(generic->GetStowImages(), SkinImages(c.stow));
        EXPECT_TRUE(generic->GetIconWindow()->HasImage());
        EXPECT_EQ(generic->GetTitle(), "Object 1");
        EXPECT_EQ(generic->GetEditorID(), 1007);
        EXPECT_TRUE(object->CurrentlyRegistered(generic));
        const auto editors = object->GetCallbacksOfType(UIV_EDITOR);
        EXPECT_NE(std::find(editors.begin(), editors.end(), generic), editors.end());
        generic->Destroy();
        // Asked before the pump, so Destroy itself must drop the registration and not leave it to
        // a later destruction.
        EXPECT_FALSE(object->CurrentlyRegistered(generic));
        EmbeddedArvelle::Pump(20);
    }
}

TEST_F(EditorsInEditMode, GenericEditorClosesItselfWhenItsObjectIsDeleted)
{
    auto* object = dynamic_cast<ParamObj*>(globalCore->Create(0x20001));
    ASSERT_NE(object, nullptr);
    object->SetName("Doomed");
    auto* generic = new VornMUIGenParamEdit(main->GetFrame(), 11, object, "Doomed",
                                            VornMUIGenParamEdit::IconImageFor(object), true, wxPoint(80, 80));
    generic->Show();
    // Becomes null when the window is destroyed, so the wait below can poll it without touching
    // the freed pointer.
    wxWeakRef<VornMUIGenParamEdit> alive(generic);
    int closes = 0;
    // As the edit-stow panel answers the request.
    generic->Bind(VORN_EVT_EDIT_CLOSE, [&closes, generic](VornBaseEditEvent& event) {
        ++closes;
        EXPECT_EQ(event.GetId(), 11);
        generic->Destroy();
    });
    EmbeddedArvelle::Pump(30);

    globalCore->Delete(object);
    // Not inside the core's call: the request is queued.
    EXPECT_EQ(closes, 0);
    // The editor outlives its object until the queued request is handled, so it must have let go
    // of the object by the time Delete returns.
    EXPECT_EQ(generic->GetEditObject(), nullptr);
    EXPECT_EQ(generic->GetTitle(), "None");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&alive] { return !alive; }, EffectWaitMs));
    EXPECT_EQ(closes, 1);
}

TEST_F(EditorsInEditMode, ClosedCameraEditorLeavesNoViewerWhenTheCurrentCameraChangedElsewhere)
{
    Camera* b = MakeCamera("B");
    VornMUICameraEdit* camera = OpenCameraEditor();
    ASSERT_TRUE(original->CurrentlyRegistered(camera));
    // As a camera path or another panel switches cameras.
    globalCore->SetCurrentCamera(b);
    wxWeakRef<VornMUIBaseEditPanel> alive(camera);
    // B is current by now. An editor that unregistered from the current camera, and not from the
    // one it had been watching, would stay behind on the original.
    camera->Destroy();
    editor = nullptr;
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&alive] { return !alive; }, EffectWaitMs));
    EXPECT_FALSE(original->CurrentlyRegistered(camera));
    // Told of a change, the old camera must reach no destroyed viewer.
    original->UICall_Update(-1, globalCore->BaseFunContext(), -2);
}
