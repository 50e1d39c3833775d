#pragma once

#include <array>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "VornUI/VornEdit.h"
#include "VornUI/VornMovieBar.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornWindow.h"
#include "view/AnimationCallBack.h"

class MovieBarControlGroup;
class MovieButtonsControlGroup;
class MovieControlGroup;
class MovieMenuControlGroup;
class VornBUIHQ;
class VornButton;

// The browse panel of the application's camera path: records a new path
// from the user's flight, plays it back, steps it frame by frame, seeks it
// on the time line whose markers choose the played range, shows and edits
// the playback duration, clears it and hands it on as a movie log entry or
// a movie render job. The path lives in the application; every value shown
// here is read from it or told by it as an animation listener.
class VornMoviePanelWidget : public VornWindow, public AnimationCallBack
{
public:
    enum ControlId
    {
        CloseId = 101,
        GoToStartId = 102,
        RewindId = 103,
        StopId = 104,
        PlayId = 105,
        RecordId = 106,
        ForwardId = 107,
        GoToEndId = 108,
        ProcessId = 109,
        ClearId = 110
    };
    // The Process Movie menu's entries.
    enum MenuId
    {
        AddLogEntryId = 105,
        AddRenderJobId = 106
    };
    // Log entry and render job kinds of a movie.
    static constexpr int MovieLogEntryKind = 101;
    static constexpr int MovieRenderJobKind = 1;

    // The third colour key is not used. The panel starts hidden with the
    // transport controls disabled.
    VornMoviePanelWidget(wxWindow* parent, int id, const std::string& panelColourKey,
                         const std::string& backgroundColourKey, const std::string& thirdColourKey, wxPoint position,
                         int width, int height, long style);
    ~VornMoviePanelWidget() override;

    // Listens to the camera path from now on and shows it as it is.
    void UpdateControls();
    // Record, Clear Movie and close stay usable either way; disabled, the
    // duration fields are emptied.
    void SetControlsEnabled(bool enabled);

    void AnimationStopped() override;
    void SetTime(double seconds) override;
    void SetDuration(double seconds) override;
    void SetPosition(double fraction) override;

    // Transport steps, in the order the buttons' group calls them. Play at
    // the end of the range starts over.
    void StartPlay();
    void StopTransport();
    void StartRecording();
    void GoToStart();
    void GoToEnd();
    void NextFrame();
    void PrevFrame();
    void ClearMovie();
    // The duration fields' text becomes the playback duration; a duration
    // that is not a positive number of seconds is refused with a message in
    // the status strip and the fields show the current one again.
    void CommitDuration();
    bool IsDurationField(const VornControl* control) const;

    // The Process Movie menu's choices; true when the log or queue took the
    // movie, whose panel is then shown.
    bool AddMovieLogEntry();
    bool AddMovieRenderJob();
    void ResetProcessButton();
    void ClosePanel();

    // The time line's knob and markers as the user moved them.
    void KnobPressed();
    void KnobReleased();
    void KnobDragged();
    void StartMarkerDragged();
    void EndMarkerDragged();

    VornButton* GetTransportButton(int id) const;
    VornMovieBar& GetMovieBar() { return movieBar; }
    VornEdit& GetTimeMinutesField() { return timeMinutes; }
    VornEdit& GetTimeSecondsField() { return timeSeconds; }
    VornEdit& GetDurationMinutesField() { return durationMinutes; }
    VornEdit& GetDurationSecondsField() { return durationSeconds; }
    VornPopUpButton& GetProcessButton() { return processButton; }
    VornPushButton& GetCloseButton() { return closeButton; }
    VornPushButton& GetClearButton() { return clearButton; }
    MovieButtonsControlGroup& GetButtonsGroup() { return *buttonsGroup; }

    void OnDraw(wxDC* dc) override;

private:
    void CreateTransportButtons();
    void CreateFields();
    void CreateProcessButton();
    // Seeks the path one frame along (+1) or back (-1) inside the range and
    // puts the knob where that time falls.
    void StepFrame(int direction);
    void ShowStatus(const std::string& message) const;

    VornBUIHQ* browse = nullptr;
    wxColour panelColour;
    wxColour backgroundColour;
    const wxBitmap* frame = nullptr;
    const wxBitmap* frameTop = nullptr;
    wxBitmap backBuffer;

    // The groups outlive every control that reports to them.
    std::unique_ptr<MovieControlGroup> panelGroup;
    std::unique_ptr<MovieMenuControlGroup> menuGroup;
    std::unique_ptr<MovieButtonsControlGroup> buttonsGroup;
    std::unique_ptr<MovieBarControlGroup> barGroup;

    // Go to start, rewind, stop, play, record, forward, go to end; taken
    // out of their group before they go.
    std::array<std::unique_ptr<VornButton>, 7> transport;
    VornMovieBar movieBar;
    VornEdit timeMinutes;
    VornEdit timeSeconds;
    VornEdit durationMinutes;
    VornEdit durationSeconds;
    VornPopUpButton processButton;
    VornPushButton closeButton;
    VornPushButton clearButton;
};
