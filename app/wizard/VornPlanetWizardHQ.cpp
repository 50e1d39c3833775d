#include "wizard/VornPlanetWizardHQ.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/FunContext.h"
#include "VornCore/Light.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/PreviewObject.h"
#include "VornCore/Satellite.h"
#include "VornOhNo/CheckGL.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/ReadFromString.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/WriteToString.h"
#include "VornUtil/TextForms.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "files/LibraryHome.h"
#include "render/RenderPresets.h"
#include "render/VornRenderCallBack.h"
#include "render/VornRenderEntry.h"
#include "render/ZoomRenderImageWindow.h"
#include "shell/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/WindowLayout.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornSatListCG.h"
#include "wizard/VornSunListCG.h"

namespace
{
constexpr int EntryTop = 300;
constexpr int PreviewTop = 50;
constexpr int ReadoutY = 255;
constexpr int ReadoutWidth = 62;
constexpr int ReadoutHeight = 18;
constexpr int StatusWidth = 180;
constexpr int StatusHeight = 18;
constexpr int PreviewFrameSize = VornPlanetWizardHQ::PreviewSize + 50;
constexpr int PreviewFrameRadius = 30;
constexpr int DiceFrameSize = 40;
constexpr int SmallFrameRadius = 8;
// Nominal sizes, for buttons whose image script cannot be had.
constexpr int DiceSize = 30;
constexpr int ZoomButtonSize = 18;
constexpr int ChoiceButtonWidth = 90;
constexpr int ChoiceButtonHeight = 28;

MainWindow* TheMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

VornPushButton* MakeButton(const char* script, unsigned id, int width, int height, wxWindow* parent,
                           VornControlGroup* group, const char* tip)
{
    const VornwxBitmapCache* images = SkinImages(script);
    auto* button = new VornPushButton(images, 0, 0, parent, static_cast<int>(id), group, 0);
    // Without the script the button keeps a size that lays out as drawn.
    if (images == nullptr)
        button->SetSize(width, height);
    if (tip != nullptr)
        button->SetToolTip(GlobalAssetManager.GetMessage(tip));
    return button;
}

ColorA AssetColour(const char* name)
{
    ColorA colour;
    GlobalAssetManager.GetColour(name, colour);
    return colour;
}

// A rounded outline of w x h pixels with its top-left at (x, y).
void DrawRoundedFrame(Filter& target, int x, int y, int w, int h, int radius, ColorA colour)
{
    const int right = x + w - 1;
    const int bottom = y + h - 1;
    DrawLine(target, x + radius, y, right - radius, y, colour);
    DrawLine(target, x + radius, bottom, right - radius, bottom, colour);
    DrawLine(target, x, y + radius, x, bottom - radius, colour);
    DrawLine(target, right, y + radius, right, bottom - radius, colour);
    DrawArc(target, x + radius, y, x, y + radius, colour);
    DrawArc(target, right - radius, y, right, y + radius, colour);
    DrawArc(target, x + radius, bottom, x, bottom - radius, colour);
    DrawArc(target, right - radius, bottom, right, bottom - radius, colour);
}

// The camera's whole state in a camera of its own, outside the world.
std::unique_ptr<Camera> CloneCamera(Camera& camera)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    auto clone = std::make_unique<Camera>();
    if (camera.Save(out) != 0)
    {
        std::istringstream saved(bytes.str(), std::ios::binary);
        VornInputStream in(saved);
        clone->Load(in);
    }
    return clone;
}

Sun* FindSun(Core& core)
{
    TList<Satellite*>& satellites = core.Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (auto* sun = dynamic_cast<Sun*>(satellites.GetAt(i)))
            return sun;
    return nullptr;
}

// The first sub-plug that is a preview object; null when none is.
RenderObject* FirstPreviewComponent(Plugged* object)
{
    auto* holder = dynamic_cast<ParamObj*>(object);
    if (holder == nullptr)
        return nullptr;
    for (int slot = 0; slot < holder->NumSubPlugs(); ++slot)
        if (auto* preview = dynamic_cast<PreviewObject*>(holder->GetSubPlug(slot)))
            return preview;
    return nullptr;
}

// Where an object stands: a satellite by its place in the sky, anything
// else by its placement.
Vec3d CentreOf(const RenderObject& object)
{
    if (const auto* satellite = dynamic_cast<const Satellite*>(&object))
        return satellite->Centre();
    return object.Placed::Centre();
}

Vec3d Normalised(const Vec3d& v, const Vec3d& fallback)
{
    const double length = v.Length();
    return length > 0.0 && std::isfinite(length) ? v / length : fallback;
}

// Looks along dir exactly: the camera keeps an up vector and bends the
// direction to it, so the up vector is bent to the direction instead.
void LookAlong(Camera& camera, const Vec3d& dir, const Vec3d& up)
{
    Vec3d upright = up - dir * DotProd(up, dir);
    if (!(upright.Length() > 1e-9))
        upright = CrossProd(dir, std::fabs(dir.x) < 0.9 ? Vec3d(1.0, 0.0, 0.0) : Vec3d(0.0, 1.0, 0.0));
    camera.SetDirection(dir, upright);
}

// A moon's or a ring's size lives in its parameters, not in a bounding box
// (a satellite is a point to the core): without it the camera would stand
// one metre from the centre, inside the moon. Zero when the target is no
// satellite or its size is unusable.
double SatelliteExtent(const RenderObject& target)
{
    if (const auto* ring = dynamic_cast<const PRing*>(&target))
        return ring->GetDistance();
    if (dynamic_cast<const Moon*>(&target) == nullptr)
        return 0.0;
    const Param* radius = target.GetParam(0);
    const double r = radius != nullptr ? radius->GetDouble(globalCore->BaseFunContext()) : 0.0;
    return std::isfinite(r) && r > 0.0 ? r : 0.0;
}

// The core's renderer counts a zero-sized target as a point.
double TargetRadius(const RenderObject& target, const RenderObject& object)
{
    const double factor = object.SizeFactor();
    double r = 0.5 * target.BoundingBox().MaxDimension() * factor;
    if (r == 0.0)
        r = SatelliteExtent(target) * factor;
    return r == 0.0 ? factor : r;
}
} // namespace

VornPlanetWizardHQ::VornPlanetWizardHQ() { ResetState(); }

VornPlanetWizardHQ::~VornPlanetWizardHQ()
{
    // The client window may have gone first and taken its children along.
    for (wxWeakRef<wxWindow>& window : ownWindows)
        if (wxWindow* alive = window.get())
            alive->Destroy();
    ownWindows.clear();
}

void VornPlanetWizardHQ::ResetState()
{
    progress = -1.0f;
    menuBar = nullptr;
    backgroundImage.reset();
    planetPreview = skyPreview = satellitePreview = nullptr;
    std::fill(std::begin(zoomButtons), std::end(zoomButtons), nullptr);
    statusField = nullptr;
    savedModified = false;
    pendingButtonId = pendingButtonValue = 0;
    ClearEntryClick();
    ClearEyeGroupClick();
}

void VornPlanetWizardHQ::OnUpdate(unsigned, VornControl*, VornControlHint*) {}

void VornPlanetWizardHQ::ReleaseGL() {}

void VornPlanetWizardHQ::StartRender() {}

void VornPlanetWizardHQ::SetInfoText(std::string) {}

void VornPlanetWizardHQ::Maximize() { VornHQBase::Maximize(); }

void VornPlanetWizardHQ::Minimize() { VornHQBase::Minimize(); }

void VornPlanetWizardHQ::GetMinSize(int* width, int* height)
{
    *width = MinimumFrameWidth;
    *height = MinimumFrameHeight;
}

void VornPlanetWizardHQ::GetMaxSize(int* width, int* height)
{
    *width = MinimumFrameWidth;
    *height = MinimumFrameHeight;
}

bool VornPlanetWizardHQ::Create(wxWindow* parent)
{
    if (!VornHQBase::Create(parent))
        return false;
    backgroundColour = AssetColour("planetwizard_background");
    frameColour = AssetColour("planetwizard_lightgrey");
    const wxColour light = SkinColour("planetwizard_lightgrey");
    const wxColour dark = SkinColour("planetwizard_background");
    sunListGroup = std::make_unique<VornSunListCG>(this);
    satListGroup = std::make_unique<VornSatListCG>(this);

    struct EntrySpec
    {
        const char* name;
        int index, kind, previewId;
        VornControlGroup1ofN* eyes;
        std::vector<VornPlanetWizardEntry*>* group;
    };
    const EntrySpec specs[] = {{"Sun", 1, 8, SkyPreview, sunListGroup.get(), &skyGroup},
                               {"Starfield", 2, 7, SkyPreview, sunListGroup.get(), &skyGroup},
                               {"Sky", 3, 10, PlanetPreview, nullptr, &planetGroup},
                               {"Water", 4, 13, PlanetPreview, nullptr, &planetGroup},
                               {"Land Material", 6, 2, PlanetPreview, nullptr, &planetGroup},
                               {"Land Texture", 5, 1, PlanetPreview, nullptr, &planetGroup},
                               {"Ring", 7, 11, SatellitePreview, satListGroup.get(), &satelliteGroup},
                               {"Moon 1", 8, 6, SatellitePreview, satListGroup.get(), &satelliteGroup},
                               {"Moon 2", 9, 6, SatellitePreview, satListGroup.get(), &satelliteGroup},
                               {"Moon 3", 10, 6, SatellitePreview, satListGroup.get(), &satelliteGroup}};
    for (const EntrySpec& spec : specs)
    {
        VornPlanetWizardEntry* entry =
            spec.eyes != nullptr
                ? new VornPlanetWizardEntry(spec.previewId, this, spec.name, spec.kind, spec.eyes, 0, 0, EntryWidth,
                                            EntryHeight, parent, spec.index)
                : new VornPlanetWizardEntry(spec.previewId, this, spec.name, spec.kind, 0, 0, EntryWidth,
                                            EntryHeight, parent, spec.index);
        ownWindows.emplace_back(entry);
        spec.group->push_back(entry);
        if (spec.index == 1)
            entry->SetVisible(true);
    }

    for (unsigned id = PlanetDice; id <= AllDice; ++id)
    {
        dice[id - PlanetDice] =
            MakeButton("planetwiz_sixdice_states.sts", id, DiceSize, DiceSize, parent, this, nullptr);
        ownWindows.emplace_back(dice[id - PlanetDice]);
    }

    for (ZoomRenderImageWindow** preview : {&planetPreview, &skyPreview, &satellitePreview})
    {
        auto* window = new ZoomRenderImageWindow;
        if (!window->Create(PreviewSize, PreviewSize, 1.0f, 100, 100, parent))
        {
            delete window;
            continue;
        }
        *preview = window;
        ownWindows.emplace_back(window);
    }

    const auto makeReadout = [&](int x) {
        auto* readout = new VornEdit(x, ReadoutY + 1, ReadoutWidth, ReadoutHeight, parent, light, dark, -1, nullptr, 0);
        ownWindows.emplace_back(readout);
        return readout;
    };
    const auto makeZoomPair = [&](VornEdit* readout, unsigned inId, int slot) {
        VornPushButton* in = MakeButton("planetwiz_preview_plus.sts", inId, ZoomButtonSize, ZoomButtonSize, parent,
                                        this, "Zoom In");
        VornPushButton* out = MakeButton("planetwiz_preview_minus.sts", inId + 1, ZoomButtonSize, ZoomButtonSize,
                                         parent, this, "Zoom Out");
        const wxRect box = readout->GetRect();
        in->Move(box.GetRight() + 1 + 10, box.y);
        out->Move(in->GetRect().GetRight() + 1, box.y);
        zoomButtons[slot] = in;
        zoomButtons[slot + 1] = out;
        ownWindows.emplace_back(in);
        ownWindows.emplace_back(out);
    };
    satelliteReadout = makeReadout(566);
    makeZoomPair(satelliteReadout, SatelliteZoomIn, 0);
    planetReadout = makeReadout(336);
    makeZoomPair(planetReadout, PlanetZoomIn, 2);

    applyButton = MakeButton("planetwiz_applybtn_states.sts", ApplyButton, ChoiceButtonWidth, ChoiceButtonHeight,
                             parent, this, "Save Changes");
    cancelButton = MakeButton("planetwiz_canbtn_states.sts", CancelButton, ChoiceButtonWidth, ChoiceButtonHeight,
                              parent, this, "Cancel Changes");
    ownWindows.emplace_back(applyButton);
    ownWindows.emplace_back(cancelButton);

    statusField = new VornEdit(0, 0, StatusWidth, StatusHeight, parent, light, dark, -1, nullptr, 0);
    statusField->SetFont(SkinFont("mui_preview_text"));
    statusField->SetText("", false);
    statusField->Hide();
    ownWindows.emplace_back(statusField);

    for (wxWeakRef<wxWindow>& window : ownWindows)
        if (wxWindow* alive = window.get())
            alive->Hide();
    CreateLibraryFolders();
    return true;
}

bool VornPlanetWizardHQ::Show(bool show)
{
    MainWindow* main = TheMainWindow();
    if (!show)
    {
        LeaveRun();
        for (wxWeakRef<wxWindow>& window : ownWindows)
            if (wxWindow* alive = window.get())
                alive->Hide();
        return true;
    }
    if (main == nullptr || !main->GetLayout(frameBefore))
        return false;
    WindowLayout layout;
    if (!LayoutInOwnStyle(main, nullptr, layout))
        return false;
    main->SetMenuBar(nullptr);
    main->ShowMenuBar(false);
    main->HideGLWindow();
    FitFrameSize();
    int width = MinimumFrameWidth;
    int height = MinimumFrameHeight;
    ParkGLWindow(&width, &height);
    main->ShowGLWindow(false);
    // Entered through the mode switch the program is busy already, and
    // stays so (once) while the wizard is current.
    VornApp* app = GetVornApp();
    if (app->GetBusyCount() == 0)
        app->BeginBusy();
    wxYield();
    main->MakeGLCurrent();
    CheckGL();
    for (wxWeakRef<wxWindow>& window : ownWindows)
        if (wxWindow* alive = window.get(); alive != nullptr && alive != statusField)
            alive->Show();
    BeginRun();
    return true;
}

void VornPlanetWizardHQ::LeaveRun()
{
    // A render still turning the event loop must not replay a click into
    // the mode that follows, and the entries must not keep pointers into a
    // world they no longer look after.
    StopPreviewRenders();
    pendingButtonId = pendingButtonValue = 0;
    ClearEntryClick();
    ClearEyeGroupClick();
    carriedOverMoons.clear();
    for (auto* group : {&skyGroup, &planetGroup, &satelliteGroup})
        for (VornPlanetWizardEntry* entry : *group)
            entry->ForgetObjects();
}

void VornPlanetWizardHQ::FitFrameSize()
{
    MainWindow* main = TheMainWindow();
    WindowLayout layout;
    if (main == nullptr || !main->GetLayout(layout))
        return;
    WindowLayout wanted = layout;
    wanted.frameWidth += MinimumFrameWidth - layout.clientWidth;
    wanted.frameHeight += MinimumFrameHeight - layout.clientHeight;
    if (WindowLayoutDiffers(wanted, layout))
        main->SetFrameRect(wanted.frameX, wanted.frameY, wanted.frameWidth, wanted.frameHeight);
}

void VornPlanetWizardHQ::RestoreFrameSize()
{
    MainWindow* main = TheMainWindow();
    WindowLayout layout;
    if (main != nullptr && main->GetLayout(layout) && WindowLayoutDiffers(frameBefore, layout))
        main->SetFrameRect(frameBefore.frameX, frameBefore.frameY, frameBefore.frameWidth, frameBefore.frameHeight);
}

void VornPlanetWizardHQ::BeginRun()
{
    wxBusyCursor busy;
    LayoutControls();
    for (ZoomRenderImageWindow* preview : {planetPreview, skyPreview, satellitePreview})
        if (preview != nullptr)
            preview->Clear();
    backgroundImage.reset();
    MainWindow* main = TheMainWindow();
    if (main == nullptr || globalCore == nullptr)
        return;
    main->RefreshFrame(false);
    wxYield();
    pendingButtonId = pendingButtonValue = 0;
    ClearEntryClick();
    ClearEyeGroupClick();

    Core& core = *globalCore;
    WriteToString snapshot;
    snapshot.Start();
    {
        VornOutputStream out(snapshot.GetOStream());
        core.SaveTheFile(out);
    }
    snapshot.Stop();
    worldSnapshot = snapshot.GetString();
    savedSunPosition = core.GetBUISunPosition();
    savedYearTime = core.GetBUIYearTime();
    savedModified = core.IsModified();

    carriedOverMoons.clear();
    TList<Satellite*>& satellites = core.Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
    {
        Satellite* satellite = satellites.GetAt(i);
        if (satellite != nullptr && dynamic_cast<Sun*>(satellite) == nullptr &&
            dynamic_cast<PRing*>(satellite) == nullptr)
            carriedOverMoons.push_back(satellite);
    }
    for (VornPlanetWizardEntry* entry : skyGroup)
        entry->FillList();
    for (VornPlanetWizardEntry* entry : planetGroup)
    {
        entry->FillList();
        entry->SetVisible(true);
    }
    for (VornPlanetWizardEntry* entry : satelliteGroup)
        entry->FillList();
    // Moons past the third go with the world reset.
    carriedOverMoons.clear();
    ResetWorld();
    for (auto* group : {&skyGroup, &planetGroup, &satelliteGroup})
        for (VornPlanetWizardEntry* entry : *group)
            entry->ResetToCurrent();
}

void VornPlanetWizardHQ::ResetWorld()
{
    if (globalCore == nullptr)
        return;
    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();
    if (core.LibrarySaveOpen())
        core.EndLibrarySave();
    Camera* camera = core.GetCurrentCamera();
    if (camera != nullptr && !core.RemoveFromLists(camera))
        camera = nullptr;
    core.CleanUp();
    if (camera != nullptr)
    {
        core.Add(camera);
        core.SetCurrentCamera(camera);
    }
    auto* body = dynamic_cast<PlanetBody*>(core.Create(PlanetBody::ID));
    if (body == nullptr)
        return;
    body->GetParam(PlanetBody::RadiusIndex)->Set(6000000.0, ctx);
    body->Update(-1, ctx);
    ctx->scale = 1.001;
    if (camera != nullptr)
    {
        camera->GetPosition(ctx->position, ctx);
        body->SetCamera(camera, ctx);
    }
    // The new world is whole: the 3-D view may draw it again.
    core.SetWorldReady(true);
}

void VornPlanetWizardHQ::LayoutControls()
{
    MainWindow* main = TheMainWindow();
    if (main == nullptr || !IsCreated())
        return;
    const int width = main->GetFrameClientSize().x;
    const int gap = (width - 3 * EntryWidth) / 4;
    const int columnX[3] = {gap, EntryWidth + 2 * gap, 2 * EntryWidth + 3 * gap};
    const std::vector<VornPlanetWizardEntry*>* groups[3] = {&skyGroup, &planetGroup, &satelliteGroup};
    int centre = 0;
    int bottom[3] = {EntryTop, EntryTop, EntryTop};
    for (int column = 0; column < 3; ++column)
    {
        int y = EntryTop;
        for (VornPlanetWizardEntry* entry : *groups[column])
        {
            entry->Move(columnX[column], y);
            y += entry->GetSize().y;
        }
        bottom[column] = y;
        if (!groups[column]->empty())
            centre = columnX[column] + groups[column]->front()->GetConnectorCentre();
        columnCentre[column] = centre;
    }
    const int b = bottom[1];
    const int skyCentre = columnCentre[0];
    const int planetCentre = columnCentre[1];
    const int satelliteCentre = columnCentre[2];
    const auto place = [](wxWindow* window, int x, int y) {
        if (window != nullptr)
            window->Move(x, y);
    };
    const auto halfWidth = [](wxWindow* window) { return window != nullptr ? window->GetSize().x / 2 : 0; };
    VornPushButton* planetDice = dice[PlanetDice - PlanetDice];
    place(dice[SkyDice - PlanetDice], skyCentre - halfWidth(dice[SkyDice - PlanetDice]), b + 80);
    place(planetDice, planetCentre - halfWidth(planetDice), b + 80);
    place(dice[SatelliteDice - PlanetDice], satelliteCentre - halfWidth(dice[SatelliteDice - PlanetDice]), b + 80);
    place(dice[AllDice - PlanetDice], planetCentre - halfWidth(planetDice), b + 200);
    if (applyButton != nullptr && cancelButton != nullptr)
    {
        const int applyX = planetCentre - applyButton->GetSize().x;
        applyButton->Move(applyX, b + 300);
        cancelButton->Move(applyX + applyButton->GetSize().x, b + 300);
    }
    const auto placeZoom = [&](int c, VornPushButton* in, VornPushButton* out, VornEdit* readout) {
        if (in == nullptr || out == nullptr || readout == nullptr)
            return;
        in->Move(c - in->GetSize().x, ReadoutY);
        out->Move(c, ReadoutY);
        readout->Move(c - readout->GetSize().x - in->GetSize().x - 5, ReadoutY);
    };
    placeZoom(satelliteCentre, zoomButtons[0], zoomButtons[1], satelliteReadout);
    placeZoom(planetCentre, zoomButtons[2], zoomButtons[3], planetReadout);
}

void VornPlanetWizardHQ::OnSize(int, int)
{
    if (!IsCreated())
        return;
    LayoutControls();
}

void VornPlanetWizardHQ::OnDraw(int width, int height, wxDC& dc)
{
    if (width <= 0 || height <= 0)
        return;
    if (!backgroundImage || backgroundImage->GetWidth() != width || backgroundImage->GetHeight() != height)
        BuildBackground(width, height);
    dc.DrawBitmap(wxBitmap(*backgroundImage), 0, 0, false);
}

void VornPlanetWizardHQ::BuildBackground(int width, int height)
{
    backgroundImage = std::make_unique<wxImage>(width, height, false);
    std::unique_ptr<Filter> plain = CreateFilter(*backgroundImage);
    ::Clear(*plain, backgroundColour);
    // Lines and arcs are drawn through the anti-aliasing decorator.
    std::unique_ptr<Filter> smooth = AntiAlias(CreateFilter(*backgroundImage));

    ZoomRenderImageWindow* previews[3] = {skyPreview, planetPreview, satellitePreview};
    VornPushButton* columnDice[3] = {dice[SkyDice - PlanetDice], dice[PlanetDice - PlanetDice],
                                     dice[SatelliteDice - PlanetDice]};
    const int frameOffset = (PreviewFrameSize - PreviewSize) / 2;
    for (int column = 0; column < 3; ++column)
    {
        const int previewX = columnCentre[column] - PreviewSize / 2;
        if (previews[column] != nullptr)
            previews[column]->Move(previewX, PreviewTop);
        DrawRoundedFrame(*smooth, previewX - frameOffset, PreviewTop - frameOffset, PreviewFrameSize,
                         PreviewFrameSize, PreviewFrameRadius, frameColour);
        // The column's line from the preview's frame to below its dice.
        const int lineTop = PreviewTop - frameOffset + PreviewFrameSize;
        const int lineBottom =
            columnDice[column] != nullptr ? columnDice[column]->GetRect().GetBottom() + 40 : lineTop;
        DrawLine(*smooth, columnCentre[column], lineTop, columnCentre[column], lineBottom, frameColour);
    }
    for (VornPushButton* button : dice)
    {
        if (button == nullptr)
            continue;
        const wxRect box = button->GetRect();
        const int x = box.x + box.width / 2 - DiceFrameSize / 2;
        const int y = box.y + box.height / 2 - DiceFrameSize / 2;
        DrawRoundedFrame(*smooth, x, y, DiceFrameSize, DiceFrameSize, SmallFrameRadius, frameColour);
    }
    if (applyButton != nullptr && cancelButton != nullptr)
    {
        const wxRect apply = applyButton->GetRect();
        const int w = 2 * apply.width + 10;
        const int h = apply.height + 20;
        DrawRoundedFrame(*smooth, apply.x - 5, apply.y - 10, w, h, SmallFrameRadius, frameColour);
    }
}

void VornPlanetWizardHQ::SetStatusText(std::string text, bool yield)
{
    lastStatusText = text;
    std::string shown = "STATUS:  " + text;
    if (progress != -1.0f)
    {
        char percent[48];
        std::snprintf(percent, sizeof percent, "   %d %s", static_cast<int>(std::clamp(progress, 0.0f, 100.0f)), "%");
        shown += percent;
    }
    if (statusField != nullptr)
        statusField->SetText(UIClipText(shown, SkinFont("mui_preview_text"), StatusWidth), false);
    if (yield)
        wxYield();
}

void VornPlanetWizardHQ::SetProgress(float percent, bool yield)
{
    progress = percent;
    SetStatusText(lastStatusText, yield);
}

void VornPlanetWizardHQ::ShowStatusOver(int previewId)
{
    if (statusField == nullptr)
        return;
    const wxPoint where = previewId == SatellitePreview ? wxPoint(720, 30)
                          : previewId == PlanetPreview  ? wxPoint(380, 30)
                                                        : wxPoint(65, 30);
    statusField->Move(where);
    statusField->Show();
}

void VornPlanetWizardHQ::HideStatus()
{
    if (statusField != nullptr)
        statusField->Hide();
}

ZoomRenderImageWindow* VornPlanetWizardHQ::GetPreview(int previewId) const
{
    switch (previewId)
    {
    case SkyPreview:
        return skyPreview;
    case PlanetPreview:
        return planetPreview;
    case SatellitePreview:
        return satellitePreview;
    default:
        return nullptr;
    }
}

VornPushButton* VornPlanetWizardHQ::GetButton(unsigned id) const
{
    switch (id)
    {
    case PlanetDice:
    case SatelliteDice:
    case SkyDice:
    case AllDice:
        return dice[id - PlanetDice];
    case SatelliteZoomIn:
        return zoomButtons[0];
    case SatelliteZoomOut:
        return zoomButtons[1];
    case PlanetZoomIn:
        return zoomButtons[2];
    case PlanetZoomOut:
        return zoomButtons[3];
    case ApplyButton:
        return applyButton;
    case CancelButton:
        return cancelButton;
    default:
        return nullptr;
    }
}

void VornPlanetWizardHQ::RefreshPreview(int previewId)
{
    switch (previewId)
    {
    case SkyPreview:
        RenderSkyPreview();
        break;
    case PlanetPreview:
        RenderPlanetPreview();
        break;
    case SatellitePreview:
        RenderSatellitePreview();
        break;
    case AllPreviews:
        RenderSkyPreview();
        RenderPlanetPreview();
        RenderSatellitePreview();
        break;
    default:
        break;
    }
    ReplayQueuedClicks();
}

bool VornPlanetWizardHQ::StopPreviewRenders()
{
    bool rendering = false;
    for (ZoomRenderImageWindow* preview : {planetPreview, skyPreview, satellitePreview})
        if (VornRenderCallBack* callback = preview != nullptr ? preview->GetRenderCallBack() : nullptr)
        {
            callback->Stop();
            rendering = true;
        }
    return rendering;
}

void VornPlanetWizardHQ::ReplayQueuedClicks()
{
    // Each slot is emptied before its click runs: a click queued again
    // while that click renders waits for the next replay.
    if (pendingButtonValue != 0)
    {
        const unsigned id = pendingButtonId;
        pendingButtonId = pendingButtonValue = 0;
        ControlUnSelected(id, static_cast<VornControl*>(GetButton(id)));
    }
    if (VornPlanetWizardEntry* entry = pendingEntry)
    {
        const unsigned id = pendingEntryId;
        VornControl* control = pendingEntryControl;
        const bool press = pendingEntryPress;
        ClearEntryClick();
        if (press)
            entry->ControlSelected(id, control);
        else
            entry->ControlUnSelected(id, control);
    }
    if (VornControlGroup* group = pendingEyeGroup)
    {
        const unsigned id = pendingEyeGroupId;
        VornControl* control = pendingEyeGroupControl;
        ClearEyeGroupClick();
        group->ControlSelected(id, control);
    }
}

void VornPlanetWizardHQ::QueueEntryClick(VornPlanetWizardEntry* entry, unsigned id, VornControl* control, bool press)
{
    pendingEntry = entry;
    pendingEntryId = id;
    pendingEntryControl = control;
    pendingEntryPress = press;
}

void VornPlanetWizardHQ::ClearEntryClick()
{
    pendingEntry = nullptr;
    pendingEntryId = 0;
    pendingEntryControl = nullptr;
    pendingEntryPress = false;
}

void VornPlanetWizardHQ::QueueEyeGroupClick(VornControlGroup* group, unsigned id, VornControl* control)
{
    pendingEyeGroup = group;
    pendingEyeGroupId = id;
    pendingEyeGroupControl = control;
}

void VornPlanetWizardHQ::ClearEyeGroupClick()
{
    pendingEyeGroup = nullptr;
    pendingEyeGroupId = 0;
    pendingEyeGroupControl = nullptr;
}

void VornPlanetWizardHQ::ControlUnSelected(unsigned id, VornControl*)
{
    if (StopPreviewRenders())
    {
        pendingButtonId = id;
        pendingButtonValue = 1;
        return;
    }
    pendingButtonId = pendingButtonValue = 0;
    switch (id)
    {
    case PlanetDice:
        RandomisePlanetGroup();
        RefreshPreview(PlanetPreview);
        break;
    case SatelliteDice:
        RandomiseSatelliteGroup();
        RefreshPreview(SatellitePreview);
        break;
    case SkyDice:
        RandomiseSkyGroup();
        RefreshPreview(SkyPreview);
        break;
    case AllDice:
        RandomiseSkyGroup();
        RandomisePlanetGroup();
        RandomiseSatelliteGroup();
        RefreshPreview(AllPreviews);
        break;
    case SatelliteZoomIn:
    case SatelliteZoomOut:
    {
        const auto shown = std::find_if(satelliteGroup.begin(), satelliteGroup.end(),
                                        [](VornPlanetWizardEntry* entry) { return entry->IsVisible(); });
        if (shown == satelliteGroup.end())
            break;
        if (id == SatelliteZoomIn)
            (*shown)->ZoomIn();
        else
            (*shown)->ZoomOut();
        RefreshPreview(SatellitePreview);
        break;
    }
    case PlanetZoomIn:
    case PlanetZoomOut:
        if (planetGroup.empty())
            break;
        if (id == PlanetZoomIn)
            planetGroup.front()->ZoomIn();
        else
            planetGroup.front()->ZoomOut();
        RefreshPreview(PlanetPreview);
        break;
    case ApplyButton:
        ApplyChanges();
        break;
    case CancelButton:
        CancelChanges();
        break;
    default:
        break;
    }
}

void VornPlanetWizardHQ::RandomiseSkyGroup()
{
    wxBusyCursor busy;
    for (VornPlanetWizardEntry* entry : skyGroup)
        entry->Randomise();
}

void VornPlanetWizardHQ::RandomisePlanetGroup()
{
    wxBusyCursor busy;
    for (VornPlanetWizardEntry* entry : planetGroup)
        entry->Randomise();
    if (!planetGroup.empty())
        planetGroup.front()->SetDistanceFactor(1.0f);
}

void VornPlanetWizardHQ::RandomiseSatelliteGroup()
{
    wxBusyCursor busy;
    for (VornPlanetWizardEntry* entry : satelliteGroup)
        entry->Randomise();
}

void VornPlanetWizardHQ::RenderSkyPreview()
{
    if (globalCore == nullptr || skyPreview == nullptr || skyGroup.empty())
        return;
    Sun* sun = FindSun(*globalCore);
    if (sun == nullptr)
        return;
    const bool hidden = !skyGroup.front()->IsVisible();
    if (hidden)
        sun->SetVisible(false);
    RenderObjectPreview(sun, skyPreview, 1.0f);
    if (hidden)
        sun->SetVisible(true);
}

void VornPlanetWizardHQ::RenderSatellitePreview()
{
    if (globalCore == nullptr || satellitePreview == nullptr)
        return;
    Plugged* shown = nullptr;
    float factor = 1.0f;
    for (VornPlanetWizardEntry* entry : satelliteGroup)
        if (entry->IsVisible() && entry->GetObjects().Count() > 0)
        {
            shown = entry->GetObjects().GetAt(0);
            factor = entry->GetDistanceFactor();
        }
    if (dynamic_cast<Satellite*>(shown) == nullptr)
    {
        satellitePreview->Clear();
        return;
    }
    TList<Satellite*>& satellites = globalCore->Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (Satellite* other = satellites.GetAt(i); other != nullptr && other != shown)
            other->SetVisible(false);
    RenderObjectPreview(shown, satellitePreview, factor);
    for (int i = 0; i < satellites.Count(); ++i)
        if (Satellite* satellite = satellites.GetAt(i))
            satellite->SetVisible(true);
}

void VornPlanetWizardHQ::RenderObjectPreview(Plugged* object, ZoomRenderImageWindow* window, float distanceFactor)
{
    MainWindow* main = TheMainWindow();
    auto* shown = dynamic_cast<RenderObject*>(object);
    if (main == nullptr || globalCore == nullptr || shown == nullptr || window == nullptr)
        return;
    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();
    Camera* saved = core.GetCurrentCamera();
    if (saved == nullptr)
        return;
    std::unique_ptr<VornRenderEntry> settings = CreateWizardRenderEntry(0);
    settings->SetSize(PreviewSize, PreviewSize, false);
    std::unique_ptr<Camera> clone = CloneCamera(*saved);

    RenderObject* target = FirstPreviewComponent(object);
    if (target == nullptr)
        target = shown;
    const bool isSun = dynamic_cast<Sun*>(object) != nullptr;
    const bool isRing = dynamic_cast<PRing*>(object) != nullptr;
    Sun* sun = FindSun(core);
    Light* ringLight = nullptr;
    Vec3d ringLightDirection;
    if (isRing)
    {
        clone->SetPosition(Vec3d(1.0, 1.0, -1.0), ctx);
        ringLight = sun != nullptr ? dynamic_cast<Light*>(sun->GetSubPlug(Sun::LightSlot)) : nullptr;
        if (ringLight != nullptr)
        {
            ringLightDirection = ringLight->GetParam(0)->GetVec3d(ctx);
            ringLight->GetParam(0)->Set(Vec3d(0.0, 0.0, 1.0), ctx);
            ringLight->Update(-1, ctx);
        }
    }
    else if (dynamic_cast<Moon*>(object) != nullptr && sun != nullptr)
    {
        const RenderObject* body = FirstPreviewComponent(sun);
        clone->SetPosition(body != nullptr ? CentreOf(*body) : CentreOf(*sun), ctx);
    }

    const Vec3d centre = CentreOf(*target);
    const Vec3d dir = Normalised(centre - clone->Position(), clone->GetDirection());
    LookAlong(*clone, dir, clone->GetUp());
    const double r = TargetRadius(*target, *shown);
    const double d = r / std::tan(clone->GetBaseFieldOfView(ctx) / 2.0) * distanceFactor + r;
    if (!isSun && satelliteReadout != nullptr)
        satelliteReadout->SetText(MakeAltDisplay(d - r), false);
    clone->SetPosition(centre - dir * d, ctx);
    core.SetCurrentCamera(clone.get());
    // The clip planes of the view's camera would cut a planet seen from afar.
    core.UpdateClipPlanes();

    std::vector<RenderObject*> switchedOff;
    const auto collect = [&](RenderObject* candidate) {
        if (candidate != nullptr && candidate != object && candidate->IsVisible())
            switchedOff.push_back(candidate);
    };
    collect(core.PlanetObject());
    collect(core.OceanObject());
    TList<Satellite*>& satellites = core.Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (dynamic_cast<Sun*>(satellites.GetAt(i)) == nullptr)
            collect(satellites.GetAt(i));
    Atmosphere* atmosphere = core.GetAtmosphere();
    core.SetAtmosphere(nullptr);
    for (RenderObject* off : switchedOff)
        off->SetVisible(false);

    ShowStatusOver(isSun ? SkyPreview : SatellitePreview);
    main->RenderStill(settings.get(), window, nullptr, -1, false, true);
    HideStatus();

    core.SetAtmosphere(atmosphere);
    for (RenderObject* off : switchedOff)
        off->SetVisible(true);
    if (ringLight != nullptr)
    {
        ringLight->GetParam(0)->Set(ringLightDirection, ctx);
        ringLight->Update(-1, ctx);
    }
    core.SetCurrentCamera(saved);
    saved->Invalidate();
}

void VornPlanetWizardHQ::RenderPlanetPreview()
{
    MainWindow* main = TheMainWindow();
    if (main == nullptr || globalCore == nullptr || planetPreview == nullptr)
        return;
    Core& core = *globalCore;
    PlanetBody* body = core.PlanetObject();
    Camera* saved = core.GetCurrentCamera();
    if (body == nullptr || saved == nullptr)
        return;
    FunContext* ctx = core.BaseFunContext();
    std::unique_ptr<VornRenderEntry> settings = CreateWizardRenderEntry(0);
    settings->SetSize(PreviewSize, PreviewSize, false);
    const float factor = planetGroup.empty() ? 1.0f : planetGroup.front()->GetDistanceFactor();
    std::unique_ptr<Camera> clone = CloneCamera(*saved);

    // A distant light stands infinitely far against the way its light travels.
    Vec3d lightPosition = clone->Position();
    TList<Light*>& lights = core.Lights();
    for (int i = 0; i < lights.Count(); ++i)
    {
        Light* light = lights.GetAt(i);
        if (light == nullptr || light->ObjectID() != 0x20004)
            continue;
        const Vec4d h = light->HomogeneousPosition();
        lightPosition = h.w != 0.0 ? Vec3d(h.x, h.y, h.z) / h.w : Vec3d(h.x, h.y, h.z) * -1e20;
        break;
    }
    const Vec3d centre = body->Placed::Centre();
    const Vec3d dir = Normalised(centre - lightPosition, clone->GetDirection());
    LookAlong(*clone, dir, Vec3d(1.0, 0.0, 0.0));
    const double radius = core.PlanetRadius();
    const double t = radius / std::tan(clone->GetBaseFieldOfView(ctx) / 2.0) * factor;
    clone->SetPosition(dir * -(radius + t), ctx);
    if (planetReadout != nullptr)
        planetReadout->SetText(MakeAltDisplay(radius + t - body->Radius()), false);
    core.SetCurrentCamera(clone.get());
    // The clip planes of the view's camera would cut a planet seen from afar.
    core.UpdateClipPlanes();

    TList<Satellite*>& satellites = core.Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (Satellite* satellite = satellites.GetAt(i))
            satellite->SetVisible(false);
    ShowStatusOver(PlanetPreview);
    main->RenderStill(settings.get(), planetPreview, nullptr, -1, false, true);
    HideStatus();
    for (int i = 0; i < satellites.Count(); ++i)
        if (Satellite* satellite = satellites.GetAt(i))
            satellite->SetVisible(true);
    core.SetCurrentCamera(saved);
    saved->Invalidate();
}

void VornPlanetWizardHQ::ApplyChanges()
{
    MainWindow* main = TheMainWindow();
    VornApp* app = GetVornApp();
    if (main == nullptr || globalCore == nullptr)
        return;
    worldSnapshot.clear();
    ClearEntryClick();
    ClearEyeGroupClick();
    app->BeginBusy();
    main->CreateModeUI(AM_MUI);
    main->SetMode(AM_MUI);
    main->Show(true);
    RestoreFrameSize();
    app->SetPlanetFileName("");

    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();
    PlanetBody* body = core.PlanetObject();
    Camera* camera = core.GetCurrentCamera();
    if (body != nullptr && camera != nullptr)
    {
        Vec3d where(1.0, -0.001, 0.01);
        where.Normalize();
        ctx->position = where * body->Radius();
        const double height = body->GetParam(PlanetBody::HeightIndex)->GetDouble(ctx);
        camera->SetPosition(where * (height + 200.0 + body->Radius()), ctx);
        camera->SetOrientation(Vec3d(0.01, 1.0, 0.0), Vec3d(1.0, 0.0, 0.0), ctx);
        camera->Invalidate();
        main->UpdateClipPlanes();
    }
    if (Sun* sun = FindSun(core))
    {
        sun->GetParam(2)->Set(0.0, ctx);
        sun->GetParam(5)->Set(0.0, ctx);
        sun->Update(-1, ctx);
        core.SetRelativeRotationPosition(0.25f, false);
        core.SetBUIYearTime(0.25f);
    }
    app->EndBusy();
}

void VornPlanetWizardHQ::CancelChanges()
{
    MainWindow* main = TheMainWindow();
    VornApp* app = GetVornApp();
    if (main == nullptr || globalCore == nullptr)
        return;
    Core& core = *globalCore;
    ClearEntryClick();
    ClearEyeGroupClick();
    app->BeginBusy();
    {
        ReadFromString text(worldSnapshot);
        VornInputStream in(text.GetIStream());
        const int loading = core.IsLoading();
        core.SetLoading(1);
        core.LoadTheFile(in);
        core.SetLoading(loading);
    }
    core.SetBUISunPosition(savedSunPosition);
    core.SetBUIYearTime(savedYearTime);
    core.UpdateForLightSourceChanges();
    main->SetRenderCamera(core.GetCurrentCamera());
    core.SetModified(savedModified);
    worldSnapshot.clear();
    main->CreateModeUI(AM_MUI);
    main->SetMode(AM_MUI);
    main->Show(true);
    RestoreFrameSize();
    app->EndBusy();
}

