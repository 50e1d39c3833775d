#pragma once

#include <array>
#include <memory>
#include <string>

#include <wx/colour.h>

#include "edit/editors/VornMUIBaseEditPanel.h"
#include "view/AnimationCallBack.h"

class DetailsWidget;
class LogListBoxCG;
class MUILogMoviePlayerCG;
class MUILogMovieSliderCG;
class MUITreeMonsterBox;
class MUITreePopControl;
class VornButtonToggle;
class VornEdit;
class VornLogEditPreview;
class VornLogEntry;
class VornMUIHQ;
class VornMonsterBox;
class VornPushButton;
class VornSliderC;

// The edit-mode editor of the application's log (editor 106): the entries'
// titles in a table, the selected entry's picture, time, place and, for a
// movie, its duration and a small player in the side panel, and its title
// and description in the details panel. Table row i is log entry i; each
// row's data is its entry's id.
class VornMUILogEdit : public VornMUIBaseEditPanel, public AnimationCallBack
{
public:
    static constexpr int EditorId = 106;
    static constexpr int SidePanelWidth = 180;
    static constexpr int BodyWidth = 500;
    static constexpr int BodyHeight = 440;
    enum : int
    {
        DeleteId = 103,
        DuplicateId = 104,
        StartId = 105,
        PlayId = 106,
        EndId = 107,
        JumpId = 108
    };
    // The preview's read-only fields, ids 203 to 208.
    enum Field : int
    {
        YearField,
        RotationField,
        LatitudeField,
        LongitudeField,
        DurationField,
        PlayTimeField,
        FieldCount
    };
    static constexpr int FirstFieldId = 203;

    VornMUILogEdit(wxWindow* parent, int id, const wxString& title, const wxString& iconImage, bool toolBarOnTop,
                   const wxPoint& position);
    ~VornMUILogEdit() override;

    int GetEditorID() override { return EditorId; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return "Log Editor"; }
    void LayoutContents() override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // Camera-path reports while a logged movie plays.
    void AnimationStopped() override;
    void SetTime(double seconds) override;
    void SetDuration(double) override {}
    void SetPosition(double fraction) override;

    // A log entry of the current view (100 a place, 101 the camera path as a
    // movie), appended and selected; the planet counts as changed.
    void AddEntry(int kind);
    // Selects a row of the table when column is 0 and it is not selected yet.
    void SelectRow(int row, int column);
    // Tab and Shift+Tab: the next or previous row, wrapping at the ends.
    void SelectNextRow();
    void SelectPreviousRow();
    // Shows the entry with that id; -1 shows none.
    void ShowEntry(int id);
    void DeleteEntry();
    void DuplicateEntry();
    // Brings back the selected entry's place, after asking to save a
    // changed planet.
    void JumpToEntry();
    // Brings back the movie entry's planet and plays its path, after the
    // same question; kept, the planet stays and Play goes out.
    void PlayMovie();
    void StopMovie();
    void GoToMovieStart();
    void GoToMovieEnd();
    // The slider's fraction of the playback duration.
    void SeekMovie(double fraction);

    VornMonsterBox* GetTable() const { return table; }
    MUITreeMonsterBox* GetEntriesRow() const { return entriesRow; }
    MUITreePopControl* GetDetailsRow() const { return detailsRow; }
    DetailsWidget* GetDetails() const { return details; }
    VornLogEditPreview* GetPreview() const { return preview; }
    VornThumbNailWindow* GetThumbnail() const { return thumbnail; }
    VornEdit* GetField(Field field) const { return fields[field]; }
    VornSliderC* GetSlider() const { return slider; }
    VornPushButton* GetStartButton() const { return startButton; }
    VornButtonToggle* GetPlayButton() const { return playButton; }
    VornPushButton* GetEndButton() const { return endButton; }
    VornPushButton* GetJumpButton() const { return jumpButton; }
    VornLogEntry* GetCurrentEntry() const { return currentEntry; }
    int GetSelectedRow() const { return selectedRow; }
    bool IsPlaying() const { return playing; }

private:
    void BuildContents();
    void BuildPreview();
    bool BuildTree();
    void FillTable();
    void AppendRow(const VornLogEntry& entry);
    // The row's id; -1 outside the table.
    int RowId(int row) const;
    void PaintRow(int row, const wxColour& colour);
    void ShowMovieControls(bool movie);
    // Asks to save a changed planet before its world is replaced; false
    // when the planet is to stay: Cancel, or a save that did not happen.
    bool OfferSave();
    // Puts the entry's place back, keeping the planet's changed mark as it
    // was: the log and the rest not saved yet are still there to lose.
    bool RestoreEntry(const VornLogEntry& entry);
    // The world is about to be replaced: nothing may keep pointing into it.
    void ReleaseWorld();
    void StopListening();
    void ReleasePlayButton();
    void KeepTypedTexts();
    void TakeTitle(const std::string& text);
    void TakeDescription(const std::string& text);

    VornMUIHQ* hq = nullptr;
    // Children of the frame's windows; they go with the frame.
    VornMainMUITreeControl* treePanel = nullptr;
    MUITreeMonsterBox* entriesRow = nullptr;
    MUITreePopControl* detailsRow = nullptr;
    VornMonsterBox* table = nullptr;
    DetailsWidget* details = nullptr;
    VornLogEditPreview* preview = nullptr;
    VornThumbNailWindow* thumbnail = nullptr;
    std::array<VornEdit*, FieldCount> fields{};
    VornSliderC* slider = nullptr;
    VornPushButton* startButton = nullptr;
    VornButtonToggle* playButton = nullptr;
    VornPushButton* endButton = nullptr;
    VornPushButton* jumpButton = nullptr;

    std::unique_ptr<LogListBoxCG> tableGroup;
    std::unique_ptr<MUILogMoviePlayerCG> playerGroup;
    std::unique_ptr<MUILogMovieSliderCG> sliderGroup;

    VornLogEntry* currentEntry = nullptr;
    int selectedRow = -1;
    int bodyWidth = BodyWidth;
    int bodyHeight = BodyHeight;
    int tableHeight = 0;
    int detailsHeight = 0;
    double split = 0.5;
    wxColour foreground;
    wxColour background;
    wxColour detail;
    wxColour highlight;
    bool playing = false;
    bool listening = false;
};
