// The navigation editor in the running program, in edit mode, under Xvfb:
// opened from the Editors menu, it follows the current camera on the idle
// steps while shown; typed angles, the GPS marker and the horizon, worked
// with the real keyboard and pointer, move and turn the camera.
#include <cmath>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornAHorizonControl.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/TextForms.h"
#include "browse/panels/VornGPS.h"
#include "edit/editors/NavPanel.h"
#include "edit/editors/VornMUINavEdit.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUINavPanel.h"
#include "shell/EmbeddedArvelle.h"

namespace
{
constexpr double HalfTurn = 3.14159265358979323846;
// The console's compass keeps its place in tenths of a step of 1 / 321 turn.
constexpr double PanelCompassResolution = 1.0 / 3210.0;

std::string EditText(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// An angle fraction's text: a hair off zero reads as zero.
std::string AngleText(double fraction, double degreesPerUnit)
{
    return MakeInuptTextDeg(std::fabs(fraction * 180.0) < 0.0001 ? 0.0 : fraction * degreesPerUnit);
}

bool SameCamera(const Camera* camera, const Vec3d& position, const Quaternion& rotation)
{
    const Vec3d p = camera->Position();
    const Quaternion q = camera->GetRotation();
    return p.x == position.x && p.y == position.y && p.z == position.z && q.x == rotation.x && q.y == rotation.y &&
           q.z == rotation.z && q.w == rotation.w;
}

class NavEditor : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        camera = globalCore->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        savedPosition = camera->Position();
        savedRotation = camera->GetRotation();
        camera->MoveToLongLat(0.6, -0.4);
        camera->SetOrientation(0.0, 0.0);
        camera->Invalidate();

        main->PostCommand(CMD_NAVIGATION_EDITOR);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [this] {
                editor = dynamic_cast<VornMUINavEdit*>(hq->FindEditor(114));
                return editor != nullptr && editor->IsShownOnScreen();
            },
            EffectWaitMs))
            << "the Editors menu's Navigation entry opens the editor";
        panel = editor->GetPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(ShowsCamera());
    }

    void TearDown() override
    {
        if (editor != nullptr)
        {
            hq->GetEditStowPanel()->CloseEditor(editor->GetId());
            EmbeddedArvelle::Pump(30);
        }
        if (camera != nullptr)
        {
            camera->SetPosition(savedPosition, globalCore->BaseFunContext());
            camera->SetRotation(savedRotation);
            camera->Invalidate();
        }
        EditModeTest::TearDown();
    }

    // The readouts as the camera's attitude asks; waits for an idle step.
    bool ShowsCamera(int ms = 3000)
    {
        return EmbeddedArvelle::PumpUntil(
            [this] {
                const double heading = NavPanel::HeadingFraction(camera->GetHeading());
                return EditText(panel->GetHeadingEdit()) == AngleText(heading, 180.0) &&
                       EditText(panel->GetPitchEdit()) == AngleText(camera->GetPitch(), 90.0);
            },
            ms);
    }

    // A drag with the real pointer from one screen point by steps of an
    // offset; the check runs after every step while the button is held.
    template <class Check>
    static void Drag(const wxPoint& from, const wxPoint& step, int steps, Check check)
    {
        realpointer::PointerTo(from);
        wxUIActionSimulator().MouseDown();
        for (int i = 1; i <= steps; ++i)
        {
            realpointer::PointerTo(from + wxPoint(step.x * i, step.y * i));
            check();
        }
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::Pump(50);
    }

    // A level camera over a place, facing a compass heading in turns.
    void Face(double turns)
    {
        camera->SetOrientation(0.0, turns);
        camera->Invalidate();
    }

    Camera* camera = nullptr;
    VornMUINavEdit* editor = nullptr;
    NavPanel* panel = nullptr;
    Vec3d savedPosition;
    Quaternion savedRotation;
};
} // namespace

TEST_F(NavEditor, FrameHasAFixedSizeAndTheEditorsRecipe)
{
    EXPECT_EQ(editor->GetTitleText(), "NAVIGATION EDITOR");
    EXPECT_EQ(editor->GetTitle(), "Navigation Editor");
    EXPECT_FALSE(editor->IsParamEditor());
    EXPECT_TRUE(editor->HasRTRButtons());
    EXPECT_EQ(editor->GetSmallestSize(), editor->GetLargestSize()) << "the frame cannot be resized";
    EXPECT_GE(editor->GetBodyPanel()->GetSize().x, panel->GetSize().x);
    EXPECT_GE(editor->GetBodyPanel()->GetSize().y, panel->GetSize().y);
    // Every control stands inside the panel; the fields, the list and the
    // toggle do not run into each other (the instruments' pictures are cut
    // from the panel, so their margins may lie under a field).
    const wxWindow* const controls[] = {panel->GetLatitudeEdit(), panel->GetLongitudeEdit(), panel->GetPitchEdit(),
                                        panel->GetHeadingEdit(),  panel->GetMapModeList(),   panel->GetPauseToggle(),
                                        panel->GetStatusEdit(),   panel->GetGPS(),           panel->GetHorizon()};
    const std::size_t firstInstrument = 7;
    const wxRect whole(panel->GetClientSize());
    for (std::size_t i = 0; i < std::size(controls); ++i)
    {
        ASSERT_NE(controls[i], nullptr) << i;
        EXPECT_TRUE(whole.Contains(controls[i]->GetRect())) << i;
        for (std::size_t j = 0; j < i && i < firstInstrument; ++j)
            EXPECT_FALSE(controls[i]->GetRect().Intersects(controls[j]->GetRect())) << i << " and " << j;
    }
    main->PostCommand(CMD_NAVIGATION_EDITOR);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(hq->GetEditStowPanel()->GetOpenEditors().size(), 1u) << "a second request brings the same editor";
}

// The browse compass and the edit-mode console show turns clockwise from
// north; the editor shows the same heading in degrees wrapped into
// (-180, 180], and the horizon follows both angles.
TEST_F(NavEditor, HeadingAgreesWithTheConsoleCompass)
{
    const struct
    {
        double turns;
        double degrees;
    } cases[] = {{0.0, 0.0}, {0.25, 90.0}, {0.5, 180.0}, {0.75, -90.0}, {0.9, -36.0}};
    for (const auto& c : cases)
    {
        Face(c.turns);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return EditText(panel->GetHeadingEdit()) == MakeInuptTextDeg(c.degrees); }, EffectWaitMs))
            << c.turns << " turns shows " << EditText(panel->GetHeadingEdit());
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return std::fabs(hq->GetNavPanel()->GetCompassValue() - c.turns) < PanelCompassResolution; },
            EffectWaitMs));
        EXPECT_NEAR(panel->GetHorizon()->GetValue(), std::fmod((c.degrees / 180.0 + 1.0) * 0.5, 1.0), 1e-5);
    }
    camera->SetOrientation(-0.5, 0.0);
    camera->Invalidate();
    EXPECT_TRUE(
        EmbeddedArvelle::PumpUntil([&] { return EditText(panel->GetPitchEdit()) == MakeInuptTextDeg(-45.0); },
                                   EffectWaitMs));
    EXPECT_NEAR(panel->GetHorizon()->GetPitchValue(), 0.25, 1e-5);
}

// An angle a hair off zero either way reads as exactly zero, never "-0.00"
// nor a heading just short of a full turn.
TEST_F(NavEditor, TinyAnglesShowAsZero)
{
    for (const double tiny : {1e-9, -1e-9, 2e-7, -2e-7})
    {
        camera->SetOrientation(tiny, tiny);
        camera->Invalidate();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] {
                return EditText(panel->GetHeadingEdit()) == MakeInuptTextDeg(0.0) &&
                       EditText(panel->GetPitchEdit()) == MakeInuptTextDeg(0.0);
            },
            EffectWaitMs))
            << tiny << ": heading " << EditText(panel->GetHeadingEdit()) << ", pitch "
            << EditText(panel->GetPitchEdit());
        Face(0.25);
        ASSERT_TRUE(ShowsCamera());
    }
}

// Typed angles turn the camera; out of range they are held at the ends and
// the edit shows the value the camera took.
TEST_F(NavEditor, TypedAnglesTurnTheCameraWithinTheirRanges)
{
    realpointer::TypeInto(panel->GetHeadingEdit(), "-90");
    EXPECT_NEAR(camera->GetHeading(), 0.75, 1e-9) << "-90 degrees faces west";
    realpointer::TypeInto(panel->GetPitchEdit(), "-30");
    EXPECT_NEAR(camera->GetPitch(), -30.0 / 90.0, 1e-9);
    EXPECT_NEAR(camera->GetHeading(), 0.75, 1e-9) << "the heading stays";

    realpointer::TypeInto(panel->GetPitchEdit(), "120");
    EXPECT_NEAR(camera->GetPitch(), 1.0, 1e-9);
    EXPECT_EQ(EditText(panel->GetPitchEdit()), MakeInuptTextDeg(90.0));
    realpointer::TypeInto(panel->GetHeadingEdit(), "-400");
    EXPECT_EQ(EditText(panel->GetHeadingEdit()), MakeInuptTextDeg(-180.0));

    // Tab commits as the focus leaves for the next field.
    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetPitchEdit()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == panel->GetPitchEdit(); },
                                           EffectWaitMs));
    wxUIActionSimulator keys;
    keys.Char(WXK_END);
    for (int i = 0; i < 12; ++i)
        keys.Char(WXK_BACK);
    keys.Text("-95");
    keys.Char(WXK_TAB);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == panel->GetHeadingEdit(); },
                                           EffectWaitMs));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(camera->GetPitch() + 1.0) < 1e-9; }, EffectWaitMs));
    EXPECT_EQ(EditText(panel->GetPitchEdit()), MakeInuptTextDeg(-90.0));
}

// While the user types into a field, the idle steps leave its text alone.
TEST_F(NavEditor, ReadoutsNeverOverwriteWhatIsBeingTyped)
{
    VornEdit* heading = panel->GetHeadingEdit();
    realpointer::ClickAt(realpointer::ScreenCentre(heading));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == heading; }, EffectWaitMs));
    wxUIActionSimulator keys;
    keys.Char(WXK_END);
    for (int i = 0; i < 12; ++i)
        keys.Char(WXK_BACK);
    keys.Text("12");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return EditText(heading) == "12"; }, EffectWaitMs));
    Face(0.25);
    ASSERT_TRUE(
        EmbeddedArvelle::PumpUntil([&] { return EditText(panel->GetPitchEdit()) == MakeInuptTextDeg(0.0); },
                                   EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(EditText(heading), "12");
    keys.Char(WXK_RETURN);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return std::fabs(camera->GetHeading() - 12.0 / 360.0) < 1e-9; },
                                           EffectWaitMs));
}

TEST_F(NavEditor, TypedPlaceMovesTheCameraAndTheMarker)
{
    realpointer::TypeInto(panel->GetLatitudeEdit(), "10,30,0,N");
    realpointer::TypeInto(panel->GetLongitudeEdit(), "20,0,0,E");
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    EXPECT_NEAR(latitude, GetLatFromInputText("10,30,0,N"), 1e-9);
    EXPECT_NEAR(longitude, GetLongFromInputText("20,0,0,E"), 1e-9);
    if (VornGPS* gps = panel->GetGPS())
    {
        EXPECT_NEAR(gps->GetLatitude(), latitude / (HalfTurn / 2.0), 1e-6);
        EXPECT_NEAR(gps->GetLongitude(), longitude / HalfTurn, 1e-6);
    }
}

// Text that is no place or angle is refused with a message, as the console
// refuses it, and the camera stays where it was instead of going to 0 degrees.
TEST_F(NavEditor, UnusableTextIsRefusedWithAMessageAndTheCameraStays)
{
    RecordingUIServices ui;
    const ScopedGlobalUIServices scoped(ui);
    const struct
    {
        VornEdit* edit;
        const char* title;
    } fields[] = {
        {panel->GetLatitudeEdit(), "Latitude"},
        {panel->GetLongitudeEdit(), "Longitude"},
        {panel->GetPitchEdit(), "Pitch"},
        {panel->GetHeadingEdit(), "Heading"},
    };
    Face(0.1);
    camera->SetOrientation(0.2, 0.1);
    camera->Invalidate();
    ASSERT_TRUE(ShowsCamera());
    for (const auto& field : fields)
        for (const char* text : {"nan", "1e400", "abc", ""})
        {
            SCOPED_TRACE(std::string(field.title) + " \"" + text + "\"");
            const Vec3d position = camera->Position();
            const Quaternion rotation = camera->GetRotation();
            const std::string shown = EditText(field.edit);
            const std::size_t dialogs = ui.Dialogs().size();
            realpointer::TypeInto(field.edit, text);
            ASSERT_EQ(ui.Dialogs().size(), dialogs + 1) << "the user is told";
            EXPECT_EQ(ui.Dialogs().back().info.title, field.title);
            EXPECT_FALSE(ui.Dialogs().back().info.message.empty());
            EXPECT_TRUE(SameCamera(camera, position, rotation)) << "the camera stays";
            EXPECT_EQ(EditText(field.edit), shown) << "the field shows the camera's value again";
        }
    realpointer::TypeInto(panel->GetPitchEdit(), "-10");
    EXPECT_NEAR(camera->GetPitch(), -10.0 / 90.0, 1e-9) << "a number is still taken";
    EXPECT_EQ(ui.Dialogs().size(), 16u);
}

TEST_F(NavEditor, TabVisitsPlaceThenAngles)
{
    VornEdit* const order[] = {panel->GetLatitudeEdit(), panel->GetLongitudeEdit(), panel->GetPitchEdit(),
                               panel->GetHeadingEdit(), panel->GetLatitudeEdit()};
    realpointer::ClickAt(realpointer::ScreenCentre(order[0]));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == order[0]; }, EffectWaitMs));
    for (std::size_t i = 1; i < std::size(order); ++i)
    {
        wxUIActionSimulator().Char(WXK_TAB);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() == order[i]; }, EffectWaitMs))
            << "field " << i;
    }
}

// The texts follow the marker through the drag; the camera waits for the
// release and stays exactly where it was when the marker did not move.
TEST_F(NavEditor, GPSMarkerMovesTheCameraOnlyOnRelease)
{
    VornGPS* gps = panel->GetGPS();
    ASSERT_NE(gps, nullptr);
    float mx = 0.0f;
    float my = 0.0f;
    float side = 0.0f;
    // Places no single-precision fraction holds exactly.
    for (const double longitude : {0.3, HalfTurn / 2 + 0.3, HalfTurn - 0.3, -HalfTurn / 2 + 0.3})
    {
        camera->MoveToLongLat(longitude, 0.2);
        camera->Invalidate();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return std::fabs(gps->GetLongitude() - longitude / HalfTurn) < 1e-6; }, EffectWaitMs));
        gps->MarkerScreenPosition(mx, my, side);
        if (side > 0.0f)
            break;
    }
    ASSERT_GT(side, 0.0f) << "the marker faces the user";
    const wxPoint marker = gps->GetScreenPosition() + wxPoint(static_cast<int>(mx), static_cast<int>(my));

    const Vec3d position = camera->Position();
    const Quaternion rotation = camera->GetRotation();
    realpointer::ClickAt(marker);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !gps->IsMarkerDragging(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    EXPECT_TRUE(SameCamera(camera, position, rotation)) << "a click on the marker moves nothing";

    int steps = 0;
    Drag(marker, wxPoint(4, -4), 5, [&] {
        ++steps;
        // The idle steps during the drag leave the texts to the marker.
        hq->SendIdleHint();
        EXPECT_TRUE(SameCamera(camera, position, rotation)) << "step " << steps << ": the camera waits";
        EXPECT_EQ(EditText(panel->GetLatitudeEdit()), MakeInputTextLat(gps->GetLatitude() * HalfTurn / 2.0)) << steps;
        EXPECT_EQ(EditText(panel->GetLongitudeEdit()), MakeInputTextLong(gps->GetLongitude() * HalfTurn)) << steps;
    });
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !gps->IsMarkerDragging(); }, EffectWaitMs));
    EXPECT_GT(gps->GetLatitude(), 0.01) << "dragged up, north";
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    EXPECT_NEAR(latitude, gps->GetLatitude() * HalfTurn / 2.0, 1e-6);
    EXPECT_NEAR(longitude, gps->GetLongitude() * HalfTurn, 1e-6);
}

TEST_F(NavEditor, HorizonDragTurnsTheCameraAtEveryStep)
{
    VornAHorizonControl* horizon = panel->GetHorizon();
    int hx = 0;
    int hy = 0;
    horizon->GetCurPosition(hx, hy);
    const wxPoint handle = horizon->GetScreenPosition() + wxPoint(hx, hy);
    int turned = 0;
    Drag(handle, wxPoint(0, -5), 6, [&] {
        hq->SendIdleHint();
        const double heading = 2.0 * horizon->GetValue() - 1.0;
        if (std::fabs(heading) > 1e-3)
            ++turned;
        EXPECT_NEAR(NavPanel::HeadingFraction(camera->GetHeading()), heading, 1e-5);
        EXPECT_NEAR(camera->GetPitch(), 2.0 * horizon->GetPitchValue() - 1.0, 1e-5);
        EXPECT_EQ(EditText(panel->GetHeadingEdit()), MakeInuptTextDeg(heading * 180.0));
    });
    EXPECT_GT(turned, 0) << "the drag turned the heading";
}

TEST_F(NavEditor, MapModeListAndPauseDriveTheMap)
{
    VornListBox* list = panel->GetMapModeList();
    VornGPS* gps = panel->GetGPS();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(gps, nullptr);
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetShownText(), "Shaded");
    EXPECT_EQ(gps->GetShadingMode(), 2);

    realpointer::ClickAt(realpointer::ScreenCentre(list));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
    ExpandedVornListBox* drop = list->GetDropDown();
    const int middle = drop->GetScrollOffset() + list->Items()[0]->GetHeight() / 2;
    realpointer::PointerTo(drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, middle));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown()->GetHighlighted() == 0; },
                                           EffectWaitMs));
    wxUIActionSimulator().MouseClick();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() == nullptr; }, EffectWaitMs));
    EXPECT_EQ(list->GetShownText(), "No Map");
    EXPECT_EQ(gps->GetShadingMode(), 0);

    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetPauseToggle()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([gps] { return gps->IsPaused(); }, EffectWaitMs));
    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetPauseToggle()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([gps] { return !gps->IsPaused(); }, EffectWaitMs));
}

// In edit mode the editor's globe makes its map while the editor is shown.
TEST_F(NavEditor, GlobeMakesItsMapInEditMode)
{
    VornGPS* gps = panel->GetGPS();
    ASSERT_NE(gps, nullptr);
    ASSERT_EQ(gps->GetShadingMode(), 2);
    gps->ResetMap();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([gps] { return gps->IsMapComplete(); }, EffectWaitMs));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return EditText(panel->GetStatusEdit()) == "Idle"; },
                                           EffectWaitMs));
}

// A stowed editor does no work on the idle steps; shown again, the next one
// brings it up to date.
TEST_F(NavEditor, StowedEditorWaitsUntilShownAgain)
{
    realpointer::ClickAt(realpointer::ScreenCentre(editor->GetMinimiseButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return hq->GetEditStowPanel()->IsEditorStowed(editor); },
                                           EffectWaitMs));
    const std::string shown = EditText(panel->GetHeadingEdit());
    Face(0.375);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return std::fabs(hq->GetNavPanel()->GetCompassValue() - 0.375) < PanelCompassResolution; }, EffectWaitMs))
        << "the idle steps run";
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(EditText(panel->GetHeadingEdit()), shown);

    main->PostCommand(CMD_NAVIGATION_EDITOR);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return editor->IsShown(); }, EffectWaitMs));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return EditText(panel->GetHeadingEdit()) == MakeInuptTextDeg(0.75 * 180.0); }, EffectWaitMs));
}
