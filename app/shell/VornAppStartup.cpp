// VornApp::OnInit: the start-up sequence.
#include <clocale>
#include <ctime>
#include <utility>

#include <wx/cursor.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/PreviewObject.h"
#include "VornOhNo/CheckGL.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/ArchiveAssetLoader.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"
#include "materialeditors/MaterialPreviewTable.h"
#include "services/App.h"
#include "shell/AppWorldObserver.h"
#include "shell/ArvelleSplashScreen.h"
#include "services/DontShowMeAgainReg.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "services/PreferenceValues.h"
#include "shell/PreferencesFile.h"
#include "shell/SettingsFile.h"
#include "shell/StartupCallback.h"
#include "shell/VornApp.h"
#include "view/CameraPathRecorder.h"
#include "shell/VornAppUIServices.h"
#include "shell/VornStartUpScreenDialog.h"

namespace
{
// Takes the program from an empty process to a usable main window. OnInit creates the window, the
// core, the assets and the UI services, then the GL window, the presets and settings and the mode
// screens, and loads the start-up planet last, when the screens that show it exist. The modified
// flag that load returns is carried to the end and set again after later steps. The start-up
// screen runs only after the busy state is cleared. The preview methods at the end prepare and
// release the preview objects in a core's scene.
void LoadAssetTables(const std::string& programDirectory)
{
    AssetManager& assets = GlobalAssetManager;
    assets.SetLanguage("English", "American");
    assets.SetPlatform("Windows");
    for (auto& loader : ArchiveAssetLoader::GetArchiveAssetLoaders(programDirectory + "/", "AV020"))
        assets.SetAssetLoader(std::move(loader));
    auto files = std::make_unique<FileAssetLoader>();
    files->Init(programDirectory + "/resources/");
    assets.SetAssetLoader(std::move(files));
    // A failure only warns, in spite of the title: the tables below are still asked for and
    // start-up goes on.
    if (!assets.LoadAssets())
        WarningMessage("Fatal Error!!", "Arvelle failed to load required assets for the Asset Manager");
    assets.LoadColourData("vorn_colours.txt");
    assets.LoadFontData("vorn_fonts.txt");
    assets.LoadMessages("english_tooltips.txt");
}
} // namespace

bool VornApp::OnInit()
{
    // GTK set the user's locale; every number the program reads or writes
    // uses the classic one.
    std::setlocale(LC_NUMERIC, "C");
    wxInitAllImageHandlers();

    mainWindow = std::make_unique<MainWindow>();
    GetCameraPath().SetListener(mainWindow.get());
    // Returning false from OnInit makes wxWidgets end the program without entering the main loop.
    if (!mainWindow->Create("Arvelle v2.0", 10, 10, 1024, 768))
        return false;
    programDirectory = GetProgramDirectory();
    defaultLibraryPath = programDirectory + "/DefaultLib.pkz";

    // Everything below uses globalCore without a null check, so this has to come first.
    VornInitialize();
    globalCore->AddWorldObserver(worldObserver.get());
    // The core stays in state 0 until the planet is loaded and the view is no longer paused; state
    // 1 is set further down.
    globalCore->SetStableState(0);
    LoadAssetTables(programDirectory);
    LoadUserPreferences();
    // MakeImageHandlers passes on the global UI services, so they must be registered before it
    // runs.
    SetGlobalUIServices(uiServices.get());

    arrowCursor = std::make_unique<wxCursor>(wxCURSOR_ARROW);
    selectCursor = std::make_unique<wxCursor>(wxCURSOR_ARROW);
    LoadCursors();
    GlobalAppState.Reset();

    mainWindow->CreateWindows();
    mainWindow->CreateModeUI(AM_STARTUP);
    mainWindow->SetMode(AM_STARTUP);
    mainWindow->Show(true);
    mainWindow->SetTopWindow();
    mainWindow->CentreFrame();
    // Start-up calls BeginBusy four times with no EndBusy of its own; ResetBusy near the end
    // clears them together.
    BeginBusy();
    wxSafeYield();

    ArvelleSplashScreen* splash = mainWindow->GetSplashScreen();
    if (splash != nullptr)
    {
        splash->Show(true);
        splash->Refresh(false);
    }
    wxSafeYield();
    StartupCallback startup(splash);
    globalCore->Initialize(&startup);

    startup.StatusText("Starting OpenGL");
    mainWindow->CreateGLWindow(1, 1, 2, 2);
    mainWindow->SetGLWindowRect(0, 0, 10, 10);
    BeginBusy();
    wxSafeYield();
    CheckGL("VornApp::OnInit() after show", __FILE__, __LINE__);

    startup.StatusText("Init Texture Engine");
    InitMUITextureEngine();
    Init_Noise();
    GlobalAppState.Reset();
    // Runs before LoadSettings, so the presets take their ids from the counter as it stood before
    // the settings file was read.
    MakeRenderPresets();
    startup.StatusText("Loading Material Preview");
    materialPreview = std::make_unique<MaterialPreviewTable>();
    // Without the shipped sample the previews take theirs from the start-up
    // planet, once it is loaded; nothing is said.
    const bool previewRead = materialPreview->Read(programDirectory + "/vorndata/preview.dat");
    // Only the first argument is used, as the planet to open; an empty name means none was given.
    const std::string namedPlanet = argc >= 2 ? argv[1].utf8_string() : std::string();
    if (namedPlanet.empty())
        mainWindow->MakeGLCurrent();
    CheckGL();
    LoadSettings();
    globalCore->SetModified(false);
    SaveSettings();

    startup.StatusText("Create Image Extensions");
    MakeImageHandlers();
    const std::pair<int, const char*> modes[] = {{AM_BUI, "Preparing Roamex UI"},
                                                 {AM_MUI, "Preparing Kilnard UI"},
                                                 {AM_RENDERROOM, "Preparing RenderRoom UI"},
                                                 {AM_PLANETWIZARD, "Preparing Planet Wizard UI"}};
    for (const auto& [mode, text] : modes)
    {
        startup.StatusText(text);
        mainWindow->CreateModeUI(mode);
    }
    mainWindow->CentreFrame();
    // A planet that cannot be read leaves the world Initialize built.
    const bool keepChanged = LoadStartUpPlanet(namedPlanet, startup);
    if (!previewRead)
        ResampleMaterialPreview(MaterialPreviewTable::ShippedSide);

    // The path the planet brought stays; only its listener is set again.
    GetCameraPath().SetListener(mainWindow.get());
    mainWindow->RefreshModeUI();
    mainWindow->SetViewPaused(false);
    BeginBusy();
    wxSafeYield();
    globalCore->SetModified(keepChanged);
    globalCore->SetStableState(1);
    // A negative value leaves the bar of an open progress window where it is; without such a
    // window the -1 goes to the main window.
    SetProgress(-1, false);
    UpdateWindowTitle();

    // Made now, shown once the program is out of its busy state.
    VornStartUpScreenDialog* startUpScreen = nullptr;
    if (!GlobalDontShowMeAgainReg.GetDontShow(SuppressStartupTutorialKey))
        startUpScreen = mainWindow->CreateStartUpScreen();

    startup.StatusText("Preparing GL Information");
    // Only the Windows 9x family kept the frame shown here.
    mainWindow->Show(false);
    mainWindow->InitGLDisplay();
    // Has to follow the loop that creates the mode screens, because a mode without a screen is
    // passed over. The start-up screen can be closed below once this has switched away from it.
    EnterStartupMode();

    BeginBusy();
    mainWindow->CentreFrame();
    mainWindow->RefreshFrame(false);
    mainWindow->Show(true);
    mainWindow->RefreshModeUI();
    wxSafeYield();
    mainWindow->CloseModeUI(AM_STARTUP);

    ResetBusy();
    // Set a second time so that nothing done since the first, such as the mode switch and the
    // refreshes, decides whether the planet counts as changed.
    globalCore->SetModified(keepChanged);
    TellPlanetMatchesFile();
    mainWindow->SetGLFocus();
    // Seeded from the clock in whole seconds once the planet is in place, so the load does not
    // draw from this seed.
    vornsrand48(static_cast<long>(std::time(nullptr)));
    if (startUpScreen != nullptr)
        RunStartUpScreen(startUpScreen);
    return true;
}

void VornApp::MakeImageHandlers()
{
    imageOutput.Build(ImageOutputTypes::Factories(globalCore->Registry()), GetGlobalUIServices());
}

void VornApp::RunStartUpScreen(VornStartUpScreenDialog* screen)
{
    screen->ShowModal();
    // The box is read before the dialog is destroyed, and its state is stored both ways, so
    // clearing it brings the screen back next time.
    GlobalDontShowMeAgainReg.SetDontShow(SuppressStartupTutorialKey, screen->GetDontShowAgain());
    screen->Destroy();
    // Destroy may put off the real deletion, so pending events and objects are dealt with here
    // before start-up returns.
    wxSafeYield();
    DeletePendingObjects();
}

void VornApp::EnterStartupMode()
{
    // A mode whose screen is not built yet would leave the user nowhere.
    const int mode = GetStartupMode();
    // The planet wizard is not in this list: if it is the stored mode, the program starts in
    // AM_BUI.
    const bool startable = mode == AM_BUI || mode == AM_MUI || mode == AM_RENDERROOM;
    mainWindow->SetMode(startable && mainWindow->HasModeScreen(mode) ? mode : AM_BUI);
}

void VornApp::InitPreviewObjects(Core* core, Camera* camera)
{
    if (core == nullptr)
        return;
    FunContext* ctx = core->BaseFunContext();
    // By index: a preview's set-up may add to the scene.
    TList<RenderObject*>& scene = core->SceneObjects();
    // The count is read again on each pass, so objects appended by a set-up are visited too.
    for (int i = 0; i < scene.Count(); ++i)
    {
        auto* preview = dynamic_cast<PreviewObject*>(scene.GetAt(i));
        if (preview == nullptr)
            continue;
        preview->SetUpPreview(camera, ctx);
        int steps = 0;
        // StepPreview returns true when it has finished. If that happens on the third call, steps
        // ends at 2; if it never does, the loop stops after MaxPreviewSteps calls, so one preview
        // cannot hold up the rest.
        while (steps < MaxPreviewSteps && !preview->StepPreview(camera, ctx))
            ++steps;
    }
}

void VornApp::ReleasePreviewObjects(Core* core)
{
    if (core == nullptr)
        return;
    // Goes through the scene as it is now, so previews added during set-up are released as well.
    TList<RenderObject*>& scene = core->SceneObjects();
    for (int i = 0; i < scene.Count(); ++i)
        if (auto* preview = dynamic_cast<PreviewObject*>(scene.GetAt(i)))
            preview->ReleasePreview();
}
