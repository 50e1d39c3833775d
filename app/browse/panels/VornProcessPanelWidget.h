#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/weakref.h>

#include "VornUI/VornScrollBase.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornWindow.h"
#include "renderroom/QueueRunNotes.h"

class OutputOverwriteCheck;
class ProcessBtnControlGroup;
class ProcessDragControlGroup;
class ProcessPanelControlGroup;
class StatusBtnControlGroup;
class VornButtonToggle;
class VornEdit;
class VornListBox;
class VornPushButton;
class VornScrollBar;
class VornTextRadioButton;
class VornThumbNailWindow;
class VornUplinkEntry;
class VornwxBitmapCache;
class ZoomRenderImageWindow;

// The browse panel of the uplink queue: one row per render job of the
// application's list, in its order (a queued toggle, a caption with the row
// number and file name, a rendered tick), and the details of the selected
// job: size, render setting, shadows, cubic panorama, movie frame range and
// output file. The application owns the jobs; the panel only points at them.
// The wheel over the rows or the bar scrolls the rows a row a notch.
class VornProcessPanelWidget : public VornWindow, public VornScrollBase
{
public:
    // Control ids.
    enum
    {
        CloseButton = 101,
        DeleteButton = 102,
        DuplicateButton = 103,
        StartButton = 104,
        ScrollBarId = 105,
        FileButton = 106,
        ShadowsToggle = 107,
        WidthEdit = 109,
        HeightEdit = 110,
        FileNameEdit = 111,
        SettingList = 112,
        CubicToggle = 113,
        DurationEdit = 114,
        FrameRateEdit = 115,
        StartFrameEdit = 116,
        EndFrameEdit = 117,
        JumpButton = 118
    };
    // Rows shown at once.
    static constexpr float VisibleRows = 4.8f;

    // colour2 is the accent, background the panel's colour key; colour3 is
    // not used. Created hidden.
    VornProcessPanelWidget(wxWindow* parent, int id, const std::string& colour2, const std::string& background,
                           const std::string& colour3, wxPoint position, int width, int height, long style);
    ~VornProcessPanelWidget() override;

    // Rows anew from the application's job list; the last job is selected.
    void RebuildList();
    // A job of the current view with the render setting chosen in the
    // browse render menu: kind 0 still, 1 movie. False when nothing was
    // added (no browse mode, or the choice is not a user render setting).
    bool AddJob(int kind);
    void SelectJob(int id);
    // The job of that row becomes the chosen one: its caption is lit and
    // scrolled into view, and its details shown. Row -1 chooses none, clears
    // the details and disables the job controls.
    void ShowJob(int row);
    void UpdateStatusText(int id);
    void SetControlsEnabled(bool on);

    // The selected job's details as edited; the jobs are saved with the
    // planet, so each marks it changed.
    void ApplyShadows();
    void ApplyWidth();
    void ApplyHeight();
    void ApplyFileName();
    void ApplyRenderSetting();
    void ApplyCubicVR();
    void ApplyMovieField(int id);
    void DeleteSelectedJob();
    void DuplicateSelectedJob();
    void ChooseOutputFile();
    void JumpToSelectedJob();
    // The rows follow the scroll bar's tab.
    void ScrollEntries();
    void ScrollUp(int steps) override;
    void ScrollDown(int steps) override;
    // Renders every queued job not yet rendered, each in the planet stored
    // with it, into its output file, then puts the planet back as it was.
    void ProcessQueue();
    // The batch buttons while the queue runs: stop after the current job
    // (which is not marked), skip to the next one, pause the render. A job
    // whose render has not begun when they are pressed (its planet loading,
    // its scene being prepared) is not rendered.
    void StopQueue();
    void SkipCurrentJob();
    void SetQueuePaused(bool on);
    // "m:ss.cc" in the render-time field, which belongs to the chosen job
    // (the one rendering): another job chosen shows "--:--:--".
    void SetRenderTime(int milliseconds);

    // An image halved until it fits the view; the zoom is a power of a half.
    struct FittedImage
    {
        int width = 0;
        int height = 0;
        float zoom = 1.0f;
    };
    static FittedImage FitImageToView(int width, int height, wxSize view);
    FittedImage FitImageToView(int width, int height) const;
    // The window the job renders into, kept when its size still fits.
    ZoomRenderImageWindow* PrepareRenderWindow(const VornUplinkEntry& job);
    // Centred over the view, never above its top strip.
    void CentreRenderWindow();
    ZoomRenderImageWindow* GetRenderWindow() const;

    void OnDraw(wxDC* dc) override;

    // For the browse mode and the tests. Only the rows in view have their
    // controls, so a planet with very many jobs opens at once.
    struct Row
    {
        int id = -1;
        int row = 0;
        VornUplinkEntry* job = nullptr;
        VornPushButton* tick = nullptr;
        VornButtonToggle* status = nullptr;
        VornTextRadioButton* caption = nullptr;
    };
    const std::vector<Row>& GetRows() const { return rows; }
    int GetSelectedId() const { return selectedId; }
    // The chosen job's row, -1 for none.
    int GetSelectedRow() const;
    int GetRowHeight() const { return rowHeight; }
    // How far the rows are scrolled, in pixels.
    int GetScrollOffset() const { return scrollOffset; }
    bool IsProcessing() const { return processing; }
    // The job being readied or rendered was skipped or the queue stopped.
    bool IsJobCancelled() const { return processing && (skipRequested || stopRequested); }
    VornWindow* GetRowsViewport() const { return rowsViewport; }
    VornThumbNailWindow* GetThumbnail() const { return thumbnail; }
    VornScrollBar* GetScrollBar() const { return scrollBar; }
    VornListBox* GetSettingList() const { return settingList; }
    VornButtonToggle* GetShadowsToggle() const { return shadowsToggle; }
    VornButtonToggle* GetCubicToggle() const { return cubicToggle; }
    VornPushButton* GetButton(int id) const;
    // The edits 109-111 and 114-117; null for other ids.
    VornEdit* GetEdit(int id) const;
    VornEdit* GetTotalFramesEdit() const { return totalFramesEdit; }
    VornEdit* GetRenderTimeEdit() const { return renderTimeEdit; }
    VornEdit* GetStatusEdit() const { return statusEdit; }
    const std::string& GetShownPath() const { return shownPath; }

private:
    void CreateDetailControls();
    void ReadRowGeometry();
    void CreateRowsArea();
    void FillSettingList();
    // The setting the job came from, or "Custom" for a job whose settings
    // are its own (an item without data, which choosing leaves alone).
    void ShowSettingChoice(const VornUplinkEntry* job);
    // Scrolls the rows so the last one is in view.
    void ScrollToLastRow();
    // The rows scrolled by offset pixels (kept within the rows), the bar's
    // tab following as near as its pixels allow: with many jobs one pixel
    // of the bar spans many rows.
    void ScrollRowsTo(int offset);
    void ScrollRowIntoView(int row);
    Row MakeRow(VornUplinkEntry* job, int rowNumber);
    // The three controls of a row at its place; the caption shows number.
    void MakeRowControls(Row& row);
    // Controls for the rows in view, none for the others.
    void ShowVisibleRows();
    void PlaceRow(Row& row);
    void DestroyRowControls(Row& row);
    void ClearRows();
    void GrowScrollRange(int delta);
    // Lights the chosen job's caption alone (none when no job is chosen).
    void HighlightSelectedCaption();
    Row* FindRow(int id);
    // The row of the job with that id, -1 for none.
    int RowIndex(int id) const;
    Row* SelectedRow();
    // A new job's name, unique in the queue (JobOutputBinding::NameAsNew),
    // shown in the row's caption.
    void NameNewJob(Row& row);
    void ShowFileName(Row& row, const std::string& name);
    void ShowMovieDetails(const VornUplinkEntry& job, bool editable);
    void ShowStillDetails(const VornUplinkEntry& job, bool editable);
    void SetMovieEditsEnabled(bool on);
    void SetJobControlsEnabled(bool on);
    // An edit's text as an int (atoi) or a double (atof).
    int EditInt(int id) const;
    double EditReal(int id) const;
    void SetEditText(VornEdit* edit, const std::string& text);
    void MarkPlanetModified();
    // One queued job rendered and, unless the queue was stopped, marked.
    void ProcessJob(std::size_t index, OutputOverwriteCheck& overwrite);
    void DestroyRenderWindow();

    std::unique_ptr<ProcessDragControlGroup> dragGroup;
    std::unique_ptr<ProcessPanelControlGroup> panelGroup;
    std::unique_ptr<ProcessBtnControlGroup> buttonGroup;
    std::unique_ptr<StatusBtnControlGroup> statusGroup;
    VornTabbingMachine tabbing;

    std::vector<Row> rows;
    // Whether the rows' captions take clicks, for rows made from now on too.
    bool rowsEnabled = true;
    // The chosen job: the lit caption, the details and every edit follow it.
    int selectedId = -1;
    int scrollOffset = 0;
    // While the panel moves the bar's tab, the bar's report is not followed.
    bool placingBar = false;
    // The job whose render the render-time field shows (-1 for none) and
    // the time it showed last.
    int timedJobId = -1;
    std::string timedText;
    bool processing = false;
    bool stopRequested = false;
    // The job being readied or rendered is to be left queued.
    bool skipRequested = false;
    QueueRunNotes runNotes;
    wxWeakRef<wxWindow> renderWindow;

    int rowHeight = 30;
    int entryWidth = 30;
    int statusWidth = 30;
    int tickWidth = 15;

    wxColour background;
    wxColour secondColour;
    wxColour white;
    wxFont captionFont;
    const VornwxBitmapCache* movieImages = nullptr;
    const VornwxBitmapCache* stillImages = nullptr;
    const VornwxBitmapCache* statusImages = nullptr;
    const VornwxBitmapCache* tickImages = nullptr;
    const wxBitmap* frameTop = nullptr;
    const wxBitmap* frame = nullptr;
    wxBitmap backBuffer;
    std::string shownPath;

    // Child windows, destroyed with the panel; the row controls are
    // destroyed by the panel when their row goes.
    VornWindow* rowsViewport = nullptr;
    VornThumbNailWindow* thumbnail = nullptr;
    VornScrollBar* scrollBar = nullptr;
    VornListBox* settingList = nullptr;
    VornButtonToggle* shadowsToggle = nullptr;
    VornButtonToggle* cubicToggle = nullptr;
    std::vector<std::pair<int, VornPushButton*>> buttons;
    std::vector<std::pair<int, VornEdit*>> edits;
    VornEdit* totalFramesEdit = nullptr;
    VornEdit* renderTimeEdit = nullptr;
    VornEdit* statusEdit = nullptr;
};
