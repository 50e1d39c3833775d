// The edit-mode transform panel in the running program under Xvfb, worked
// with the real pointer and keyboard: the space list shows and writes the
// application's transform space and the handles follow it; the tool buttons
// are one of N with the hot keys, and the tools they choose turn and scale
// the selected object by the view's drag rules.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "PanelBackground.h"
#include "PoleCamera.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Primitive.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/MatrixCompare.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxElement.h"
#include "VornUI/VornRadioButton.h"
#include "edit/panels/VornMUITransformPanel.h"
#include "shell/MUIMovementRadioCG.h"

namespace
{
// The sphere's distance from the eye, 2 km above the ground: nearer than
// the ground, beyond the near clip plane with its handles.
constexpr double Distance = 1500.0;
constexpr double Radius = Distance / 20.0;
const char* const SpaceNames[] = {"Universe", "World", "Object", "Screen"};

Matrix Identity()
{
    Matrix m;
    m.SetIdentity();
    return m;
}

Vec3d AxisDirection(const Vec3d& v) { return v / v.Length(); }

Vec3d Row(const Matrix& m, int k) { return AxisDirection(Vec3d(m.m[k][0], m.m[k][1], m.m[k][2])); }

class TransformPanel : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        panel = hq->GetTransformPanel();
        view = main->GetGLWindow();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(view, nullptr);
        list = panel->GetSpaceList();
        ASSERT_NE(list, nullptr);
        camera = globalCore->GetCurrentCamera();
        savedSpace = app->GetTransformSpace();
        savedNavMode = main->GetNavMode();
        main->GetFrame()->Raise();
    }

    void TearDown() override
    {
        if (wxWindow::GetCapture() != nullptr)
            wxUIActionSimulator().MouseUp();
        if (sphere != nullptr)
            hq->DeleteObject(sphere);
        GlobalAppState.selectedObject = GlobalAppState.currentObject = nullptr;
        app->SetTransformTool(0);
        app->SetTransformSpace(savedSpace);
        main->SetNavMode(savedNavMode);
        pole.reset();
        EditModeTest::TearDown();
    }

    // A selected sphere under a view point, 2 km over the north pole with
    // the camera looking straight down.
    void MakeSphereAt(const Vec2d& s)
    {
        pole.emplace(camera);
        main->SetNavMode(2);
        sphere = dynamic_cast<SpherePrimitive*>(globalCore->Create(SpherePrimitive::ID));
        ASSERT_NE(sphere, nullptr);
        Matrix m = Identity();
        for (int k = 0; k < 3; ++k)
            m.m[k][k] = Radius;
        sphere->SetPlacement(m);
        sphere->SetTranslation(camera->ScreenPoint(s, Distance));
        Select(sphere);
    }

    // The handles of the sphere once a new frame has drawn them.
    bool HandlesDrawn()
    {
        const long before = view->FramesDrawn();
        view->Refresh(false);
        return EmbeddedArvelle::PumpUntil(
            [this, before] {
                return view->FramesDrawn() > before &&
                       (view->HandleCentre() - sphere->WorldPosition()).Length() < 1e-6;
            },
            EffectWaitMs);
    }

    // The handle frame's axis k as a unit vector, once a frame has drawn it.
    Vec3d HandleAxis(int k)
    {
        EXPECT_TRUE(HandlesDrawn());
        return AxisDirection(view->HandleOffset(k));
    }

    wxPoint Pixel(const Vec3d& p) const
    {
        Vec2d s;
        EXPECT_TRUE(camera->ProjectToScreen(p, s));
        const wxSize size = view->GetClientSize();
        return view->ClientToScreen(wxPoint(static_cast<int>(std::lround(s.x * size.x)),
                                            static_cast<int>(std::lround((1.0 - s.y) * size.y))));
    }

    // Opens the list's drop-down with the pointer and clicks the item.
    void Choose(int item)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(list));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
        ExpandedVornListBox* drop = list->GetDropDown();
        int top = drop->GetScrollOffset();
        for (int i = 0; i < item; ++i)
            top += list->Items()[static_cast<std::size_t>(i)]->GetHeight();
        const int middle = top + list->Items()[static_cast<std::size_t>(item)]->GetHeight() / 2;
        realpointer::PointerTo(drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, middle));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return list->GetDropDown()->GetHighlighted() == item; },
                                               EffectWaitMs));
        wxUIActionSimulator().MouseClick();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return list->GetDropDown() == nullptr; }, EffectWaitMs));
    }

    void Press(const wxPoint& at)
    {
        realpointer::PointerTo(at);
        wxUIActionSimulator().MouseDown();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return wxWindow::GetCapture() != nullptr; }, EffectWaitMs));
    }

    void Release()
    {
        wxUIActionSimulator().MouseUp();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return wxWindow::GetCapture() == nullptr; }, EffectWaitMs));
    }

    void ClickTool(int id)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(panel->GetToolButton(id)));
        ASSERT_TRUE(
            EmbeddedArvelle::PumpUntil([this, id] { return panel->GetToolButton(id)->GetOn(); }, EffectWaitMs));
    }

    VornMUITransformPanel* panel = nullptr;
    VornListBox* list = nullptr;
    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    SpherePrimitive* sphere = nullptr;
    std::optional<PoleCamera> pole;
    int savedSpace = 2;
    int savedNavMode = 0;
};
} // namespace

// The panel shows its skin; the tool buttons sit side by side whatever
// their pictures' widths.
TEST_F(TransformPanel, ToolButtonsSitSideBySide)
{
    EXPECT_TRUE(ShowsBackground(panel, "mui_transformpanel.sts", 25));
    const VornRadioButton* scale = panel->GetToolButton(223);
    const VornRadioButton* translate = panel->GetToolButton(224);
    const VornRadioButton* rotate = panel->GetToolButton(225);
    ASSERT_TRUE(scale != nullptr && translate != nullptr && rotate != nullptr);
    EXPECT_EQ(panel->GetToolButton(222), nullptr);
    EXPECT_EQ(scale->GetPosition(), wxPoint(30, 27));
    EXPECT_EQ(translate->GetPosition(), wxPoint(30 + scale->GetWidth(), 27));
    EXPECT_EQ(rotate->GetPosition(), wxPoint(translate->GetPosX() + translate->GetWidth(), 27));
    EXPECT_EQ(list->GetPosition(), wxPoint(6, 74));
}

// Showing edit mode shows the application's space, "Object" at the start;
// every space 0 to 3 is shown by name, and one outside leaves the list as
// it was.
TEST_F(TransformPanel, ListShowsTheApplicationsSpace)
{
    list->SetSelected(-1, false);
    app->SetTransformSpace(2);
    main->PostCommand(CMD_BROWSE_MODE);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_BUI; }, EffectWaitMs));
    main->PostCommand(CMD_EDIT_MODE);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
    EXPECT_EQ(list->GetShownText(), "Object");

    for (int space = 0; space < 4; ++space)
    {
        app->SetTransformSpace(space);
        hq->RefreshPanels();
        EXPECT_EQ(list->GetSelected(), space);
        EXPECT_EQ(list->GetShownText(), SpaceNames[space]);
        EXPECT_EQ(app->GetTransformSpace(), space);
    }
    app->SetTransformSpace(7);
    hq->RefreshPanels();
    EXPECT_EQ(list->GetShownText(), "Screen");
    EXPECT_EQ(app->GetTransformSpace(), 7);
}

// A choice in the list becomes the application's space; the handles then
// take the camera's axes ("Screen"), the planet's surface frame at the
// object ("World") or the universe's axes.
TEST_F(TransformPanel, ChosenSpaceMovesTheHandles)
{
    MakeSphereAt(Vec2d(0.5, 0.5));
    sphere->Rotate(Vec3d(0.0, 0.0, 1.0), 0.7, Identity(), Identity());
    app->SetTransformTool(2);

    Choose(3);
    EXPECT_EQ(app->GetTransformSpace(), 3);
    EXPECT_LT((HandleAxis(0) - AxisDirection(camera->GetRight())).Length(), 1e-9);
    EXPECT_LT((HandleAxis(2) - AxisDirection(camera->GetUp())).Length(), 1e-9);

    Choose(1);
    EXPECT_EQ(app->GetTransformSpace(), 1);
    const Matrix surface = globalCore->PlanetSpace(sphere->WorldPosition());
    for (int k = 0; k < 3; ++k)
        EXPECT_LT((HandleAxis(k) - Row(surface, k)).Length(), 1e-9) << k;

    Choose(0);
    EXPECT_EQ(app->GetTransformSpace(), 0);
    EXPECT_LT((HandleAxis(0) - Vec3d(1.0, 0.0, 0.0)).Length(), 1e-9);
}

// Pressing a tool button turns the other two off and chooses its tool; the
// hot keys turn the panel's button of their tool on.
TEST_F(TransformPanel, ToolButtonsAreOneOfNWithTheHotKeys)
{
    struct Step
    {
        int key; // 0: the button is clicked
        int button;
        int tool;
    };
    for (const Step& step : {Step{0, 223, 3}, Step{0, 224, 2}, Step{'K', 225, 1}, Step{'H', 223, 3},
                             Step{'J', 224, 2}, Step{0, 225, 1}})
    {
        if (step.key == 0)
            ClickTool(step.button);
        else
            ASSERT_TRUE(Type(step.key));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return app->GetTransformTool() == step.tool; },
                                               EffectWaitMs)) << step.button;
        for (const int id : {223, 224, 225})
            EXPECT_EQ(panel->GetToolButton(id)->GetOn(), id == step.button) << step.button << " " << id;
        EXPECT_EQ(hq->GetMovementGroup()->GetSelected(), step.button);
    }
}

// With the rotate button, a whole view width along the x handle turns the
// sphere by 3.141 radians about x, and back at the press point it is as it
// was; with the scale button, 0.4 widths to the left on the centre gives the
// smallest scale, 1e-10, with a finite inverse.
TEST_F(TransformPanel, ToolsTurnAndScaleByTheDragRules)
{
    // Near the left edge, so a whole width to the right stays on the screen.
    MakeSphereAt(Vec2d(0.02, 0.5));
    app->SetTransformSpace(0);
    ClickTool(225);
    ASSERT_TRUE(HandlesDrawn());
    const int width = view->GetClientSize().x;
    const wxPoint tip = Pixel(view->HandleCentre() + view->HandleOffset(0));
    const wxRect shown = view->GetScreenRect();
    ASSERT_TRUE(shown.Contains(tip));
    ASSERT_LT(tip.x + width, wxGetDisplaySize().x);
    const Matrix start = sphere->transform;
    Press(tip);
    ASSERT_EQ(view->PickedHandle(), VornMUIGLCanvas::XHandle);
    realpointer::PointerTo(tip + wxPoint(width, 0));
    Object expected;
    expected.SetPlacement(start);
    expected.Rotate(Vec3d(1.0, 0.0, 0.0), 3.141, Identity(), Identity());
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return LargestDifference(sphere->transform, expected.transform) < 1e-6; }, EffectWaitMs));
    realpointer::PointerTo(tip);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return LargestDifference(sphere->transform, start) < 1e-9; },
                                           EffectWaitMs));
    Release();

    sphere->SetTranslation(camera->ScreenPoint(Vec2d(0.7, 0.5), Distance));
    ClickTool(223);
    ASSERT_TRUE(HandlesDrawn());
    const wxPoint centre = Pixel(view->HandleCentre());
    Press(centre);
    ASSERT_EQ(view->PickedHandle(), VornMUIGLCanvas::CentreHandle);
    realpointer::PointerTo(centre - wxPoint(static_cast<int>(std::lround(0.4 * width)), 0));
    const double smallest = Radius * 1e-10;
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return std::fabs(sphere->transform.m[0][0] - smallest) < smallest * 1e-9; }, EffectWaitMs));
    Release();
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_NEAR(sphere->transform.m[k][k], smallest, smallest * 1e-9) << k;
        EXPECT_TRUE(std::isfinite(sphere->inverse.m[k][k])) << k;
        EXPECT_NEAR(sphere->inverse.m[k][k], 1.0 / smallest, 1e-9 / smallest) << k;
    }
}
