#pragma once

#include <memory>

#include <wx/image.h>

#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornWindow.h"
#include "edit/editors/NavPanelControlGroup.h"

class VornAHorizonControl;
class VornButtonToggle;
class VornEdit;
class VornGPS;
class VornListBox;
class wxBitmap;
class wxEraseEvent;

// The body of the navigation editor: a GPS map with the camera's marker,
// typed latitude and longitude, an artificial horizon with typed pitch and
// heading, the map-mode list and the map's pause toggle.
//
// Angles are fractions in [-1, 1]: pitch = degrees / 90, heading = degrees
// / 180. The camera answers its heading as turns in [0, 1) clockwise from
// north (Camera::GetHeading), as the browse compass and the edit-mode
// console show it; here the heading fraction is h = 2 x turns wrapped into
// (-1, 1], so the heading edit shows turns x 360 wrapped into (-180, 180]
// degrees (a compass heading of 270 shows as -90), and the camera is turned
// with Camera::SetOrientation(pitch, h / 2), which takes turns. The horizon
// works in [0, 1]: its value is (h + 1) / 2, its pitch value (pitch + 1) / 2.
class NavPanel : public VornWindow
{
public:
    // Items of the map-mode list; the item data is the GPS shading mode.
    enum
    {
        NoMap = 0,
        Unshaded = 1,
        Shaded = 2,
        FullShading = 3
    };

    NavPanel();
    ~NavPanel() override;

    using VornWindow::Create;
    bool Create(int x, int y, wxWindow* parent);
    void OnDraw(wxDC* dc) override;

    // Reads the core's current camera into the readouts; nothing without one.
    void UpdateFromCamera();
    // Radians. The marker follows unless the user is dragging it.
    void SetLatLong(double latitude, double longitude);
    // Fractions; the horizon follows unless the user is dragging it.
    void SetHeading(double heading);
    void SetPitch(double pitch);

    // The heading fraction of a camera heading in turns.
    static double HeadingFraction(double turns);

    VornGPS* GetGPS() const { return gps; }
    VornAHorizonControl* GetHorizon() const { return horizon; }
    VornEdit* GetLatitudeEdit() const { return latitudeEdit; }
    VornEdit* GetLongitudeEdit() const { return longitudeEdit; }
    VornEdit* GetPitchEdit() const { return pitchEdit; }
    VornEdit* GetHeadingEdit() const { return headingEdit; }
    VornEdit* GetStatusEdit() const { return statusEdit; }
    VornListBox* GetMapModeList() const { return mapModeList; }
    VornButtonToggle* GetPauseToggle() const { return pauseToggle; }
    NavPanelControlGroup& GetControlGroup() { return group; }

private:
    void CreateGPS();
    void CreateHorizon();
    // Creates the given edit as a typed field and answers it.
    VornEdit* CreateField(VornEdit* edit, int x, int y, int style);
    void CreateMapModeList();
    void CreateStatusEdit();
    void OnEraseBackground(wxEraseEvent& event);

    const wxBitmap* background = nullptr;
    // The GPS control draws over its own copy of its picture.
    std::unique_ptr<wxImage> gpsPicture;
    // The controls are child windows: the window tree destroys them.
    VornGPS* gps = nullptr;
    VornAHorizonControl* horizon = nullptr;
    VornEdit* latitudeEdit = nullptr;
    VornEdit* longitudeEdit = nullptr;
    VornEdit* pitchEdit = nullptr;
    VornEdit* headingEdit = nullptr;
    VornEdit* statusEdit = nullptr;
    VornListBox* mapModeList = nullptr;
    VornButtonToggle* pauseToggle = nullptr;
    NavPanelControlGroup group;
    VornTabbingMachine tabbing;

    wxDECLARE_EVENT_TABLE();
};
