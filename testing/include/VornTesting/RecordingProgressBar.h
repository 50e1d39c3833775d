#pragma once

#include "VornOhNo/UIServices.h"

#include <string>

class RecordingUIServices;

// One progress display of RecordingUIServices. It keeps what its caller set
// and counts the calls; only the top display writes into the services'
// progress window (title, text line, "Progress: N %" value text).
class RecordingProgressBar : public VornProgressBar
{
public:
    RecordingProgressBar(RecordingUIServices& owner, int mode, std::string title, bool cancellable);

    int GetMode() const override;
    bool NeedsUpdate() override;
    void Ping() override;
    void Refresh() override;
    void SetText(const char* text, bool refresh) override;
    void SetValue(float fraction, bool refresh) override;
    bool IsCancellable() const override;
    bool WasCancelled() const override;

    const std::string& Title() const { return title_; }
    const std::string& Text() const { return text_; }
    float Value() const { return value_; }
    int Pings() const { return pings_; }
    int Refreshes() const { return refreshes_; }
    int NeedsUpdateCalls() const { return needsUpdateCalls_; }

private:
    bool OnTop() const;

    RecordingUIServices& owner_;
    const int mode_;
    const std::string title_;
    const bool cancellable_;
    std::string text_;
    float value_ = 0.0f;
    int pings_ = 0;
    int refreshes_ = 0;
    int needsUpdateCalls_ = 0;
};
