// Render settings inside the running program under Xvfb: the five presets
// start-up makes, the lookup among presets and the user's settings, the
// presets following the 3-D view's size, and the browse render menu's
// setting entries chosen with the real pointer. The running program is
// shared with the main window's suite, whose last test quits it, so this
// file sorts before that one.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BrowseModeTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopUpButton.h"
#include "browse/BUIRenderMenuRadioCG.h"
#include "browse/VornBUIHQ.h"
#include "renderroom/VornRenderEntry.h"
#include "services/VornUserPreferences.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/PreferenceSwitches.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
class RenderSettings : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        if (HasFatalFailure())
            return;
        userCount = app->GetSettings().renderSettings.size();
    }
    void TearDown() override
    {
        if (main == nullptr)
            return;
        auto& user = app->GetSettings().renderSettings;
        user.resize(userCount);
        if (main->GetMode() != AM_BUI)
            main->SetMode(AM_BUI);
        app->ResetBusy();
        app->SelectRenderSetting(2);
        browse->RefreshPanels();
    }

    // A user setting of the given id and size, as the settings file gives them.
    VornRenderEntry* AddUserSetting(int id, int width, int height)
    {
        auto entry = std::make_unique<VornRenderEntry>();
        entry->SetName("Mine");
        entry->SetId(id);
        entry->SetSize(width, height, true);
        app->GetSettings().renderSettings.push_back(std::move(entry));
        return app->GetSettings().renderSettings.back().get();
    }

    std::size_t userCount = 0;
};
} // namespace

TEST_F(RenderSettings, StartUpMakesFivePresetsAndChoosesTheMediumOne)
{
    const auto& presets = app->GetRenderPresets();
    ASSERT_EQ(presets.size(), 5u);
    // The view's last size reaches the presets with its size event.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return wxSize(presets[4]->GetWidth(), presets[4]->GetHeight()) == main->GetGLWindowSize(); },
        EffectWaitMs));
    const std::vector<std::string> names = {"1. Low", "2. Medium", "3. Normal", "4. High", "5. Maximum"};
    const int antialiasing[] = {1, 1, 2, 3, 5};
    const double detail[] = {0.1, 0.25, 0.5, 0.7, 1.0};
    const int shadows[] = {0, 0, 0, 1, 1};
    for (std::size_t i = 0; i < presets.size(); ++i)
    {
        EXPECT_EQ(presets[i]->GetId(), static_cast<int>(i) + 1);
        EXPECT_EQ(presets[i]->Name(), names[i]);
        EXPECT_EQ(presets[i]->GetAntialiasing(), antialiasing[i]);
        EXPECT_DOUBLE_EQ(presets[i]->GetGeometryDetail(), detail[i]);
        EXPECT_EQ(presets[i]->GetShadows(), shadows[i]);
        EXPECT_EQ(presets[i]->GetBucketSize(), 30) << "the rest as a default entry";
        EXPECT_TRUE(app->IsPresetRenderSetting(presets[i]->GetId()));
        // The view's size, which they have followed since it was laid out.
        EXPECT_EQ(wxSize(presets[i]->GetWidth(), presets[i]->GetHeight()), main->GetGLWindowSize());
    }
    EXPECT_EQ(app->GetRenderSettingId(), 2);
    EXPECT_EQ(browse->GetRenderMenuSelection(), 2);
    EXPECT_GE(app->GetSettings().nextRenderSettingId, 6) << "user settings never take a preset's id";
    EXPECT_NE(app->GetMaterialPreview(), nullptr);
}

TEST_F(RenderSettings, UserSettingWinsOverAPresetAndUnknownIdsClearTheGuides)
{
    VornRenderEntry* user = AddUserSetting(3, 640, 480);
    EXPECT_EQ(app->FindRenderSetting(3), user);
    EXPECT_TRUE(app->IsPresetRenderSetting(3));
    EXPECT_TRUE(app->IsUserRenderSetting(3));
    EXPECT_FALSE(app->IsUserRenderSetting(4));
    EXPECT_EQ(app->FindRenderSetting(4), app->GetRenderPresets()[3].get());

    // The view's guides take the chosen setting's size.
    main->GetGLWindow()->ShowRenderFrame(true);
    AddUserSetting(40, 1000, 1000);
    app->SelectRenderSetting(40);
    EXPECT_EQ(app->GetRenderSettingId(), 40);
    EXPECT_TRUE(main->GetGLWindow()->IsRenderFrameVisible()) << "a square frame in a wide view";
    app->SelectRenderSetting(2);
    EXPECT_FALSE(main->GetGLWindow()->IsRenderFrameVisible()) << "a preset follows the view and needs none";

    app->SelectRenderSetting(99);
    EXPECT_EQ(app->GetRenderSettingId(), -1);
    EXPECT_EQ(app->FindRenderSetting(99), nullptr);
    main->GetGLWindow()->ShowRenderFrame(false);
    // The panels' refresh falls back on the medium preset.
    browse->RefreshPanels();
    EXPECT_EQ(app->GetRenderSettingId(), 2);
    EXPECT_EQ(browse->GetRenderMenuSelection(), 2);
}

// A real change of the view's size reaches the presets in browse and edit
// mode, never the user's settings or the planet's changed state; in the
// render room nothing follows.
TEST_F(RenderSettings, PresetsFollowTheViewsSizeInBrowseAndEditModeOnly)
{
    VornRenderEntry* user = AddUserSetting(41, 320, 200);
    globalCore->SetModified(false);
    const wxRect before = main->GetGLWindow()->GetRect();
    const auto resized = [this](int width, int height) {
        main->SetGLWindowRect(0, 16, width, height);
        const VornRenderEntry& low = *app->GetRenderPresets()[0];
        return EmbeddedArvelle::PumpUntil([&] { return wxSize(low.GetWidth(), low.GetHeight()) == wxSize(width, height); },
                                          EffectWaitMs);
    };
    ASSERT_TRUE(resized(800, 400));
    for (const auto& preset : app->GetRenderPresets())
        EXPECT_EQ(wxSize(preset->GetWidth(), preset->GetHeight()), wxSize(800, 400)) << preset->Name();
    EXPECT_EQ(wxSize(user->GetWidth(), user->GetHeight()), wxSize(320, 200));
    EXPECT_FALSE(globalCore->IsModified());

    globalCore->SetModified(true);
    app->FitRenderSettingsToView(0, -5);
    EXPECT_TRUE(globalCore->IsModified()) << "a changed planet stays changed";
    EXPECT_EQ(wxSize(app->GetRenderPresets()[0]->GetWidth(), app->GetRenderPresets()[0]->GetHeight()), wxSize(1, 1))
        << "no size below a pixel";
    globalCore->SetModified(false);

    ASSERT_TRUE(main->SetMode(AM_RENDERROOM));
    app->FitRenderSettingsToView(300, 300);
    EXPECT_EQ(app->GetRenderPresets()[4]->GetWidth(), 1);
    ASSERT_TRUE(main->SetMode(AM_BUI));
    main->SetGLWindowRect(before.x, before.y, before.width, before.height);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return app->GetRenderPresets()[4]->GetWidth() == before.width; },
                                           EffectWaitMs));
}

// The render menu's setting entries, chosen with the real pointer: one on at
// a time, the menu closes and the setting becomes current.
TEST_F(RenderSettings, RenderMenuEntryChosenWithThePointerBecomesCurrent)
{
    VornPopUpButton* button = browse->GetRenderMenuButton();
    VornMenu* menu = button->GetMenu();
    for (int id = 1; id <= 5; ++id)
        ASSERT_GE(menu->FindItem(id), 0) << id;
    EXPECT_TRUE(menu->GetEntry(menu->FindItem(2))->GetOn());

    realpointer::ClickAt(realpointer::ScreenCentre(button));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(200);
    VornMenuItem* high = menu->GetEntry(menu->FindItem(4));
    const wxPoint origin = menu->GetScreenPosition();
    realpointer::ClickAt(
        wxPoint(origin.x + high->GetPosX() + high->GetWidth() / 2, origin.y + high->GetPosY() + high->GetHeight() / 2));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return app->GetRenderSettingId() == 4; }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(browse->GetRenderMenuSelection(), 4);
    EXPECT_FALSE(menu->IsShown());
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(menu->GetEntry(menu->FindItem(id))->GetOn(), id == 4) << id;

    // A refresh keeps the chosen preset.
    browse->RefreshPanels();
    EXPECT_EQ(app->GetRenderSettingId(), 4);
    EXPECT_TRUE(high->GetOn());
}

TEST_F(RenderSettings, PreferenceSwitchesFollowThePreferences)
{
    const VornUserPreferences kept = GlobalUserPreferences;
    for (bool on : {true, false})
    {
        GlobalUserPreferences.advancedMode = on;
        GlobalUserPreferences.muiSimpleMode = !on;
        EXPECT_EQ(ShowHiddenParams(), on);
        EXPECT_EQ(IsSimpleEditMode(), !on);
    }
    GlobalUserPreferences = kept;
}
