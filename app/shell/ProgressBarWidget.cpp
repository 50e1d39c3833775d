/*
 * Shows the dialog's current bar or wheel and passes its buttons' presses on. SetMode stores the
 * mode, resets what the last bar left behind and shows the controls the new one needs. SetValue
 * supplies the bar's fraction, while the wheel's phase is worked out from the dialog's clock.
 * OnDraw compares either with what it last drew, repaints the back buffer on a difference and
 * copies it out. SetValue asks for no repaint of the bar itself, so a new fraction appears at the
 * next paint.
 */
#include "shell/ProgressBarWidget.h"

#include "services/GlobalAssets.h"
#include "shell/ProgBarControlGroup.h"
#include "shell/ProgressWheelTimer.h"
#include "shell/VornProgressBarDialog.h"

#include "VornUI/AssetManager.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int PercentTop = 65;
constexpr int BoxGap = 3;
// The buttons are laid out leftwards from here: the pause toggle ends at 310, the stop button 8
// pixels before the toggle.
constexpr int ButtonsRight = 310;
constexpr int ButtonGap = 8;
// The plain boxes used when their skin is missing.
constexpr int PlainBoxWidth = 220;
constexpr int PlainBoxHeight = 18;
// The columns at the fill's right end, drawn at the end of a partial fill
// so it keeps its finished edge.
constexpr int FillEndCap = 2;
constexpr int WheelCentre = 30;
// A radius of 29 about 30 spans 1 to 59, inside the 60 pixel image.
constexpr int WheelRadius = 29;
constexpr int TurnMs = ProgressBarWidget::WheelPhases * ProgressBarWidget::PhaseMs;

ColorA ToColorA(const wxColour& colour)
{
    return ColorA(static_cast<int>(colour.Red()), static_cast<int>(colour.Green()), static_cast<int>(colour.Blue()),
                  255);
}
} // namespace

ProgressBarWidget::ProgressBarWidget(int x, int y, VornProgressBarDialog* parent)
    : VornWindow(x, y, Width, Height, parent, -1, 0), dialog(parent),
      group(std::make_unique<ProgBarControlGroup>(this))
{
    // The colours come first because MakeBox hands them to the boxes.
    GlobalAssetManager.GetColour("blue", barColour);
    GlobalAssetManager.GetColour("mui_curveedit_tree_bg", background);
    GlobalAssetManager.GetColour("mui_editor_fg", foreground);
    SetBgColour(background);
    SetFgColour(foreground);
    LoadSkins();

    pauseToggle = new VornButtonToggle(SkinImages("mui_nav_gps_pause.sts"), 0, 0, this, -1, group.get(), 0);
    pauseToggle->Move(ButtonsRight - pauseToggle->GetWidth(), Height - pauseToggle->GetHeight());
    stopButton = new VornPushButton(SkinImages("mui_lib_preview_stp.sts"), 0, 0, this, -1, group.get(), 0);
    stopButton->Move(pauseToggle->GetPosX() - ButtonGap - stopButton->GetWidth(), pauseToggle->GetPosY());

    percentBox = MakeBox(BarLeft, PercentTop);
    statusBox = MakeBox(BarLeft, PercentTop + percentBox->GetHeight() + BoxGap);
    // Reset, reached from here, hides all four child controls, so they must exist by now.
    SetMode(0, true);
}

ProgressBarWidget::~ProgressBarWidget()
{
    // The timer points back at this widget, so it goes before anything its tick could use.
    timer.reset();
    // The buttons report to the group, which must outlive them.
    DestroyChildren();
}

// A skin is taken only when its size fits the layout constants, since drawing copies at fixed
// offsets. The well is 2 pixels larger each way for its border. Well and fill stay pointers to
// cached bitmaps.
void ProgressBarWidget::LoadSkins()
{
    const wxBitmap* image = nullptr;
    if (GlobalAssetManager.LoadImageCached("mui_progress_well.sts", image) && image->IsOk() &&
        image->GetWidth() == BarWidth + 2 && image->GetHeight() == BarHeight + 2)
        wellImage = image;
    image = nullptr;
    if (GlobalAssetManager.LoadImageCached("mui_progress_fill.sts", image) && image->IsOk() &&
        image->GetWidth() == BarWidth && image->GetHeight() == BarHeight)
        fillImage = image;
    const wxImage* face = nullptr;
    if (GlobalAssetManager.LoadImageCached("mui_progress_wheel.sts", face) && face->IsOk() &&
        face->GetWidth() == WheelSize && face->GetHeight() == WheelSize)
        wheelFace = face->Copy();
    const BitmapA* gloss = nullptr;
    if (GlobalAssetManager.LoadImageCached("mui_progress_wheel_gloss.sts", gloss) &&
        gloss->GetWidth() == WheelSize && gloss->GetHeight() == WheelSize)
        wheelGloss = *gloss;
}

VornEdit* ProgressBarWidget::MakeBox(int x, int y)
{
    auto* box = new VornEdit;
    const wxBitmap* backing = nullptr;
    VornEditInfo skin;
    if (GlobalAssetManager.LoadEditWidgetCached("mui_nav_edit_text.sts", backing, skin) && backing != nullptr)
    {
        wxFont font;
        if (GlobalAssetManager.GetFont("muiedit_tree_conttext", font))
            skin.font = font;
        skin.textColour = foreground;
        skin.backgroundColour = background;
        box->Create(backing, skin, x, y, this, -1, false, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    }
    else
        box->Create(x, y, PlainBoxWidth, PlainBoxHeight, this, foreground, background, -1, nullptr, 0);
    box->SetEnabled(false);
    return box;
}

bool ProgressBarWidget::IsWheelMode() const { return mode == WheelMode; }

bool ProgressBarWidget::IsWheelTurning() const { return timer && timer->IsRunning(); }

float ProgressBarWidget::ClampFraction(float value)
{
    // Clamping alone would let a NaN through, as every comparison with it is false, and converting
    // that to int is undefined.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

int ProgressBarWidget::FillWidth(float value)
{
    // Adding a half rounds to the nearest pixel: 0.251 gives 62.75, then 63.25, so 63.
    return static_cast<int>(ClampFraction(value) * BarWidth + 0.5f);
}

void ProgressBarWidget::SetMode(int newMode, bool newCancellable)
{
    mode = newMode;
    cancellable = newCancellable;
    Reset();
    if (IsWheelMode())
        StartWheel();
    else
        ShowBarControls();
}

// The frozen flag is left alone, so a bar opened during a pause stays paused.
void ProgressBarWidget::Reset()
{
    // The status box keeps its text until the next bar sets one of its own.
    text.clear();
    fraction = 0.0f;
    // The -1 values lie outside every real range, so even a fraction, phase or percentage of 0
    // counts as new.
    lastDrawnFraction = -1.0f;
    lastPhase = -1;
    lastPercent = -1;
    timer.reset();
    pauseToggle->Hide();
    stopButton->Hide();
    percentBox->Hide();
    statusBox->Hide();
}

void ProgressBarWidget::StartWheel()
{
    stopButton->Show(cancellable);
    pauseToggle->Show();
    statusBox->Show();
    timer = std::make_unique<ProgressWheelTimer>(this);
    wheelStart = dialog->Now();
    // A paused window starts the wheel when the pause ends.
    if (!frozen)
        timer->Start(TimerIntervalMs, wxTIMER_CONTINUOUS);
}

void ProgressBarWidget::ShowBarControls()
{
    stopButton->Show(cancellable);
    pauseToggle->Show();
    statusBox->Show();
    percentBox->Show();
}

void ProgressBarWidget::SetText(const std::string& newText)
{
    if (dialog->IsStopped() || newText == text)
        return;
    // Kept without the prefix, so the comparison above is with the caller's own text.
    text = newText;
    statusBox->SetText("Status: " + text, false);
}

void ProgressBarWidget::SetValue(float newFraction)
{
    // Stored even when the rounded percentage stays the same, because one percent is 2.5 pixels
    // and the bar can move in finer steps.
    fraction = ClampFraction(newFraction);
    const int percent = static_cast<int>(fraction * 100.0f + 0.5f);
    if (percent == lastPercent)
        return;
    lastPercent = percent;
    percentBox->SetText("Progress: " + std::to_string(percent) + " %", false);
}

int ProgressBarWidget::GetWheelPhase() const
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(dialog->Now() - wheelStart).count();
    // The second modulo keeps the result in 0 to 3999 even for a negative time: -500 becomes 3500,
    // phase 7, while 4700 becomes 700, phase 1.
    const long long inTurn = ((elapsed % TurnMs) + TurnMs) % TurnMs;
    return static_cast<int>(inTurn / PhaseMs);
}

void ProgressBarWidget::RestartWheel()
{
    // Phase 3 puts the start 1500 ms back, so that phase begins again with its full 500 ms. With
    // nothing drawn yet, -1 counts as phase 0.
    wheelStart = dialog->Now() - std::chrono::milliseconds(std::max(lastPhase, 0) * PhaseMs);
}

void ProgressBarWidget::OnControl(VornButton* button)
{
    if (button == stopButton)
    {
        // Must come before SetStopped, after which SetText ignores every text.
        SetText("Stopping...");
        dialog->SetStopped();
    }
    else if (button == pauseToggle)
    {
        const bool on = pauseToggle->GetOn();
        dialog->SetPaused(on);
        SetPaused(on);
    }
}

void ProgressBarWidget::SetPaused(bool on)
{
    frozen = on;
    if (timer)
    {
        if (on)
            timer->Stop();
        else
        {
            // Without this the wheel would jump ahead by any time the clock counted during the
            // pause.
            RestartWheel();
            timer->Start(TimerIntervalMs, wxTIMER_CONTINUOUS);
        }
    }
    // What changed while frozen shows now.
    if (!on)
        Refresh(false);
}

void ProgressBarWidget::OnDraw(wxDC* dc)
{
    const wxSize size = GetClientSize();
    // A bitmap needs at least one pixel each way, even when the window has no area.
    const int w = std::max(1, size.x);
    const int h = std::max(1, size.y);
    const bool fresh = !backBuffer || backBuffer->GetWidth() != w || backBuffer->GetHeight() != h;
    if (fresh)
        backBuffer = std::make_unique<wxBitmap>(w, h);
    // Read once, so that the test, the picture and lastPhase agree even if the clock moves on
    // meanwhile.
    const int phase = IsWheelMode() ? GetWheelPhase() : -1;
    const bool changed = IsWheelMode() ? phase != lastPhase : fraction != lastDrawnFraction;
    // Frozen keeps the picture it has; a new buffer has none yet. What was
    // not drawn is not remembered as drawn, so it shows after the pause.
    if ((changed || fresh) && (!frozen || fresh))
    {
        // Lives only in this block, so the buffer is no longer selected when it is drawn to the
        // window below.
        wxMemoryDC memory(*backBuffer);
        memory.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
        memory.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
        memory.Clear();
        if (IsWheelMode())
        {
            DrawWheel(memory, phase);
            lastPhase = phase;
        }
        else
        {
            DrawBar(memory);
            lastDrawnFraction = fraction;
        }
    }
    dc->DrawBitmap(*backBuffer, 0, 0);
}

void ProgressBarWidget::DrawBar(wxDC& dc) const
{
    const int fill = FillWidth(fraction);
    // Plain drawing replaces both skins if either is missing.
    if (wellImage != nullptr && fillImage != nullptr)
    {
        dc.DrawBitmap(*wellImage, BarLeft - 1, BarTop - 1);
        if (fill <= 0)
            return;
        wxMemoryDC source;
        // Selecting as a source only leaves the shared bitmap unmodified and uncopied.
        source.SelectObjectAsSource(*fillImage);
        // A fill of 100 copies 98 columns from the left of the skin, then its columns 248 and 249.
        // A fill of 1 is all cap.
        const int cap = std::min(FillEndCap, fill);
        if (fill > cap)
            dc.Blit(BarLeft, BarTop, fill - cap, BarHeight, &source, 0, 0, wxCOPY, false);
        dc.Blit(BarLeft + fill - cap, BarTop, cap, BarHeight, &source, BarWidth - cap, 0, wxCOPY, false);
        return;
    }
    dc.SetPen(wxPen(barColour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(barColour, wxBRUSHSTYLE_SOLID));
    if (fill > 0)
        dc.DrawRectangle(BarLeft, BarTop, fill, BarHeight);
    dc.SetPen(wxPen(foreground, 1, wxPENSTYLE_SOLID));
    const int right = BarLeft + BarWidth;
    const int bottom = BarTop + BarHeight;
    // A line leaves out its end point, so each one starts where the last stopped, closing the
    // corners.
    dc.DrawLine(BarLeft, BarTop, right, BarTop);
    dc.DrawLine(right, BarTop, right, bottom);
    dc.DrawLine(right, bottom, BarLeft, bottom);
    dc.DrawLine(BarLeft, bottom, BarLeft, BarTop);
}

void ProgressBarWidget::DrawWheel(wxDC& dc, int phase)
{
    // Copied because the sector is painted into the image, and the next phase needs the bare face
    // again.
    wxImage image = wheelFace.IsOk() ? wheelFace.Copy() : wxImage(WheelSize, WheelSize);
    {
        if (!wheelFace.IsOk())
            Clear(*CreateFilter(image), ToColorA(background));
        // The sector grows by one eighth of a turn each phase.
        if (phase > 0)
        {
            // Phase 3 covers 225.5 to 360 degrees. Phase 7 starts at 45.5, so the wheel is never
            // quite full before it starts over.
            auto sector = AngleCrop(360.0 - 45.0 * phase + 0.5, 360.0, WheelCentre, WheelCentre,
                                    Rotate(90.0, WheelCentre, WheelCentre, AntiAlias(CreateFilter(image))));
            DrawCircle(*sector, WheelCentre, WheelCentre, WheelRadius, ToColorA(barColour), true);
        }
        // LoadSkins accepts only this size, so the width tells whether a gloss was loaded. It goes
        // on after the sector to lie over it.
        if (wheelGloss.GetWidth() == WheelSize)
            Blit(*CreateFilter(image), *CreateFilter(wheelGloss), 0, 0);
        DrawCircle(*AntiAlias(CreateFilter(image)), WheelCentre, WheelCentre, WheelRadius, ToColorA(foreground),
                   false);
    }
    // Centred between the top edge and the status box: a box at 86 puts the wheel at 43 - 30 = 13.
    dc.DrawBitmap(wxBitmap(image), WheelLeft, statusBox->GetPosY() / 2 - WheelSize / 2);
}
