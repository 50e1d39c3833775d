#pragma once

#include <memory>
#include <string>

#include "VornUI/VornWindow.h"

class SplashBase;

// The window showing the splash picture during start-up. It sizes, centres
// and shows the frame it is made in around the picture.
class ArvelleSplashScreen : public VornWindow
{
public:
    explicit ArvelleSplashScreen(wxWindow* parent);
    ~ArvelleSplashScreen() override;

    // Adds a message without repainting: the caller refreshes the window.
    void AddText(std::string text);
    // The composed picture's size.
    void GetSize(int* width, int* height) const;
    bool Show(bool show) override;
    // Paints the composed picture; the base never erases first, so the
    // picture does not flicker.
    void OnDraw(wxDC* dc) override;
    const SplashBase* GetSplash() const { return splash.get(); }

private:
    std::unique_ptr<SplashBase> splash;
};
