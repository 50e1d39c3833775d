// The wizard's previews in the running program: the planet preview shows a
// lit planet whichever sun the library gives and whatever the dice throw,
// and the sky preview shows no stars when the star field is None.
#include <string>

#include <gtest/gtest.h>

#include "EditModeTest.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Light.h"
#include "VornUI/ReadFromString.h"
#include "VornUI/VornEdit.h"
#include "VornUI/WriteToString.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardHQ.h"

namespace
{
// Serializes the whole world into a string, so that two snapshots can be compared byte for byte
// and one can be loaded back through ReadFromString.
std::string WorldBytes()
{
    WriteToString text;
    text.Start();
    {
        // The inner scope destroys the output stream before Stop and GetString are called on the
        // text it writes to.
        VornOutputStream out(text.GetOStream());
        globalCore->SaveTheFile(out);
    }
    text.Stop();
    return text.GetString();
}

std::string ReadoutText(VornEdit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

// Sum of the pixel's first three bytes, from 0 to 765. With a width of 200 and a stride of 4,
// pixel (100, 100) starts at byte (100 * 200 + 100) * 4 = 80400. Nothing is range checked, so x
// and y must lie inside the bitmap.
int Brightness(Bitmap* buffer, int x, int y)
{
    const unsigned char* p = buffer->GetData() + (y * buffer->GetWidth() + x) * buffer->GetPixelStride();
    return p[0] + p[1] + p[2];
}

class PlanetWizardPreview : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // tested for here.
        if (HasFatalFailure())
            return;
        // These snapshots must be taken before Enter, so that TearDown goes back to the state from
        // before the wizard.
        worldBefore = WorldBytes();
        sunBefore = globalCore->GetBUISunPosition();
        yearBefore = globalCore->GetBUIYearTime();
        globalCore->GetCurrentCamera()->GetPosition(cameraBefore, globalCore->BaseFunContext());
        wizard = static_cast<VornPlanetWizardHQ*>(main->GetManager(AM_PLANETWIZARD));
        ASSERT_NE(wizard, nullptr);
        Enter();
    }

    void Enter()
    {
        // False from CreateModeUI is accepted as long as the wizard is already created, since a
        // test may enter a second time.
        ASSERT_TRUE(main->CreateModeUI(AM_PLANETWIZARD) || wizard->IsCreated());
        ASSERT_TRUE(main->SetMode(AM_PLANETWIZARD));
        main->Show(true);
        EmbeddedArvelle::Pump(50);
        ASSERT_EQ(main->GetMode(), AM_PLANETWIZARD);
    }

    void TearDown() override
    {
        // A test may have left the wizard already, so Cancel is sent only while its mode is still
        // active.
        if (main != nullptr && main->GetMode() == AM_PLANETWIZARD)
            wizard->ControlUnSelected(VornPlanetWizardHQ::CancelButton, static_cast<VornControl*>(nullptr));
        // The world is reloaded only when its bytes differ from the snapshot.
        if (globalCore != nullptr && WorldBytes() != worldBefore)
        {
            ReadFromString text(worldBefore);
            VornInputStream in(text.GetIStream());
            globalCore->LoadTheFile(in);
        }
        // Sun, year and camera are put back after the load, so that loading cannot overwrite them.
        globalCore->SetBUISunPosition(sunBefore);
        globalCore->SetBUIYearTime(yearBefore);
        globalCore->UpdateForLightSourceChanges();
        Camera* camera = globalCore->GetCurrentCamera();
        camera->SetPosition(cameraBefore, globalCore->BaseFunContext());
        main->SetRenderCamera(camera);
        globalCore->UpdateClipPlanes();
        EditModeTest::TearDown();
    }

    VornPlanetWizardHQ* wizard = nullptr;
    std::string worldBefore;
    float sunBefore = 0.0f;
    float yearBefore = 0.0f;
    Vec3d cameraBefore;
};
} // namespace

// Returns -1 without a buffer, so a missing preview fails the "greater than 30" checks instead of
// crashing.
int PlanetCentre(VornPlanetWizardHQ* wizard)
{
    Bitmap* buffer = wizard->GetPreview(VornPlanetWizardHQ::PlanetPreview)->GetBuffer();
    return buffer != nullptr ? Brightness(buffer, 100, 100) : -1;
}

// Each run starts with the previews of the planet it starts from, and none
// of the last run's distances.
TEST_F(PlanetWizardPreview, ARunStartsWithItsOwnPreviewsAndReadouts)
{
    EXPECT_GT(PlanetCentre(wizard), 30);
    Bitmap* sky = wizard->GetPreview(VornPlanetWizardHQ::SkyPreview)->GetBuffer();
    ASSERT_NE(sky, nullptr);
    EXPECT_GT(Brightness(sky, 100, 100), 300) << "the sun in the middle";
    EXPECT_FALSE(ReadoutText(wizard->GetPlanetReadout()).empty());

    // Planted text shows whether the next run rewrites the readouts.
    wizard->GetPlanetReadout()->SetText("stale", false);
    wizard->GetSatelliteReadout()->SetText("stale", false);
    wizard->ControlUnSelected(VornPlanetWizardHQ::CancelButton, static_cast<VornControl*>(nullptr));
    ASSERT_EQ(main->GetMode(), AM_MUI);
    Enter();
    EXPECT_GT(PlanetCentre(wizard), 30);
    EXPECT_NE(ReadoutText(wizard->GetPlanetReadout()), "stale");
    EXPECT_NE(ReadoutText(wizard->GetSatelliteReadout()), "stale");
}

// A sun without its distant light left the planet black in the preview
// (and in the world the wizard hands back).
TEST_F(PlanetWizardPreview, EveryLibrarySunLightsThePlanet)
{
    VornPlanetWizardEntry* sun = wizard->SkyGroup().front();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(sun->GetFilePaths().empty());
    for (const std::string& path : sun->GetFilePaths())
    {
        SCOPED_TRACE(path);
        wizard->LoadLibraryItem(sun, path);
        wizard->RefreshPreview(VornPlanetWizardHQ::PlanetPreview);
        // Tells a missing light apart from a planet that is lit but drawn dark.
        EXPECT_FALSE(globalCore->Lights().IsEmpty());
        EXPECT_GT(PlanetCentre(wizard), 30);
    }
}

// Whatever the dice throw, the planet stays in the middle of its preview.
TEST_F(PlanetWizardPreview, AllDiceKeepsThePlanetInThePlanetPreview)
{
    for (long seed = 1; seed <= 6; ++seed)
    {
        SCOPED_TRACE(seed);
        // Fixed seeds make a failing throw repeatable. The wizard is not re-entered, so each throw
        // starts from the result of the one before.
        vornsrand48(seed);
        wizard->ControlUnSelected(VornPlanetWizardHQ::AllDice, static_cast<VornControl*>(nullptr));
        EXPECT_GT(PlanetCentre(wizard), 30);
    }
}

TEST_F(PlanetWizardPreview, SkyPreviewWithoutAStarFieldShowsOnlyTheSun)
{
    // Relies on the group's order: the sun entry is first, the star field second.
    VornPlanetWizardEntry* starfield = wizard->SkyGroup()[1];
    wizard->LoadLibraryItem(starfield, std::string());
    ASSERT_EQ(globalCore->GetBackdrop(), nullptr);
    wizard->RefreshPreview(VornPlanetWizardHQ::SkyPreview);
    Bitmap* sky = wizard->GetPreview(VornPlanetWizardHQ::SkyPreview)->GetBuffer();
    ASSERT_NE(sky, nullptr);
    EXPECT_GT(Brightness(sky, 100, 100), 300) << "the sun in the middle";
    int lit = 0;
    // Counts bright pixels more than 40 from the centre. At (100, 60) the squared distance is
    // 1600, which is skipped; at (100, 59) it is 1681, so that pixel counts if its brightness
    // exceeds 30.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            lit += (x - 100) * (x - 100) + (y - 100) * (y - 100) > 40 * 40 && Brightness(sky, x, y) > 30;
    EXPECT_EQ(lit, 0) << "no stars away from the sun";
}
