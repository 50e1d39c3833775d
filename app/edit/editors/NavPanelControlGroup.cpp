/*
 * Turns what the user does on the navigation panel into camera moves and map settings. A finished
 * entry or choice arrives in ControlSelected, a movement in progress in ControlDrag and a let-go
 * in ControlUnSelected; each finds its control by comparing pointers with the panel's and ignores
 * the id. Typed values and horizon drags reach the camera straight away, whereas a marker drag
 * changes just the texts until the release. Units change on the way: the marker and the angles are
 * fractions, the camera's place is in radians and its heading in turns.
 */
#include "edit/editors/NavPanelControlGroup.h"

#include <cstdint>
#include <string>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUI/VornAHorizonControl.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornListBox.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/TextForms.h"
#include "browse/panels/VornGPS.h"
#include "edit/editors/NavPanel.h"
#include "services/CoreAccess.h"

namespace
{
constexpr double Pi = 3.14159265358979323846;

std::string TextOf(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// Reads a typed angle as a fraction of its range, clamped to [-1, 1]; a
// clamped value is shown although the edit has the focus.
double EnterAngle(VornEdit* edit, double range, NavPanel* panel, void (NavPanel::*show)(double))
{
    double fraction = GetDegFromInputText(TextOf(edit)) / range;
    if (ExtremeHelper::ClampValue(-1.0, 1.0, fraction))
    {
        edit->SetAllowChangeInFocus(true);
        (panel->*show)(fraction);
        edit->SetAllowChangeInFocus(false);
    }
    else
        (panel->*show)(fraction);
    return fraction;
}

// The camera takes its heading in turns; the panel's fraction is two per turn.
void Orient(double pitch, double heading)
{
    if (Camera* camera = CurrentCamera())
        camera->SetOrientation(pitch, heading * 0.5);
}
} // namespace

NavPanelControlGroup::NavPanelControlGroup(NavPanel* owner) : panel(owner) {}

NavPanelControlGroup::~NavPanelControlGroup() = default;

// The panel's controls may be null when their skins are missing, hence the tests before each use.
void NavPanelControlGroup::ControlSelected(unsigned, VornControl* control)
{
    VornGPS* gps = panel->GetGPS();
    VornListBox* list = panel->GetMapModeList();
    if (control == panel->GetPauseToggle())
    {
        if (gps != nullptr)
            gps->SetPaused(true);
    }
    else if (control == list && list != nullptr)
    {
        // A negative index means that no row is chosen. The mode is read from the row's data,
        // where the panel stored it.
        const int chosen = list->GetSelected();
        if (gps != nullptr && chosen >= 0)
            gps->SetShadingMode(static_cast<int>(reinterpret_cast<std::intptr_t>(list->GetItemData(chosen))));
    }
    else if (control == panel->GetLatitudeEdit() || control == panel->GetLongitudeEdit())
        EnterLatLong();
    else if (control == panel->GetPitchEdit() || control == panel->GetHeadingEdit())
        EnterPitchHeading();
}

void NavPanelControlGroup::ControlUnSelected(unsigned, VornControl* control)
{
    VornGPS* gps = panel->GetGPS();
    if (control == panel->GetPauseToggle())
    {
        if (gps != nullptr)
            gps->SetPaused(false);
    }
    else if (control == gps && gps != nullptr)
        ReleaseMarker();
}

// A marker latitude of 0.5 is a quarter of Pi, or 45 degrees, while a longitude of 0.5 is half of
// Pi, or 90.
void NavPanelControlGroup::ControlDrag(unsigned, VornControl* control)
{
    VornGPS* gps = panel->GetGPS();
    if (control == gps && gps != nullptr)
        panel->SetLatLong(gps->GetLatitude() * Pi / 2.0, gps->GetLongitude() * Pi);
    else if (control == panel->GetHorizon())
        DragHorizon();
}

// Both fields are read whichever one was entered, because the camera takes the place as a pair.
// The marker is set directly rather than through SetLatLong, so the typed texts are not rewritten
// here.
void NavPanelControlGroup::EnterLatLong()
{
    const double latitude = GetLatFromInputText(TextOf(panel->GetLatitudeEdit()));
    const double longitude = GetLongFromInputText(TextOf(panel->GetLongitudeEdit()));
    if (VornGPS* gps = panel->GetGPS())
        gps->ShowPlace(latitude, longitude);
    if (Camera* camera = CurrentCamera())
        camera->SetLongLat(longitude, latitude);
}

// Both angles are read and clamped before the camera turns, since it takes them together.
void NavPanelControlGroup::EnterPitchHeading()
{
    const double pitch = EnterAngle(panel->GetPitchEdit(), 90.0, panel, &NavPanel::SetPitch);
    const double heading = EnterAngle(panel->GetHeadingEdit(), 180.0, panel, &NavPanel::SetHeading);
    Orient(pitch, heading);
}

// The marker holds single-precision fractions: the camera moves only when
// the marker no longer stands where the camera's own place rounds to, so a
// click on the marker that drags nowhere leaves the camera exactly as it was.
void NavPanelControlGroup::ReleaseMarker()
{
    Camera* camera = CurrentCamera();
    VornGPS* gps = panel->GetGPS();
    if (camera == nullptr)
        return;
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    if (!gps->ShowsPlace(latitude, longitude))
        camera->SetLongLat(gps->GetLongitude() * Pi, gps->GetLatitude() * Pi / 2.0);
}

// Maps the horizon's 0 to 1 onto -1 to 1, so 0.75 becomes 0.5. The Set calls refresh the texts but
// leave the horizon alone while it is dragged.
void NavPanelControlGroup::DragHorizon()
{
    const VornAHorizonControl* horizon = panel->GetHorizon();
    const double heading = 2.0 * horizon->GetValue() - 1.0;
    const double pitch = 2.0 * horizon->GetPitchValue() - 1.0;
    panel->SetHeading(heading);
    panel->SetPitch(pitch);
    Orient(pitch, heading);
}
