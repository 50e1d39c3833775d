// The planet wizard (mode 6) in the running program under Xvfb: entered
// from edit mode, its columns, readouts and buttons laid out by the client
// width, the world put back byte for byte by "Cancel Changes", the assembled
// planet kept by "Save Changes", and the clicks that arrive while a preview
// renders replayed once the stopped render has returned.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/uiaction.h>

#include "TextFit.h"
#include "CommandCrawl.h"
#include "CommandTable.h"
#include "ViewBackBuffer.h"
#include "WorldText.h"
#include "DuringEventLoop.h"
#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/TextForms.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/MainClientWindow.h"
#include "shell/MenuCommands.h"
#include "view/MainGLWindow.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardHQ.h"

namespace
{
std::string TextOf(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// From edit mode into the wizard; TearDown leaves it by "Cancel Changes",
// which puts the world back, and puts back the time values, the modified
// flag, the planet's file name and the camera the test found.
class PlanetWizard : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        worldBefore = WorldText();
        sunBefore = globalCore->GetBUISunPosition();
        yearBefore = globalCore->GetBUIYearTime();
        globalCore->GetCurrentCamera()->GetPosition(cameraBefore, globalCore->BaseFunContext());
        fileBefore = app->GetPlanetFileName();
        wizard = static_cast<VornPlanetWizardHQ*>(main->GetManager(AM_PLANETWIZARD));
        ASSERT_NE(wizard, nullptr);
        for (VornPlanetWizardEntry* entry : Entries())
            factorsBefore[entry] = entry->GetDistanceFactor();
    }

    void TearDown() override
    {
        if (main != nullptr && main->GetMode() == AM_PLANETWIZARD)
            wizard->ControlUnSelected(VornPlanetWizardHQ::CancelButton, static_cast<VornControl*>(nullptr));
        if (globalCore != nullptr && WorldText() != worldBefore)
            LoadWorldText(worldBefore);
        globalCore->SetBUISunPosition(sunBefore);
        globalCore->SetBUIYearTime(yearBefore);
        app->SetPlanetFileName(fileBefore);
        app->UpdateWindowTitle();
        globalCore->UpdateForLightSourceChanges();
        Camera* camera = globalCore->GetCurrentCamera();
        camera->SetPosition(cameraBefore, globalCore->BaseFunContext());
        main->SetRenderCamera(camera);
        globalCore->UpdateClipPlanes();
        // The entries outlive a wizard run and keep their zoom; entries
        // created during the test started at 1.0.
        for (VornPlanetWizardEntry* entry : Entries())
        {
            const auto found = factorsBefore.find(entry);
            entry->SetDistanceFactor(found == factorsBefore.end() ? 1.0f : found->second);
        }
        EditModeTest::TearDown();
    }

    std::vector<VornPlanetWizardEntry*> Entries() const
    {
        std::vector<VornPlanetWizardEntry*> entries;
        if (wizard == nullptr)
            return entries;
        for (auto* group : {&wizard->SkyGroup(), &wizard->PlanetGroup(), &wizard->SatelliteGroup()})
            entries.insert(entries.end(), group->begin(), group->end());
        return entries;
    }

    // As the edit mode's command enters it, without the save question.
    void Enter()
    {
        ASSERT_TRUE(main->CreateModeUI(AM_PLANETWIZARD) || wizard->IsCreated());
        ASSERT_TRUE(main->SetMode(AM_PLANETWIZARD));
        main->Show(true);
        EmbeddedArvelle::Pump(50);
        ASSERT_EQ(main->GetMode(), AM_PLANETWIZARD);
    }

    void Click(unsigned id)
    {
        VornPushButton* button = wizard->GetButton(id);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShownOnScreen());
        realpointer::ClickAt(realpointer::ScreenCentre(button));
    }

    VornPlanetWizardEntry* SkyEntry() const { return wizard->PlanetGroup().front(); }

    VornPlanetWizardHQ* wizard = nullptr;
    std::string worldBefore;
    std::string fileBefore;
    float sunBefore = 0.0f;
    float yearBefore = 0.0f;
    Vec3d cameraBefore;
    std::map<VornPlanetWizardEntry*, float> factorsBefore;
};
} // namespace

TEST_F(PlanetWizard, EditModeCommandEntersTheWizardLaidOutByTheClientWidth)
{
    EXPECT_TRUE(main->HasModeScreen(AM_PLANETWIZARD));
    globalCore->SetModified(false);
    main->PostCommand(CMD_PLANET_WIZARD);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_PLANETWIZARD; }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(app->GetBusyCount(), 1) << "the wizard runs busy, as the render room";
    int w = 0;
    int h = 0;
    wizard->GetMinSize(&w, &h);
    EXPECT_EQ(wxSize(w, h), wxSize(1024, 768));
    wizard->GetMaxSize(&w, &h);
    EXPECT_EQ(wxSize(w, h), wxSize(1024, 768));

    const wxSize client = main->GetClientWindow()->GetClientSize();
    ASSERT_EQ(client, wxSize(1024, 768));
    EXPECT_FALSE(main->GetGLWindow()->IsShown());
    EXPECT_EQ(main->GetGLWindow()->GetRect(), wxRect(client.x - 41, client.y - 41, 40, 40));

    // Three columns of entries with gaps g between and around them.
    const int g = (client.x - 900) / 4;
    const std::vector<VornPlanetWizardEntry*>* groups[] = {&wizard->SkyGroup(), &wizard->PlanetGroup(),
                                                           &wizard->SatelliteGroup()};
    const std::vector<std::string> names[] = {
        {"Sun", "Starfield"}, {"Sky", "Water", "Land Material", "Land Texture"}, {"Ring", "Moon 1", "Moon 2", "Moon 3"}};
    int centre[3];
    for (int column = 0; column < 3; ++column)
    {
        ASSERT_EQ(groups[column]->size(), names[column].size());
        for (std::size_t i = 0; i < names[column].size(); ++i)
        {
            VornPlanetWizardEntry* entry = (*groups[column])[i];
            EXPECT_EQ(entry->GetEntryName(), names[column][i]);
            EXPECT_TRUE(entry->IsShown());
            EXPECT_EQ(entry->GetRect(), wxRect(g + column * (300 + g), 300 + 25 * static_cast<int>(i), 300, 25))
                << entry->GetEntryName();
        }
        centre[column] = g + column * (300 + g) + groups[column]->front()->GetConnectorCentre();
    }
    EXPECT_TRUE(wizard->SkyGroup().front()->IsVisible()) << "the Sun's eye is on";

    // Readouts and zoom buttons at y 255 around the planet and satellite
    // column centres; the dice under the columns; apply and cancel side by
    // side under the planet column.
    const int b = 400;
    const struct
    {
        unsigned zoomIn, zoomOut;
        VornEdit* readout;
        int c;
    } pairs[] = {{VornPlanetWizardHQ::PlanetZoomIn, VornPlanetWizardHQ::PlanetZoomOut, wizard->GetPlanetReadout(),
                  centre[1]},
                 {VornPlanetWizardHQ::SatelliteZoomIn, VornPlanetWizardHQ::SatelliteZoomOut,
                  wizard->GetSatelliteReadout(), centre[2]}};
    for (const auto& p : pairs)
    {
        VornPushButton* in = wizard->GetButton(p.zoomIn);
        VornPushButton* out = wizard->GetButton(p.zoomOut);
        ASSERT_NE(in, nullptr);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(in->GetPosition(), wxPoint(p.c - in->GetSize().x, 255));
        EXPECT_EQ(out->GetPosition(), wxPoint(p.c, 255));
        EXPECT_EQ(p.readout->GetRect(), wxRect(p.c - 84 - in->GetSize().x - 5, 255, 84, 18));
        EXPECT_TRUE(p.readout->IsShown());
        for (const char* distance : {"10.39 Mm", "999.99 Mm", "999.99 Km"})
            EXPECT_TRUE(textfit::ShowsWhole(p.readout, distance));
    }
    const struct
    {
        unsigned id;
        int c, y;
    } diceAt[] = {{VornPlanetWizardHQ::SkyDice, centre[0], b + 80},
                  {VornPlanetWizardHQ::PlanetDice, centre[1], b + 80},
                  {VornPlanetWizardHQ::SatelliteDice, centre[2], b + 80},
                  {VornPlanetWizardHQ::AllDice, centre[1], b + 200}};
    for (const auto& d : diceAt)
    {
        VornPushButton* dice = wizard->GetButton(d.id);
        ASSERT_NE(dice, nullptr);
        EXPECT_EQ(dice->GetPosition(), wxPoint(d.c - dice->GetSize().x / 2, d.y)) << d.id;
        EXPECT_TRUE(dice->IsShown());
    }
    VornPushButton* apply = wizard->GetButton(VornPlanetWizardHQ::ApplyButton);
    VornPushButton* cancel = wizard->GetButton(VornPlanetWizardHQ::CancelButton);
    EXPECT_EQ(apply->GetPosition(), wxPoint(centre[1] - apply->GetSize().x, b + 300));
    EXPECT_EQ(cancel->GetPosition(), wxPoint(centre[1], b + 300));
    EXPECT_FALSE(wizard->GetStatusField()->IsShown());

    // Painted: the previews stand centred over their columns at y 50 inside
    // the light frames, on the wizard's slate.
    main->GetClientWindow()->Refresh();
    main->GetClientWindow()->Update();
    EmbeddedArvelle::Pump(100);
    const int previewIds[] = {VornPlanetWizardHQ::SkyPreview, VornPlanetWizardHQ::PlanetPreview,
                              VornPlanetWizardHQ::SatellitePreview};
    for (int column = 0; column < 3; ++column)
    {
        ZoomRenderImageWindow* preview = wizard->GetPreview(previewIds[column]);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetRect(), wxRect(centre[column] - 100, 50, 200, 200));
    }
    const wxRect onScreen = main->GetClientWindow()->GetScreenRect();
    const wxImage screen = imagepixels::ScreenImage(onScreen);
    const wxColour slate(52, 55, 60);
    const wxColour light(200, 202, 206);
    EXPECT_LE(imagepixels::ColourDistance(imagepixels::PixelOf(screen, 5, 5), slate), 6);
    // The top edge of the planet preview's frame, 25 pixels above it.
    EXPECT_LE(imagepixels::ColourDistance(imagepixels::PixelOf(screen, centre[1], 25), light), 60);
    // The planet column's line between the frame and the first entry.
    EXPECT_LE(imagepixels::ColourDistance(imagepixels::PixelOf(screen, centre[1], 285), light), 60);
}

TEST_F(PlanetWizard, CancelPutsBackTheWorldTheTimeAndTheModifiedFlag)
{
    globalCore->SetBUISunPosition(0.3125f);
    globalCore->SetBUIYearTime(0.6875f);
    globalCore->SetModified(true);
    // The clip planes as the view sets them, over the water where the eye
    // stands over the sea.
    main->UpdateClipPlanes();
    const std::string before = WorldText();

    Enter();

    EXPECT_TRUE(wizard->WorldSnapshot() == before);
    EXPECT_FALSE(WorldText() == before) << "the wizard rebuilt the world";
    globalCore->SetBUISunPosition(0.9f);
    globalCore->SetBUIYearTime(0.1f);
    globalCore->SetModified(false);
    SkyEntry()->SetDistanceFactor(8.0f);

    Click(VornPlanetWizardHQ::CancelButton);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
    // The edit mode's view comes back at its size, which the camera keeps.
    EmbeddedArvelle::Pump(200);

    EXPECT_TRUE(WorldText() == before);

    EXPECT_EQ(globalCore->GetBUISunPosition(), 0.3125f);
    EXPECT_EQ(globalCore->GetBUIYearTime(), 0.6875f);
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_TRUE(wizard->WorldSnapshot().empty());
    EXPECT_FALSE(SkyEntry()->IsShown()) << "the entries are hidden with the wizard";
    EXPECT_EQ(app->GetBusyCount(), 0);
}

// "Save Changes" keeps the assembled planet as a new planet that is not
// saved yet: the world counts as changed, the title no longer names the
// file it came from, and Ctrl+Q right after it asks whether to save (the
// question is cancelled here, so the program goes on).
TEST_F(PlanetWizard, SaveKeepsTheAssembledPlanetAsAChangedPlanetWithoutAFile)
{
    app->SetPlanetFileName("/planets/Earthlike.pkx");
    app->UpdateWindowTitle();
    ASSERT_EQ(main->GetFrame()->GetTitle().utf8_string(), "Arvelle - [Earthlike.pkx]");
    globalCore->SetModified(false);
    Enter();
    PlanetBody* assembled = globalCore->PlanetObject();
    ASSERT_NE(assembled, nullptr);
    EXPECT_DOUBLE_EQ(assembled->Radius(), 6000000.0);
    const std::string built = WorldText();

    Click(VornPlanetWizardHQ::ApplyButton);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
    EXPECT_EQ(globalCore->PlanetObject(), assembled);
    EXPECT_TRUE(globalCore->IsModified()) << "the new planet is not in any file";
    EXPECT_TRUE(app->GetPlanetFileName().empty());
    EXPECT_EQ(main->GetFrame()->GetTitle().utf8_string(), "Arvelle - [Default Planet]");
    EXPECT_TRUE(wizard->WorldSnapshot().empty());
    EXPECT_EQ(app->GetBusyCount(), 0);
    // The camera 200 above the ground along (1, -0.001, 0.01).
    FunContext* ctx = globalCore->BaseFunContext();
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    ctx->position = where * assembled->Radius();
    const double ground = assembled->GetParam(PlanetBody::HeightIndex)->GetDouble(ctx);
    Vec3d eye;
    globalCore->GetCurrentCamera()->GetPosition(eye, ctx);
    EXPECT_NEAR(eye.Length(), assembled->Radius() + ground + 200.0, 1e-3);
    EXPECT_NEAR((eye / eye.Length() - where).Length(), 0.0, 1e-9);
    EXPECT_FALSE(built == worldBefore);

    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    ui.QueueButton(2);
    // Without the flag the quit would not ask, and would end the tests.
    ASSERT_TRUE(globalCore->IsModified());
    wxUIActionSimulator().Char('q', wxMOD_CONTROL);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&ui] { return !ui.Dialogs().empty(); }, EffectWaitMs))
        << "Ctrl+Q did not reach the quit";
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Do you wish to save the changes you have made to the current planet?");
    EXPECT_FALSE(app->HasQuit());
    EXPECT_EQ(main->GetMode(), AM_MUI);
}

// The planet assembled with a ring and a moon keeps the world's sky: the
// 3-D view shows lit air over the horizon, as a render of it does, also
// once the planet is saved and opened again.
TEST_F(PlanetWizard, TheAssembledPlanetKeepsTheSkyOfTheView)
{
    Enter();
    for (VornPlanetWizardEntry* entry : {wizard->SatelliteGroup()[0], wizard->SatelliteGroup()[1]})
        realpointer::ClickAt(realpointer::ScreenCentre(entry->GetDiceButton()));
    Click(VornPlanetWizardHQ::ApplyButton);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
    EXPECT_NE(globalCore->Sky(), nullptr);
    MainGLWindow* view = main->GetGLWindow();
    view->MakeCurrent();
    view->RedrawNodes();
    const std::vector<unsigned char> rgb = ViewBackBuffer(*view);
    // Rows bottom up: the upper half is the back half of the buffer.
    double light = 0.0;
    for (std::size_t k = rgb.size() / 2; k < rgb.size(); ++k)
        light += rgb[k];
    EXPECT_GT(light / static_cast<double>(rgb.size() / 2), 60.0) << "the sky over the horizon is lit";
    LoadWorldText(WorldText());
    EXPECT_NE(globalCore->Sky(), nullptr) << "saved and opened again";
}

TEST_F(PlanetWizard, FourMoonsGiveTheFirstThreeToTheMoonEntries)
{
    for (int i = 0; i < 4; ++i)
    {
        auto* moon = dynamic_cast<Moon*>(globalCore->Create(Moon::ID));
        ASSERT_NE(moon, nullptr);
        moon->SetDistance(1e8 * (i + 1));
    }
    Enter();
    const std::vector<VornPlanetWizardEntry*>& satellites = wizard->SatelliteGroup();
    ASSERT_EQ(satellites.size(), 4u);
    for (int i = 1; i <= 3; ++i)
    {
        VornPlanetWizardEntry* entry = satellites[i];
        EXPECT_FALSE(entry->GetSnapshotText().empty()) << entry->GetEntryName();
        ASSERT_GT(entry->GetObjects().Count(), 0) << entry->GetEntryName();
        auto* moon = dynamic_cast<Moon*>(entry->GetObjects().GetAt(0));
        ASSERT_NE(moon, nullptr) << entry->GetEntryName();
        EXPECT_DOUBLE_EQ(moon->GetDistance(), 1e8 * i) << entry->GetEntryName();
    }
    int moons = 0;
    for (int i = 0; i < globalCore->Satellites().Count(); ++i)
        moons += dynamic_cast<Moon*>(globalCore->Satellites().GetAt(i)) != nullptr;
    EXPECT_EQ(moons, 3) << "the fourth is not carried over";
    EXPECT_TRUE(wizard->CarriedOverMoons().empty()) << "the fourth went with the world reset";
}

TEST_F(PlanetWizard, SatelliteZoomWithEveryEyeOffRendersNothing)
{
    Enter();
    for (VornPlanetWizardEntry* entry : wizard->SatelliteGroup())
        entry->GetEyeButton()->SetOn(false);
    const std::string readout = TextOf(wizard->GetSatelliteReadout());
    wizard->GetStatusField()->SetText("", false);
    Click(VornPlanetWizardHQ::SatelliteZoomIn);
    Click(VornPlanetWizardHQ::SatelliteZoomOut);
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(50);
    for (VornPlanetWizardEntry* entry : wizard->SatelliteGroup())
        EXPECT_EQ(entry->GetDistanceFactor(), 1.0f) << entry->GetEntryName();
    EXPECT_EQ(TextOf(wizard->GetStatusField()), "") << "no render reported a status";
    EXPECT_EQ(TextOf(wizard->GetSatelliteReadout()), readout);
}

TEST_F(PlanetWizard, DiceClickDuringARenderRunsWhenTheStoppedRenderReturns)
{
    Enter();
    SkyEntry()->SetDistanceFactor(4.0f);
    ZoomRenderImageWindow* preview = wizard->GetPreview(VornPlanetWizardHQ::PlanetPreview);
    int renders = 0;
    // The dice's release arrives while the first render turns the event
    // loop; the replayed dice starts a second render, stopped at once.
    DuringEventLoop steps({{[&] { return preview->GetRenderCallBack() != nullptr; },
                            [&] {
                                ++renders;
                                wizard->ControlUnSelected(VornPlanetWizardHQ::PlanetDice,
                                                          wizard->GetButton(VornPlanetWizardHQ::PlanetDice));
                                EXPECT_EQ(SkyEntry()->GetDistanceFactor(), 4.0f) << "it waits";
                            }},
                           {[&] {
                                VornRenderCallBack* running = preview->GetRenderCallBack();
                                return running != nullptr && !running->IsStopped();
                            },
                            [&] {
                                ++renders;
                                EXPECT_EQ(SkyEntry()->GetDistanceFactor(), 1.0f) << "randomised before it";
                                preview->GetRenderCallBack()->Stop();
                            }}});
    wizard->RefreshPreview(VornPlanetWizardHQ::PlanetPreview);
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(SkyEntry()->GetDistanceFactor(), 1.0f) << "the planet group's dice resets the Sky zoom";
    EXPECT_EQ(preview->GetRenderCallBack(), nullptr);
}

TEST_F(PlanetWizard, OfTwoButtonClicksQueuedDuringARenderOnlyTheSecondRuns)
{
    Enter();
    ZoomRenderImageWindow* preview = wizard->GetPreview(VornPlanetWizardHQ::PlanetPreview);
    int replayed = 0;
    DuringEventLoop steps({{[&] { return preview->GetRenderCallBack() != nullptr; },
                            [&] {
                                wizard->ControlUnSelected(VornPlanetWizardHQ::PlanetZoomIn,
                                                          wizard->GetButton(VornPlanetWizardHQ::PlanetZoomIn));
                                wizard->ControlUnSelected(VornPlanetWizardHQ::PlanetZoomOut,
                                                          wizard->GetButton(VornPlanetWizardHQ::PlanetZoomOut));
                                EXPECT_EQ(SkyEntry()->GetDistanceFactor(), 1.0f) << "both wait";
                            }},
                           {[&] {
                                VornRenderCallBack* running = preview->GetRenderCallBack();
                                return running != nullptr && !running->IsStopped();
                            },
                            [&] {
                                ++replayed;
                                preview->GetRenderCallBack()->Stop();
                            }}});
    wizard->RefreshPreview(VornPlanetWizardHQ::PlanetPreview);
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(replayed, 1);
    EXPECT_EQ(SkyEntry()->GetDistanceFactor(), 2.0f) << "Zoom Out alone ran";
}

TEST_F(PlanetWizard, PlanetPreviewShowsThePlanetAndItsAltitude)
{
    Enter();
    ZoomRenderImageWindow* preview = wizard->GetPreview(VornPlanetWizardHQ::PlanetPreview);

    wizard->RefreshPreview(VornPlanetWizardHQ::PlanetPreview);
    Bitmap* buffer = preview->GetBuffer();
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(buffer->GetWidth(), 200);
    ASSERT_EQ(buffer->GetHeight(), 200);
    // The planet fills the middle of the picture.
    const unsigned char* middle = buffer->GetData() + (100 * 200 + 100) * buffer->GetPixelStride();

    EXPECT_GT(middle[0] + middle[1] + middle[2], 30);
    EXPECT_FALSE(TextOf(wizard->GetPlanetReadout()).empty());
    EXPECT_FALSE(wizard->GetStatusField()->IsShown());
}

// A moon is a point to the core: the camera stands off by the moon's radius
// parameter, so the moon fills the middle and the distance is sane.
TEST_F(PlanetWizard, SatellitePreviewShowsTheMoonFromASaneDistance)
{
    auto* moon = dynamic_cast<Moon*>(globalCore->Create(Moon::ID));
    ASSERT_NE(moon, nullptr);
    Enter();
    VornPlanetWizardEntry* first = wizard->SatelliteGroup()[1];
    ASSERT_FALSE(first->GetObjects().IsEmpty());
    first->SetVisible(true);
    ZoomRenderImageWindow* preview = wizard->GetPreview(VornPlanetWizardHQ::SatellitePreview);

    wizard->RefreshPreview(VornPlanetWizardHQ::SatellitePreview);
    Bitmap* buffer = preview->GetBuffer();
    ASSERT_NE(buffer, nullptr);
    const unsigned char* middle = buffer->GetData() + (100 * 200 + 100) * buffer->GetPixelStride();
    EXPECT_GT(middle[0] + middle[1] + middle[2], 30);
    const auto* shown = dynamic_cast<Moon*>(first->GetObjects().GetAt(0));
    ASSERT_NE(shown, nullptr);
    const double radius = shown->GetParam(0)->GetDouble(globalCore->BaseFunContext());
    const double distance = GetAltFromDisplayText(TextOf(wizard->GetSatelliteReadout()));
    EXPECT_GT(distance, radius) << TextOf(wizard->GetSatelliteReadout());
    EXPECT_LT(distance, 10.0 * radius) << TextOf(wizard->GetSatelliteReadout());
}

// Leaving mode 6 while a preview renders: the render stops, the click it
// queued is dropped rather than run in edit mode, and the entries keep no
// pointers into the world they no longer look after.
TEST_F(PlanetWizard, LeavingDuringARenderDropsTheQueuedClick)
{
    Enter();
    SkyEntry()->SetDistanceFactor(4.0f);
    ZoomRenderImageWindow* preview = wizard->GetPreview(VornPlanetWizardHQ::PlanetPreview);
    DuringEventLoop steps({{[&] { return preview->GetRenderCallBack() != nullptr; },
                            [&] {
                                wizard->ControlUnSelected(VornPlanetWizardHQ::PlanetDice,
                                                          wizard->GetButton(VornPlanetWizardHQ::PlanetDice));
                                wizard->Show(false);
                                EXPECT_TRUE(preview->GetRenderCallBack()->IsStopped());
                            }}});
    wizard->RefreshPreview(VornPlanetWizardHQ::PlanetPreview);
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(SkyEntry()->GetDistanceFactor(), 4.0f) << "the queued dice did not run";
    for (auto* group : {&wizard->SkyGroup(), &wizard->PlanetGroup(), &wizard->SatelliteGroup()})
        for (VornPlanetWizardEntry* entry : *group)
            EXPECT_TRUE(entry->GetObjects().IsEmpty()) << entry->GetEntryName();
}

// Every button of the wizard clicked with the real pointer has the effect
// its table names: the dice and zoom buttons render the previews they name
// (the planet dice also resets the Sky zoom, a zoom changes its entry's
// factor), "Cancel Changes" puts the world back and "Save Changes" keeps it,
// each leaving for edit mode.
TEST_F(PlanetWizard, EveryButtonClickedForRealHasItsEffect)
{
    using HQ = VornPlanetWizardHQ;
    // The previews painted since the last clear: a finished render shows
    // its image.
    class PreviewsPainted : public wxEventFilter
    {
    public:
        explicit PreviewsPainted(HQ* w) : wizard(w) { wxEvtHandler::AddFilter(this); }
        ~PreviewsPainted() override { wxEvtHandler::RemoveFilter(this); }
        PreviewsPainted(const PreviewsPainted&) = delete;
        PreviewsPainted& operator=(const PreviewsPainted&) = delete;
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT)
                for (int id : {HQ::SkyPreview, HQ::PlanetPreview, HQ::SatellitePreview})
                    if (event.GetEventObject() == wizard->GetPreview(id))
                        painted.insert(id);
            return Event_Skip;
        }
        // Every one of the previews rendered and none renders now.
        bool Rendered(const std::set<int>& previews) const
        {
            for (int id : {HQ::SkyPreview, HQ::PlanetPreview, HQ::SatellitePreview})
                if (wizard->GetPreview(id)->GetRenderCallBack() != nullptr)
                    return false;
            return std::includes(painted.begin(), painted.end(), previews.begin(), previews.end());
        }
        std::set<int> painted;

    private:
        HQ* wizard;
    };

    Enter();
    ASSERT_FALSE(wizard->SatelliteGroup().empty());
    VornPlanetWizardEntry* satellite = wizard->SatelliteGroup().front();
    const bool looked = satellite->GetEyeButton()->GetOn();
    satellite->GetEyeButton()->SetOn(true);
    PreviewsPainted renders(wizard);
    auto click = [this, &renders](unsigned id) {
        return [this, &renders, id] {
            renders.painted.clear();
            Click(id);
        };
    };
    auto renderRow = [&click, &renders](std::string name, unsigned id, std::set<int> previews) {
        return CommandRow{std::move(name), click(id), [&renders, previews] { return renders.Rendered(previews); }};
    };
    float factor = 0.0f;
    auto zoomRow = [&click, &renders, &factor](std::string name, unsigned id, int preview,
                                                VornPlanetWizardEntry* entry, bool in) {
        return CommandRow{std::move(name),
                          [&factor, entry, choose = click(id)] {
                              factor = entry->GetDistanceFactor();
                              choose();
                          },
                          [&renders, &factor, entry, preview, in] {
                              const float now = entry->GetDistanceFactor();
                              return renders.Rendered({preview}) && (in ? now < factor : now > factor);
                          }};
    };
    const std::vector<CommandRow> rows{
        {"button 1001: planet dice",
         [this, choose = click(HQ::PlanetDice)] {
             SkyEntry()->SetDistanceFactor(2.0f);
             choose();
         },
         [this, &renders] { return renders.Rendered({HQ::PlanetPreview}) && SkyEntry()->GetDistanceFactor() == 1.0f; }},
        renderRow("button 1002: satellite dice", HQ::SatelliteDice, {HQ::SatellitePreview}),
        renderRow("button 1003: sky dice", HQ::SkyDice, {HQ::SkyPreview}),
        renderRow("button 1004: lower dice", HQ::AllDice, {HQ::SkyPreview, HQ::PlanetPreview, HQ::SatellitePreview}),
        zoomRow("button 1009: planet Zoom In", HQ::PlanetZoomIn, HQ::PlanetPreview, SkyEntry(), true),
        zoomRow("button 1010: planet Zoom Out", HQ::PlanetZoomOut, HQ::PlanetPreview, SkyEntry(), false),
        zoomRow("button 1005: satellite Zoom In", HQ::SatelliteZoomIn, HQ::SatellitePreview, satellite, true),
        zoomRow("button 1006: satellite Zoom Out", HQ::SatelliteZoomOut, HQ::SatellitePreview, satellite, false),
        {"button 1012: Cancel Changes", click(HQ::CancelButton),
         [this] { return main->GetMode() == AM_MUI && WorldText() == worldBefore; }},
        {"button 1011: Save Changes",
         [this, choose = click(HQ::ApplyButton)] {
             Enter();
             app->SetPlanetFileName("Earlier.pkx");
             globalCore->SetModified(false);
             choose();
         },
         [this] { return main->GetMode() == AM_MUI && app->GetPlanetFileName().empty() && globalCore->IsModified(); }},
    };
    // The table holds a row for each of the wizard's own buttons, as the
    // live wizard lists them; the entries' eye, dice and list are left out.
    const std::set<std::string> offered = SkinnedCommands(
        {main->GetFrame()}, [](const wxWindow* window) { return dynamic_cast<const VornPlanetWizardEntry*>(window) != nullptr; });
    std::cout << "planet wizard: " << offered.size() << " commands offered\n";
    ExpectARowForEach(offered, rows);
    RunCommandRows(rows, {}, 60000);
    satellite->GetEyeButton()->SetOn(looked);
}
