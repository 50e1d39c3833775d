#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/weakref.h>

#include "renderroom/QueueRunNotes.h"
#include "shell/VornHQBase.h"

class BaseRenderImageWindow;
class RenderRoomListBoxCG;
class RenderRoomRadioBtnCG;
class UplinkJobTable;
class VornButtonToggle;
class VornControl;
class VornEdit;
class VornMonsterBox;
class VornMUIGroupWindow;
class VornMUIUplinkSettingsEdit;
class VornPushButton;
class VornUplinkEntry;
class VornWindow;
class ZoomRenderImageWindow;
class wxMenuBar;

// The render room (mode 4): the application's render queue in a job table,
// the selected job's details, and the queue run with the image being
// rendered above a strip of queue buttons. While the room is current the
// application stays busy, so the core stays frozen; the 3-D view is parked
// as a tiny window.
class VornRRHQ : public VornHQBase
{
public:
    // Height of the strip and of the control panel below it.
    static constexpr int StripHeight = 24;
    static constexpr int PanelHeight = 255;
    static constexpr int MinWidth = 1024;
    static constexpr int MinHeight = 768;
    // Table size as proportions of the control panel's client size.
    static constexpr double TableWidthShare = 0.34;
    static constexpr double TableHeightShare = 0.8;
    // Control ids.
    enum : int
    {
        TableId = 100,
        StartId = 101,
        SkipId = 102,
        PauseId = 103,
        StopId = 104,
        DuplicateId = 105,
        DeleteId = 106
    };

    VornRRHQ();
    ~VornRRHQ() override;

    // Mode-manager slots.
    void SetStatusText(std::string text, bool yield) override;
    void SetProgress(float percent, bool yield) override;
    void OnDraw(int width, int height, wxDC& dc) override;
    void OnSize(int width, int height) override;
    bool Show(bool show) override;
    bool Create(wxWindow* parent) override;
    void GetMinSize(int* width, int* height) override;

    // Empties the table, fills it again and closes the job settings editor.
    void RebuildList();
    void CloseJobEditor();
    void DestroyPanels();
    void OnIdle();
    void RefreshSelectedEntry();
    void SetFrameCounter(int frame, int count);
    void SetRenderTime(int milliseconds);
    void UpdateScaleText();
    void ShowRunState(bool starting);
    void SetBusyCursor();

    // The job table's behaviour (VornRRHQTable.cpp).
    void FillList();
    void FitTable();
    // An id of no job in the queue (-1) empties the details.
    void ShowEntryDetails(int id);
    void OnCellAction(int row, int column, VornControl* cell);
    void SelectNextEntry(VornControl* control = nullptr);
    void SelectPreviousEntry(VornControl* control = nullptr);
    void OnListClick(VornControl* control);
    void OnListDoubleClick(VornControl* control);
    void OpenJobSettings(int row, int column);
    void DuplicateSelectedEntry();
    void DeleteSelectedEntry();
    // Selects a row as a click in the given column does (1 or 2).
    void SelectRow(int row, int column = 2);

    // The queue run (VornRRHQQueue.cpp).
    void StartQueue();
    void ProcessQueue();
    void SetRenderPaused(bool paused);
    void SkipCurrent();
    void StopQueue();
    // Null when the job's image cannot be allocated.
    ZoomRenderImageWindow* CreateRenderWindow(VornUplinkEntry& job);
    void FitImageToView(int width, int height, int* scaledWidth, int* scaledHeight, float* scale) const;
    void CentreRenderWindow();

    // The job with that id in the application's queue; null when none.
    static VornUplinkEntry* FindJob(int id);

    bool IsQueueRunning() const { return queueRunning; }
    // Whether the running queue's pause toggle is on: a render that begins
    // then starts paused (VornRRHQQueue.cpp).
    bool IsRenderPaused() const;
    bool IsStopRequested() const { return queueStopRequested; }
    int GetSelectedRow() const { return selectedRow; }
    VornMonsterBox* GetTable() const;
    UplinkJobTable* GetJobTable() const { return jobTable.get(); }
    ZoomRenderImageWindow* GetRenderWindow() const;
    VornMUIUplinkSettingsEdit* GetJobEditor() const;
    wxMenuBar* GetMenuBar() const { return menuBar.get(); }
    VornMUIGroupWindow* GetControlPanel() const;
    VornWindow* GetStrip() const;
    VornPushButton* GetStartButton() const { return startButton; }
    VornPushButton* GetSkipButton() const { return skipButton; }
    VornPushButton* GetStopButton() const { return stopButton; }
    VornButtonToggle* GetPauseToggle() const { return pauseToggle; }
    VornEdit* GetMessageEdit() const { return messageEdit; }
    VornEdit* GetPercentEdit() const { return percentEdit; }
    VornEdit* GetScaleEdit() const { return scaleEdit; }
    // The details panel's edits, in the order of DetailEdit.
    enum DetailEdit : int
    {
        NameEdit,
        SettingsEdit,
        AntialiasEdit,
        DetailLevelEdit,
        ShadowsEdit,
        WidthEdit,
        HeightEdit,
        TimeEdit,
        FrameEdit,
        FrameCountEdit,
        DetailEditCount
    };
    VornEdit* GetDetailEdit(DetailEdit which) const { return details[which]; }

private:
    void BuildMenuBar();
    bool BuildPanels(wxWindow* parent);
    void BuildDetailsPanel();
    void BuildStrip();
    void LayoutPanels();
    // The strip's queue buttons from the right edge, the scale edit left of them.
    void PlaceStripButtons(int width);
    // Free height above the strip and the control panel.
    int FreeHeight(int clientHeight) const;
    void SetQueueButtons(bool running);
    // A job the run leaves queued, and why: on the message line at once and
    // in the run's closing message, never in a dialog that would hold the
    // unattended queue.
    void NoteJobLeftQueued(const std::string& text);
    // "Ready", or what the last run left queued and why.
    void ShowReadyMessage();

    wxWindow* parentWindow = nullptr;
    wxWeakRef<VornMUIGroupWindow> controlPanel;
    wxWeakRef<VornWindow> strip;
    std::unique_ptr<RenderRoomListBoxCG> listGroup;
    std::unique_ptr<RenderRoomRadioBtnCG> buttonGroup;
    std::unique_ptr<UplinkJobTable> jobTable;
    wxColour lineColour, backgroundColour, detailColour, selectionColour;
    int selectedRow = -1;
    int tableWidth = 0;
    int tableHeight = 0;
    VornButtonToggle* pauseToggle = nullptr;
    VornPushButton* startButton = nullptr;
    VornPushButton* skipButton = nullptr;
    VornPushButton* stopButton = nullptr;
    VornEdit* details[DetailEditCount] = {};
    VornEdit* messageEdit = nullptr;
    VornEdit* percentEdit = nullptr;
    VornEdit* scaleEdit = nullptr;
    bool queueRunning = false;
    bool queueStopRequested = false;
    wxWeakRef<wxWindow> renderWindow;
    wxWeakRef<wxWindow> jobEditor;
    int busyCursorCount = 0;
    QueueRunNotes jobsLeftQueued;
    std::unique_ptr<wxMenuBar> menuBar;
};
