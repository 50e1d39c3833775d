#pragma once

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "VornUI/MessageReceiver.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornWindow.h"

class Camera;
class GaugeEntryBox;
class GaugesDragControlGroup;
class GaugesPanelControlGroup;
class VornAHorizonControl;
class VornAngleClippers;
class VornButtonToggle;
class VornCompassControl;
class VornControlGroup;
class VornEdit;
class VornGPS;
class VornListBox;
class VornMomentBtn;
class VornPushButton;
class VornThumbWheelControl;
class wxEraseEvent;

// The browse panel of the navigation gauges: compass strip with step
// buttons, altitude wheel with altitude and unit boxes, artificial horizon
// with pitch and roll boxes, callipers with the field of view, latitude and
// longitude boxes and the GPS globe. While shown it follows the core's
// camera on every idle step; its display setters never write to the camera,
// and every change the user makes goes straight to it.
class VornGaugesPanelWidget : public VornWindow, public MessageReceiver
{
public:
    enum
    {
        CloseId = 101,
        StepLeftId = 102,
        StepRightId = 103,
        CompassId = 104,
        HorizonId = 105,
        GlobeId = 106,
        AltitudeWheelId = 107
    };

    VornGaugesPanelWidget(wxWindow* parent, int id, const std::string& accentColourName,
                          const std::string& frameColourName, const std::string& textColourName, wxPoint position,
                          int width, int height, long style);
    ~VornGaugesPanelWidget() override;

    // Display setters: the instruments and boxes only.
    void SetAltitude(double metres);
    void SetHeading(double turns);
    void SetLatLong(double latitude, double longitude);
    void SetRoll(double roll);
    void SetPitch(double pitch);
    void SetFieldOfView(double radians);

    void RefreshFromCamera();
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    bool Destroy() override;

    void OnShow() override;
    void OnDraw(wxDC* dc) override;

    // What the two control groups hear.
    void OnPanelPress(unsigned id, VornControl* sender);
    void OnPanelRelease(unsigned id, VornControl* sender);
    void OnInstrumentDrag(unsigned id, VornControl* sender);
    void OnInstrumentRelease(unsigned id, VornControl* sender);
    void OnGlobeDrag();
    void OnAltitudeWheel();

    VornPushButton* GetCloseButton() const { return closeButton; }
    VornMomentBtn* GetStepLeftButton() const { return stepLeftButton; }
    VornMomentBtn* GetStepRightButton() const { return stepRightButton; }
    VornCompassControl* GetCompass() const { return compass; }
    VornThumbWheelControl* GetAltitudeWheel() const { return altitudeWheel; }
    VornAHorizonControl* GetHorizon() const { return horizon; }
    VornAngleClippers* GetCallipers() const { return callipers; }
    VornGPS* GetGlobe() const { return globe; }
    VornListBox* GetShadingList() const { return shadingList; }
    VornButtonToggle* GetPauseToggle() const { return pauseToggle; }
    VornEdit* GetAltitudeBox() const { return altitudeBox; }
    VornEdit* GetUnitBox() const { return unitBox; }
    VornEdit* GetLatitudeBox() const { return latitudeBox; }
    VornEdit* GetLongitudeBox() const { return longitudeBox; }
    VornEdit* GetPitchBox() const { return pitchBox; }
    VornEdit* GetRollBox() const { return rollBox; }
    VornEdit* GetFieldOfViewBox() const { return fovBox; }
    VornEdit* GetStatusBox() const { return statusBox; }

private:
    void CreateButtons();
    void CreateHorizonAndGlobe();
    void CreatePositionBoxes();
    void CreateCallipers();
    void CreateGlobeControls();
    VornEdit* MakeBox(VornEdit* box, const char* look, int x, int y, int mode, long style);
    // The browse manager's group that relays idle hints, when there is one.
    static VornControlGroup* BrowseHintGroup();
    static Camera* CurrentCamera();

    // The globe's marker over a place, without telling the group.
    void PlaceMarker(double latitude, double longitude);
    // One of the horizon's two values, unless the user is dragging it.
    void ShowOnHorizon(float (VornAHorizonControl::*get)() const, void (VornAHorizonControl::*set)(float),
                       double value);
    void EnterAltitude();
    // The unit and altitude boxes for an altitude, and telling their group.
    void ShowAltitudeText(double metres, bool evenInFocus);
    void EnterLatLong();
    void EnterPitchRoll();
    void EnterFieldOfView();
    void TakeFieldOfView(double radians);
    void DragCallipers();
    void DragHorizon();
    void ReleaseGlobe();
    void OnEraseBackground(wxEraseEvent& event);

    wxColour frameColour;
    wxColour accentColour;
    VornPushButton* closeButton = nullptr;
    VornMomentBtn* stepLeftButton = nullptr;
    VornMomentBtn* stepRightButton = nullptr;
    VornCompassControl* compass = nullptr;
    VornThumbWheelControl* altitudeWheel = nullptr;
    VornAHorizonControl* horizon = nullptr;
    // Child windows like the other controls; the window tree destroys them.
    VornAngleClippers* callipers = nullptr;
    VornGPS* globe = nullptr;
    VornListBox* shadingList = nullptr;
    VornButtonToggle* pauseToggle = nullptr;
    VornEdit* altitudeBox = nullptr;
    VornEdit* unitBox = nullptr;
    VornEdit* latitudeBox = nullptr;
    VornEdit* longitudeBox = nullptr;
    VornEdit* pitchBox = nullptr;
    VornEdit* rollBox = nullptr;
    VornEdit* fovBox = nullptr;
    VornEdit* statusBox = nullptr;
    VornTabbingMachine tabbing;
    std::unique_ptr<GaugesPanelControlGroup> panelGroup;
    std::unique_ptr<GaugesDragControlGroup> dragGroup;
    // The globe draws over its own copy of the picture.
    std::unique_ptr<wxImage> globePicture;
    const wxBitmap* frame = nullptr;
    const wxBitmap* frameTop = nullptr;
    std::unique_ptr<wxBitmap> offscreen;

    wxDECLARE_EVENT_TABLE();
};
