#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "VornCore/TList.h"
#include "VornUI/VornControlGroup.h"
#include "VornUtil/ColorA.h"
#include "shell/VornHQBase.h"
#include "shell/WindowLayout.h"

class Plugged;
class VornControl;
class VornEdit;
class VornPlanetWizardEntry;
class VornPushButton;
class VornSatListCG;
class VornSunListCG;
class ZoomRenderImageWindow;
class wxMenuBar;

// The planet wizard (mode 6): ten component slots filled from the object
// library or from the planet that was open when the wizard started, with
// three live ray-traced previews. "Save Changes" keeps the assembled planet,
// "Cancel Changes" restores the planet byte for byte; both return to edit
// mode.
class VornPlanetWizardHQ : public VornHQBase, public VornControlGroup
{
public:
    // Preview ids: the preview an entry's changes refresh.
    enum
    {
        SkyPreview = 1002,
        PlanetPreview = 1003,
        SatellitePreview = 1004,
        AllPreviews = 1005
    };
    // The wizard's own buttons.
    enum
    {
        PlanetDice = 1001,
        SatelliteDice = 1002,
        SkyDice = 1003,
        AllDice = 1004,
        SatelliteZoomIn = 1005,
        SatelliteZoomOut = 1006,
        PlanetZoomIn = 1009,
        PlanetZoomOut = 1010,
        ApplyButton = 1011,
        CancelButton = 1012
    };
    static constexpr int EntryWidth = 300;
    static constexpr int EntryHeight = 25;
    static constexpr int PreviewSize = 200;

    VornPlanetWizardHQ();
    ~VornPlanetWizardHQ() override;

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    void SetStatusText(std::string text, bool yield) override;
    void SetProgress(float percent, bool yield) override;
    void OnDraw(int width, int height, wxDC& dc) override;
    void OnSize(int width, int height) override;
    void ReleaseGL() override;
    bool Show(bool show) override;
    void Maximize() override;
    void Minimize() override;
    void StartRender() override;
    bool Create(wxWindow* parent) override;
    void SetInfoText(std::string text) override;
    void GetMinSize(int* width, int* height) override;
    void GetMaxSize(int* width, int* height) override;

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

    // 1002 sky, 1003 planet, 1004 satellites, 1005 all three; then replays
    // the clicks queued while the render ran.
    void RefreshPreview(int previewId);
    // Asks every rendering preview to stop; true when one was rendering.
    bool StopPreviewRenders();

    // Component operations on an entry (by the entry's kind).
    std::string SnapshotComponent(int kind);
    void LoadSnapshot(VornPlanetWizardEntry* entry, const std::string& text);
    void LoadLibraryItem(VornPlanetWizardEntry* entry, const std::string& path);
    void ApplyLoadedObjects(VornPlanetWizardEntry* entry, TList<Plugged*>& read, TList<Plugged*>& created);
    void ApplyVisibility(VornPlanetWizardEntry* entry, bool on);

    // The click queue: a click that arrives while a preview renders waits
    // in its source's slot until the stopped render returns.
    void QueueEntryClick(VornPlanetWizardEntry* entry, unsigned id, VornControl* control, bool press);
    void ClearEntryClick();
    void ClearEyeGroupClick();
    // A click on an eye of the sky or satellite column: refreshes the
    // column's preview, or waits in the queue while a preview renders.
    void EyeGroupClicked(VornControlGroup* group, unsigned id, VornControl* control, int previewId);

    // The world's moons at the start of the run, taken one per moon entry.
    std::vector<Plugged*>& CarriedOverMoons() { return carriedOverMoons; }
    // The entries in group order: sky (Sun, Starfield), planet (Sky, Water,
    // Land Material, Land Texture), satellite (Ring, Moon 1 to 3).
    const std::vector<VornPlanetWizardEntry*>& SkyGroup() const { return skyGroup; }
    const std::vector<VornPlanetWizardEntry*>& PlanetGroup() const { return planetGroup; }
    const std::vector<VornPlanetWizardEntry*>& SatelliteGroup() const { return satelliteGroup; }
    ZoomRenderImageWindow* GetPreview(int previewId) const;
    VornEdit* GetStatusField() const { return statusField; }
    VornEdit* GetPlanetReadout() const { return planetReadout; }
    VornEdit* GetSatelliteReadout() const { return satelliteReadout; }
    VornPushButton* GetButton(unsigned id) const;
    const std::string& WorldSnapshot() const { return worldSnapshot; }

private:
    void ResetState();
    void BeginRun();
    // Leaving mode 6 in any way: stops renders, drops queued clicks and
    // forgets the entries' objects (the world keeps them).
    void LeaveRun();
    void ResetWorld();
    void LayoutControls();
    void BuildBackground(int width, int height);
    void FitFrameSize();
    // Leaving the wizard gives the frame back the size it had when the
    // wizard was entered: edit mode grows a frame that comes without its
    // menu bar, and its view (so the camera's image size) would not be as
    // it was.
    void RestoreFrameSize();
    void RenderSkyPreview();
    void RenderPlanetPreview();
    void RenderSatellitePreview();
    void RenderObjectPreview(Plugged* object, ZoomRenderImageWindow* window, float distanceFactor);
    void ShowStatusOver(int previewId);
    void HideStatus();
    void RandomiseSkyGroup();
    void RandomisePlanetGroup();
    void RandomiseSatelliteGroup();
    void ApplyChanges();
    void CancelChanges();
    void ReplayQueuedClicks();

    VornEdit* statusField = nullptr;
    float progress = -1.0f;
    std::string lastStatusText;
    ColorA backgroundColour;
    ColorA frameColour;
    wxMenuBar* menuBar = nullptr;
    std::unique_ptr<wxImage> backgroundImage;
    std::unique_ptr<VornSunListCG> sunListGroup;
    std::unique_ptr<VornSatListCG> satListGroup;
    std::vector<Plugged*> carriedOverMoons;
    std::vector<VornPlanetWizardEntry*> skyGroup;
    std::vector<VornPlanetWizardEntry*> planetGroup;
    std::vector<VornPlanetWizardEntry*> satelliteGroup;
    VornPushButton* dice[4] = {};
    VornPushButton* applyButton = nullptr;
    VornPushButton* cancelButton = nullptr;
    unsigned pendingButtonId = 0;
    unsigned pendingButtonValue = 0;
    ZoomRenderImageWindow* planetPreview = nullptr;
    ZoomRenderImageWindow* skyPreview = nullptr;
    ZoomRenderImageWindow* satellitePreview = nullptr;
    VornPushButton* zoomButtons[4] = {};
    VornEdit* planetReadout = nullptr;
    VornEdit* satelliteReadout = nullptr;
    bool savedModified = false;
    std::string worldSnapshot;
    float savedSunPosition = 0.0f;
    float savedYearTime = 0.0f;
    VornPlanetWizardEntry* pendingEntry = nullptr;
    unsigned pendingEntryId = 0;
    VornControl* pendingEntryControl = nullptr;
    bool pendingEntryPress = false;
    VornControlGroup* pendingEyeGroup = nullptr;
    unsigned pendingEyeGroupId = 0;
    VornControl* pendingEyeGroupControl = nullptr;
    // Every window the wizard made, destroyed with it unless gone already.
    std::vector<wxWeakRef<wxWindow>> ownWindows;
    // The x of each column's connecting line: sky, planet, satellite.
    int columnCentre[3] = {};
    WindowLayout frameBefore;
};
