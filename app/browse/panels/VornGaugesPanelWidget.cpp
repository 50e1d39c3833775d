/*
 * Keeps a navigation panel and the current camera in step in both directions. On an idle hint
 * while the panel is shown, RefreshFromCamera reads the camera and the Set methods spread the
 * values over the boxes and instruments. User input comes back through the OnPanel and
 * OnInstrument handlers, which convert it, limit it where needed and hand it to the camera or, for
 * altitude, to the main window. Pitch, roll and field of view use the same Set methods in both
 * directions, so those make no camera call themselves. The constructor's order matters, since
 * later steps use what earlier ones made.
 */
#include "browse/panels/VornGaugesPanelWidget.h"

#include <cmath>
#include <cstdint>

#include <wx/dcmemory.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornAHorizonControl.h"
#include "VornUI/VornAngleClippers.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornCompassControl.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornThumbWheelControl.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/TextForms.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/GaugeEntryBox.h"
#include "browse/panels/GaugeInputChecks.h"
#include "browse/panels/GaugesDragControlGroup.h"
#include "browse/panels/GaugesPanelControlGroup.h"
#include "browse/panels/PanelFrame.h"
#include "browse/panels/VornGPS.h"
#include "services/GlobalAssets.h"
#include "shell/AppHints.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// Each quantity has its own unit here. A roll of 1 is 180 degrees and a pitch of 1 is 90, for the
// camera too, so 45 degrees is roll 0.25 but pitch 0.5. The camera takes longitude, latitude and
// field of view in radians, while the globe and the callipers hold them as fractions.
constexpr double HalfTurnRadians = 3.14159265358979323846;
constexpr double DegreesPerRadian = 57.29577951308232;
// The field of view the callipers and the box allow, in degrees.
constexpr double NarrowestView = 0.1;
constexpr double WidestView = 179.9;
// Below this many degrees a roll or pitch shows as level.
constexpr double LevelDegrees = 0.0001;
// The step buttons: first repeat after half a second, then 20 a second.
constexpr int FirstRepeatMs = 500;
constexpr int RepeatMs = 50;

std::string TextOf(VornEdit* box)
{
    std::string text;
    box->GetText(text);
    return text;
}

// A roll or pitch that shows as 0.00 degrees is level.
double Levelled(double value) { return std::fabs(value * 180.0) < LevelDegrees ? 0.0 : value; }

std::string TwoDecimals(double value) { return classicnum::FormatReal("%.2f", value); }

// Writes a box even while it has the keyboard focus, so a corrected value
// replaces what the user typed.
void ForceText(VornEdit* box, const std::string& text, bool notify)
{
    // The permission is on for this one write only. Left on, a later idle refresh could overwrite
    // text the user is still typing.
    box->SetAllowChangeInFocus(true);
    box->SetText(text, notify);
    box->SetAllowChangeInFocus(false);
}

// Follows a value into a box; a box that already shows it is left alone,
// so a still camera repaints nothing.
void ShowText(VornEdit* box, const std::string& text, bool notify)
{
    std::string shown;
    box->GetText(shown);
    if (shown != text)
        box->SetText(text, notify);
}

// Returns null when the load fails, and the callers pass that null on to the control they create.
const BitmapA* CachedPicture(const char* name)
{
    const BitmapA* picture = nullptr;
    return GlobalAssetManager.LoadImageCached(name, picture) ? picture : nullptr;
}
} // namespace

wxBEGIN_EVENT_TABLE(VornGaugesPanelWidget, VornWindow)
    EVT_ERASE_BACKGROUND(VornGaugesPanelWidget::OnEraseBackground)
wxEND_EVENT_TABLE()

VornGaugesPanelWidget::VornGaugesPanelWidget(wxWindow* parent, int id, const std::string& accentColourName,
                                             const std::string& frameColourName, const std::string&,
                                             wxPoint position, int width, int height, long style)
    : VornWindow(position.x, position.y, width, height, parent, id, style)
{
    wxColour background;
    GlobalAssetManager.GetColour("darkgrey", background);
    SetBgColour(background);
    // Both groups must exist before the controls, which are created with a pointer to one of them:
    // panelGroup for buttons and entry boxes, dragGroup for the horizon, globe, wheel and
    // callipers.
    panelGroup = std::make_unique<GaugesPanelControlGroup>(this);
    dragGroup = std::make_unique<GaugesDragControlGroup>(this);
    CreateButtons();
    frameTop = SkinPicture("bui_nav_frame_top.sts");
    frame = SkinPicture("bui_nav_frame.sts");
    GlobalAssetManager.GetColour(frameColourName, frameColour);
    GlobalAssetManager.GetColour(accentColourName, accentColour);
    CreateHorizonAndGlobe();
    CreatePositionBoxes();
    // wxWidgets makes no valid bitmap of zero width or height, so both are raised to at least 1.
    offscreen = std::make_unique<wxBitmap>(std::max(1, width), std::max(1, height));
    VornWindow::Show(false);

    altitudeWheel = new VornThumbWheelControl(CachedPicture("bui_nav_alt_bg.sts"), CachedPicture("nav_alt_gear.sts"),
                                              CachedPicture("bui_nav_alt_over.sts"), 302, 92, true, 300, this,
                                              AltitudeWheelId, dragGroup.get(), 0);
    altitudeWheel->SetMinValue(1.0f);
    altitudeWheel->SetCurrentValue(1000.0f);
    altitudeWheel->SetToolTip(GlobalAssetManager.GetMessage("Adjust Altitude"));
    altitudeWheel->Show();
    // Only roll and pitch are set here, as their boxes and the horizon already exist. A full
    // RefreshFromCamera would also reach for fovBox and the callipers, which are made further
    // down.
    if (Camera* camera = CurrentCamera())
    {
        SetRoll(camera->GetRoll());
        SetPitch(camera->GetPitch());
    }
    // The callipers derive their colours from frameColour, and the globe controls hand the status
    // box to the globe, so both steps come after those have been set up.
    CreateCallipers();
    CreateGlobeControls();
    if (VornControlGroup* hints = BrowseHintGroup())
        hints->Register(static_cast<MessageReceiver*>(this));
    // Needs all seven boxes: fovBox comes from CreateCallipers, the other six from
    // CreatePositionBoxes. They are registered in the listed order, pitch first and the unit last.
    for (VornEdit* box : {pitchBox, rollBox, fovBox, latitudeBox, longitudeBox, altitudeBox, unitBox})
        tabbing.Register(box);
}

VornGaugesPanelWidget::~VornGaugesPanelWidget() = default;

void VornGaugesPanelWidget::CreateButtons()
{
    closeButton = new VornPushButton(SkinImages("nav_xbutton_states.sts"), 580, 3, this, CloseId, panelGroup.get(), 0);
    closeButton->SetToolTip(GlobalAssetManager.GetMessage("Close Navigation Panel"));
    closeButton->Show();
    stepLeftButton = new VornMomentBtn(SkinImages("bui_nav_back_states.sts"), 20, 35, this, StepLeftId,
                                       panelGroup.get(), 0, FirstRepeatMs, RepeatMs);
    stepLeftButton->Show();
    stepRightButton = new VornMomentBtn(SkinImages("bui_nav_forward_states.sts"), 151, 35, this, StepRightId,
                                        panelGroup.get(), 0, FirstRepeatMs, RepeatMs);
    stepRightButton->Show();
    compass = new VornCompassControl(CachedPicture("bui_nav_comp_bg.sts"), CachedPicture("bui_nav_comp_words.sts"),
                                     CachedPicture("bui_nav_comp_over.sts"), 49, 30, 102, 33, this, CompassId,
                                     panelGroup.get(), 0);
    compass->Show();
}

void VornGaugesPanelWidget::CreateHorizonAndGlobe()
{
    horizon = new VornAHorizonControl(CachedPicture("bui_nav_ahozin_bg.sts"), 76, 77, 58, 23, 65, 149, 153, this,
                                      HorizonId, dragGroup.get(), 0);
    horizon->Show();
    const wxImage* picture = nullptr;
    // Without this picture no globe is made, which is why the other methods test globe for null
    // before they use it.
    if (GlobalAssetManager.LoadImageCached("bui_nav_gps_bg.sts", picture) && picture->IsOk())
    {
        // The cached image is const, while the globe takes a modifiable one that it does not own,
        // so the panel keeps a copy for it.
        globePicture = std::make_unique<wxImage>(picture->Copy());
        globe = new VornGPS;
        if (globe->Create(globePicture.get(), 6, 5, 15, 15, 524, 66, this, GlobeId, dragGroup.get()))
            globe->Show();
    }
}

// Finishes a box the caller has allocated. The boxes get id -1, so OnPanelPress tells them apart
// by the sender's pointer. If the skin cannot be loaded, a plain box of 80 by 18 pixels takes its
// place, and the pointer returned is the caller's box either way.
VornEdit* VornGaugesPanelWidget::MakeBox(VornEdit* box, const char* look, int x, int y, int mode, long style)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    if (GlobalAssetManager.LoadEditWidgetCached(look, backing, skin) && backing != nullptr)
        box->Create(backing, skin, x, y, this, -1, true, mode, panelGroup.get(), style);
    else
    {
        box->Create(x, y, 80, 18, this, *wxWHITE, GetBgColour(), -1, panelGroup.get(), style);
        box->SetEditable(true);
    }
    box->Show();
    return box;
}

void VornGaugesPanelWidget::CreatePositionBoxes()
{
    constexpr long RightAligned = 512;
    altitudeBox = MakeBox(new VornEdit, "bui_nav_alt_edit.sts", 313, 133, VornEdit::EDITSTYLE_REAL2, RightAligned);
    altitudeBox->ForceRightAllign(true);
    unitBox = MakeBox(new VornEdit, "bui_nav_unit_edit.sts", 403, 133, VornEdit::EDITSTYLE_STRING, 0);
    latitudeBox = MakeBox(new GaugeEntryBox("Latitude", gaugeinput::LatitudeProblem), "bui_nav_long_edit.sts", 459,
                          57, VornEdit::EDITSTYLE_LATITUDE, 0);
    longitudeBox = MakeBox(new GaugeEntryBox("Longitude", gaugeinput::LongitudeProblem), "bui_nav_long_edit.sts",
                           459, 77, VornEdit::EDITSTYLE_LONGITUDE, 0);
    pitchBox = MakeBox(new VornEdit, "bui_nav_lat_edit.sts", 206, 55, VornEdit::EDITSTYLE_DEGREES, 0);
    rollBox = MakeBox(new VornEdit, "bui_nav_lat_edit.sts", 206, 77, VornEdit::EDITSTYLE_DEGREES, 0);
}

void VornGaugesPanelWidget::CreateCallipers()
{
    const ColorA c1 = WxCtoCA(frameColour);
    ColorA c2;
    GlobalAssetManager.GetColour("navorange", c2);
    // The third colour is the midpoint of the other two in each channel: red values of 0.2 and 0.8
    // give 0.5.
    const ColorA c3((c1.r + c2.r) * 0.5, (c1.g + c2.g) * 0.5, (c1.b + c2.b) * 0.5, (c1.a + c2.a) * 0.5);
    callipers = new VornAngleClippers(c1, c2, c3, 100, 340, 54, 28, 40, this, -1, dragGroup.get(), 0);
    const wxImage* join = nullptr;
    if (GlobalAssetManager.LoadImageCached("bui_nav_AngClipJoin.sts", join))
        callipers->SetJoiningLineImage(join, 19);
    callipers->Show();
    fovBox = MakeBox(new GaugeEntryBox("Field of View", gaugeinput::FieldOfViewProblem), "bui_nav_lat_edit.sts", 368,
                     67, VornEdit::EDITSTYLE_DEGREES, 0);
}

void VornGaugesPanelWidget::CreateGlobeControls()
{
    VornListBoxInfo look;
    if (GlobalAssetManager.LoadListBoxCached("bui_nav_gpsmode.lbs", look))
    {
        wxFont font = SkinFont("muiedit_tree_lbfont");
        shadingList = new VornListBox(look, 408, 188, this, font, -1, panelGroup.get(), 0);
        const char* const entries[] = {"No Map", "Unshaded", "Shaded", "Full Shading"};
        // The mode number itself is stored in the item's data pointer, not an address.
        // OnPanelPress casts it back through the same integer type, so the order of the entries
        // must match the globe's mode numbers 0 to 3.
        for (std::intptr_t mode = 0; mode < 4; ++mode)
            shadingList->Append(entries[mode], reinterpret_cast<void*>(mode));
        // The globe starts in mode 2 by its own default, so the list has to start on the same
        // entry.
        shadingList->SetSelected(2, false);
        shadingList->Show();
    }
    pauseToggle = new VornButtonToggle(SkinImages("bui_nav_gps_pause.sts"), 483, 214, this, -1, panelGroup.get(), 0);
    pauseToggle->Show();

    statusBox = new VornEdit;
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    if (GlobalAssetManager.LoadEditWidgetCached("bui_nav_gps_text.sts", backing, skin) && backing != nullptr)
    {
        skin.font = SkinFont("muiedit_tree_conttext");
        // The status box gets no group, as it only displays the globe's progress and its text is
        // not input for the panel's handlers.
        statusBox->Create(backing, skin, 413, 213, this, -1, false, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    }
    else
        statusBox->Create(413, 213, 66, 16, this, *wxWHITE, GetBgColour(), -1, nullptr, 0);
    statusBox->SetEnabled(false);
    statusBox->Show();
    if (globe != nullptr)
        globe->SetStatusBox(statusBox);
}

// Gives null when the application, the main window or the browse manager is absent, or when the
// manager is of another type. Both callers then simply skip the registration.
VornControlGroup* VornGaugesPanelWidget::BrowseHintGroup()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    // The panels are made while the browse manager builds its screen, before
    // the main window counts it as created.
    auto* browse = main != nullptr ? dynamic_cast<VornBUIHQ*>(main->GetManager(AM_BUI)) : nullptr;
    return browse != nullptr ? &browse->GetControlGroup() : nullptr;
}

Camera* VornGaugesPanelWidget::CurrentCamera()
{
    return globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
}

bool VornGaugesPanelWidget::Destroy()
{
    // Undoes the constructor's registration before the base class starts to take the window down,
    // so no idle hint is sent to it afterwards.
    if (VornControlGroup* hints = BrowseHintGroup())
        hints->DeRegister(static_cast<MessageReceiver*>(this));
    return VornWindow::Destroy();
}

void VornGaugesPanelWidget::OnShow() { RefreshFromCamera(); }

void VornGaugesPanelWidget::OnUpdate(unsigned, VornControl*, VornControlHint* hint)
{
    // The camera can move without the panel being told, so it is polled on idle hints. A hidden
    // panel skips the work and catches up in OnShow.
    if (dynamic_cast<IdleHint*>(hint) != nullptr && IsShown())
        RefreshFromCamera();
}

// Left empty on purpose: OnDraw covers the client area itself, and erasing it first would show as
// flicker.
void VornGaugesPanelWidget::OnEraseBackground(wxEraseEvent&) {}

void VornGaugesPanelWidget::OnDraw(wxDC* dc)
{
    // The frame is composed in the offscreen bitmap and copied in one step, so a half-painted
    // panel does not appear on screen.
    wxMemoryDC memory(*offscreen);
    PaintPanelFrame(memory, frameColour, frameTop, frame);
    const wxSize client = GetClientSize();
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}

void VornGaugesPanelWidget::RefreshFromCamera()
{
    Camera* camera = CurrentCamera();
    if (camera == nullptr)
        return;
    Vec3d eye;
    camera->GetPosition(eye, globalCore->BaseFunContext());
    // Altitude counts from the terrain below the camera, or from the water surface where an ocean
    // exists and stands higher. With terrain at 6000, water at 6010 and the camera 6050 from the
    // centre, it is 40. Without an ocean object the sea level is ignored.
    double ground = globalCore->PlanetHeight(eye, 1.0);
    const double water = globalCore->PlanetRadius() + globalCore->SeaLevel();
    if (globalCore->OceanObject() != nullptr && water > ground)
        ground = water;
    SetAltitude(eye.Length() - ground);
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    SetLatLong(latitude, longitude);
    SetHeading(camera->GetHeading());
    SetRoll(camera->GetRoll());
    SetPitch(camera->GetPitch());
    SetFieldOfView(camera->GetFieldOfView(globalCore->BaseFunContext()));
}

void VornGaugesPanelWidget::SetAltitude(double metres)
{
    // The value is compared after the wheel has taken it, in the wheel's own float precision, so a
    // change too small for the wheel causes no repaint.
    const float shown = altitudeWheel->GetCurrentValue();
    altitudeWheel->SetCurrentValue(static_cast<float>(metres));
    if (altitudeWheel->GetCurrentValue() != shown)
        altitudeWheel->Refresh(false);
    // Unit and number both follow from the same metres and belong together: if the chosen unit is
    // 1000 metres, 2500 shows as 2.50.
    ShowText(unitBox, GetUnitTextFromNum(metres), true);
    ShowText(altitudeBox, TwoDecimals(metres / GetUnitFromNum(metres)), true);
}

void VornGaugesPanelWidget::SetHeading(double turns)
{
    // Whole turns are dropped, so 1.25 becomes 0.25. The sign survives: -0.25 stays -0.25.
    const float value = static_cast<float>(std::fmod(turns, 1.0));
    compass->SetValue(value);
}

void VornGaugesPanelWidget::SetLatLong(double latitude, double longitude)
{
    // While the marker is dragged the camera still stands at the old place. Writing that place
    // here would pull the marker back and undo the text that OnGlobeDrag has just set.
    if (globe != nullptr && globe->IsMarkerDragging())
        return;
    ShowText(latitudeBox, MakeInputTextLat(latitude), false);
    ShowText(longitudeBox, MakeInputTextLong(longitude), false);
    PlaceMarker(latitude, longitude);
}

void VornGaugesPanelWidget::PlaceMarker(double latitude, double longitude)
{
    if (globe != nullptr)
        globe->ShowPlace(latitude, longitude);
}

void VornGaugesPanelWidget::SetRoll(double roll)
{
    roll = Levelled(roll);
    ShowText(rollBox, MakeInuptTextDeg(roll * 180.0), false);
    // The horizon works from 0 to 1 with level in the middle: a roll of 0 becomes 0.5 and a roll
    // of -1 becomes 0. DragHorizon holds the inverse, so the two must change together.
    ShowOnHorizon(&VornAHorizonControl::GetValue, &VornAHorizonControl::SetValue, (roll + 1.0) * 0.5);
}

void VornGaugesPanelWidget::SetPitch(double pitch)
{
    pitch = Levelled(pitch);
    ShowText(pitchBox, MakeInuptTextDeg(pitch * 90.0), false);
    ShowOnHorizon(&VornAHorizonControl::GetPitchValue, &VornAHorizonControl::SetPitchValue, (pitch + 1.0) * 0.5);
}

// Serves roll and pitch alike through a pair of member pointers, and repaints only if the stored
// value really changed.
void VornGaugesPanelWidget::ShowOnHorizon(float (VornAHorizonControl::*get)() const,
                                          void (VornAHorizonControl::*set)(float), double value)
{
    // A dragged horizon leads and is not written to. The callers have already updated their text
    // box by then, so the numbers still follow the drag.
    if (horizon->WeCurrentlyDragging())
        return;
    const float before = (horizon->*get)();
    (horizon->*set)(static_cast<float>(value));
    if ((horizon->*get)() != before)
        horizon->Refresh(false);
}

void VornGaugesPanelWidget::SetFieldOfView(double radians)
{
    ShowText(fovBox, MakeInuptTextDeg(radians * DegreesPerRadian), false);
    callipers->SetValue(radians / HalfTurnRadians, false);
}

void VornGaugesPanelWidget::OnPanelPress(unsigned id, VornControl* sender)
{
    // The toggle reports its down state as a press and its up state as a release, so pausing
    // starts here and ends in OnPanelRelease.
    if (sender == pauseToggle)
    {
        if (globe != nullptr)
            globe->SetPaused(true);
        return;
    }
    if (sender == shadingList)
    {
        const int selected = shadingList->GetSelected();
        // An empty selection is negative and leaves the mode as it is.
        if (globe != nullptr && selected >= 0)
            globe->SetShadingMode(static_cast<int>(reinterpret_cast<std::intptr_t>(shadingList->GetItemData(selected))));
        return;
    }
    if (sender == altitudeBox || sender == unitBox)
    {
        EnterAltitude();
        return;
    }
    if (sender == latitudeBox || sender == longitudeBox)
    {
        EnterLatLong();
        return;
    }
    if (sender == pitchBox || sender == rollBox)
    {
        EnterPitchRoll();
        return;
    }
    if (sender == fovBox)
    {
        EnterFieldOfView();
        return;
    }
    switch (id)
    {
    case StepLeftId:
        compass->MoveRight();
        break;
    case StepRightId:
        compass->MoveLeft();
        break;
    case CompassId:
        // A heading reaches the camera only through this case. The step buttons above move the
        // compass and do not touch the camera themselves.
        if (Camera* camera = CurrentCamera())
            camera->SetHeading(compass->GetValue());
        break;
    default:
        break;
    }
}

void VornGaugesPanelWidget::OnPanelRelease(unsigned id, VornControl* sender)
{
    if (sender == pauseToggle)
    {
        if (globe != nullptr)
            globe->SetPaused(false);
        return;
    }
    // Closing waits for the release and works only inside a MenuPanel; under another parent
    // nothing happens.
    if (id == CloseId && sender == closeButton)
        if (auto* menu = dynamic_cast<MenuPanel*>(GetParent()))
            menu->ShowDefaultPanel(true);
}

void VornGaugesPanelWidget::EnterAltitude()
{
    // The number is scaled by the unit in the other box, so an entry in either box reads both: 5
    // with a unit of 1000 metres gives 5000.
    const double factor = GetUnitFromText(GetUnitFromDisplayText(TextOf(unitBox)));
    double altitude = GetNumFromDisplayText(TextOf(altitudeBox)) * factor;
    // Written as a negated test so that a result that is not a number also becomes 1, as it fails
    // every comparison. The wheel has the same lower limit.
    if (!(altitude >= 1.0))
        altitude = 1.0;
    if (MainWindow* main = GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr)
        main->SetAltitude(globalCore, altitude, false);
    ShowAltitudeText(altitude, true);
}

void VornGaugesPanelWidget::ShowAltitudeText(double metres, bool evenInFocus)
{
    // After typing, the box concerned may still have the focus, so the text is forced to show the
    // corrected value. Wheel drags use the plain writes below.
    if (evenInFocus)
    {
        ForceText(unitBox, GetUnitTextFromNum(metres), true);
        ForceText(altitudeBox, TwoDecimals(metres / GetUnitFromNum(metres)), true);
        return;
    }
    unitBox->SetText(GetUnitTextFromNum(metres), true);
    altitudeBox->SetText(TwoDecimals(metres / GetUnitFromNum(metres)), true);
}

void VornGaugesPanelWidget::EnterLatLong()
{
    // Both boxes are read whichever one was edited, because the camera moves to a complete
    // position. The marker is placed at once and does not wait for the next idle refresh.
    const double latitude = GetLatFromInputText(TextOf(latitudeBox));
    const double longitude = GetLongFromInputText(TextOf(longitudeBox));
    PlaceMarker(latitude, longitude);
    if (Camera* camera = CurrentCamera())
        camera->MoveToLongLat(longitude, latitude);
}

void VornGaugesPanelWidget::EnterPitchRoll()
{
    double pitch = GetDegFromInputText(TextOf(pitchBox)) / 90.0;
    double roll = GetDegFromInputText(TextOf(rollBox)) / 180.0;
    // Out-of-range input is cut to the limit: a pitch of 120 degrees is 1.33, becomes 1 and shows
    // as 90. Only then may the box change while in focus; a valid entry is left as the user typed
    // it.
    const bool pitchClamped = ExtremeHelper::ClampValue(-1.0, 1.0, pitch);
    const bool rollClamped = ExtremeHelper::ClampValue(-1.0, 1.0, roll);
    if (pitchClamped)
        pitchBox->SetAllowChangeInFocus(true);
    SetPitch(pitch);
    if (pitchClamped)
        pitchBox->SetAllowChangeInFocus(false);
    if (rollClamped)
        rollBox->SetAllowChangeInFocus(true);
    SetRoll(roll);
    if (rollClamped)
        rollBox->SetAllowChangeInFocus(false);
    if (Camera* camera = CurrentCamera())
        camera->SetPitchRoll(pitch, roll);
}

void VornGaugesPanelWidget::EnterFieldOfView()
{
    double degrees = GetDegFromInputText(TextOf(fovBox));
    // Limits apply in degrees, before the conversion: 200 becomes 179.9, about 3.14 radians. As
    // with pitch and roll, the focused box is overwritten only if the value was cut.
    const bool clamped = ExtremeHelper::ClampValue(NarrowestView, WidestView, degrees);
    const double radians = degrees / 180.0 * HalfTurnRadians;
    if (clamped)
        fovBox->SetAllowChangeInFocus(true);
    SetFieldOfView(radians);
    if (clamped)
        fovBox->SetAllowChangeInFocus(false);
    TakeFieldOfView(radians);
}

// The lens is saved with the planet's camera, as the camera editor's row
// that sets it: unlike flying, a new one marks the planet changed.
void VornGaugesPanelWidget::TakeFieldOfView(double radians)
{
    Camera* camera = CurrentCamera();
    if (camera == nullptr)
        return;
    // Has to come before the new value is set, or the two would always be equal. Entering the
    // current value again leaves the planet unmodified.
    if (camera->GetFieldOfView(globalCore->BaseFunContext()) != radians)
        globalCore->SetModified(true);
    camera->SetFieldOfView(radians, globalCore->BaseFunContext());
}

// The callipers were created with id -1 and are recognised by pointer; the other instruments have
// ids of their own.
void VornGaugesPanelWidget::OnInstrumentDrag(unsigned id, VornControl* sender)
{
    if (sender == callipers)
    {
        DragCallipers();
        return;
    }
    switch (id)
    {
    case HorizonId:
        DragHorizon();
        break;
    case GlobeId:
        OnGlobeDrag();
        break;
    case AltitudeWheelId:
        OnAltitudeWheel();
        break;
    default:
        break;
    }
}

void VornGaugesPanelWidget::OnInstrumentRelease(unsigned id, VornControl* sender)
{
    if (id == GlobeId && sender == globe)
        ReleaseGlobe();
}

void VornGaugesPanelWidget::DragCallipers()
{
    double value = callipers->GetValue();
    // The callipers measure in half turns, so the limits in degrees are divided by 180. A value of
    // 0.25 is 45 degrees, or about 0.785 radians. If the drag went too far, the callipers are set
    // back to the limit.
    if (ExtremeHelper::ClampValue(NarrowestView / 180.0, WidestView / 180.0, value))
        callipers->SetValue(value, false);
    fovBox->SetText(MakeInuptTextDeg(value * 180.0), false);
    TakeFieldOfView(value * HalfTurnRadians);
}

void VornGaugesPanelWidget::DragHorizon()
{
    // Both values are read before either is written back. A horizon roll of 0.75 gives 0.5, which
    // is 90 degrees; the same reading for pitch is 45 degrees.
    const double roll = 2.0 * horizon->GetValue() - 1.0;
    const double pitch = 2.0 * horizon->GetPitchValue() - 1.0;
    SetRoll(roll);
    SetPitch(pitch);
    if (Camera* camera = CurrentCamera())
        camera->SetPitchRoll(pitch, roll);
}

void VornGaugesPanelWidget::OnGlobeDrag()
{
    // During the drag only the text follows; the camera stays put until ReleaseGlobe. Latitude 1
    // on the globe is a quarter turn and longitude 1 a half turn, hence the extra division by 2.
    latitudeBox->SetText(MakeInputTextLat(globe->GetLatitude() * HalfTurnRadians / 2.0), false);
    longitudeBox->SetText(MakeInputTextLong(globe->GetLongitude() * HalfTurnRadians), false);
}

void VornGaugesPanelWidget::OnAltitudeWheel()
{
    const double altitude = altitudeWheel->GetCurrentValue();
    if (MainWindow* main = GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr)
        main->SetAltitude(globalCore, altitude, false);
    ShowAltitudeText(altitude, false);
}

void VornGaugesPanelWidget::ReleaseGlobe()
{
    Camera* camera = CurrentCamera();
    if (camera == nullptr)
        return;
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    // The marker's fractions become radians, the camera's unit: a latitude of 0.5 is pi / 4, a
    // longitude of 0.5 is pi / 2. Note that MoveToLongLat takes the longitude first, unlike
    // PlaceMarker and SetLatLong.
    const double markerLatitude = globe->GetLatitude() * HalfTurnRadians / 2.0;
    const double markerLongitude = globe->GetLongitude() * HalfTurnRadians;
    if (markerLatitude != latitude || markerLongitude != longitude)
        camera->MoveToLongLat(markerLongitude, markerLatitude);
}
