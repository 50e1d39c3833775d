#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/app.h>

#include "VornUI/VornControlGroup.h"
#include "shell/ImageOutputTypes.h"

class ApplicationData;
class Camera;
struct AppSettings;
class AppWorldObserver;
class Bitmap;
class CameraPathRecorder;
class Core;
class CoreCallback;
class LibraryInputHandler;
class MainWindow;
class VornRenderEntry;
class MaterialPreviewTable;
class SettingsFile;
class VornAppUIServices;
class VornInputStream;
class VornStartUpScreenDialog;
class wxCursor;
class wxImage;

// The application object: owns the main window, the UI services, the
// cursors and the busy and paused state nearly every command goes through.
// Everything else reaches it through GetVornApp.
class VornApp : public wxApp
{
public:
    VornApp();
    ~VornApp() override;

    bool OnInit() override;
    int OnExit() override;

    MainWindow* GetMainWindow() const { return mainWindow.get(); }
    std::string GetProgramDirectory() const;
    const std::string& GetPlanetFileName() const { return planetFileName; }
    // While the library importer holds an accepted item, files the item
    // names are looked for beside its library file rather than the planet's.
    void SetLibraryImportActive(int active) { libraryImportActive = active; }
    int GetLibraryImportActive() const { return libraryImportActive; }
    void SetLibraryFilePath(std::string path) { libraryFilePath = std::move(path); }
    const std::string& GetLibraryFilePath() const { return libraryFilePath; }
    // The library file while an import is active, else the planet file.
    const std::string& GetCurrentFileName() const;

    // Busy counter: while above 0 the core is frozen, the frame's idle
    // handler disconnected and the view's navigation clock paused. The
    // argument is ignored; the answer is the new count.
    int BeginBusy(int unused = 0);
    int EndBusy(int unused = 0);
    int ResetBusy(int unused = 0);
    // Deletes the windows whose Destroy was deferred to the next idle time.
    void DeletePendingWindows() { DeletePendingObjects(); }
    int GetBusyCount() const { return busyCount; }
    bool IsBusy() const { return busy; }

    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    VornControlGroup& GetControlGroup() { return controlGroup; }

    void LoadCursors();
    void SetRotateCursor();
    void SetScaleCursor();
    void SetTranslateCursor();
    void SetCreateCursor();
    void SetArrowCursor();
    void SetSelectCursor();
    void SetExpandCursor();

    int GetStartupMode() const;
    void SetStartupMode(int mode);
    // Start-up's switch into the stored mode; browse mode when that mode has
    // no screen of its own yet.
    void EnterStartupMode();
    // The edit mode's transform tool (0 none, 1 rotate, 2 translate, 3
    // scale) and space (0 world, 1 planet surface, 2 object, 3 camera); the
    // setters answer the previous value.
    int GetTransformTool() const { return transformTool; }
    int SetTransformTool(int tool);
    int GetTransformSpace() const { return transformSpace; }
    int SetTransformSpace(int space);

    // Status and progress of the current mode; -1 means no progress.
    void SetStatusText(const std::string& text, bool yield);
    void SetProgress(float percent, bool yield);
    void RefreshModeUI();
    // The current mode's quick-start tutorial page (browse and edit mode).
    void OpenQuickStartTutorial();
    // The last step of start-up: runs the start-up screen modally, keeps the
    // state of its don't-show-again box and destroys it.
    void RunStartUpScreen(VornStartUpScreenDialog* screen);

    // A copy of the last rendered image; null before the first render.
    Bitmap* GetLastRender() const { return lastRender.get(); }
    // An empty bitmap keeps the previous copy.
    void SetLastRender(const Bitmap* image);
    // Puts back a copy taken earlier, or none: for those who must leave the
    // program as they found it.
    void RestoreLastRender(std::unique_ptr<Bitmap> image);

    // The 3-D view's crop window; false without a main window.
    bool ShowCropWindow(bool show);
    // Whether the 3-D view shows the recording picture: the program's
    // recording state.
    bool GetShowRecording() const;

    // Planet files. Loading reads the header, the core's planet body and the
    // application data chunks; a refused file leaves the planet as it was.
    // refused, when given, receives why a file whose header could not be
    // used was refused (nothing is shown for it; a refused body is reported
    // by the load itself).
    bool LoadPlanetFile(const std::string& path, std::string* refused = nullptr);
    // Start-up's planet: namedFile (the command line's) or, when empty, the
    // default planet, with the splash texts through progress. A planet that
    // cannot be loaded is reported and leaves no file name behind, so a save
    // cannot write the default world over it. True when the planet's
    // application data was damaged: it must stay marked changed.
    bool LoadStartUpPlanet(const std::string& namedFile, CoreCallback& progress);
    // The planet body and its application data. When the application data
    // is damaged, what was read of it is kept and the file name is dropped:
    // the file holds more than a save would write, so a save asks where.
    bool LoadPlanetFromStream(VornInputStream* stream);
    // The open command, through the file dialog or the library browser.
    bool OpenPlanet(bool useLibraryBrowser);
    bool OpenPlanetFromLibrary();
    bool NewPlanet();
    // Save writes to the current file, Save As asks for one first; the
    // default planet always asks. False, with the reason shown, when the
    // planet could not be written; the old file is then untouched.
    bool SavePlanet();
    bool SavePlanetAs();
    // Reads the planet's file again, after asking when that throws changes
    // away; false when there is no file, the user declines or the file
    // cannot be read (the planet then stays as it is).
    bool RevertPlanet();
    // The planet information dialog: a committed entry becomes part of the
    // author text and marks the planet changed.
    void EditPlanetInfo();
    // Header, planet body and application data written to path; on failure
    // error is a sentence saying why.
    bool WritePlanetFile(const std::string& path, std::string& error);
    void SetPlanetFileName(const std::string& name) { planetFileName = name; }
    // "Arvelle - [file name]", or "Arvelle - [Default Planet]" without a file.
    std::string WindowTitle() const;
    void UpdateWindowTitle();

    // Told each time the open planet is what its file holds: saved, loaded,
    // reverted or made new, and once start-up is done. Unsaved changes count
    // from there (the GUI tests check every edit against it). One listener
    // for the process; an empty one for none.
    static void SetPlanetFileListener(std::function<void()> listener);

    // Asks whether to save a changed planet; false when the user cancels or
    // the save failed (the planet is then kept and the reason shown).
    bool OfferToSaveChanges();
    // The quit sequence; answers without quitting when the user cancels.
    void Quit();
    void OnQuitCommand(wxCommandEvent& event);
    void ShowAbout();
    // The text ShowAbout shows.
    std::string AboutText() const;

    // What planet files carry after the planet body: scene states, log
    // entries, render jobs, the camera path and the author text.
    ApplicationData& GetApplicationData() { return *applicationData; }
    CameraPathRecorder& GetCameraPath();
    // Starts or stops recording the camera path and shows the view's
    // recording picture; answers the picture's previous state (false
    // without a main window). The idle step takes the samples. The planet
    // is saved with its path, so a recording marks it changed.
    bool SetPathRecording(bool on);
    // Playback of the camera path, stepped by the idle step.
    bool StartPathPlayback();
    void StopPathPlayback();
    bool IsPathPlaying() const;
    // One recording sample or one playback step of the camera path; the
    // idle step calls them. PlayPathStep answers whether the camera moved.
    void RecordPathSample(Camera* camera);
    bool PlayPathStep(Camera* camera);
    // A deep copy of other becomes the camera path, told to the main window.
    void SetCameraPath(const CameraPathRecorder& other);
    bool HasPath() const;
    void ClearPath();
    // Seconds: of the recording, of its played range, of playback.
    double GetPathDuration() const;
    double GetPathRangeStart() const;
    double GetPathRangeEnd() const;
    double GetPathTime() const;
    double GetPathPlaybackDuration() const;
    int GetPathFrameRate() const;
    bool SetPathRangeStart(double seconds);
    bool SetPathRangeEnd(double seconds);
    // A duration of 0 or less keeps the current one and answers false.
    bool SetPathPlaybackDuration(double seconds);
    // Puts the current camera on the path at that playback time, with the
    // navigation step and clip planes for its height over the ground (or
    // over the sea, where the ocean covers the ground).
    bool SeekPath(double seconds);
    // The same at a share (0 to 1) of the playback duration: where a movie
    // player's slider or time line stands over the played range.
    bool SeekPathToFraction(double fraction);

    // The settings file: the user's render settings, the start-up mode and
    // the last directories. Load answers false, changing nothing, when there
    // is no file or it cannot be used.
    AppSettings& GetSettings() { return *settings; }
    static constexpr int BuiltInRenderPresets = 5;
    bool LoadSettings();
    bool SaveSettings();

    // Render settings: the five built-in presets (ids 1 to 5, made at
    // start-up) and the user's own from the settings file; a user setting
    // wins over a preset with the same id. The current one gives the 3-D
    // view's render-frame guides their size; its id is -1 when it names none.
    void MakeRenderPresets();
    const std::vector<std::unique_ptr<VornRenderEntry>>& GetRenderPresets() const { return renderPresets; }
    void SelectRenderSetting(int id);
    int GetRenderSettingId() const;
    VornRenderEntry* FindRenderSetting(int id) const;
    bool IsPresetRenderSetting(int id) const;
    bool IsUserRenderSetting(int id) const;
    // In browse and edit mode the presets take the view's size; following
    // the view never marks the planet changed. Always true.
    bool FitRenderSettingsToView(int width, int height);

    // The terrain patch of the material previews; null before start-up.
    const MaterialPreviewTable* GetMaterialPreview() const { return materialPreview.get(); }
    // Samples the current planet again under the camera, width metres wide,
    // for the material previews; the patch stays as it was without a camera.
    void ResampleMaterialPreview(double width);

    // The preview objects of the world's scene, prepared for camera after a
    // planet was loaded or made (each stepped until done, 20 steps at most),
    // and released before the 3-D view's OpenGL context goes.
    static constexpr int MaxPreviewSteps = 20;
    void InitPreviewObjects(Core* core, Camera* camera);
    void ReleasePreviewObjects(Core* core);

    // Whether the quit sequence ran to its end.
    bool HasQuit() const { return quitDone; }
    // A preview of the 3-D view for a file header; null without a view.
    std::unique_ptr<wxImage> PlanetPreview();

    // The save dialogs of rendered images from the core's image-file
    // handlers (start-up); tiled: the forms for renders with a tile size.
    void MakeImageHandlers();
    bool HasMovieWriter() const { return imageOutput.HasMovieWriter(); }
    UIFileDialogInfo& GetImageSaveDialogInfo(bool tiled) { return imageOutput.Image(tiled); }
    UIFileDialogInfo& GetMovieSaveDialogInfo(bool tiled) { return imageOutput.Movie(tiled); }
    UIFileDialogInfo& GetPanoramaSaveDialogInfo(bool tiled) { return imageOutput.Panorama(tiled); }

private:
    void MarkIfPathTimingChanged(double rangeStart, double rangeEnd, double playback);
    void SetViewCursor(wxCursor* cursor);
    // The handler of the planet the library browser accepted, its body
    // stream already open; null when it was cancelled or the body unreadable.
    std::unique_ptr<LibraryInputHandler> ChoosePlanetFromLibrary();
    std::string ChoosePlanetWithDialog();
    void RememberPlanetDirectory();
    // After an open or a revert: no progress, status or info text is left
    // over, and the title names the planet now held.
    void ClearLoadReports();
    static std::function<void()>& PlanetFileListener();
    static void TellPlanetMatchesFile();

    VornControlGroup controlGroup;
    std::string programDirectory;
    std::unique_ptr<MainWindow> mainWindow;
    std::string planetFileName;
    std::string defaultLibraryPath;
    std::string libraryFilePath;
    int libraryImportActive = 0;
    std::unique_ptr<wxCursor> rotateCursor, scaleCursor, translateCursor, createCursor, arrowCursor,
        selectCursor, expandCursor;
    std::unique_ptr<VornAppUIServices> uiServices;
    std::unique_ptr<ApplicationData> applicationData;
    std::unique_ptr<AppWorldObserver> worldObserver;
    bool paused = false;
    bool busy = false;
    int busyCount = 0;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<SettingsFile> settingsFile;
    std::vector<std::unique_ptr<VornRenderEntry>> renderPresets;
    int renderSettingId = -1;
    std::unique_ptr<MaterialPreviewTable> materialPreview;
    std::unique_ptr<Bitmap> lastRender;
    int transformTool = 0;
    int transformSpace = 2;
    bool quitDone = false;
    ImageOutputTypes imageOutput;

    wxDECLARE_EVENT_TABLE();
};

VornApp* GetVornApp();
