#pragma once

#include "VornOhNo/UIServices.h"

#include <string>

class VornProgressBarDialog;

// One bar of the progress window's stack, as the caller drives it. It keeps
// its own text and fraction; only the window's top bar reaches the screen,
// so a lower bar's settings come back when the bars above it are popped.
class DialogProgressBarWrapper : public VornProgressBar
{
public:
    DialogProgressBarWrapper(VornProgressBarDialog* dialog, int mode, bool cancellable, std::string title);
    ~DialogProgressBarWrapper() override;

    int GetMode() const override { return mode; }
    bool NeedsUpdate() override;
    void Ping() override;
    void Refresh() override;
    // A null text counts as empty.
    void SetText(const char* text, bool refresh) override;
    // Kept within 0 to 1; a fraction that is not a number counts as 0.
    void SetValue(float fraction, bool refresh) override;
    bool IsCancellable() const override { return cancellable; }
    bool WasCancelled() const override;

    std::string GetText() const { return text; }
    std::string GetTitle() const { return title; }
    float GetValue() const { return value; }
    VornProgressBarDialog* GetDialog() const { return dialog; }

private:
    VornProgressBarDialog* dialog;
    int mode;
    bool cancellable;
    std::string text;
    float value = 0.0f;
    std::string title;
};
