#include "EditPanelsTest.h"
#include "RealPointer.h"

#include "VornCore/Core.h"
#include "VornCore/Light.h"
#include "VornCore/ParamObj.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/POcean.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornPushButton.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/editors/VornMUIGenParamEdit.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "services/GlobalAssets.h"

#include <string>
#include <vector>

namespace
{
using realpointer::ClickAt;
using realpointer::ScreenCentre;
using Group = VornMUISideWindow::Group;

class SideWindow : public EditPanelsTest
{
protected:
    void TearDown() override
    {
        EditPanelsTest::TearDown();
        for (Plugged* object : made)
            GlobalCore()->Delete(object);
    }

    Plugged* Make(unsigned pluginId)
    {
        Plugged* object = GlobalCore()->Create(pluginId);
        made.push_back(object);
        return object;
    }

    std::vector<Group> ShownGroups() const
    {
        std::vector<Group> shown;
        for (int group = 0; group < VornMUISideWindow::GroupCount; ++group)
            if (side->GetGroupWindow(static_cast<Group>(group))->IsShown())
                shown.push_back(static_cast<Group>(group));
        return shown;
    }

    bool Offered(unsigned id) const { return side->GetButton(id)->IsShown(); }

    // Clicks a button with the real pointer and answers the editor of the
    // object once it is open and shown.
    VornMUIBaseEditPanel* OpenWith(unsigned id, Plugged* object)
    {
        ClickAt(ScreenCentre(side->GetButton(id)));
        VornMUIBaseEditPanel* shown = nullptr;
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] {
            for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
                if (ShownBy(frame) == object && !stow->IsEditorStowed(frame))
                    shown = frame;
            return shown != nullptr;
        }, EffectWaitMs)) << "no editor opened for the click";
        return shown;
    }

    std::vector<Plugged*> made;
};
} // namespace

// On entry only the global group shows, and no button offers an editor the
// program cannot open.
TEST_F(SideWindow, OnlyTheGlobalGroupShowsAndUnbuiltEditorsAreNotOffered)
{
    hq->RefreshPanels();
    EXPECT_EQ(ShownGroups(), std::vector<Group>{VornMUISideWindow::GlobalGroup});
    for (unsigned id : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 10u, 15u, 17u, 19u, 20u, 21u, 22u, 23u, 26u})
        EXPECT_TRUE(Offered(id)) << id;
    EXPECT_EQ(side->GetButton(2)->GetToolTipText(), wxString::FromUTF8(GlobalAssetManager.GetMessage("Show Global Parameters")));
}

// Each kind of selection shows its group with its kind picture; the terrain
// and the water are global.
TEST_F(SideWindow, EachSelectionKindShowsItsGroup)
{
    struct Case
    {
        Plugged* object;
        Group group;
        unsigned kindButton; // 0: none
        const char* picture;
    };
    Core* core = GlobalCore();
    const Case cases[] = {
        {core->PlanetObject(), VornMUISideWindow::GlobalGroup, 0, nullptr},
        {core->OceanObject(), VornMUISideWindow::GlobalGroup, 0, nullptr},
        {Make(0x20001), VornMUISideWindow::PrimitiveGroup, 9, "mui_hot_sphere.sts"},
        {Make(0x20020), VornMUISideWindow::LightGroup, 12, "mui_hot_lightsun.sts"},
        {core->Lights().GetAt(0), VornMUISideWindow::GenericGroup, 24, "mui_hot_lightsun.sts"},
        {core->Lights().GetAt(1), VornMUISideWindow::GenericGroup, 24, "mui_hot_lightsun.sts"},
        {nullptr, VornMUISideWindow::GlobalGroup, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(c.group == VornMUISideWindow::GlobalGroup || c.object != nullptr);
        Select(c.object);
        const std::string what = c.object != nullptr ? c.object->Name() : "nothing";
        EXPECT_EQ(ShownGroups(), std::vector<Group>{c.group}) << what;
        if (c.kindButton == 0)
            continue;
        EXPECT_EQ(side->GetButton(c.kindButton)->GetImageCache(), SkinImages(c.picture)) << what;
        EXPECT_EQ(side->GetButton(c.kindButton)->GetToolTipText(), wxString::FromUTF8(c.object->Name())) << what;
    }
}

// "Show Global Parameters" takes the window back to the global group from
// any other.
TEST_F(SideWindow, GlobalParametersButtonShowsTheGlobalGroup)
{
    Select(Make(0x20001));
    ASSERT_EQ(ShownGroups(), std::vector<Group>{VornMUISideWindow::PrimitiveGroup});
    ClickAt(ScreenCentre(side->GetButton(2)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return ShownGroups() == std::vector<Group>{VornMUISideWindow::GlobalGroup}; }, EffectWaitMs));
}

// "Land Editor", clicked for real, opens the generic editor on the planet;
// a second click brings the same editor back.
TEST_F(SideWindow, LandEditorOpensTheGenericEditorOnThePlanet)
{
    Plugged* planet = GlobalCore()->PlanetObject();
    VornMUIBaseEditPanel* editor = OpenWith(6, planet);
    ASSERT_NE(editor, nullptr);
    stow->StowEditor(editor->GetId());
    EXPECT_EQ(OpenWith(6, planet), editor);
    EXPECT_EQ(stow->GetOpenEditors().size(), 1u);
}

// The kind buttons open an editor for the selection: the primitive editor on
// a sphere, the generic editor on the distant light, and on a moon the
// moon's own editor, or the generic one while that is not in the program.
TEST_F(SideWindow, KindButtonsOpenTheSelectionsEditor)
{
    Plugged* sphere = Make(0x20001);
    Select(sphere);
    EXPECT_NE(OpenWith(9, sphere), nullptr);

    Plugged* light = GlobalCore()->Lights().GetAt(0);
    Select(light);
    EXPECT_NE(OpenWith(24, light), nullptr);

    stow->CloseAllEditors(nullptr);
    Plugged* moon = Make(0x20014);
    GlobalAppState.selectedObject = GlobalAppState.currentObject = moon;
    side->ShowGenericGroup();
    const unsigned kind = side->GetGroupWindow(VornMUISideWindow::GenericRenderGroup)->IsShown() ? 25 : 24;
    EXPECT_EQ(side->GetButton(kind)->GetImageCache(), SkinImages("mui_hot_moon.sts"));
    EXPECT_NE(OpenWith(kind, moon), nullptr);
}

// The frame lines and the rounded corner are drawn at the window's new size.
TEST_F(SideWindow, EdgesFollowTheNewSize)
{
    const wxSize before = side->GetSize();
    side->SetSize(140, 300);
    const wxImage painted = imagepixels::Painted(side);
    side->SetSize(before.x, before.y);
    const wxColour line = SkinColour("mui_foreground");
    const wxColour ground = SkinColour("mui_background");
    using imagepixels::ColourDistance;
    using imagepixels::PixelOf;
    EXPECT_LT(ColourDistance(PixelOf(painted, 139, 150), line), 10);
    EXPECT_LT(ColourDistance(PixelOf(painted, 70, 299), line), 10);
    EXPECT_LT(ColourDistance(PixelOf(painted, 0, 100), line), 10);
    EXPECT_LT(ColourDistance(PixelOf(painted, 70, 100), ground), 10);
    // Outside the rounded corner the ground shows, the arc passes inside it.
    EXPECT_LT(ColourDistance(PixelOf(painted, 0, 299), ground), 10);
    EXPECT_GT(ColourDistance(PixelOf(painted, 9, 299), ground), 10);
}
