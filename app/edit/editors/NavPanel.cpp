/*
 * Builds the navigation editor's controls and shows the current camera's place and attitude on
 * them. Create makes the window first, then the controls as its children, since each needs the
 * window as parent. Data flows one way here: UpdateFromCamera reads the camera and hands radians
 * or fractions to the Set methods, which write the texts and move the map marker or the horizon.
 * The way back, from control to camera, belongs to the control group, which calls the same Set
 * methods while the user drags. Every one of these paths must leave alone a control that the user
 * is holding.
 */
#include "edit/editors/NavPanel.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <wx/dc.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornAHorizonControl.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUtil/TextForms.h"
#include "browse/panels/GaugeEntryBox.h"
#include "browse/panels/VornGPS.h"
#include "edit/panels/NavConsoleInputChecks.h"
#include "services/GlobalAssets.h"

namespace
{
// Below this many degrees (times 180 of the fraction) an angle shows as 0.
constexpr double ZeroDegrees = 0.0001;
// Without its art the panel keeps the places of its layout on a plain ground.
constexpr int PlainWidth = 480;
// Used when there is no background picture to take the size from.
constexpr int PlainHeight = 200;
constexpr int PlainEditWidth = 80;
constexpr int PlainEditHeight = 18;

// The layout, in panel coordinates.
constexpr int GpsX = 366;
constexpr int GpsY = 26;
constexpr int GpsMeridians = 6;
constexpr int GpsParallels = 5;
constexpr int GpsGlobeX = 8;
constexpr int GpsGlobeY = 15;
constexpr int HorizonX = 19;
constexpr int HorizonY = 33;
// Serves as both x and y of the dial's centre, and doubled (138) as the control's side when its
// art is missing.
constexpr int HorizonCentre = 69;
constexpr int HorizonRadius = 58;
constexpr int PlaceEditX = 314;
constexpr int AngleEditX = 197;
constexpr int UpperEditY = 17;
constexpr int LowerEditY = 39;
constexpr int MapModeX = 260;
constexpr int MapModeY = 148;
constexpr int PauseX = 335;
constexpr int PauseY = 174;
constexpr int StatusX = 265;
constexpr int StatusY = 173;

double ShownAsZero(double fraction) { return std::fabs(fraction * 180.0) < ZeroDegrees ? 0.0 : fraction; }

// A readout that already shows the text is left alone, so a resting camera
// repaints nothing.
void ShowText(VornEdit* edit, const std::string& text, bool notify)
{
    std::string shown;
    edit->GetText(shown);
    if (shown != text)
        edit->SetText(text, notify);
}

// Takes the getter and setter as member pointers so that heading and pitch share the drag check
// and the repaint rule. The value is in the horizon's own range, 0 to 1.
void ShowOnHorizon(VornAHorizonControl* horizon, float (VornAHorizonControl::*get)() const,
                   void (VornAHorizonControl::*set)(float), double value)
{
    if (horizon == nullptr || horizon->WeCurrentlyDragging())
        return;
    // The old value is compared with what the control reports after the set, not with the double
    // passed in: the control works in floats, and a double that rounds to the same float must not
    // cause a repaint.
    const float before = (horizon->*get)();
    (horizon->*set)(static_cast<float>(value));
    if ((horizon->*get)() != before)
        horizon->Refresh(false);
}
} // namespace

// The erase event is bound to an empty handler, so the ground is not cleared before each paint;
// OnDraw covers it.
wxBEGIN_EVENT_TABLE(NavPanel, VornWindow)
    EVT_ERASE_BACKGROUND(NavPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

NavPanel::NavPanel() : group(this) {}

// The tabbing machine and the group let go of the controls; the controls,
// child windows, go with the window.
NavPanel::~NavPanel() = default;

// Answers false when the window itself cannot be made, and no control exists then. Missing skins
// are no failure: the controls fall back to plain looks or are left out.
bool NavPanel::Create(int x, int y, wxWindow* parent)
{
    background = SkinPicture("mui_nav_edit_background.sts");
    // A picture that did not load counts as none, so later code needs to test only for null. The
    // size below depends on this, which is why it comes before the window is created.
    if (background != nullptr && !background->IsOk())
        background = nullptr;
    const int width = background != nullptr ? background->GetWidth() : PlainWidth;
    const int height = background != nullptr ? background->GetHeight() : PlainHeight;
    if (!VornWindow::Create(x, y, width, height, parent, -1, 0))
        return false;
    // Set before the fields are made, because the plain edits take GetBgColour as they are
    // created.
    if (background == nullptr)
        SetBgColour(SkinColour("darkgrey"));

    // The map comes before the status edit, which is handed to it in CreateStatusEdit.
    CreateGPS();
    CreateHorizon();
    // Text that is no place or angle is refused with a message, as the
    // navigation console refuses it, rather than read as 0 degrees.
    latitudeEdit = CreateField(new GaugeEntryBox("Latitude", navinput::LatitudeProblem), PlaceEditX, UpperEditY,
                               VornEdit::EDITSTYLE_LATITUDE);
    longitudeEdit = CreateField(new GaugeEntryBox("Longitude", navinput::LongitudeProblem), PlaceEditX, LowerEditY,
                                VornEdit::EDITSTYLE_LONGITUDE);
    // The entry box's check takes just the typed text, so the lambda adds the word that tells
    // pitch from heading in the shared angle check.
    pitchEdit = CreateField(new GaugeEntryBox("Pitch", [](const std::string& typed) {
                                return navinput::AngleProblem(typed, "pitch");
                            }),
                            AngleEditX, UpperEditY, VornEdit::EDITSTYLE_DEGREES);
    headingEdit = CreateField(new GaugeEntryBox("Heading", [](const std::string& typed) {
                                  return navinput::AngleProblem(typed, "heading");
                              }),
                              AngleEditX, LowerEditY, VornEdit::EDITSTYLE_DEGREES);
    CreateMapModeList();
    pauseToggle = new VornButtonToggle(SkinImages("mui_nav_gps_pause.sts"), PauseX, PauseY, this, -1, &group, 0);
    pauseToggle->Show();
    CreateStatusEdit();
    // The read-only status edit is left out of the tabbing.
    for (VornEdit* edit : {latitudeEdit, longitudeEdit, pitchEdit, headingEdit})
        tabbing.Register(edit);
    return true;
}

// Without a usable picture gps stays null. Callers test for that, and the place texts are then not
// updated from the camera.
void NavPanel::CreateGPS()
{
    const wxImage* picture = nullptr;
    if (!GlobalAssetManager.LoadImageCached("mui_nav_edit_gpsbg.sts", picture) || picture == nullptr ||
        !picture->IsOk())
        return;
    // The cache hands out a const image that others may share; the control gets a writable copy,
    // which the panel keeps for it.
    gpsPicture = std::make_unique<wxImage>(picture->Copy());
    gps = new VornGPS;
    if (gps->Create(gpsPicture.get(), GpsMeridians, GpsParallels, GpsGlobeX, GpsGlobeY, GpsX, GpsY, this, -1, &group))
        gps->Show();
}

void NavPanel::CreateHorizon()
{
    // The same art is fetched twice: this form is what the control draws, while the bitmap below
    // serves only to give the size.
    const BitmapA* dial = nullptr;
    GlobalAssetManager.LoadImageCached("mui_nav_edit_artbg.sts", dial);
    const wxBitmap* size = SkinPicture("mui_nav_edit_artbg.sts");
    const int width = size != nullptr && size->IsOk() ? size->GetWidth() : 2 * HorizonCentre;
    const int height = size != nullptr && size->IsOk() ? size->GetHeight() : 2 * HorizonCentre;
    horizon = new VornAHorizonControl(dial, HorizonCentre, HorizonCentre, HorizonRadius, HorizonX, HorizonY, width,
                                      height, this, -1, &group, 0);
    horizon->Show();
}

// The typed fields have a skin of their own: the wide progress-window field
// would run into the next one.
VornEdit* NavPanel::CreateField(VornEdit* edit, int x, int y, int style)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    if (GlobalAssetManager.LoadEditWidgetCached("mui_nav_edit_field.sts", backing, skin) && backing != nullptr)
        edit->Create(backing, skin, x, y, this, -1, true, style, &group, 0);
    else
    {
        // This form of Create takes no editable flag, so typing is switched on separately.
        edit->Create(x, y, PlainEditWidth, PlainEditHeight, this, *wxWHITE, GetBgColour(), -1, &group, 0);
        edit->SetEditable(true);
    }
    edit->Show();
    return edit;
}

// Without its skin the list stays null, and the map keeps the shading mode it started with.
void NavPanel::CreateMapModeList()
{
    VornListBoxInfo look;
    if (!GlobalAssetManager.LoadListBoxCached("mui_nav_gps_mode.lbs", look))
        return;
    wxFont font = SkinFont("muiedit_tree_lbfont");
    mapModeList = new VornListBox(look, MapModeX, MapModeY, this, font, -1, &group, 0);
    // The order must match the enum: the mode is the index here, the row in the list and the item
    // data that the control group casts back to an integer.
    const char* const items[] = {"No Map", "Unshaded", "Shaded", "Full Shading"};
    for (std::intptr_t mode = NoMap; mode <= FullShading; ++mode)
        mapModeList->Append(items[mode], reinterpret_cast<void*>(mode));
    mapModeList->SetSelected(Shaded, true);
    mapModeList->Show();
}

void NavPanel::CreateStatusEdit()
{
    // The edit gets no control group, so nothing it does reaches the camera code.
    statusEdit = new VornEdit;
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    if (GlobalAssetManager.LoadEditWidgetCached("mui_nav_gps_text.sts", backing, skin) && backing != nullptr)
    {
        skin.font = SkinFont("muiedit_tree_conttext");
        statusEdit->Create(backing, skin, StatusX, StatusY, this, -1, false, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    }
    else
        statusEdit->Create(StatusX, StatusY, PlainEditWidth, PlainEditHeight, this, *wxWHITE, GetBgColour(), -1,
                           nullptr, 0);
    // Lets the map write its own status text here; without a map the edit is still made but has no
    // such source.
    if (gps != nullptr)
        gps->SetStatusBox(statusEdit);
    statusEdit->SetEnabled(false);
    statusEdit->Show();
}

void NavPanel::OnEraseBackground(wxEraseEvent&) {}

void NavPanel::OnDraw(wxDC* dc)
{
    if (background == nullptr)
    {
        VornWindow::OnDraw(dc);
        return;
    }
    dc->DrawBitmap(*background, 0, 0, false);
}

double NavPanel::HeadingFraction(double turns)
{
    const double h = 2.0 * (turns - std::floor(turns));
    return h > 1.0 ? h - 2.0 : h;
}

void NavPanel::UpdateFromCamera()
{
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return;
    // While the marker is dragged the place texts follow it: the camera
    // moves only at the release.
    if (gps != nullptr && !gps->IsMarkerDragging())
    {
        double longitude = 0.0;
        double latitude = 0.0;
        camera->GetLongLat(longitude, latitude);
        SetLatLong(latitude, longitude);
    }
    // Only the heading needs converting; the camera's pitch is already the fraction that SetPitch
    // takes.
    SetHeading(HeadingFraction(camera->GetHeading()));
    SetPitch(camera->GetPitch());
}

// Called with the camera's place and, during a marker drag, with the marker's own. In the second
// case the marker must not be set again, or it would be pushed about under the mouse.
void NavPanel::SetLatLong(double latitude, double longitude)
{
    if (gps == nullptr)
        return;
    ShowText(latitudeEdit, MakeInputTextLat(latitude), true);
    ShowText(longitudeEdit, MakeInputTextLong(longitude), true);
    if (!gps->IsMarkerDragging())
        gps->ShowPlace(latitude, longitude);
}

// A heading of -0.5 shows as -90 degrees and puts the horizon at 0.25. The text is set without
// notification, unlike the place texts.
void NavPanel::SetHeading(double heading)
{
    heading = ShownAsZero(heading);
    ShowText(headingEdit, MakeInuptTextDeg(heading * 180.0), false);
    ShowOnHorizon(horizon, &VornAHorizonControl::GetValue, &VornAHorizonControl::SetValue, (heading + 1.0) * 0.5);
}

// A pitch of 0.5 shows as 45 degrees and puts the horizon's pitch at 0.75.
void NavPanel::SetPitch(double pitch)
{
    pitch = ShownAsZero(pitch);
    ShowText(pitchEdit, MakeInuptTextDeg(pitch * 90.0), false);
    ShowOnHorizon(horizon, &VornAHorizonControl::GetPitchValue, &VornAHorizonControl::SetPitchValue,
                  (pitch + 1.0) * 0.5);
}
