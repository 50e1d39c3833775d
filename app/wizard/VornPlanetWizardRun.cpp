/*
 * Takes the wizard through one run, from setting the user's world aside to keeping the new one or
 * bringing the old one back. BeginRun writes the world to a text snapshot before ResetWorld
 * replaces it with a bare planet. ApplyChanges drops the snapshot and keeps what was built, while
 * CancelChanges loads it again, so the snapshot must last until one of them runs. LeaveRun stops
 * renders and clears pending clicks and object pointers.
 */
#include "wizard/VornPlanetWizardHQ.h"

#include <string>

#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/SkyObject.h"
#include "VornUI/ReadFromString.h"
#include "VornUI/VornEdit.h"
#include "VornUI/WriteToString.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardShared.h"

using namespace planetwizard;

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

void VornPlanetWizardHQ::BeginRun()
{
    wxBusyCursor busy;
    LayoutControls();
    for (ZoomRenderImageWindow* preview : {planetPreview, skyPreview, satellitePreview})
        if (preview != nullptr)
            preview->Clear();
    // The last run's distances went with its previews.
    for (VornEdit* readout : {planetReadout, satelliteReadout})
        if (readout != nullptr)
            readout->SetText(std::string(), false);
    backgroundImage.reset();
    MainWindow* main = TheMainWindow();
    if (main == nullptr || globalCore == nullptr)
        return;
    main->RefreshFrame(false);
    wxYield();
    // The yield above may have let clicks in. They are dropped here, before the world is saved and
    // replaced.
    pendingButtonId = pendingButtonValue = 0;
    ClearEntryClick();
    ClearEyeGroupClick();

    Core& core = *globalCore;
    WriteToString snapshot;
    snapshot.Start();
    {
        // The inner scope destroys the output stream before the snapshot is stopped and read, so
        // whatever the stream does on closing is already in the text.
        VornOutputStream out(snapshot.GetOStream());
        core.SaveTheFile(out);
    }
    snapshot.Stop();
    worldSnapshot = snapshot.GetString();
    // CancelChanges sets these three back by hand after loading the snapshot, so they must be read
    // before ResetWorld.
    savedSunPosition = core.GetBUISunPosition();
    savedYearTime = core.GetBUIYearTime();
    savedModified = core.IsModified();

    carriedOverMoons.clear();
    TList<Satellite*>& satellites = core.Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
    {
        Satellite* satellite = satellites.GetAt(i);
        // Whatever is neither sun nor ring counts as a moon. The list holds bare pointers into the
        // old world, so it has to be empty again before that world is cleaned up.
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
    // The entries fill their lists while the old world still stands, and are reset only once the
    // new one exists. Changing this order would have them read the wrong world.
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
    // Taking the camera off the core's lists lets it outlive CleanUp. If that fails the pointer is
    // dropped, since it might not be valid afterwards.
    if (camera != nullptr && !core.RemoveFromLists(camera))
        camera = nullptr;
    core.CleanUp();
    if (camera != nullptr)
    {
        core.Add(camera);
        core.SetCurrentCamera(camera);
    }
    // The sky is no component the wizard offers, yet every world has one:
    // without it the 3-D view shows black space where a render shows air.
    core.Create(SkyObject::ID);
    auto* body = dynamic_cast<PlanetBody*>(core.Create(PlanetBody::ID));
    if (body == nullptr)
        return;
    body->GetParam(PlanetBody::RadiusIndex)->Set(6000000.0, ctx);
    body->Update(-1, ctx);
    ctx->scale = 1.001;
    if (camera != nullptr)
    {
        // The context gets the camera's position before it is handed to SetCamera.
        camera->GetPosition(ctx->position, ctx);
        body->SetCamera(camera, ctx);
    }
    // The new world is whole: the 3-D view may draw it again.
    core.SetWorldReady(true);
}

void VornPlanetWizardHQ::ApplyChanges()
{
    MainWindow* main = TheMainWindow();
    VornApp* app = GetVornApp();
    if (main == nullptr || globalCore == nullptr)
        return;
    // Without the snapshot there is no old world left for CancelChanges to load.
    worldSnapshot.clear();
    ClearEntryClick();
    ClearEyeGroupClick();
    app->BeginBusy();
    main->CreateModeUI(AM_MUI);
    main->SetMode(AM_MUI);
    main->Show(true);
    RestoreFrameSize();
    // The assembled planet is a new one, in no file yet: the title stops
    // naming the old file, and leaving without saving asks.
    app->SetPlanetFileName("");
    app->UpdateWindowTitle();

    Core& core = *globalCore;
    FunContext* ctx = core.BaseFunContext();
    PlanetBody* body = core.PlanetObject();
    Camera* camera = core.GetCurrentCamera();
    if (body != nullptr && camera != nullptr)
    {
        Vec3d where(1.0, -0.001, 0.01);
        where.Normalize();
        // The height below is read through this context, so the context is first moved to the
        // surface point under the camera.
        ctx->position = where * body->Radius();
        const double height = body->GetParam(PlanetBody::HeightIndex)->GetDouble(ctx);
        // The camera stands 200 above the height parameter's value: with a radius of 6000000 and a
        // height of 1000 it is 6001200 from the origin.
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
    // Set after the changes above, so it is the last word on the flag.
    core.SetModified(true);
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
        // The former loading state is put back rather than cleared, so a load already under way
        // around this call stays marked.
        const int loading = core.IsLoading();
        core.SetLoading(1);
        core.LoadTheFile(in);
        core.SetLoading(loading);
    }
    // These follow the load so that the kept values replace whatever it left behind.
    core.SetBUISunPosition(savedSunPosition);
    core.SetBUIYearTime(savedYearTime);
    core.UpdateForLightSourceChanges();
    // The load may have brought its own camera, so the window is given the one current now.
    main->SetRenderCamera(core.GetCurrentCamera());
    // Restored after the load and the setters, so a world that was unmodified before the run does
    // not come back marked as changed.
    core.SetModified(savedModified);
    worldSnapshot.clear();
    main->CreateModeUI(AM_MUI);
    main->SetMode(AM_MUI);
    main->Show(true);
    RestoreFrameSize();
    app->EndBusy();
}
