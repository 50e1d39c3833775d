#include "edit/panels/VornMUINavPanel.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornUI/AssetManager.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/VornCompassControl.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUtil/TextForms.h"
#include "browse/panels/GaugeEntryBox.h"
#include "edit/panels/NavConsoleControlGroup.h"
#include "edit/panels/NavConsoleInputChecks.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/CoreAccess.h"
#include "services/GlobalAssets.h"
#include "shell/AppHints.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// The step buttons: first repeat after half a second, then 20 a second.
constexpr int FirstRepeatMs = 500;
constexpr int RepeatMs = 50;
// Without its art the console keeps the size and places of its layout.
constexpr int PlainWidth = 124;
constexpr int PlainHeight = 156;
constexpr int PlainEditWidth = 70;
constexpr int PlainEditHeight = 15;
constexpr int PlainButtonWidth = 18;
constexpr int PlainButtonHeight = 33;
// The console never sends the camera lower than this above the ground or
// the sea surface.
constexpr double LowestAltitude = 1.0;
// Nor higher above the ground than this many planet radii: far enough to see
// the whole planet small, near enough that the view's depth range and the
// navigation's arithmetic stay sound.
constexpr double HighestAltitudeInRadii = 100.0;

MainWindow* NavigatedMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

std::string TextOf(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// A readout follows its value; one that already shows it is left alone, so a
// resting camera repaints nothing.
void ShowText(VornEdit* edit, const std::string& text)
{
    if (edit != nullptr && TextOf(edit) != text)
        edit->SetText(text, true);
}

// Writes an edit even while it has the keyboard focus, so a corrected value
// replaces what the user typed.
void ForceText(VornEdit* edit, const std::string& text)
{
    edit->SetAllowChangeInFocus(true);
    edit->SetText(text, true);
    edit->SetAllowChangeInFocus(false);
}

// Where the camera is measured from: the sea surface with an ocean, else the
// planet's radius; the ground under the eye counts the sea surface as ground.
struct Levels
{
    explicit Levels(Camera& camera)
    {
        camera.GetPosition(eye, globalCore->BaseFunContext());
        distance = eye.Length();
        const double sea = globalCore->PlanetRadius() + globalCore->SeaLevel();
        const bool ocean = globalCore->OceanObject() != nullptr;
        base = ocean ? sea : globalCore->PlanetRadius();
        ground = globalCore->PlanetHeight(eye, 1.0);
        if (ocean)
            ground = std::max(ground, sea);
        highest = HighestAltitudeInRadii * globalCore->PlanetRadius();
    }

    // An altitude above the ground brought between a metre and the highest;
    // answers whether it had to be moved.
    bool Clamp(double& aboveGround) const
    {
        const double clamped = std::clamp(aboveGround, LowestAltitude, std::max(LowestAltitude, highest));
        const bool moved = clamped != aboveGround;
        aboveGround = clamped;
        return moved;
    }

    Vec3d eye;
    double distance = 0.0;
    double base = 0.0;
    double ground = 0.0;
    double highest = 0.0;
};

void MoveToAltitude(double aboveGround)
{
    if (MainWindow* main = NavigatedMainWindow())
        main->SetAltitude(globalCore, aboveGround, false);
}
} // namespace

wxBEGIN_EVENT_TABLE(VornMUINavPanel, VornWindow)
    EVT_ERASE_BACKGROUND(VornMUINavPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

VornMUINavPanel::VornMUINavPanel(wxWindow* parent, wxWindowID id, const wxPoint& position)
    : VornWindow(position.x, position.y, parent, id, 0), background(SkinPicture("mui_navconsolepanel.sts"))
{
    if (background != nullptr && background->IsOk())
        SetSize(background->GetWidth(), background->GetHeight());
    else
    {
        background = nullptr;
        SetSize(PlainWidth, PlainHeight);
        SetBgColour(SkinColour("darkgrey"));
    }
    Build();
}

// The receiver leaves the manager's group as it goes (MessageReceiver), the
// tabbing machine and the group let go of the controls, and the controls,
// child windows, go with the window. Asking the main window for its manager
// here could meet it half taken down at the end of the program.
VornMUINavPanel::~VornMUINavPanel() = default;

VornMUIHQ* VornMUINavPanel::Manager()
{
    MainWindow* main = NavigatedMainWindow();
    // The console is made while the manager builds its screen, before the
    // main window counts the manager as created.
    return main != nullptr ? dynamic_cast<VornMUIHQ*>(main->GetManager(AM_MUI)) : nullptr;
}

VornEdit* VornMUINavPanel::MakeEdit(VornEdit* edit, int y, bool editable, int mode, const wxFont& font)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    VornControlGroup* editGroup = editable ? group.get() : nullptr;
    if (GlobalAssetManager.LoadEditWidgetCached("mui_navconsole_edit.sts", backing, skin) && backing != nullptr)
        edit->Create(backing, skin, EditX, y, this, -1, editable, mode, editGroup, 0);
    else
    {
        edit->Create(EditX, y, PlainEditWidth, PlainEditHeight, this, *wxWHITE, GetBgColour(), -1, editGroup, 0);
        edit->SetEditable(editable);
    }
    edit->SetFont(font);
    edit->Show();
    return edit;
}

VornMomentBtn* VornMUINavPanel::MakeButton(const char* images, int x, int id)
{
    const VornwxBitmapCache* states = SkinImages(images);
    auto* button = new VornMomentBtn(states, x, ButtonY, this, id, group.get(), 0, FirstRepeatMs, RepeatMs);
    if (states == nullptr)
        button->SetSize(PlainButtonWidth, PlainButtonHeight);
    button->Show();
    return button;
}

void VornMUINavPanel::Build()
{
    const wxFont font = SkinFont("mui_navconsole_label");
    group = std::make_unique<NavConsoleControlGroup>(this);

    latitudeEdit = MakeEdit(new GaugeEntryBox("Latitude", navinput::LatitudeProblem), LatitudeY, true,
                            VornEdit::EDITSTYLE_LATITUDE, font);
    longitudeEdit = MakeEdit(new GaugeEntryBox("Longitude", navinput::LongitudeProblem), LongitudeY, true,
                             VornEdit::EDITSTYLE_LONGITUDE, font);
    seaAltitudeEdit = MakeEdit(new GaugeEntryBox("Altitude", navinput::AltitudeProblem), SeaAltitudeY, true,
                               VornEdit::EDITSTYLE_STRING, font);
    groundAltitudeEdit = MakeEdit(new GaugeEntryBox("Altitude", navinput::AltitudeProblem), GroundAltitudeY, true,
                                  VornEdit::EDITSTYLE_STRING, font);
    speedEdit = MakeEdit(new VornEdit, SpeedY, false, VornEdit::EDITSTYLE_STRING, font);

    const BitmapA* frame = nullptr;
    const BitmapA* strip = nullptr;
    const BitmapA* overlay = nullptr;
    GlobalAssetManager.LoadImageCached("mui_nav_comp_bg.sts", frame);
    GlobalAssetManager.LoadImageCached("mui_nav_comp_words.sts", strip);
    GlobalAssetManager.LoadImageCached("mui_nav_comp_over.sts", overlay);
    compass = new VornCompassControl(frame, strip, overlay, 21, 26, 80, 33, this, CompassId, group.get(), 0);
    compass->Show();

    backwardButton = MakeButton("mui_nav_backward_states.sts", 3, BackwardId);
    forwardButton = MakeButton("mui_nav_forward_states.sts", 102, ForwardId);

    if (VornMUIHQ* manager = Manager())
        manager->GetControlGroup().Register(static_cast<MessageReceiver*>(this));

    for (VornEdit* edit : {latitudeEdit, longitudeEdit, seaAltitudeEdit, groundAltitudeEdit})
        tabbing.Register(edit);
}

void VornMUINavPanel::DeregisterFromManager()
{
    VornMUIHQ* manager = Manager();
    auto* receiver = static_cast<MessageReceiver*>(this);
    if (manager != nullptr && manager->GetControlGroup().CurrentlyRegistered(receiver))
        manager->GetControlGroup().DeRegister(receiver);
}

bool VornMUINavPanel::Destroy()
{
    DeregisterFromManager();
    return VornWindow::Destroy();
}

void VornMUINavPanel::OnUpdate(unsigned, VornControl*, VornControlHint* hint)
{
    if (dynamic_cast<IdleHint*>(hint) != nullptr)
        RefreshFromCamera();
}

void VornMUINavPanel::RefreshFromCamera()
{
    Camera* camera = CurrentCamera();
    if (camera == nullptr)
        return;
    const Levels levels(*camera);
    ShowAltitudeAboveSea(levels.distance - levels.base);
    ShowAltitudeAboveGround(levels.distance - levels.ground);
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    ShowLatLong(latitude, longitude);
    MainWindow* main = NavigatedMainWindow();
    ShowSpeed(main != nullptr ? main->GetNavSpeed() : 0.0);
    ShowHeading(camera->GetCompassHeading());
}

void VornMUINavPanel::OnDraw(wxDC* dc)
{
    if (background != nullptr)
        dc->DrawBitmap(*background, 0, 0, false);
    else
        VornWindow::OnDraw(dc);
}

void VornMUINavPanel::OnEraseBackground(wxEraseEvent&) {}

void VornMUINavPanel::ShowAltitudeAboveSea(double metres) { ShowText(seaAltitudeEdit, MakeAltDisplay(metres)); }

void VornMUINavPanel::ShowAltitudeAboveGround(double metres) { ShowText(groundAltitudeEdit, MakeAltDisplay(metres)); }

void VornMUINavPanel::ShowLatLong(double latitude, double longitude)
{
    ShowText(latitudeEdit, MakeInputTextLat(latitude));
    ShowText(longitudeEdit, MakeInputTextLong(longitude));
}

void VornMUINavPanel::ShowSpeed(double metresPerSecond)
{
    const double v = metresPerSecond;
    std::string text = "Stopped";
    if (v > 1000000.0)
        text = classicnum::FormatReal("%.1f Mm/s", v * 0.000001);
    else if (v > 10000.0)
        text = classicnum::FormatReal("%.1f km/s", v * 0.001);
    else if (v > 0.0)
        text = classicnum::FormatReal("%.2f m/s", v);
    ShowText(speedEdit, text);
}

void VornMUINavPanel::ShowHeading(double turns)
{
    const float value = static_cast<float>(std::fmod(turns, 1.0));
    if (value != compass->GetValue())
        compass->SetValue(value);
}

float VornMUINavPanel::GetCompassValue() const { return compass->GetValue(); }

void VornMUINavPanel::OnControlSelected(unsigned id, VornControl* control)
{
    if (control == seaAltitudeEdit)
        EnterAltitudeAboveSea();
    else if (control == groundAltitudeEdit)
        EnterAltitudeAboveGround();
    else if (control == latitudeEdit || control == longitudeEdit)
        EnterLatLong();
    else if (id == BackwardId && control == backwardButton)
        compass->MoveRight();
    else if (id == ForwardId && control == forwardButton)
        compass->MoveLeft();
    else if (id == CompassId && control == compass)
    {
        if (Camera* camera = CurrentCamera())
            camera->SetCompassHeading(compass->GetValue());
    }
}

void VornMUINavPanel::EnterAltitudeAboveSea()
{
    Camera* camera = CurrentCamera();
    double typed = 0.0;
    if (camera == nullptr || !navinput::ReadAltitude(TextOf(seaAltitudeEdit), typed))
        return;
    const Levels levels(*camera);
    double aboveGround = levels.base + typed - levels.ground;
    const bool clamped = levels.Clamp(aboveGround);
    MoveToAltitude(aboveGround);
    if (clamped)
        ForceText(seaAltitudeEdit, MakeAltDisplay(levels.ground + aboveGround - levels.base));
}

void VornMUINavPanel::EnterAltitudeAboveGround()
{
    Camera* camera = CurrentCamera();
    double aboveGround = 0.0;
    if (camera == nullptr || !navinput::ReadAltitude(TextOf(groundAltitudeEdit), aboveGround))
        return;
    const bool clamped = Levels(*camera).Clamp(aboveGround);
    MoveToAltitude(aboveGround);
    if (clamped)
        ForceText(groundAltitudeEdit, MakeAltDisplay(aboveGround));
}

void VornMUINavPanel::EnterLatLong()
{
    Camera* camera = CurrentCamera();
    if (camera == nullptr)
        return;
    // A field that holds no usable place yet (before the first readout) keeps
    // the camera's own value, rather than sending it to the equator.
    double longitude = 0.0;
    double latitude = 0.0;
    camera->GetLongLat(longitude, latitude);
    const std::string latitudeText = TextOf(latitudeEdit);
    const std::string longitudeText = TextOf(longitudeEdit);
    if (navinput::LatitudeProblem(latitudeText).empty())
        latitude = GetLatFromInputText(latitudeText);
    if (navinput::LongitudeProblem(longitudeText).empty())
        longitude = GetLongFromInputText(longitudeText);
    camera->SetLongLat(longitude, latitude);
}
