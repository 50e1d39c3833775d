#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "VornUI/MessageReceiver.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornWindow.h"

class NavConsoleControlGroup;
class VornCompassControl;
class VornControl;
class VornEdit;
class VornMomentBtn;
class VornMUIHQ;
class wxFont;
class wxBitmap;
class wxEraseEvent;
class wxPaintEvent;

// Edit mode's navigation console: where the core's current camera is
// (latitude, longitude, altitude above sea level and above the ground), how
// fast the view moves, and a compass strip with two step buttons that turn
// the camera. The readouts follow the camera on every edit-mode idle step; a
// typed position or altitude moves the camera at once.
class VornMUINavPanel : public VornWindow, public MessageReceiver
{
public:
    enum
    {
        BackwardId = 102,
        ForwardId = 103,
        CompassId = 104
    };

    VornMUINavPanel(wxWindow* parent, wxWindowID id, const wxPoint& position);
    ~VornMUINavPanel() override;

    bool Destroy() override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    void OnDraw(wxDC* dc) override;

    // Display operations: the readouts only, never the camera.
    void ShowAltitudeAboveSea(double metres);
    void ShowAltitudeAboveGround(double metres);
    void ShowLatLong(double latitude, double longitude);
    void ShowSpeed(double metresPerSecond);
    void ShowHeading(double turns);
    float GetCompassValue() const;

    // What the console's group hears from a typed field, the compass or a
    // step button.
    void OnControlSelected(unsigned id, VornControl* control);

    VornEdit* GetLatitudeEdit() const { return latitudeEdit; }
    VornEdit* GetLongitudeEdit() const { return longitudeEdit; }
    VornEdit* GetSeaAltitudeEdit() const { return seaAltitudeEdit; }
    VornEdit* GetGroundAltitudeEdit() const { return groundAltitudeEdit; }
    VornEdit* GetSpeedEdit() const { return speedEdit; }
    VornCompassControl* GetCompass() const { return compass; }
    VornMomentBtn* GetBackwardButton() const { return backwardButton; }
    VornMomentBtn* GetForwardButton() const { return forwardButton; }
    NavConsoleControlGroup* GetControlGroup() const { return group.get(); }

private:
    // Panel coordinates of the layout.
    enum
    {
        EditX = 48,
        LatitudeY = 71,
        LongitudeY = 87,
        SeaAltitudeY = 103,
        GroundAltitudeY = 119,
        SpeedY = 135,
        ButtonY = 35
    };

    // The edit-mode manager, also while it is still building its screen.
    static VornMUIHQ* Manager();
    void Build();
    VornEdit* MakeEdit(VornEdit* edit, int y, bool editable, int mode, const wxFont& font);
    VornMomentBtn* MakeButton(const char* images, int x, int id);
    void RefreshFromCamera();
    void EnterAltitudeAboveSea();
    void EnterAltitudeAboveGround();
    void EnterLatLong();
    void DeregisterFromManager();
    void OnEraseBackground(wxEraseEvent& event);

    const wxBitmap* background = nullptr;
    VornEdit* latitudeEdit = nullptr;
    VornEdit* longitudeEdit = nullptr;
    VornEdit* seaAltitudeEdit = nullptr;
    VornEdit* groundAltitudeEdit = nullptr;
    VornEdit* speedEdit = nullptr;
    VornCompassControl* compass = nullptr;
    VornMomentBtn* backwardButton = nullptr;
    VornMomentBtn* forwardButton = nullptr;
    std::unique_ptr<NavConsoleControlGroup> group;
    VornTabbingMachine tabbing;

    wxDECLARE_EVENT_TABLE();
};
