#pragma once

#include "VornUtil/BitmapA.h"
#include "VornUtil/ColorA.h"

#include "VornUI/VornWindow.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <chrono>
#include <memory>
#include <string>

class ProgBarControlGroup;
class ProgressWheelTimer;
class VornButton;
class VornButtonToggle;
class VornEdit;
class VornProgressBarDialog;
class VornPushButton;

// The picture of the progress window's top bar, 320 x 120: in bar mode a
// filled well with the percentage below it, in wheel mode a wheel turning
// one eighth every 500 ms for work whose end cannot be foreseen; in both a
// status line, a pause toggle and, for a cancellable bar, a stop button.
// It draws into a back buffer and redraws that only when the fraction or
// the wheel's phase changed; while paused the buffer is frozen.
class ProgressBarWidget : public VornWindow
{
public:
    // The mode that shows the wheel; every other mode shows the bar.
    static constexpr int WheelMode = 1;
    static constexpr int Width = 320;
    static constexpr int Height = 120;
    // The bar's fill area: a full bar is BarWidth pixels wide.
    static constexpr int BarLeft = 35;
    static constexpr int BarTop = 20;
    static constexpr int BarWidth = 250;
    static constexpr int BarHeight = 30;
    static constexpr int WheelSize = 60;
    static constexpr int WheelLeft = 130;
    static constexpr int WheelPhases = 8;
    static constexpr int PhaseMs = 500;
    static constexpr int TimerIntervalMs = 50;

    ProgressBarWidget(int x, int y, VornProgressBarDialog* parent);
    ~ProgressBarWidget() override;

    void SetMode(int newMode, bool newCancellable);
    // Ignored once the window was stopped: the stopping text stays.
    void SetText(const std::string& newText);
    void SetValue(float newFraction);
    // 0 to 7 by the time since the wheel started.
    int GetWheelPhase() const;
    void OnControl(VornButton* button);
    void SetPaused(bool on);
    // Restarts the wheel from the phase last drawn, on the window's clock.
    void RestartWheel();

    void OnDraw(wxDC* dc) override;

    int GetMode() const { return mode; }
    bool IsWheelMode() const;
    bool IsCancellable() const { return cancellable; }
    bool IsFrozen() const { return frozen; }
    int GetLastPhase() const { return lastPhase; }
    int GetLastPercent() const { return lastPercent; }
    float GetFraction() const { return fraction; }
    bool IsWheelTurning() const;
    // Within 0 to 1; not a number counts as 0.
    static float ClampFraction(float value);
    // The fill's width in pixels for a fraction.
    static int FillWidth(float fraction);
    VornButtonToggle* GetPauseToggle() const { return pauseToggle; }
    VornPushButton* GetStopButton() const { return stopButton; }
    VornEdit* GetPercentBox() const { return percentBox; }
    VornEdit* GetStatusBox() const { return statusBox; }

private:
    void Reset();
    void StartWheel();
    void ShowBarControls();
    VornEdit* MakeBox(int x, int y);
    void LoadSkins();
    void DrawBar(wxDC& dc) const;
    void DrawWheel(wxDC& dc, int phase);

    VornProgressBarDialog* dialog;
    std::unique_ptr<ProgBarControlGroup> group;
    int lastPercent = -1;
    std::string text;
    float fraction = 0.0f;
    bool cancellable = true;
    int mode = 0;
    wxColour background;
    wxColour foreground;
    wxColour barColour;
    // Child windows: the window tree owns them.
    VornButtonToggle* pauseToggle = nullptr;
    VornPushButton* stopButton = nullptr;
    VornEdit* percentBox = nullptr;
    VornEdit* statusBox = nullptr;
    bool frozen = false;
    std::unique_ptr<wxBitmap> backBuffer;
    float lastDrawnFraction = -1.0f;
    int lastPhase = -1;
    std::unique_ptr<ProgressWheelTimer> timer;
    std::chrono::steady_clock::time_point wheelStart;
    // Skins; null or empty ones fall back to plain drawing.
    const wxBitmap* wellImage = nullptr;
    const wxBitmap* fillImage = nullptr;
    wxImage wheelFace;
    BitmapA wheelGloss;
};
