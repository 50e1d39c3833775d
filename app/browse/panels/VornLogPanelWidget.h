#pragma once

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "VornUI/VornWindow.h"
#include "view/AnimationCallBack.h"

class BUILogMovieSliderCG;
class LogDragControlGroup;
class LogEditControlGroup;
class LogMovieControlGroup;
class LogPanelControlGroup;
class VornButtonToggle;
class VornEdit;
class VornLogEntry;
class VornMultiEdit;
class VornPushButton;
class VornScrollBar;
class VornSliderC;
class VornThumbNailWindow;

// The browse panel of the user's log: one entry of the application's log
// list at a time, chosen with the scroll bar, with its thumbnail, texts and
// places. Entries are made from the current view, removed, jumped to and,
// for movie entries, played back along their camera path, whose progress
// the panel follows as an animation listener. The panel only points into
// the log list; the application owns the entries.
class VornLogPanelWidget : public VornWindow, public AnimationCallBack
{
public:
    enum ControlId
    {
        AddId = 101,
        RemoveId = 102,
        CloseId = 103,
        ScrollId = 104,
        MovieStartId = 106,
        PlayId = 107,
        MovieEndId = 108,
        JumpId = 109,
        TitleId = 201,
        DescriptionId = 202,
        CurrentTimeId = 208
    };
    static constexpr const char* EmptyTitle = "No Log Entries to Display";
    static constexpr const char* StartTimeText = "0m 0s";

    // The third colour key is not used. The panel starts hidden and empty.
    VornLogPanelWidget(wxWindow* parent, int id, const std::string& panelColourKey,
                       const std::string& backgroundColourKey, const std::string& thirdColourKey, wxPoint position,
                       int width, int height, long style);
    ~VornLogPanelWidget() override;

    // An entry of the current view (kind 101: with the camera path) at the
    // end of the log, shown; true when one was added.
    bool AddEntry(int kind);
    // Removes the shown entry; false with an empty log.
    bool RemoveSelectedEntry();
    // The last entry of the log, or the empty state.
    void RebuildFromLog();
    // The entry at index of the log; -1 shows the empty state. The entry
    // shown so far first takes the title and description from the fields.
    void ShowEntry(int index);
    // Loads the shown entry's planet after offering to save a changed one.
    void JumpToSelectedEntry();
    // The title and description fields into the shown entry.
    void CommitEdits();

    // The scroll bar's press, drag steps and release.
    void BeginScrollDrag();
    void PreviewScrollPosition();
    void EndScrollDrag();

    // Playback of the shown movie entry's camera path.
    void PlayEntryMovie();
    void StopEntryMovie();
    void GoToMovieStart();
    void GoToMovieEnd();
    // The slider's fraction of the playback duration.
    void SeekMovie(double fraction);

    void AnimationStopped() override;
    void SetTime(double seconds) override;
    void SetPosition(double fraction) override;

    void OnDraw(wxDC* dc) override;

    VornLogEntry* GetShownEntry() const { return shownEntry; }
    int GetShownIndex() const { return shownIndex; }
    bool IsPlaying() const { return playing; }
    VornPushButton* GetButton(ControlId id) const;
    VornButtonToggle* GetPlayToggle() const { return playToggle; }
    VornScrollBar* GetScrollBar() const { return scrollBar; }
    VornSliderC* GetSlider() const { return slider; }
    VornThumbNailWindow* GetThumbnail() const { return thumbnail; }
    VornEdit* GetNumberField() const { return numberField; }
    VornEdit* GetTitleField() const { return titleField; }
    VornMultiEdit* GetDescriptionField() const { return descriptionField; }
    VornEdit* GetYearField() const { return yearField; }
    VornEdit* GetRotationField() const { return rotationField; }
    VornEdit* GetLatitudeField() const { return latitudeField; }
    VornEdit* GetLongitudeField() const { return longitudeField; }
    VornEdit* GetDurationField() const { return durationField; }
    VornEdit* GetCurrentTimeField() const { return currentTimeField; }

private:
    void CreateButtons();
    void CreateFields();
    void CreateMovieControls();
    // Movie controls for a movie entry, the jump button for any other.
    void ShowEntryControls(bool movie);
    void HideEntryControls();
    // Only an entry still in the log takes edits: a planet load replaces the
    // log before the panel is rebuilt.
    bool ShownEntryInLog() const;
    // The entry the scroll bar points at while it is dragged.
    int ScrollIndex() const;
    void ShowNumber(int index);
    // Stops listening to the camera path.
    void StopListening();
    // Loads the shown entry's planet, keeping the modified mark; false, with
    // the reason shown, when its snapshot cannot be loaded.
    bool RestoreShownEntry();
    // The time and movie panels follow the world a jump brought back.
    void RefreshBrowsePanels();

    std::unique_ptr<LogPanelControlGroup> panelGroup;
    std::unique_ptr<LogDragControlGroup> dragGroup;
    std::unique_ptr<LogMovieControlGroup> movieGroup;
    std::unique_ptr<LogEditControlGroup> editGroup;
    std::unique_ptr<BUILogMovieSliderCG> sliderGroup;

    VornLogEntry* shownEntry = nullptr;
    int shownIndex = -1;
    double page = 1.0;
    bool playing = false;
    // The entry whose thumbnail the last scroll drag step showed.
    int lastPreview = 0;
    wxColour panelColour;
    wxColour backgroundColour;
    const wxBitmap* frameTop = nullptr;
    const wxBitmap* frame = nullptr;
    wxBitmap backBuffer;

    // Child windows, destroyed with the panel.
    VornThumbNailWindow* thumbnail = nullptr;
    VornPushButton* closeButton = nullptr;
    VornPushButton* addButton = nullptr;
    VornPushButton* removeButton = nullptr;
    VornPushButton* movieStartButton = nullptr;
    VornPushButton* movieEndButton = nullptr;
    VornPushButton* jumpButton = nullptr;
    VornButtonToggle* playToggle = nullptr;
    VornScrollBar* scrollBar = nullptr;
    VornSliderC* slider = nullptr;
    VornEdit* numberField = nullptr;
    VornEdit* titleField = nullptr;
    VornMultiEdit* descriptionField = nullptr;
    VornEdit* yearField = nullptr;
    VornEdit* rotationField = nullptr;
    VornEdit* latitudeField = nullptr;
    VornEdit* longitudeField = nullptr;
    VornEdit* durationField = nullptr;
    VornEdit* currentTimeField = nullptr;
};
