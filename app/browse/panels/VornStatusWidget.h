#pragma once

#include <memory>
#include <string>

#include <wx/bitmap.h>

#include "VornUI/VornWindow.h"

class VornEdit;
class VornStatusBarWidget;

// The browse strip that reports long work: a status text, a percentage, a
// ten-cell bar and, while renders run, a frame counter. Its background says
// what runs: processing, rendering, batch rendering, or nothing.
//
// Other code knows these operations by other names: ShowStatusDisplay is
// SetActive, ShowRenderDisplay is SetRendering, ShowQueueDisplay is
// SetBatch, SetPercent is SetProgress and SetFrameCount is SetRenderFrame.
class VornStatusWidget : public VornWindow
{
public:
    VornStatusWidget(wxWindow* parent, const wxColour& background, const wxColour& text, wxPoint position,
                     wxSize size, long style);
    ~VornStatusWidget() override;

    void SetStatusText(const std::string& text);
    // -1 empties the percentage and blanks the bar.
    void SetProgress(float percent);
    void SetActive(bool active);
    void SetRendering(bool rendering);
    void SetBatch(bool batch);
    void SetRenderFrame(int frame, int count);

    bool IsActive() const { return active; }
    bool IsRendering() const { return rendering; }
    bool IsBatch() const { return batch; }
    // The background image the next paint draws.
    const char* BackgroundName() const;
    VornEdit* GetTextField() const { return textField; }
    VornEdit* GetPercentField() const { return percentField; }
    VornEdit* GetFrameField() const { return frameField; }
    VornEdit* GetFrameCountField() const { return frameCountField; }
    VornStatusBarWidget* GetBar() const { return bar; }

    void OnDraw(wxDC* dc) override;

private:
    VornEdit* MakeField(const char* skin, int x, int y, const char* font, const wxBitmap** backing = nullptr);
    // A text wider than the text field's skin widens the field over its
    // neighbours, up to the strip's edge, so it is read whole; a text that
    // fits gives the skin back.
    void FitTextField();
    // Rendering and batch work: the flag, the status display and the frame
    // counter together.
    void ShowWork(bool& flag, bool on);
    // Each field as the state asks, but for those a widened text field covers.
    void ShowFields();
    // The bare groove once neither a text nor a percentage is shown.
    void IdleWhenEmpty();

    std::string statusText;
    std::string percentText;
    int lastPercent = -1;
    bool active = false;
    bool rendering = false;
    bool batch = false;
    bool framesShown = false;
    // Child windows, destroyed with the strip.
    VornEdit* textField = nullptr;
    VornEdit* percentField = nullptr;
    VornEdit* frameField = nullptr;
    VornEdit* frameCountField = nullptr;
    VornStatusBarWidget* bar = nullptr;
    const wxBitmap* textSkin = nullptr;
    std::unique_ptr<wxBitmap> wideTextSkin;
    wxBitmap backBuffer;
};
