/*
 * Renders the planet wizard's preview pictures from the live world and reports progress as a
 * status line laid over them. RefreshPreview picks the picture; the sky and satellite previews
 * each choose an object and share RenderObjectPreview, while the planet preview sets up its own
 * view. Both ways lend the core a cloned camera, hide what should stay out of the picture, render,
 * and then put the world back, so whatever changes before RenderStill needs its counterpart after
 * it. Clicks queued meanwhile are replayed once the rendering has returned.
 */
#include "wizard/VornPlanetWizardHQ.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include <wx/app.h>

#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/FunContext.h"
#include "VornCore/Light.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/PreviewObject.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornEdit.h"
#include "VornUtil/TextForms.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/RenderPresets.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "services/GlobalAssets.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardShared.h"

using namespace planetwizard;

namespace
{
// The camera's whole state in a camera of its own, outside the world.
std::unique_ptr<Camera> CloneCamera(Camera& camera)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    auto clone = std::make_unique<Camera>();
    // The copy goes through the camera's own Save and Load in memory. When Save answers 0 the
    // clone stays a default-constructed camera, so the caller gets a camera either way.
    if (camera.Save(out) != 0)
    {
        std::istringstream saved(bytes.str(), std::ios::binary);
        VornInputStream in(saved);
        clone->Load(in);
    }
    return clone;
}

// The first sub-plug that is a preview object; null when none is.
RenderObject* FirstPreviewComponent(Plugged* object)
{
    // An object without parameters has no slots to search. An empty slot casts to null and is
    // passed over like any other mismatch.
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
    // The qualified name calls Placed's own Centre and bypasses any override in a derived class.
    return object.Placed::Centre();
}

Vec3d Normalised(const Vec3d& v, const Vec3d& fallback)
{
    // A zero, infinite or NaN length gives no usable direction, so the fallback is returned as it
    // is, without being normalised.
    const double length = v.Length();
    return length > 0.0 && std::isfinite(length) ? v / length : fallback;
}

// Looks along dir exactly: the camera keeps an up vector and bends the
// direction to it, so the up vector is bent to the direction instead.
void LookAlong(Camera& camera, const Vec3d& dir, const Vec3d& up)
{
    // Takes away the part of up that runs along dir, which must have length one. With dir (0,0,1)
    // and up (0,1,1) the product is 1 and (0,1,0) remains.
    Vec3d upright = up - dir * DotProd(up, dir);
    // Up parallel to dir leaves nothing, and the negated test catches NaN as well. The x axis then
    // serves as helper unless dir lies close to it: for dir (1,0,0) the y axis is taken and the
    // cross product gives (0,0,1).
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
    // The target gives the extent but the object gives the scale, since the target may be a
    // component inside it. A box 10 across with a factor of 2 gives a radius of 10; with no extent
    // from either source the factor itself serves as radius.
    double r = 0.5 * target.BoundingBox().MaxDimension() * factor;
    if (r == 0.0)
        r = SatelliteExtent(target) * factor;
    return r == 0.0 ? factor : r;
}
} // namespace

void VornPlanetWizardHQ::SetStatusText(std::string text, bool yield)
{
    // The bare text is kept without prefix or percentage, so SetProgress can show it again with a
    // new number and the suffixes do not pile up.
    lastStatusText = text;
    std::string shown = "STATUS:  " + text;
    // A progress of -1 means no percentage is shown. Other values are clamped for display and cut
    // to whole numbers: 42.9 shows as 42, and 130 as 100.
    if (progress != -1.0f)
    {
        char percent[48];
        std::snprintf(percent, sizeof percent, "   %d %s", static_cast<int>(std::clamp(progress, 0.0f, 100.0f)), "%");
        shown += percent;
    }
    if (statusField != nullptr)
        statusField->SetText(UIClipText(shown, SkinFont("mui_preview_text"), StatusWidth), false);
    // wxYield handles waiting events, so other handlers may run before this returns. Pass yield
    // only where that is acceptable.
    if (yield)
        wxYield();
}

void VornPlanetWizardHQ::SetProgress(float percent, bool yield)
{
    // Stored first, because SetStatusText reads it to build the percentage.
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
    // Comes after the renders have put camera and visibility back, so a replayed click starts from
    // the restored world.
    ReplayQueuedClicks();
}

bool VornPlanetWizardHQ::StopPreviewRenders()
{
    bool rendering = false;
    // A window that has a render callback counts as rendering. True means at least one callback
    // was told to stop.
    for (ZoomRenderImageWindow* preview : {planetPreview, skyPreview, satellitePreview})
        if (VornRenderCallBack* callback = preview != nullptr ? preview->GetRenderCallBack() : nullptr)
        {
            callback->Stop();
            rendering = true;
        }
    return rendering;
}

void VornPlanetWizardHQ::RenderSkyPreview()
{
    if (globalCore == nullptr || skyPreview == nullptr || skyGroup.empty())
        return;
    Sun* sun = FindSun(*globalCore);
    if (sun == nullptr)
        return;
    // The first sky entry decides whether the sun shows. RenderObjectPreview leaves the object it
    // is given switched on, so a hidden sun must be switched off here; it is still passed on
    // because the camera aims at it.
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
    // There is no break, so the last visible entry that holds objects decides both the object and
    // its distance factor.
    for (VornPlanetWizardEntry* entry : satelliteGroup)
        if (entry->IsVisible() && entry->GetObjects().Count() > 0)
        {
            shown = entry->GetObjects().GetAt(0);
            factor = entry->GetDistanceFactor();
        }
    // With nothing chosen the cast of null fails too, and the old picture is cleared instead of
    // being left standing.
    if (dynamic_cast<Satellite*>(shown) == nullptr)
    {
        satellitePreview->Clear();
        return;
    }
    TList<Satellite*>& satellites = globalCore->Satellites();
    // This takes the sun out of the picture as well, which RenderObjectPreview would leave
    // switched on.
    for (int i = 0; i < satellites.Count(); ++i)
        if (Satellite* other = satellites.GetAt(i); other != nullptr && other != shown)
            other->SetVisible(false);
    RenderObjectPreview(shown, satellitePreview, factor);
    for (int i = 0; i < satellites.Count(); ++i)
        if (Satellite* satellite = satellites.GetAt(i))
            satellite->SetVisible(true);
}

// Frames one object: the cloned camera aims at its first preview component, or at the object
// itself, backs off until it fits, and renders with the other bodies and the atmosphere switched
// off. distanceFactor stretches the gap between camera and object.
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
        // Only the direction from here to the ring counts; the final distance is worked out below.
        clone->SetPosition(Vec3d(1.0, 1.0, -1.0), ctx);
        ringLight = sun != nullptr ? dynamic_cast<Light*>(sun->GetSubPlug(Sun::LightSlot)) : nullptr;
        if (ringLight != nullptr)
        {
            // The light belongs to the live world, so its direction is kept and written back after
            // the render. An Update follows both writes.
            ringLightDirection = ringLight->GetParam(0)->GetVec3d(ctx);
            ringLight->GetParam(0)->Set(Vec3d(0.0, 0.0, 1.0), ctx);
            ringLight->Update(-1, ctx);
        }
    }
    else if (dynamic_cast<Moon*>(object) != nullptr && sun != nullptr)
    {
        // Seen from the sun's place, the moon turns its sunward side to the camera.
        const RenderObject* body = FirstPreviewComponent(sun);
        clone->SetPosition(body != nullptr ? CentreOf(*body) : CentreOf(*sun), ctx);
    }

    const Vec3d centre = CentreOf(*target);
    const Vec3d dir = Normalised(centre - clone->Position(), clone->GetDirection());
    LookAlong(*clone, dir, clone->GetUp());
    const double r = TargetRadius(*target, *shown);
    // The factor scales the gap in front of the object, not the radius added to it. With a field
    // of view of pi/2 the tangent is 1, so r = 1000 and a factor of 2 give d = 3000, and the
    // readout shows the gap of 2000.
    const double d = r / std::tan(clone->GetBaseFieldOfView(ctx) / 2.0) * distanceFactor + r;
    if (!isSun && satelliteReadout != nullptr)
        satelliteReadout->SetText(MakeAltDisplay(d - r), false);
    clone->SetPosition(centre - dir * d, ctx);
    // The clone is destroyed when this function ends, so the saved camera must be made current
    // again before then.
    core.SetCurrentCamera(clone.get());
    // The clip planes of the view's camera would cut a planet seen from afar.
    core.UpdateClipPlanes();

    std::vector<RenderObject*> switchedOff;
    const auto collect = [&](RenderObject* candidate) {
        // Only objects visible now are listed, so switching the list back on cannot reveal
        // something that was already hidden.
        if (candidate != nullptr && candidate != object && candidate->IsVisible())
            switchedOff.push_back(candidate);
    };
    collect(core.PlanetObject());
    collect(core.OceanObject());
    TList<Satellite*>& satellites = core.Satellites();
    // Suns are kept off the list; a caller that wants the sun hidden does it itself.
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
        // A light at (2,4,6) with w = 2 stands at (1,2,3). With w = 0 and a light travelling along
        // (0,0,1) it is put at z = -1e20, so the camera looks the way the light travels and sees
        // the day side.
        lightPosition = h.w != 0.0 ? Vec3d(h.x, h.y, h.z) / h.w : Vec3d(h.x, h.y, h.z) * -1e20;
        break;
    }
    const Vec3d centre = body->Placed::Centre();
    const Vec3d dir = Normalised(centre - lightPosition, clone->GetDirection());
    LookAlong(*clone, dir, Vec3d(1.0, 0.0, 0.0));
    const double radius = core.PlanetRadius();
    // With a radius of 6000000, a field of view of pi/2 and a factor of 1, t is 6000000 and the
    // camera stands 12000000 from the origin.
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
