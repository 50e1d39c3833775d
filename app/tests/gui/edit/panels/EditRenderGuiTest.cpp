// Edit mode from end to end under Xvfb, as a user works: a sphere created
// with its button and a click on the ground, moved with the translate
// handle, then rendered with the top window's render button.
#include <algorithm>
#include <functional>
#include <numeric>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "PoleCamera.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Param.h"
#include "VornCore/Object.h"
#include "VornCore/Primitive.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornRadioButton.h"
#include "VornUtil/Bitmap.h"
#include "edit/editors/VornMUIRenderWindow.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/MUIRenderMenuRadioCG.h"
#include "edit/panels/VornMUICreatePanel.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUITopWindow.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/SettingsFile.h"
#include "view/MainGLWindow.h"

namespace
{
// Carries one sphere through creation, a handle drag and two renders with simulated mouse and
// keyboard input, then judges the outcome by comparing the pictures with and without it. The
// fixture records the render settings, the chosen setting and the last picture before the test
// changes them, and puts them back afterwards. Input takes effect through the event loop, so each
// step pumps events until its result shows or a time limit passes. The handle's place is known
// only from a drawn frame, so a redraw has to come before aiming at it.
class EditRender : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        // A fatal failure in the base SetUp returns only from that call, so it is checked here
        // before main is used.
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        camera = globalCore->GetCurrentCamera();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(camera, nullptr);
        userCount = app->GetSettings().renderSettings.size();
        settingBefore = app->GetRenderSettingId();
        // Copied because the test's own renders replace it; with no earlier render the pointer
        // stays null and null is handed back in TearDown.
        if (const Bitmap* last = app->GetLastRender())
            lastRenderBefore = std::make_unique<Bitmap>(*last);
        pole.emplace(camera);
        wxFrame* frame = main->GetFrame();
        frame->Raise();
        // A frame moved by an earlier test tells the window system late.
        EmbeddedArvelle::PumpUntil([frame] { return frame->GetScreenPosition() == frame->GetPosition(); },
                                   3000);
        // The view picks with the camera of its last frame.
        const long frames = view->FramesDrawn();
        // One requested repaint is not enough for the wait below: with 10 frames drawn so far it
        // holds until the count reaches 12.
        view->Refresh(false);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this, frames] { return view->FramesDrawn() > frames + 1; },
                                               EffectWaitMs));
    }

    void TearDown() override
    {
        // A null view means SetUp stopped before it saved anything, so there is nothing to put
        // back.
        if (view != nullptr)
        {
            // An assertion that fails in mid-drag leaves the button down and the mouse captured;
            // releasing it keeps the drag from running on.
            if (wxWindow::GetCapture() != nullptr)
                wxUIActionSimulator().MouseUp();
            hq->CloseEditorsExcept(nullptr);
            // The sphere may still be pending and not yet in the world, and the test nulls the
            // pointer once it has deleted the sphere itself.
            if (sphere != nullptr && globalCore->IsWorldObject(sphere))
                hq->DeleteObject(sphere);
            GlobalAppState.selectedObject = GlobalAppState.currentObject = nullptr;
            app->SetTransformTool(0);
            // The quick setting was appended, so cutting the list to its old length removes just
            // that. The menu is rebuilt next, and only then is the earlier setting selected.
            app->GetSettings().renderSettings.resize(userCount);
            hq->GetTopWindow()->RebuildRenderMenu(true);
            app->SelectRenderSetting(settingBefore);
            app->RestoreLastRender(std::move(lastRenderBefore));
            pole.reset();
        }
        EditModeTest::TearDown();
    }

    // The projection yields fractions with y counted upwards, while window pixels count downwards:
    // (0.25, 0.75) in an 800 by 600 view is client pixel (200, 150).
    wxPoint ScreenPixel(const Vec3d& p) const
    {
        Vec2d s;
        EXPECT_TRUE(camera->ProjectToScreen(p, s));
        const wxSize size = view->GetClientSize();
        return view->ClientToScreen(wxPoint(static_cast<int>(std::lround(s.x * size.x)),
                                            static_cast<int>(std::lround((1.0 - s.y) * size.y))));
    }

    // True once a frame newer than the call has put the handle centre on the sphere; the frame
    // count alone would accept handles drawn elsewhere. The caller must have checked that the
    // sphere is an Object, as the cast result is used directly.
    bool HandlesDrawn()
    {
        const long before = view->FramesDrawn();
        view->Refresh(false);
        return EmbeddedArvelle::PumpUntil(
            [this, before] {
                return view->FramesDrawn() > before &&
                       (view->HandleCentre() - dynamic_cast<Object*>(sphere)->WorldPosition()).Length() < 1e-6;
            },
            EffectWaitMs);
    }

    // The render button with a quick setting; the rendered picture.
    std::unique_ptr<Bitmap> RenderWithButton()
    {
        VornMUITopWindow* top = hq->GetTopWindow();
        // A real click lands on whatever window is on top, so open editors are moved out of the
        // button's way.
        hq->GetEditStowPanel()->StowAllEditors();
        const int stamp = VornMUITopWindow::GetRenderCounter();
        realpointer::ClickAt(realpointer::ScreenCentre(top->GetControl(MUIMainWindowCG::RenderButton)));
        if (!EmbeddedArvelle::PumpUntil([stamp] { return VornMUITopWindow::GetRenderCounter() != stamp; }, 120000))
            return nullptr;
        // The new counter value is also the id of the render's window, which keeps the second call
        // from returning the first call's picture. The bitmap is copied, so it does not depend on
        // the window staying open.
        for (VornMUIBaseEditPanel* frame : hq->GetEditStowPanel()->GetOpenEditors())
            if (auto* window = dynamic_cast<VornMUIRenderWindow*>(frame);
                window != nullptr && window->GetRenderSettingId() == VornMUITopWindow::GetRenderCounter() &&
                window->GetImageWindow() != nullptr && window->GetImageWindow()->GetBuffer() != nullptr)
                return std::make_unique<Bitmap>(*window->GetImageWindow()->GetBuffer());
        return nullptr;
    }

    void ChooseQuickSetting()
    {
        auto entry = std::make_unique<VornRenderEntry>();
        entry->SetName("Quick");
        entry->SetId(901);
        FunContext* ctx = globalCore->BaseFunContext();
        entry->GetParam(VornRenderEntry::AntialiasingParam)->Set(1, ctx);
        entry->GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.1), ctx);
        entry->Update(-1, ctx);
        app->GetSettings().renderSettings.push_back(std::move(entry));
        // The control for id 901 exists only after the menu is rebuilt from the list, so the
        // selection comes last.
        hq->GetTopWindow()->RebuildRenderMenu(true);
        hq->GetTopWindow()->GetRenderRadioGroup()->SetOnControl(901, true, nullptr);
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    // Not owned: the world deletes it. Null before creation and again after the test's own
    // deletion.
    Plugged* sphere = nullptr;
    std::optional<PoleCamera> pole;
    std::size_t userCount = 0;
    int settingBefore = -1;
    std::unique_ptr<Bitmap> lastRenderBefore;
};
} // namespace

TEST_F(EditRender, SphereCreatedOnThePlanetMovedWithItsHandleIsRendered)
{
    // Created: its button, then a click on the ground left of the centre.
    VornRadioButton* button = hq->GetCreatePanel()->GetCreateButton(SpherePrimitive::ID);
    ASSERT_NE(button, nullptr);
    realpointer::ClickAt(realpointer::ScreenCentre(button));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return GlobalAppState.pendingObject != nullptr; }, EffectWaitMs));
    sphere = GlobalAppState.pendingObject;
    ASSERT_EQ(sphere->ObjectID(), SpherePrimitive::ID);
    const wxSize size = view->GetClientSize();
    const wxPoint pixel(size.x * 2 / 5, size.y / 2);
    realpointer::ClickAt(view->ClientToScreen(pixel));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [this] { return GlobalAppState.pendingCreation == 0 && GlobalAppState.selectedObject == sphere; },
        EffectWaitMs));
    auto* placed = dynamic_cast<Object*>(sphere);
    ASSERT_NE(placed, nullptr);
    // Where exactly is the create panel's tests' matter; here: in sight.
    Vec2d onScreen;
    ASSERT_TRUE(camera->ProjectToScreen(placed->WorldPosition(), onScreen));
    EXPECT_TRUE(onScreen.x > 0.0 && onScreen.x < 1.0 && onScreen.y > 0.0 && onScreen.y < 1.0);

    // Moved: the translate tool, then a drag along its x handle.
    app->SetTransformSpace(0);
    // The key press goes to the focused window, so focus must have reached the view before the
    // letter is sent.
    main->GetFrame()->Raise();
    main->SetGLFocus();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == view; }, EffectWaitMs));
    wxUIActionSimulator().Char('j');
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->GetTransformTool() == 2; }, EffectWaitMs));
    ASSERT_TRUE(HandlesDrawn());
    const wxPoint tip = ScreenPixel(view->HandleCentre() + view->HandleOffset(0));
    ASSERT_TRUE(view->GetScreenRect().Contains(tip));
    const Vec3d before = placed->WorldPosition();
    realpointer::PointerTo(tip);
    wxUIActionSimulator().MouseDown();
    // Capture shows that the view has taken the press; moving the pointer sooner might not count
    // as a drag.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return wxWindow::GetCapture() != nullptr; }, EffectWaitMs));
    EXPECT_EQ(view->PickedHandle(), VornMUIGLCanvas::XHandle);
    realpointer::PointerTo(tip + wxPoint(size.x / 6, 0));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return wxWindow::GetCapture() == nullptr; }, EffectWaitMs));
    const Vec3d moved = placed->WorldPosition() - before;
    EXPECT_GT(moved.Length(), 1.0);
    // The tolerance grows with the drag: a move of 5000 allows 0.005 of sideways drift.
    EXPECT_LT(std::fabs(moved.y) + std::fabs(moved.z), 1e-6 * moved.Length()) << "along the x axis only";

    // Rendered: the picture differs from the same view without the sphere.
    ChooseQuickSetting();
    const std::unique_ptr<Bitmap> with = RenderWithButton();
    ASSERT_NE(with, nullptr);
    hq->DeleteObject(sphere);
    // Cleared at once so that TearDown does not use the deleted object.
    sphere = nullptr;
    const std::unique_ptr<Bitmap> without = RenderWithButton();
    ASSERT_NE(without, nullptr);
    ASSERT_EQ(with->GetWidth(), without->GetWidth());
    ASSERT_EQ(with->GetHeight(), without->GetHeight());
    const std::size_t bytes = static_cast<std::size_t>(with->GetWidth()) * with->GetHeight() * with->GetNumChannels();
    // Counts unequal bytes at equal positions, hence the size checks before it. A 640 by 480
    // picture with three channels has 921600 bytes, so more than 921 must differ.
    const std::size_t differing = static_cast<std::size_t>(
        std::inner_product(with->GetData(), with->GetData() + bytes, without->GetData(), std::size_t{0},
                           std::plus<>(), [](unsigned char a, unsigned char b) { return a != b ? 1u : 0u; }));
    EXPECT_GT(differing, bytes / 1000) << "the sphere shows in the render";
}
